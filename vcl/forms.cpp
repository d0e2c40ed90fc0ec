// SPDX-License-Identifier: GPL-3.0-or-later
// Forms and the application object. The focus protocol, with TForm's part
// of it, is in focus.cpp; a form's controls are made by formbuilder.cpp,
// which its class's table names.
#include "vcl/forms.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "rtl/resstr.h"
#include "rtl/sysutils.h"
#include "vcl/consts.h"
#include "vcl/dialogs.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/controls.h"
#include "vcl/qt/desktop.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/forms.h"
#include "vcl/qt/placement.h"
#include "vcl/qt/system.h"
#include "vcl/qt/x11.h"

// ---- TSizeConstraints -------------------------------------------------------

void TSizeConstraints::SetMinWidth(int value) {
  FMinWidth = value;
  Changed();
}
void TSizeConstraints::SetMinHeight(int value) {
  FMinHeight = value;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int value) {
  FMaxWidth = value;
  Changed();
}
void TSizeConstraints::SetMaxHeight(int value) {
  FMaxHeight = value;
  Changed();
}
void TSizeConstraints::Changed() { FForm->ApplyConstraints(); }
void TSizeConstraints::Grow(int width, int height) {
  for (int* limit : {&FMinWidth, &FMaxWidth})
    if (*limit > 0) *limit += width;
  for (int* limit : {&FMinHeight, &FMaxHeight})
    if (*limit > 0) *limit += height;
  Changed();
}

// ---- TForm ------------------------------------------------------------------

TForm::TForm(TComponent* AOwner, const TPublishedTable& published)
    : TWinControl(AOwner, nullptr, new FormWidget(this), clBtnFace, false),
      FPublished(published),
      FConstraints(this) {
  Handle()->setAttribute(Qt::WA_DeleteOnClose, false);
  Handle()->setFocusPolicy(Qt::NoFocus);
}

TForm::~TForm() { DestroyComponents(); }  // the controls' widgets go before the window

std::string_view TForm::StoredForm() { return *FPublished.Stream; }

void TForm::Load() {
  FPublished.Build(*this, StoredForm(), FPublished.DescriptionName);
  Application->Invoke(OnCreate, this);
}

std::string TForm::Caption() const { return FromQt(Handle()->windowTitle()); }
void TForm::SetCaption(const std::string& caption) {
  Handle()->setWindowTitle(ToQt(caption));
  TellScreenReadersOfNewTitle(Handle());
}

int TForm::Width() const { return Handle()->frameGeometry().width(); }
int TForm::Height() const { return Handle()->frameGeometry().height(); }
int TForm::ClientWidth() const { return Handle()->width(); }
int TForm::ClientHeight() const { return Handle()->height(); }
void TForm::SetClientSize(int width, int height) {
  FDesignedClientWidth = width;
  FDesignedClientHeight = height;
  Handle()->resize(ScaledBounds(0, 0, width, height, FScale).size());
}

void TForm::ApplyConstraints() {
  // The limits are of the outer size; the toolkit's are of the client area.
  QWidget* window = Handle();
  const int frameWidth = window->frameGeometry().width() - window->width();
  const int frameHeight = window->frameGeometry().height() - window->height();
  FConstrainedFrameWidth = frameWidth;
  FConstrainedFrameHeight = frameHeight;
  ApplyScaledLimits();
}

void TForm::ApplyScaledLimits() {
  // The client area the limits leave with the frame they assumed, at the
  // window's scale.
  const auto client = [this](int limit, int frame) {
    return static_cast<int>(std::lround(std::max(0, limit - frame) * FScale));
  };
  const int frameWidth = FConstrainedFrameWidth;
  const int frameHeight = FConstrainedFrameHeight;
  Handle()->setMinimumSize(client(FConstraints.MinWidth(), frameWidth),
                           client(FConstraints.MinHeight(), frameHeight));
  Handle()->setMaximumSize(
      FConstraints.MaxWidth() > 0 ? client(FConstraints.MaxWidth(), frameWidth) : QWIDGETSIZE_MAX,
      FConstraints.MaxHeight() > 0 ? client(FConstraints.MaxHeight(), frameHeight)
                                   : QWIDGETSIZE_MAX);
}

