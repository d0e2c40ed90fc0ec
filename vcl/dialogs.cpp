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

// ---- the text as the box shows it -------------------------------------------
//
// The box lays its text out itself, a line at a time and only as far as it
// is looked at: a pasted text quoted in an error may be a megabyte of one
// word, of lines, of tabs, of combining marks or of any script, and the
// toolkit's label measures and lays out all of it (seconds) and breaks at
// every line-break opportunity (after a "/"), where the platform's box
// breaks at blanks only.

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
// No grapheme the pupil can mean is longer; a longer one is a tower of
// combining marks, drawn far above its line, that costs the shaper seconds.
constexpr qsizetype kLongestGraphemeShown = 32;
// The deepest nesting of embeddings the bidirectional algorithm knows.
constexpr std::size_t kDeepestEmbedding = 125;
constexpr qreal kUnbounded = 1e6;  // pixels: a line laid out on its own is never wrapped

bool IsParagraphBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 ||
         u == 0x2029;
}

// Where the platform's box may end a line: after a tab or a space, but not
// after one of the no-break spaces.
bool IsBlank(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\t') return true;
  return c.category() == QChar::Separator_Space && u != 0xA0 && u != 0x2007 && u != 0x202F;
}

// The text with each grapheme cut to kLongestGraphemeShown code units.
QString CapGraphemes(const QString& text) {
  // Below U+0300 no character extends a grapheme but the LF of a CR LF.
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }))
    return text;
  QString shown;
  shown.reserve(text.size());
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
    qsizetype length = std::min(end - start, kLongestGraphemeShown);
    if (length < end - start && text.at(start + length - 1).isHighSurrogate()) --length;
    shown.append(QStringView(text).mid(start, length));
    start = end;
  }
  return shown;
}

// Where the pupil's text stands in a message that quotes it: what took the
// place of the %s of the (translated) format the message was made from, the
// period the error report may add counted out. [start, end), or none.
struct Region {
  qsizetype start = -1;
  qsizetype end = -1;
};
Region QuotedText(const QString& text) {
  for (const TResourceString* quoting : {&SInvalidInteger}) {
    const QString format = ToQt(LoadResString(*quoting));
    const qsizetype at = format.indexOf(QLatin1String("%s"));
    if (at < 0 || format.indexOf(QLatin1String("%s"), at + 2) >= 0) continue;
    const QStringView before = QStringView(format).left(at);
    const QStringView after = QStringView(format).mid(at + 2);
    for (QStringView message :
         {QStringView(text), QStringView(text).chopped(text.isEmpty() ? 0 : 1)}) {
      if (message.size() >= before.size() + after.size() && message.startsWith(before) &&
          message.endsWith(after))
        return {before.size(), message.size() - after.size()};
    }
  }
  return {};
}

// A control character the pupil's text holds is drawn as its symbol (U+2400
// block), so "0<NUL>1" is not read as "01"; tabs and line breaks keep their
// place in the box's layout.
QChar Visible(QChar c) {
  const char16_t u = c.unicode();
  if (u == 0x7F) return QChar(0x2421);
  if (u < 0x20 && u != u'\t' && !IsParagraphBreak(c)) return QChar(0x2400 + u);
  return c;
}

bool OpensIsolate(char16_t u) { return u >= 0x2066 && u <= 0x2068; }
bool OpensEmbedding(char16_t u) { return u >= 0x202A && u <= 0x202E && u != 0x202C; }

// The explicit embeddings and isolates open at a place of a paragraph, so a
// line laid out on its own is ordered as it is within its paragraph.
struct Directions {
  struct Opened {
    QChar control;
    qsizetype at;
  };
  std::vector<Opened> open;

  // Whether the character is shown: an isolate's end that would close the
  // one around the quoted text is not (it has nothing of the pupil's to close).
  bool Take(QChar c, qsizetype at, qsizetype quoteStart) {
    const char16_t u = c.unicode();
    if (OpensIsolate(u) || OpensEmbedding(u)) {
      if (open.size() < kDeepestEmbedding) open.push_back({c, at});
    } else if (u == 0x202C) {  // pop directional formatting: the innermost embedding
      if (!open.empty() && !OpensIsolate(open.back().control.unicode())) open.pop_back();
    } else if (u == kPopDirectionalIsolate) {
      const auto isolate = std::find_if(open.rbegin(), open.rend(), [](const Opened& o) {
        return OpensIsolate(o.control.unicode());
      });
      if (isolate == open.rend()) return quoteStart < 0 || at < quoteStart;
      open.erase(std::next(isolate).base(), open.end());
    }
    return true;
  }
  // Closes what the quoted text opened; answers how many isolates it had open.
  int CloseFrom(qsizetype quoteStart) {
    int isolates = 0;
    while (!open.empty() && open.back().at >= quoteStart) {
      if (OpensIsolate(open.back().control.unicode())) ++isolates;
      open.pop_back();
    }
    return isolates;
  }
};

// The text broken into lines of at most `width` pixels, at blanks, a word
// longer than a line where it must; lines are found on demand, in order.
class WrappedText {
 public:
  struct Line {
    qsizetype start;
    qsizetype length;
    Directions directions;  // open at the line's start
  };

  WrappedText(const QString& text, const QFont& font, int width, Qt::LayoutDirection direction)
      : text_(CapGraphemes(text)), font_(font), width_(std::max(1, width)) {
    // The pupil's text may run in either direction, so it is isolated from
    // the message around it.
    if (const Region quoted = QuotedText(text_); quoted.start >= 0) {
      quoteStart_ = quoted.start;
      quoteEnd_ = quoted.end;
      for (qsizetype i = quoteStart_; i < quoteEnd_; ++i) text_[i] = Visible(text_.at(i));
    }
    // Each line runs in the language's direction; MessageText aligns it.
    option_.setTextDirection(direction);
    option_.setAlignment(Qt::AlignLeft);
    option_.setWrapMode(QTextOption::NoWrap);
  }

