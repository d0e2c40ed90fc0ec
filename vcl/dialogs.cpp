// The modal message boxes: an icon, the text word-wrapped at half the
// screen's width, one OK button that both Enter and Esc press, centred on
// the screen. The window that was active before is active again after.
#include "vcl/dialogs.h"

#include <algorithm>
#include <climits>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "vcl/consts.h"
#include "vcl/qt/widgets.h"

static TMessageBoxOverride& Override() {
  static TMessageBoxOverride replacement;
  return replacement;
}

void SetMessageBoxOverride(TMessageBoxOverride replacement) { Override() = std::move(replacement); }

namespace {

QScreen* ScreenForBoxes() {
  if (const QWidget* active = QApplication::activeWindow(); active != nullptr)
    if (QScreen* screen = active->screen(); screen != nullptr) return screen;
  return QGuiApplication::primaryScreen();
}

class MessageBox : public QDialog {
 public:
  MessageBox(const QString& text, TMsgDlgType type, const QString& caption) {
    setObjectName(QStringLiteral("MessageBox"));
    setProperty("icon", type == TMsgDlgType::mtError ? QStringLiteral("stop")
                                                     : QStringLiteral("information"));
    setWindowTitle(caption);
    setAccessibleDescription(text);  // what a screen reader reads of the alert
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const QStyle::StandardPixmap pixmap = type == TMsgDlgType::mtError
                                              ? QStyle::SP_MessageBoxCritical
                                              : QStyle::SP_MessageBoxInformation;
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("message"));
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::NoTextInteraction);
    const QScreen* screen = ScreenForBoxes();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int wrapWidth = available.width() / 2;
    const QFontMetrics metrics(message->font());
    QWidget* shownText = message;
    if (metrics.horizontalAdvance(text) > wrapWidth) {
      message->setWordWrap(true);
      message->setFixedWidth(wrapWidth);
      // A label wraps at blanks only and grows without bound, so a text that
      // would not fit (a huge paste quoted in an error) is shown in a scrolling
      // area instead; the label stays, hidden, as the box's text.
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, wrapWidth, INT_MAX), Qt::TextWordWrap, text);
      const int maxHeight = available.height() * 2 / 3;
      if (wrapped.width() > wrapWidth || wrapped.height() > maxHeight) {
        message->hide();
        shownText = LongTextArea(text, wrapWidth, maxHeight);
      }
    }

    auto* ok = new QPushButton(ToQt(LoadResString(SOKButton)), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    row->addWidget(shownText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
  }

  // Read-only, wrapping anywhere, no taller than maxHeight; looks like the
  // label (no frame, the dialog's background) and leaves the focus on OK.
  QTextEdit* LongTextArea(const QString& text, int width, int maxHeight) {
    auto* area = new QTextEdit(this);
    area->setObjectName(QStringLiteral("messageText"));
    area->setReadOnly(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setBackgroundRole(QPalette::Window);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A fixed wrap width lays a huge text out once, not again for the
    // scroll bar coming and going.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    area->setLineWrapMode(QTextEdit::FixedPixelWidth);
    area->setLineWrapColumnOrWidth(width - scrollBar);
    area->document()->setDocumentMargin(0);
    area->setPlainText(text);
    const int height = static_cast<int>(area->document()->size().height()) + 1;
    area->setFixedSize(width, std::min(height, maxHeight));
    return area;
  }

  void centreOnScreen() {
    adjustSize();
    // move() places the frame, so centre the frame's size; the platform
    // window, once it exists, knows how wide the frame is.
    winId();
    if (const QScreen* screen = ScreenForBoxes(); screen != nullptr)
      move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                               screen->availableGeometry())
               .topLeft());
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
};

}  // namespace

void MessageDlg(const std::string& text, TMsgDlgType type, const std::string& caption) {
  if (Override()) {
    Override()(text, type);
    return;
  }
  const QString title = caption.empty() && type == TMsgDlgType::mtInformation
                            ? ToQt(LoadResString(SMsgDlgInformation))
                            : ToQt(caption);
  QPointer<QWidget> previous = QApplication::activeWindow();
  MessageBox box(ToQt(text), type, title);
  box.centreOnScreen();
  box.exec();
  // Closing a box gives the activation back to the window that had it, as
  // a window manager would, so the focus moves that follow land for real.
  if (previous != nullptr && previous->isVisible()) {
    QApplication::setActiveWindow(previous);
    previous->activateWindow();
  }
}