void TForm::SetScale(double scale) {
  if (scale == FScale) return;
  FScale = scale;
  // Every place first, then the fonts: a label fitted to its caption is
  // fitted again as its font changes, where the scale placed it.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* control = dynamic_cast<TControl*>(Components(i)); control != nullptr)
      control->ScaleChanged();
  FontChanged();
  QWidget* window = Handle();
  ApplyScaledLimits();
  window->resize(ScaledBounds(0, 0, FDesignedClientWidth, FDesignedClientHeight, FScale).size());
  if (FShown && FPosition == poScreenCenter)
    if (const QScreen* screen = window->screen(); screen != nullptr) {
      const QRect frame = window->frameGeometry();
      const QRect client = window->geometry();
      const QSize outer = window->size().grownBy(
          QMargins(client.left() - frame.left(), client.top() - frame.top(),
                   frame.right() - client.right(), frame.bottom() - client.bottom()));
      window->move(PlacedOnScreen(outer, screen->availableGeometry()));
    }
}

void TForm::StepScale(int direction) {
  std::size_t step = 0;
  while (step + 1 < kScaleSteps.size() && kScaleSteps.at(step + 1) <= FScale) ++step;
  QWidget* window = Handle();
  const QSize frame = window->frameGeometry().size() - window->size();
  const auto fits = [&](double scale) {
    const QScreen* screen = window->screen();
    const QSize client =
        ScaledBounds(0, 0, FDesignedClientWidth, FDesignedClientHeight, scale).size();
    return screen == nullptr || screen->availableGeometry().size().expandedTo(client + frame) ==
                                    screen->availableGeometry().size();
  };
  if (direction == 0) {
    SetScale(kScaleSteps.front());
  } else if (direction < 0) {
    if (step > 0) SetScale(kScaleSteps.at(step - 1));
  } else if (step + 1 < kScaleSteps.size() && fits(kScaleSteps.at(step + 1))) {
    SetScale(kScaleSteps.at(step + 1));
  }
  SayToScreenReaders(window, ToQt(Format(LoadResString(SWindowSize),
                                         {IntToStr(static_cast<int>(std::lround(FScale * 100)))})));
}

void TForm::FrameKnown() {
  QWidget* window = Handle();
  const int frameWidth = window->frameGeometry().width() - window->width();
  const int frameHeight = window->frameGeometry().height() - window->height();
  if (frameWidth != FConstrainedFrameWidth || frameHeight != FConstrainedFrameHeight)
    FConstraints.Grow(frameWidth - FConstrainedFrameWidth, frameHeight - FConstrainedFrameHeight);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  Qt::WindowFlags flags = Qt::Window;
  if (style == bsDialog || style == bsSingle) {
    // Windows gives a window of fixed size a sizing border all the same,
    // unless it has a dialog's frame; other window systems take the frame
    // from the size limits set on showing and ignore the hint.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (style == bsSingle) flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  } else if (style == bsNone) {
    flags |= Qt::FramelessWindowHint;
  }
  Handle()->setWindowFlags(flags);
  FFixedFrame = style == bsDialog || style == bsSingle;
}

void TForm::ColorChanged() { SetWidgetColor(Handle(), QPalette::Window, Color()); }

void TForm::FontChanged() { Handle()->setFont(ToQtFont(Font(), FScale)); }

