// SPDX-License-Identifier: GPL-3.0-or-later
// Forms built from a stored description, and the application object that
// creates them, runs the event loop and reports errors. The layer's units in
// dependency order, its names and where a change goes: vcl/README.md.
#pragma once

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "vcl/controls.h"
#include "vcl/focus.h"

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition : std::uint8_t { poDesigned, poScreenCenter };

class TForm;

// Limits of a form's outer size (frame included); 0 means no limit. They are
// the one thing that fixes a window's size (a dialog border sets them too).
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
  friend class TForm;
  void Changed();
  // The frame became known: the limits set while it counted as none grow
  // by it, so they go on holding the same client size.
  void Grow(int width, int height);
  TForm* FForm;
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};

// What a form class publishes to its stored description: its controls'
// fields and its handlers, found by name under the description's rule
// (SameIdentifier). A program's fields and their table are generated from
// the description at build time; the handlers are the form's own.
struct TPublishedField {
  std::string_view Name;
  std::string_view ClassName;
  // Stores a created control in the field; false when it is of another class.
  bool (*Bind)(TForm& form, TComponent* control);
};
struct TPublishedMethod {
  std::string_view Name;
  void (*Call)(TForm& form, TObject* Sender);
};
struct TPublishedTable {
  std::string_view ClassName;        // the class the description must give
  std::string_view DescriptionName;  // its file name, for error messages
  const std::string_view* Stream;    // the description as the build stored it (formstream.h)
  std::span<const TPublishedField> Fields;
  std::span<const TPublishedMethod> Methods;
  // Makes the controls the stream describes: &BuildForm (vcl/stored/formbuilder.h),
  // which Load calls and which the forms themselves never name.
  void (*Build)(TForm& form, std::string_view stream, std::string_view descriptionName);
};

// What a table holds for a field and a handler of a form class:
// &BindPublishedField<&TfrmMainFields::edt00>, &CallPublishedMethod<&TfrmMain::FormCreate>.
template <class TMember>
struct TPublishedMember;
template <class TOwner, class TType>
struct TPublishedMember<TType TOwner::*> {
  using Owner = TOwner;
  using Type = TType;
};
template <auto Member>
bool BindPublishedField(TForm& form, TComponent* component) {
  using Traits = TPublishedMember<decltype(Member)>;
  auto* control = dynamic_cast<typename Traits::Type>(component);
  if (control == nullptr) return false;
  dynamic_cast<typename Traits::Owner&>(form).*Member = control;
  return true;
}
template <auto Method>
void CallPublishedMethod(TForm& form, TObject* Sender) {
  (dynamic_cast<typename TPublishedMember<decltype(Method)>::Owner&>(form).*Method)(Sender);
}

class TForm : public TWinControl {
 public:
  // The table outlives the form (it is a constant of the form's class).
  TForm(TComponent* AOwner, const TPublishedTable& published);
  ~TForm() override;

  [[nodiscard]] const TPublishedTable& Published() const { return FPublished; }

  // Builds the controls from the stored description, then raises OnCreate.
  // Raises EFormError for a fault in it or in its stream.
  void Load();

  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The outer size, frame included. Until the window is shown the window
  // manager has not given it a frame, so the frame counts as none: then the
  // outer size is the client size. Constraints are limits of the outer size.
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

  // How much larger than its description the window is shown: its
  // controls' places, sizes and fonts and its fixed size grow by it, as for
  // a screen of more dots per inch. 1 unless the pupil asks for a step of
  // kScaleSteps by the keys (Ctrl+Plus, Ctrl+Minus, Ctrl+0), for the run
  // only; a centred window is centred again, and a step it would not fit
  // the screen at is not taken.
  static constexpr std::array<double, 7> kScaleSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
  [[nodiscard]] double Scale() const { return FScale; }
  void SetScale(double scale);
  // The keys' step: +1 the next larger that fits the screen, -1 the next
  // smaller, 0 back to 1; then a screen reader hears the size.
  void StepScale(int direction);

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
  // it; "" leaves the control's own. Worked out when a reader asks for it.
  [[nodiscard]] virtual std::string AccessibleName(const TControl* /*control*/) const { return {}; }
  // AccessibleName for a reader, which is now told of it when it changes.
  std::string SpokenName(const TControl* control);
  // What AccessibleName depends on changed (the form's mode, the language):
  // readers hear of each name they were told that is now another, and of
  // each description.
  void AccessibleNamesChanged();
  // What a screen reader says of a control after its name and text, from
  // what the form knows of it (a verdict the control's colour shows); ""
  // for nothing. Worked out when a reader asks for it.
  [[nodiscard]] virtual std::string AccessibleDescription(const TControl* /*control*/) const {
    return {};
  }
  // AccessibleDescription for a reader, which is now told of it when it changes.
  std::string SpokenDescription(const TControl* control);
  // The control's look changed (its colour): a reader told its description
  // hears the new one, if it is another.
  void ControlLookChanged(const TControl* control);

