// Forms built from a stored description, and the application object that
// creates them, runs the event loop and reports errors.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "vcl/controls.h"

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition : std::uint8_t { poDesigned, poScreenCenter };

class TForm;

// Limits of a form's outer size (frame included); 0 means no limit.
class TSizeConstraints {
 public:
  explicit TSizeConstraints(TForm* form) : FForm(form) {}
  [[nodiscard]] int MinWidth() const { return FMinWidth; }
  [[nodiscard]] int MinHeight() const { return FMinHeight; }
  [[nodiscard]] int MaxWidth() const { return FMaxWidth; }
  [[nodiscard]] int MaxHeight() const { return FMaxHeight; }
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  void SetMaxWidth(int value);
  void SetMaxHeight(int value);

 private:
  void Changed();
  TForm* FForm;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

// How a focus move was asked for; it decides how the new control is entered.
enum class TFocusCause : std::uint8_t { Tab, Backtab, Click, Code };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  // The class name the stored description must give for this form.
  [[nodiscard]] virtual std::string_view ClassName() const = 0;
  // The stored description and its file name (for error messages).
  [[nodiscard]] virtual std::string_view FormDescription() const = 0;
  [[nodiscard]] virtual std::string_view FormDescriptionName() const = 0;
  // The published handler of that name, or an empty event.
  [[nodiscard]] virtual TNotifyEvent FindMethod(std::string_view name) = 0;
  // Binds a created control to the published field of its name; false when
  // there is no such field. Raises when the field is of another class.
  virtual bool BindField(const std::string& name, TComponent* component) = 0;
  // The first published field no control was bound to, or "".
  [[nodiscard]] virtual std::string MissingField() const = 0;

  // Builds the controls from the description, then raises OnCreate.
  void Load();

  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);
  // Outer size, frame included.
  [[nodiscard]] int Width() const override;
  [[nodiscard]] int Height() const override;
  [[nodiscard]] int ClientWidth() const;
  [[nodiscard]] int ClientHeight() const;
  void SetClientSize(int width, int height);
  TSizeConstraints& Constraints() { return FConstraints; }
  void SetBorderStyle(TFormBorderStyle style);
  void SetPosition(TPosition position) { FPosition = position; }
  // No effect on this toolkit, as the form builder's table of ignored
  // properties says; here for the handlers that set them.
  void SetScaled(bool /*value*/) {}
  void SetAutoScroll(bool /*value*/) {}

  // The control that has, or on first showing gets, the focus.
  [[nodiscard]] TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control);

  void Show();
  void Close();

  TNotifyEvent OnCreate;

  // The one path every focus move takes: the exit event of the control
  // being left runs first; if its handler focused that control again, the
  // move is cancelled. Answers whether the focus reached the target.
  bool MoveFocus(TWinControl* target, TFocusCause cause);
  // The tab stop after (or before) the focused control, wrapping around.
  [[nodiscard]] TWinControl* FindNextControl(TWinControl* current, bool forward) const;
  // Keeps the record of the focused control true when the toolkit moved the
  // focus by itself (never raising an exit event).
  void FocusArrived(TWinControl* control);

  // The name a screen reader gives a control, from what the form knows of
  // it; "" leaves the control's own. Asked again after every handler.
  [[nodiscard]] virtual std::string AccessibleName(const TControl* /*control*/) const { return {}; }
  void UpdateAccessibleNames();

 protected:
  void ColorChanged() override;
  void FontChanged() override;

 private:
  friend class TSizeConstraints;
  void ApplyConstraints();
  void FocusControl(TWinControl* control, TFocusCause cause);

  TSizeConstraints FConstraints;
  TWinControl* FActiveControl = nullptr;
  TPosition FPosition = poDesigned;
  bool FShown = false;
  bool FFixedFrame = false;
  bool FExitRunning = false;
  TWinControl* FRequestedFocus = nullptr;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the toolkit for a program's widgets alone (its tests, say): the
  // toolkit sees no command line.
  void Initialize();
  // Starts the program from its command line: the standard streams made
  // valid, --help and --version answered, the toolkit's own options passed
  // on. A bad command line ends the process with status 2; no display, or a
  // screen with too few colours, with status 1. See vcl/startup.h.
  void Initialize(int& argc, char** argv);
  template <class TFormClass>
  void CreateForm(TFormClass*& reference) {
    auto* form = new TFormClass(this);
    reference = form;
    FinishCreateForm(form);
  }
  // Shows the main form and runs the event loop until it is closed.
  void Run();

  [[nodiscard]] const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }
  [[nodiscard]] TForm* MainForm() const { return FMainForm; }

  // The standard report of an error that escaped a handler.
  void ShowException(const std::exception& error);
  // Reports the exception in flight; call from a catch block.
  void HandleException();
  // Runs a handler, reporting what escapes it; nothing propagates.
  void Invoke(const TNotifyEvent& handler, TObject* sender);

  // Installs the translations the program carries for a locale such as
  // "de_DE"; "" for the user's locale. Texts stay English where none matches.
  // Initialize does this for the user's locale.
  void LoadTranslations(const std::string& localeName = {});

  // Tears the toolkit down; the next Initialize starts afresh.
  void Terminate();

 private:
  void StartToolkit(int& argc, char** argv);
  void FinishCreateForm(TForm* form);
  TForm* FMainForm = nullptr;
  std::string FTitle;
};

extern TApplication* Application;

// The default title: the executable's file name without its path, cut at
// its first ".", every character after the first in lower case.
std::string TitleFromExeName(std::string_view exePath);