void TForm::Show() {
  QWidget* window = Handle();
  if (!FShown) {
    FShown = true;
    if (FFixedFrame && FConstraints.MaxWidth() == 0 && FConstraints.MaxHeight() == 0) {
      // A dialog's border cannot be dragged: its size is its limits.
      const int width = Width();
      const int height = Height();
      FConstraints.SetMinWidth(width);
      FConstraints.SetMaxWidth(width);
      FConstraints.SetMinHeight(height);
      FConstraints.SetMaxHeight(height);
    }
    QMargins frame;  // as far as it is known: asked for only where the window is centred
    if (FPosition == poScreenCenter) {
      window->winId();
      frame = FrameBeforeShowing(window);
      PlaceCentred(window, frame);
    }
    KeepOnScreenAsShown(window, frame);
    if (FActiveControl != nullptr) FActiveControl->Handle()->setFocus(Qt::OtherFocusReason);
  }
  // Shown at its own size: show() would give a plain window the platform's
  // default state, full screen in a browser.
  window->setVisible(true);
  FrameKnown();
  window->activateWindow();
}

void TForm::Close() { Handle()->close(); }

std::string TForm::SpokenName(const TControl* control) {
  std::string name = AccessibleName(control);
  FSpokenNames[control] = name;
  return name;
}

