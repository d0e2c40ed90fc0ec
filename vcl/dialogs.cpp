// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message boxes: an icon, the text word-wrapped at half the
// screen's width, one OK button that both Enter and Esc press, centred on
// the screen and kept on it, transient for the window it was opened from.
// The window that was active before is active again after.
#include "vcl/dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "rtl/resstr.h"
#include "vcl/consts.h"
#include "vcl/qt/desktop.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/messagelabel.h"
#include "vcl/qt/placement.h"
#include "vcl/qt/strings.h"
#include "vcl/qt/system.h"
#include "vcl/qt/test_seam.h"
#include "vcl/qt/titlebar.h"
#include "vcl/qt/x11.h"

namespace {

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
// focus moves that follow land for real (vcl/README.md, the focus protocol).
void ReactivateAfterModalBox(const QPointer<QWidget>& previous) {
  if (previous == nullptr || !previous->isVisible()) return;
  QApplication::setActiveWindow(previous);
  previous->activateWindow();
}

// Another program may move a box off the screen or shrink it, or the window
// it blocks: the window would look frozen. Brought back, the box is centred
// again at its size, the others whole in view.
void BringAllIntoView(QWidget* box) {
  BringWholeIntoView(box, true);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != box && window->isVisible()) BringWholeIntoView(window, false);
}

constexpr int kGap = 8;  // pixels between the icon and the text, and above the button

// What a box shows beside its text, at the size it shows it. The toolkit
// keeps a looked-up icon and its pixmaps, so a later box finds them ready.
QPixmap BoxIcon(QStyle::StandardPixmap icon, const QWidget* box) {
  QStyle* style = box != nullptr ? box->style() : QApplication::style();
  const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
  return style->standardIcon(icon, nullptr, box).pixmap(size, size);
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
    // A fixed frame: no sizing border on Windows either (see TForm::SetBorderStyle).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Set before the text is laid out, which measures in it.
    if (const std::optional<QFont> font = SystemMessageFont()) setFont(*font);

    const QStyle::StandardPixmap pixmap = type == TMsgDlgType::mtError
                                              ? QStyle::SP_MessageBoxCritical
                                              : QStyle::SP_MessageBoxInformation;
    auto* icon = new QLabel(this);
    icon->setPixmap(BoxIcon(pixmap, this));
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
        new MessageLabel(text, available.width() / 2, textHeight, LanguageDirection(), this);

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
  HiddenBoxWatch hidden_{this, [this] { BringAllIntoView(this); }};
};

}  // namespace

void SetMainWindowForBoxes(QWidget* window) { MainWindow() = window; }

void PrepareBoxIconForAnAnswer() {
  // Once looked up, the icon is the toolkit's until the icon theme changes.
  static bool prepared = false;
  static QString preparedTheme;
  static QStringList preparedPaths;
  const QString theme = QIcon::themeName();
  if (prepared && theme == preparedTheme && QIcon::themeSearchPaths() == preparedPaths) return;
  prepared = true;
  preparedTheme = theme;
  preparedPaths = QIcon::themeSearchPaths();
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [] { BoxIcon(QStyle::SP_MessageBoxInformation, nullptr); });
}

void MessageDlg(const std::string& text, TMsgDlgType type, const std::string& caption) {
  if (const TestSeam::TMessageBoxStandIn& standIn = TestSeam::MessageBoxStandIn()) {
    standIn(text, type);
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
