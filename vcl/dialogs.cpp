// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes: an icon, the text word-wrapped at half the
// screen's width, one OK button that both Enter and Esc press, centred on
// the screen and kept on it, transient for the window it was opened from.
// The window that was active before is active again after.
#include "vcl/dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "rtl/resstr.h"
#include "vcl/consts.h"
#include "vcl/qt/desktop.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/messagetext.h"
#include "vcl/qt/placement.h"
#include "vcl/qt/strings.h"
#include "vcl/qt/system.h"
#include "vcl/qt/test_seam.h"
#include "vcl/qt/x11.h"

static TestSeam::TMessageBoxStandIn& StandIn() {
  static TestSeam::TMessageBoxStandIn standIn;
  return standIn;
}

void TestSeam::ReplaceMessageBoxes(TMessageBoxStandIn standIn) { StandIn() = std::move(standIn); }

namespace {

// The message as the box shows it: its lines at the box's width, with a
// scroll bar when there are more than fit on the screen. The label keeps the
// whole text as it is, for screen readers and for copying.
class MessageText : public QLabel {
 public:
  MessageText(const QString& text, int wrapWidth, int maxHeight, Qt::LayoutDirection direction,
              QWidget* parent)
      : QLabel(parent),
        // Whole pixels that hold a whole line: a font whose leading is
        // negative (Tahoma) spaces its lines closer than they are high.
        rowHeight_(static_cast<int>(std::ceil(
            std::max(QFontMetricsF(font()).lineSpacing(), QFontMetricsF(font()).height())))),
        ascent_(QFontMetricsF(font()).ascent()),
        direction_(direction),
        wrapped_(text, font(), wrapWidth, direction) {
    setObjectName(QStringLiteral("message"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setText(text);
    int maxRows = std::max(1, maxHeight / rowHeight_);
    const std::vector<WrappedText::Line>& first = wrapped_.lines(maxRows + 1);
    FitRowsToInk(first);
    maxRows = std::max(1, maxHeight / rowHeight_);
    if (first.size() <= static_cast<std::size_t>(maxRows) && wrapped_.complete()) {
      qreal widest = 0;
      for (const WrappedText::Line& line : first) {
        QTextLayout layout;
        wrapped_.LayOut(line, layout);
        widest = std::max(widest, layout.lineAt(0).naturalTextWidth());
      }
      const int width = std::min(wrapWidth, static_cast<int>(std::ceil(widest)));
      // The toolkit's label reads the same from its word-wrap property.
      setWordWrap(width >= wrapWidth || first.size() > 1);
      size_ = QSize(width, rowHeight_ * static_cast<int>(first.size()));
    } else {
      // More than fits: the text is wrapped to leave room for a scroll bar.
      bar_ = new QScrollBar(Qt::Vertical, this);
      bar_->setObjectName(QStringLiteral("messageScrollBar"));
      bar_->setFocusPolicy(Qt::NoFocus);
      const int barWidth = bar_->sizeHint().width();
      wrapped_ = WrappedText(text, font(), wrapWidth - barWidth, direction);
      rows_ = maxRows;
      size_ = QSize(wrapWidth, rowHeight_ * rows_);
      // At the end of the lines, where they do not start.
      bar_->setGeometry(direction == Qt::RightToLeft ? 0 : wrapWidth - barWidth, 0, barWidth,
                        size_.height());
      bar_->setPageStep(rows_);
      bar_->setSingleStep(1);
      connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
      wrapped_.lines(static_cast<std::size_t>(rows_));
      UpdateRange();
      // The rest is wrapped while the pupil reads, a slice at a time, so
      // the scroll bar comes to know the text's true length.
      connect(&rest_, &QTimer::timeout, this, [this] { WrapSome(); });
      rest_.start(0);
    }
    setWordWrap(bar_ != nullptr || wordWrap());
    setFixedSize(size_);
  }

  [[nodiscard]] QSize sizeHint() const override { return size_; }
  [[nodiscard]] QSize minimumSizeHint() const override { return size_; }
  [[nodiscard]] int heightForWidth(int /*width*/) const override { return size_.height(); }

  // Every line of the text as it is broken, each with the paragraph break
  // that ends it, for the tests' reading.
  [[nodiscard]] QStringList Lines() {
    QStringList result;
    const std::vector<WrappedText::Line>& lines = wrapped_.all();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const qsizetype end = i + 1 < lines.size() ? lines[i + 1].start : wrapped_.text().size();
      result << wrapped_.text().mid(lines[i].start, end - lines[i].start);  // with its break
    }
    if (bar_ != nullptr) UpdateRange();
    return result;
  }
  [[nodiscard]] int TextWidth() const { return wrapped_.width(); }
  [[nodiscard]] int RowHeight() const { return rowHeight_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int top = bar_ != nullptr ? bar_->value() : 0;
    const int rows = bar_ != nullptr ? rows_ + 1 : static_cast<int>(wrapped_.found().size());
    const auto first = static_cast<std::size_t>(top);
    const std::vector<WrappedText::Line>& lines =
        wrapped_.lines(first + static_cast<std::size_t>(rows));
    for (int row = 0; row < rows && first + static_cast<std::size_t>(row) < lines.size(); ++row) {
      QTextLayout layout;
      wrapped_.LayOut(lines[first + static_cast<std::size_t>(row)], layout);
      // On the box font's baseline: a character it lacks (an invisible
      // isolate mark too) comes from another font, whose taller ascent
      // would push the line down out of its row. A right-to-left line
      // starts at the right edge.
      const qreal x =
          direction_ == Qt::RightToLeft ? width() - layout.lineAt(0).naturalTextWidth() : 0;
      layout.draw(&painter, QPointF(x, row * rowHeight_ + ascent_ - layout.lineAt(0).ascent()));
    }
    if (bar_ != nullptr) UpdateRange();
  }
  void wheelEvent(QWheelEvent* event) override {
    if (bar_ != nullptr) QApplication::sendEvent(bar_, event);
  }

 private:
  void WrapSome() {
    QElapsedTimer slice;
    slice.start();
    while (!wrapped_.complete() && slice.elapsed() < 8) wrapped_.WrapOne();
    if (wrapped_.complete()) rest_.stop();
    UpdateRange();
  }
  // Lines not yet found are counted as the found ones run: characters per line.
  void UpdateRange() {
    const auto found = static_cast<double>(wrapped_.found().size());
    double total = found;
    if (!wrapped_.complete() && wrapped_.wrappedUpTo() > 0)
      total += static_cast<double>(wrapped_.text().size() - wrapped_.wrappedUpTo()) * found /
               static_cast<double>(wrapped_.wrappedUpTo());
    const int maximum = static_cast<int>(std::min(total - rows_, double{INT_MAX}));
    if (bar_->maximum() != std::max(0, maximum)) bar_->setMaximum(std::max(0, maximum));
  }

  // Rows tall enough for the ink of the lines first shown: marks above and
  // below letters (Arabic vowels, Devanagari, Thai) may reach past the
  // font's ascent and descent. The baseline stays one for every row.
  void FitRowsToInk(const std::vector<WrappedText::Line>& lines) {
    qreal above = ascent_;
    qreal below = rowHeight_ - ascent_;
    for (const WrappedText::Line& line : lines) {
      QTextLayout layout;
      wrapped_.LayOut(line, layout);
      const qreal baseline = layout.lineAt(0).ascent();
      for (QGlyphRun run : layout.glyphRuns()) {
        run.setBoundingRect({});  // the line's box, which the layout sets: the glyphs' own instead
        const QRectF ink = run.boundingRect();
        if (ink.isEmpty()) continue;
        above = std::max(above, baseline - ink.top());
        below = std::max(below, ink.bottom() - baseline);
      }
    }
    const auto extraAbove = static_cast<int>(std::ceil(above - ascent_));
    const auto extraBelow = static_cast<int>(std::ceil(below - (rowHeight_ - ascent_)));
    ascent_ += extraAbove;
    rowHeight_ += extraAbove + extraBelow;
  }

  int rowHeight_;
  qreal ascent_;
  Qt::LayoutDirection direction_;
  WrappedText wrapped_;
  QSize size_;
  QScrollBar* bar_ = nullptr;
  int rows_ = 0;
  QTimer rest_;
};

QScreen* ScreenForBoxes() {
  if (const QWidget* active = QApplication::activeWindow(); active != nullptr)
    if (QScreen* screen = active->screen(); screen != nullptr) return screen;
  return QGuiApplication::primaryScreen();
}

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

// The window a box belongs to: the one it was opened from, else the main form.
QWidget* Opener() {
  if (QWidget* active = QApplication::activeWindow(); active != nullptr) return active;
  return MainWindow();
}

// After a box closed: the window that was active is active again, so the
// focus moves that follow land for real (see vcl/focus.cpp).
void ReactivateAfterModalBox(const QPointer<QWidget>& previous) {
  if (previous == nullptr || !previous->isVisible()) return;
  QApplication::setActiveWindow(previous);
  previous->activateWindow();
}

constexpr int kGap = 8;  // pixels between the icon and the text, and above the button

// The window manager cuts a caption its title bar has no room for ("Info...tion"),
// and the platform's box is never narrower than its caption. The bar's font
// and buttons are the window manager's own, so they are estimated from the
// frame it will draw: the caption in the bold of the desktop's font, and the
// window's icon and three buttons, each about as wide as the bar is high,
// with three such squares more for the padding around the caption and the
// buttons (what openbox's own theme needs, measured).
constexpr int kTitleBarSquares = 7;

// The client width at which the window manager's title bar shows caption
// whole; 0 when the frame has no title bar (no window manager).
int CaptionClientWidth(const QString& caption, const QMargins& frame) {
  const int bar = frame.top() - frame.bottom();
  if (bar <= 0) return 0;
  QFont title = QApplication::font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  // A character the font lacks comes from another font (an ideograph, a
  // square) or, where the desktop has none, as a box with its code: at
  // least a square either way, however narrow our own fallback draws it.
  int lacking = 0;
  for (const char32_t c : caption.toUcs4())
    if (!metrics.inFontUcs4(c))
      lacking +=
          std::max(0, metrics.height() - metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
  return metrics.horizontalAdvance(caption) + lacking + kTitleBarSquares * bar - frame.left() -
         frame.right();
}

class MessageBox : public QDialog {
 public:
  MessageBox(const QString& text, TMsgDlgType type, const QString& caption) {
    setObjectName(QStringLiteral("MessageBox"));
    // The box reads in the language's direction (icon, text, button), as
    // the window it comes from does not.
    setLayoutDirection(LanguageDirection());
    setProperty("icon", type == TMsgDlgType::mtError ? QStringLiteral("stop")
                                                     : QStringLiteral("information"));
    // Screen readers read an alert's title, its labels and its description:
    // the text is the message's label and nothing else, or it is read twice.
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Set before the text is laid out, which measures in it.
    if (const std::optional<QFont> font = SystemMessageFont()) setFont(*font);

    const QStyle::StandardPixmap pixmap = type == TMsgDlgType::mtError
                                              ? QStyle::SP_MessageBoxCritical
                                              : QStyle::SP_MessageBoxInformation;
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* ok = new QPushButton(ToQt(LoadResString(SOKButton)), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QScreen* screen = ScreenForBoxes();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // Half the screen's width, no taller than two thirds of it, and on a
    // small screen no taller than leaves room for the button and margins.
    const int aroundText =
        ok->sizeHint().height() + kGap +
        2 * style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this) +
        style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this) +
        style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    const int textHeight = std::min(available.height() * 2 / 3, available.height() - aroundText);
    auto* message =
        new MessageText(text, available.width() / 2, textHeight, LanguageDirection(), this);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(kGap);
    row->addWidget(message, 1);
    row->addStretch();  // a box widened for its caption keeps its text by the icon
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(kGap);
    layout->addLayout(buttons);
    layout->addItem(captionRoom_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
  }

  // As wide as its caption needs, centred on the screen by its frame as the
  // window manager will draw it (the main window's rule), its top-left
  // corner on the screen when it is larger, and transient for the window it
  // was opened from.
  void Place(QWidget* opener) {
    adjustSize();
    winId();
    if (opener != nullptr && opener->windowHandle() != nullptr)
      windowHandle()->setTransientParent(opener->windowHandle());
    if (QScreen* screen = ScreenForBoxes(); screen != nullptr) windowHandle()->setScreen(screen);
    const QMargins frame = FrameBeforeShowing(this);
    const QMargins margins = layout()->contentsMargins();
    const int room = CaptionClientWidth(windowTitle(), frame) - margins.left() - margins.right();
    if (room > width() - margins.left() - margins.right()) {
      captionRoom_->changeSize(room, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
      layout()->invalidate();
      adjustSize();
    }
    PlaceCentred(this, frame);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }

 private:
  // Another program may destroy the box's window (xdotool windowclose); the
  // toolkit would wait for it for ever with the main window blocked, so a
  // box gone counts as closed.
  QSpacerItem* captionRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
  OutsideDestroyWatch destroyed_{
      this, [this] { QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); }); }};
  HiddenBoxWatch hidden_{this};
};

}  // namespace