void TForm::AccessibleNamesChanged() {
  // Without a screen reader there is nobody to tell; one that comes later
  // asks for each name and gets it as it is then.
  if (!QAccessible::isActive()) return;
  for (int i = 0; i < ComponentCount(); ++i) {
    const auto* control = dynamic_cast<const TControl*>(Components(i));
    const auto spoken = FSpokenNames.find(control);
    if (spoken == FSpokenNames.end()) continue;  // never heard: it asks afresh
    std::string name = AccessibleName(control);
    if (name == spoken->second) continue;
    spoken->second = std::move(name);
    QAccessibleEvent changed(control->Handle(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  for (int i = 0; i < ComponentCount(); ++i)
    ControlLookChanged(dynamic_cast<const TControl*>(Components(i)));
}

std::string TForm::SpokenDescription(const TControl* control) {
  std::string description = AccessibleDescription(control);
  FSpokenDescriptions[control] = description;
  return description;
}

void TForm::ControlLookChanged(const TControl* control) {
  if (!QAccessible::isActive()) return;
  const auto spoken = FSpokenDescriptions.find(control);
  if (spoken == FSpokenDescriptions.end()) return;  // never heard: it asks afresh
  std::string description = AccessibleDescription(control);
  if (description == spoken->second) return;
  spoken->second = std::move(description);
  QAccessibleEvent changed(control->Handle(), QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

// The window's scale by the keys a browser's page takes (Ctrl+Plus, with or
// without Shift, on the main keys or the keypad; Ctrl+Minus; Ctrl+0), taken
// before the focused control sees them: a line edit would insert the
// keypad's "+" or "-" typed with Ctrl. A modal box open over the window has
// the keys itself.
bool FormWidget::scaleKey(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  const QWidget* modal = QApplication::activeModalWidget();
  if (modifiers != Qt::ControlModifier || (modal != nullptr && modal != this)) return false;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      form_->StepScale(1);
      return true;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      form_->StepScale(-1);
      return true;
    case Qt::Key_0:
      form_->StepScale(0);
      return true;
    default:
      return false;
  }
}

// ---- TApplication -----------------------------------------------------------

// Never destroyed by static destruction: by then the toolkit's own statics
// are gone. Run() (or a test's main) tears it down while they still exist.
TApplication* Application = new TApplication;

namespace {
VclApplication* TheToolkit = nullptr;  // made by Initialize, deleted by Terminate

// Every form and control resolves its system colours again (the desktop's
// palette changed).
void ResolveSystemColorsAgain() {
  for (int f = 0; f < Application->ComponentCount(); ++f)
    if (auto* form = dynamic_cast<TForm*>(Application->Components(f)); form != nullptr) {
      form->SystemColorsChanged();
      for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(form->Components(i)); control != nullptr)
          control->SystemColorsChanged();
    }
}
}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() { Terminate(); }

std::string TitleFromExeName(std::string_view exePath) {
  QString name = QFileInfo(ToQt(std::string(exePath))).fileName();
  name = name.left(name.indexOf('.'));  // no "." keeps the whole name
  if (name.size() > 1) {
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    name = name.left(first) + name.mid(first).toLower();
  }
  return FromQt(name);
}

static std::string ProgramFile() {
  std::string exe = ExecutablePath();
  return exe.empty() ? "gridwise" : exe;
}

void TApplication::Initialize() {
  static std::string exe = ProgramFile();
  static int argc = 1;
  static std::array<char*, 2> argv{exe.data(), nullptr};
  StartToolkit(argc, argv.data());
}

// The windows are laid out left to right, as their descriptions place the
// controls, whatever direction the toolkit is given: -reverse, or a
// catalogue that asks for right to left (read again at each language
// change), would mirror the header, the mode box and the message boxes but
// not the boxes placed by position.
static void KeepLeftToRight() {
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QObject::connect(TheToolkit, &QGuiApplication::layoutDirectionChanged, TheToolkit,
                   [](Qt::LayoutDirection direction) {
                     if (direction != Qt::LeftToRight)
                       QGuiApplication::setLayoutDirection(Qt::LeftToRight);
                   });
}

void TApplication::StartToolkit(int& argc, char** argv) {
  if (TheToolkit != nullptr) return;
  const std::string exe = ProgramFile();
  TheToolkit = new VclApplication(argc, argv, &ResolveSystemColorsAgain);
  KeepLeftToRight();
  if (FTitle.empty()) FTitle = TitleFromExeName(exe);
  SetUpDesktop(&AccessibleControl);
  LoadTranslations();
}

void TApplication::SetMainForm(TForm* form) {
  FMainForm = form;
  SetMainWindowForBoxes(form != nullptr ? form->Handle() : nullptr);
}

void TApplication::FinishCreateForm(TForm* form) {
  if (FMainForm == nullptr) SetMainForm(form);
  try {
    form->Load();
  } catch (...) {
    if (FMainForm == form) SetMainForm(nullptr);
    delete form;
    throw;
  }
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  if (FGuardMainWindow != nullptr) FGuardMainWindow(*FMainForm);
  FMainForm->Show();
  {
    // Another program may destroy the main window (xdotool windowclose, a
    // session's clean-up). The toolkit only sees it unmapped and would run on
    // with no window; a window gone for good ends the program as closing it does.
    const OutsideDestroyWatch destroyed(FMainForm->Handle(), [] { QCoreApplication::quit(); });
    QApplication::exec();
  }
  Terminate();
}

void TApplication::Terminate() {
  DestroyComponents();
  SetMainForm(nullptr);
  delete TheToolkit;
  TheToolkit = nullptr;
}

void TApplication::LoadTranslations(const std::string& localeName) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  InstallTranslators(app, localeName);
  // What screen readers call the controls is said in the language.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(Components(i)); form != nullptr)
      form->AccessibleNamesChanged();
}

void TApplication::ShowException(const std::exception& error) {
  std::string text = ExceptionMessage(error);
  // A message whose last byte is above "." (a letter; any character outside
  // ASCII) is ended with the language's full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    text += LoadResString(SFullStop);
  MessageDlg(text, TMsgDlgType::mtError, FTitle);
}

std::string ExceptionMessage(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return own != nullptr ? own->Message() : std::string(error.what());
}

void TApplication::HandleException() {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception("Unknown error"));
  }
}

void TApplication::Invoke(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  HandlerDone(RunHandler(handler, sender));
}

std::exception_ptr TApplication::RunHandler(const TNotifyEvent& handler, TObject* sender) {
  try {
    handler(sender);
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void TApplication::HandlerDone(const std::exception_ptr& error) {
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (...) {
      HandleException();
    }
  }
}