  [[nodiscard]] const QString& text() const { return text_; }
  [[nodiscard]] const QFont& font() const { return font_; }
  [[nodiscard]] bool complete() const { return next_ > text_.size(); }
  [[nodiscard]] qsizetype wrappedUpTo() const { return std::min(next_, text_.size()); }
  [[nodiscard]] int width() const { return width_; }

  // The lines found so far, at least `count` of them if the text has as many.
  const std::vector<Line>& lines(std::size_t count) {
    while (lines_.size() < count && !complete()) WrapOne();
    return lines_;
  }
  const std::vector<Line>& all() { return lines(SIZE_MAX); }
  [[nodiscard]] const std::vector<Line>& found() const { return lines_; }
  void WrapOne();

  // A line as it is drawn: with its directions opened before it and the
  // quoted text between isolates.
  [[nodiscard]] QString Shown(const Line& line) const;
  // Laid out to draw at (0, 0); its natural width is the line's.
  void LayOut(const Line& line, QTextLayout& layout) const;

 private:
  [[nodiscard]] qsizetype FillAnywhere(qsizetype start, qsizetype end) const;

  QString text_;
  QFont font_;
  int width_;
  QTextOption option_;
  qsizetype quoteStart_ = -1;
  qsizetype quoteEnd_ = -1;
  std::vector<Line> lines_;
  qsizetype next_ = 0;           // where the next line starts
  qsizetype paragraphEnd_ = -1;  // of the paragraph `next_` is in; -1 before it is known
  Directions directions_;        // open at `next_`
};

// How many characters from `start` fill a line, breaking anywhere (between
// graphemes). Laid out over a window of the text, grown until the line is
// full or the paragraph ends, so a line costs what it shows.
qsizetype WrappedText::FillAnywhere(qsizetype start, qsizetype end) const {
  QTextOption anywhere = option_;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  for (qsizetype window = 256;; window *= 4) {
    const qsizetype stop = std::min(end, start + window);
    QTextLayout trial(text_.mid(start, stop - start), font_);
    trial.setTextOption(anywhere);
    trial.beginLayout();
    QTextLine line = trial.createLine();
    line.setLineWidth(width_);
    const qsizetype filled = std::max(1, line.textLength());
    trial.endLayout();
    if (start + filled < stop || stop == end) return std::min(filled, stop - start);
  }
}

void WrappedText::WrapOne() {
  if (complete()) return;
  if (paragraphEnd_ < next_) {  // a new paragraph
    paragraphEnd_ = next_;
    while (paragraphEnd_ < text_.size() && !IsParagraphBreak(text_.at(paragraphEnd_)))
      ++paragraphEnd_;
    directions_.open.clear();  // a paragraph's break ends every embedding
  }
  const qsizetype start = next_;
  qsizetype end = paragraphEnd_;
  if (start < paragraphEnd_) {
    end = start + FillAnywhere(start, paragraphEnd_);
    if (end < paragraphEnd_ && IsBlank(text_.at(end))) {
      while (end < paragraphEnd_ && IsBlank(text_.at(end))) ++end;  // blanks hang at the end
    } else if (end < paragraphEnd_) {
      qsizetype blank = end;
      while (blank > start && !IsBlank(text_.at(blank - 1))) --blank;
      if (blank > start) end = blank;  // else a word longer than the line breaks here
    }
  }
  lines_.push_back({start, end - start, directions_});
  for (qsizetype i = start; i < end; ++i) {
    if (i == quoteEnd_) directions_.CloseFrom(quoteStart_);
    directions_.Take(text_.at(i), i, quoteStart_);
  }
  next_ = end;
  if (end == paragraphEnd_) {
    next_ = end + 1;
    if (end + 1 < text_.size() && text_.at(end) == u'\r' && text_.at(end + 1) == u'\n') ++next_;
    if (end == text_.size()) next_ = end + 1;  // the text is done
  }
}

QString WrappedText::Shown(const Line& line) const {
  QString shown;
  shown.reserve(line.length + static_cast<qsizetype>(line.directions.open.size()) + 8);
  const bool inQuote = quoteStart_ >= 0 && line.start > quoteStart_ && line.start <= quoteEnd_;
  if (inQuote) shown += kFirstStrongIsolate;
  for (const Directions::Opened& opened : line.directions.open) shown += opened.control;
  Directions directions = line.directions;
  // Blanks that hang at the line's end show nothing, however many there are.
  qsizetype end = line.start + line.length;
  while (end > line.start && IsBlank(text_.at(end - 1))) --end;
  for (qsizetype i = line.start; i < end; ++i) {
    if (i == quoteStart_) shown += kFirstStrongIsolate;
    if (i == quoteEnd_) {
      for (int n = directions.CloseFrom(quoteStart_); n > 0; --n) shown += kPopDirectionalIsolate;
      shown += kPopDirectionalIsolate;
    }
    if (directions.Take(text_.at(i), i, quoteStart_)) shown += text_.at(i);
  }
  return shown;
}

void WrappedText::LayOut(const Line& line, QTextLayout& layout) const {
  layout.setText(Shown(line));
  layout.setFont(font_);
  layout.setTextOption(option_);
  layout.beginLayout();
  QTextLine laid = layout.createLine();
  laid.setLineWidth(kUnbounded);
  laid.setPosition(QPointF(0, 0));
  layout.endLayout();
}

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