static MessageText* TextOf(QWidget* box) {
  if (box == nullptr) return nullptr;
  return dynamic_cast<MessageText*>(box->window()->findChild<QLabel*>(QStringLiteral("message")));
}

void SetMainWindowForBoxes(QWidget* window) { MainWindow() = window; }

QStringList TestSeam::MessageBoxLines(QWidget* box) {
  MessageText* text = TextOf(box);
  return text != nullptr ? text->Lines() : QStringList();
}

int TestSeam::MessageBoxLineWidth(QWidget* box) {
  const MessageText* text = TextOf(box);
  return text != nullptr ? text->TextWidth() : 0;
}

int TestSeam::MessageBoxRowHeight(QWidget* box) {
  const MessageText* text = TextOf(box);
  return text != nullptr ? text->RowHeight() : 0;
}

void MessageDlg(const std::string& text, TMsgDlgType type, const std::string& caption) {
  if (StandIn()) {
    StandIn()(text, type);
    return;
  }
  const QString title = caption.empty() && type == TMsgDlgType::mtInformation
                            ? ToQt(LoadResString(SMsgDlgInformation))
                            : ToQt(caption);
  QPointer<QWidget> previous = QApplication::activeWindow();
  MessageBox box(ToQt(text), type, title);
  box.Place(Opener());
  box.exec();
  // Closing a box gives the activation back to the window that had it, as
  // a window manager would.
  ReactivateAfterModalBox(previous);
}