 protected:
  void ColorChanged() override;
  void FontChanged() override;
  // The stream Load builds from: the table's. A form whose description is
  // made when it loads (a test's) gives its own.
  virtual std::string_view StoredForm();

 private:
  friend class TSizeConstraints;
  friend class FormWidget;  // Qt's own focus moves go to FocusControl
  void ApplyConstraints();
  void ApplyScaledLimits();
  void FrameKnown();
  int FConstrainedFrameWidth = 0, FConstrainedFrameHeight = 0;  // the frame the limits assumed
  void FocusControl(TWinControl* control, TFocusCause cause);

  const TPublishedTable& FPublished;
  TSizeConstraints FConstraints;
  TWinControl* FActiveControl = nullptr;
  TPosition FPosition = poDesigned;
  bool FShown = false;
  bool FFixedFrame = false;
  bool FExitRunning = false;
  TWinControl* FRequestedFocus = nullptr;
  double FScale = 1.0;
  int FDesignedClientWidth = 0, FDesignedClientHeight = 0;        // at scale 1
  std::unordered_map<const TControl*, std::string> FSpokenNames;  // as readers last heard them
  std::unordered_map<const TControl*, std::string> FSpokenDescriptions;  // likewise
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
  // on. A bad command line ends the process with status 2; no display, a
  // screen with too few colours, or a scale factor that is no positive
  // number, with status 1. A write to a dead pipe fails and ends nothing.
  // See vcl/startup.cpp.
  void Initialize(int& argc, char** argv);
  // Raises EFormError when the form's description is broken: the program
  // cannot run, so it reaches main, which reports it (see ExceptionMessage).
  // The half-built form is gone by then and reference is null.
  template <class TFormClass>
  void CreateForm(TFormClass*& reference) {
    auto* form = new TFormClass(this);
    reference = form;  // before OnCreate runs, which may use it
    try {
      FinishCreateForm(form);
    } catch (...) {
      reference = nullptr;
      throw;
    }
  }
  // Shows the main form and runs the event loop until it is closed. A scale
  // that makes the window larger than a screen holds, or smaller than a
  // pixel, ends the process with status 1 first.
  void Run();

  [[nodiscard]] const std::string& Title() const { return FTitle; }
  [[nodiscard]] TForm* MainForm() const { return FMainForm; }

  // The standard report of an error that escaped a handler.
  void ShowException(const std::exception& error);
  // Reports the exception in flight; call from a catch block.
  void HandleException();
  // Runs a handler, reporting what escapes it; nothing propagates.
  void Invoke(const TNotifyEvent& handler, TObject* sender);
  // Invoke in two steps, for a caller with work of its own between the
  // handler and the report (a focus move places the focus first): RunHandler
  // catches what escapes the handler; HandlerDone reports it through the
  // error report.
  [[nodiscard]] std::exception_ptr RunHandler(const TNotifyEvent& handler, TObject* sender);
  void HandlerDone(const std::exception_ptr& error);

  // Installs the translations the program carries for a locale such as
  // "de_DE" ("pt_BR" has a catalogue of its own, "pt_PT" and "de_AT" read
  // their language's); "" for the user's languages, as gettext finds them
  // (LANGUAGE included). Texts stay English where none matches. Initialize
  // does this for the user's languages.
  void LoadTranslations(const std::string& localeName = {});

  // Tears the toolkit down; the next Initialize starts afresh.
  void Terminate();

 private:
  void StartToolkit(int& argc, char** argv);
  // The program's start (Initialize with a command line) sets the guard
  // that runs on the main form just before it is first shown.
  void (*FGuardMainWindow)(const TForm& form) = nullptr;
  // Loads the form; one that fails to load is deleted and the error goes on.
  void FinishCreateForm(TForm* form);
  // The boxes are told its window, for a box opened while none is active.
  void SetMainForm(TForm* form);
  TForm* FMainForm = nullptr;
  std::string FTitle;
};

extern TApplication* Application;

// An exception's whole message: ours keep what follows an embedded NUL,
// which what() cuts off.
std::string ExceptionMessage(const std::exception& error);

// The default title: the executable's file name without its path, cut at
// its first ".", every character after the first in lower case.
std::string TitleFromExeName(std::string_view exePath);
