// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a form from its stored stream: creates each control by its class,
// sets each property through the builder's table for that class (indexed by
// the property's number) and binds events to the form's handlers by name.
// The build has checked the description; what only the form class knows
// (its fields and handlers) is checked here, at the description's place.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "vcl/combobox.h"
#include "vcl/formbuilder.h"
#include "vcl/forms.h"
#include "vcl/formstream.h"
#include "vcl/formtexts.h"

namespace {

using FormStream::TClass;
using FormStream::TProperty;
using FormStream::TStoredValue;

// Turns the calls that FormStream::Read makes on its sink into a working form. Form comes first,
// since it checks the class and sizes the list of bound fields; the properties that follow go to
// the form until the first Control, and after that to the control made last. Each property picks a
// function from a constant table, and that function changes the control, or only notes a bound in
// FBounds. Bounds are applied late, when the next control arrives or in Finish, so Finish must run
// once reading is over. A mismatch with the form class ends the build with an EFormError.
class TFormBuilder;

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a setter is handed besides its control and value.
struct TSetterContext {
  TFormBuilder& Builder;
  // Refers to the builder's own FBounds, so what a setter writes here is still there when
  // PlaceControl runs.
  TBounds& Bounds;
};

// A plain function pointer, so a setter is a lambda without captures; whatever else it needs has
// to come through the context.
template <class T>
using TSetter = void (*)(T&, const TStoredValue&, TSetterContext&);
// A null entry means that the class does not take the property.
template <class T>
using TSetterTable = std::array<TSetter<T>, FormStream::kPropertyCount>;

class TFormBuilder final : public FormStream::TSink {
 public:
  TFormBuilder(TForm& form, std::string_view fileName) : FForm(form), FFileName(fileName) {}

  void Form(std::string_view name, std::string_view className, TFormPos pos) override;
  void Control(TClass cls, std::string_view name, TFormPos pos) override;
  void Property(TProperty property, const TStoredValue& value) override;
  void ActiveControl(std::size_t index) override;
  // Places the last control and checks that every field has its control.
  void Finish();

  [[nodiscard]] TNotifyEvent Handler(TProperty property, const TStoredValue& value) const;
  // A stored text that a translation replaces (see formtexts.h).
  [[nodiscard]] std::string Translated(std::string_view text) const {
    return TranslateFormText(FForm.Published().ClassName, std::string(text));
  }

 private:
  // Never returns, which is why Handler can end without a return value and Bind can use its index
  // after the check.
  [[noreturn]] void Fail(TFormPos pos, const std::string& what) const {
    throw EFormError(FFileName, pos, what);
  }
  void PlaceControl();
  void Bind(TControl* control, std::string_view name, TFormPos pos);

  TForm& FForm;
  std::string FFileName;
  // Kept for Finish: a control that is missing from the description has no place of its own to
  // report.
  TFormPos FFormPos;
  // Says which table and which cast Property uses, so it must change together with FControl. It is
  // not read while FControl is null.
  TClass FClass = TClass::Form;
  // Null until the first Control call, which is how Property knows that a value belongs to the
  // form.
  TControl* FControl = nullptr;  // the last control made
  // The four bounds arrive as separate properties and are gathered here for one SetBounds call.
  TBounds FBounds;
  // In the stream's order: ActiveControl's index counts in it, and Bind takes its first guess from
  // its size. The builder never deletes these.
  std::vector<TControl*> FControls;
  // One flag for each published field, at the field's own index.
  std::vector<bool> FFieldBound;
};

// ---- the builder's tables, one per class, by property number --------------------

template <class T>
constexpr void AddControlSetters(TSetterTable<T>& t) {
  // The four bounds setters leave the control alone and only note the number; PlaceControl applies
  // them together.
  t[static_cast<std::size_t>(TProperty::Left)] = [](T&, const TStoredValue& v, TSetterContext& c) {
    c.Bounds.Left = v.Integer;
  };
  t[static_cast<std::size_t>(TProperty::Top)] = [](T&, const TStoredValue& v, TSetterContext& c) {
    c.Bounds.Top = v.Integer;
  };
  t[static_cast<std::size_t>(TProperty::Width)] = [](T&, const TStoredValue& v, TSetterContext& c) {
    c.Bounds.Width = v.Integer;
  };
  t[static_cast<std::size_t>(TProperty::Height)] =
      [](T&, const TStoredValue& v, TSetterContext& c) { c.Bounds.Height = v.Integer; };
  t[static_cast<std::size_t>(TProperty::Tag)] = [](T& c, const TStoredValue& v, TSetterContext&) {
    c.Tag = v.Integer;
  };
  t[static_cast<std::size_t>(TProperty::Color)] = [](T& c, const TStoredValue& v, TSetterContext&) {
    c.SetColor(v.Color);
  };
  t[static_cast<std::size_t>(TProperty::ParentFont)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.SetParentFont(v.Integer != 0); };
  t[static_cast<std::size_t>(TProperty::FontName)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.Font().SetName(std::string(v.Text)); };
  t[static_cast<std::size_t>(TProperty::FontHeight)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.Font().SetHeight(v.Integer); };
  t[static_cast<std::size_t>(TProperty::FontColor)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.Font().SetColor(v.Color); };
  t[static_cast<std::size_t>(TProperty::FontStyle)] = [](T& c, const TStoredValue& v,
                                                         TSetterContext&) {
    // The cast takes the number unchanged, so the stream must number styles as TFontStyles does.
    c.Font().SetStyle(static_cast<TFontStyles>(v.Integer));
  };
}

template <class T>
constexpr void AddWinControlSetters(TSetterTable<T>& t) {
  AddControlSetters(t);
  t[static_cast<std::size_t>(TProperty::TabOrder)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.SetTabOrder(v.Integer); };
  t[static_cast<std::size_t>(TProperty::TabStop)] =
      [](T& c, const TStoredValue& v, TSetterContext&) { c.SetTabStop(v.Integer != 0); };
  t[static_cast<std::size_t>(TProperty::OnExit)] = [](T& c, const TStoredValue& v,
                                                      TSetterContext& ctx) {
    // The name is resolved while the form is built, so an unknown handler stops the loading
    // instead of showing up when the event fires.
    c.OnExit = ctx.Builder.Handler(TProperty::OnExit, v);
  };
}

// The lambda runs at compile time. The table starts with null entries, the shared setters are
// filled in, then those of the class.
constexpr TSetterTable<TEdit> kEditSetters = [] {
  TSetterTable<TEdit> t{};
  AddWinControlSetters(t);
  t[static_cast<std::size_t>(TProperty::Text)] =
      [](TEdit& c, const TStoredValue& v, TSetterContext&) { c.SetText(std::string(v.Text)); };
  t[static_cast<std::size_t>(TProperty::AutoSelect)] =
      [](TEdit& c, const TStoredValue& v, TSetterContext&) { c.SetAutoSelect(v.Integer != 0); };
  return t;
}();

constexpr TSetterTable<TLabel> kLabelSetters = [] {
  TSetterTable<TLabel> t{};
  AddControlSetters(t);
  t[static_cast<std::size_t>(TProperty::Caption)] = [](TLabel& c, const TStoredValue& v,
                                                       TSetterContext& ctx) {
    // Only captions that IsTranslatedLabelCaption accepts are translated; the others are shown as
    // stored.
    c.SetCaption(IsTranslatedLabelCaption(v.Text) ? ctx.Builder.Translated(v.Text)
                                                  : std::string(v.Text));
  };
  t[static_cast<std::size_t>(TProperty::Alignment)] = [](TLabel& c, const TStoredValue& v,
                                                         TSetterContext&) {
    c.SetAlignment(static_cast<TAlignment>(v.Integer));
  };
  t[static_cast<std::size_t>(TProperty::AutoSize)] =
      [](TLabel& c, const TStoredValue& v, TSetterContext&) { c.SetAutoSize(v.Integer != 0); };
  t[static_cast<std::size_t>(TProperty::Transparent)] =
      [](TLabel& c, const TStoredValue& v, TSetterContext&) { c.SetTransparent(v.Integer != 0); };
  return t;
}();

constexpr TSetterTable<TPanel> kPanelSetters = [] {
  TSetterTable<TPanel> t{};
  AddWinControlSetters(t);
  t[static_cast<std::size_t>(TProperty::Caption)] =
      [](TPanel& c, const TStoredValue& v, TSetterContext&) { c.SetCaption(std::string(v.Text)); };
  t[static_cast<std::size_t>(TProperty::BevelWidth)] =
      [](TPanel& c, const TStoredValue& v, TSetterContext&) { c.SetBevelWidth(v.Integer); };
  return t;
}();

constexpr TSetterTable<THeaderControl> kHeaderSetters = [] {
  TSetterTable<THeaderControl> t{};
  AddWinControlSetters(t);
  t[static_cast<std::size_t>(TProperty::DragReorder)] = [](THeaderControl& c, const TStoredValue& v,
                                                           TSetterContext&) {
    c.SetDragReorder(v.Integer != 0);
  };
  t[static_cast<std::size_t>(TProperty::Sections)] = [](THeaderControl& c, const TStoredValue& v,
                                                        TSetterContext&) {
    // The whole list is built first and handed over in one call, in the stream's order.
    std::vector<THeaderSection> sections;
    sections.reserve(v.Sections.size());
    for (const FormStream::TStoredSection& stored : v.Sections)
      sections.push_back(THeaderSection{stored.Width, std::string(stored.Text),
                                        static_cast<TAlignment>(stored.Alignment)});
    c.SetSections(sections);
  };
  return t;
}();

constexpr TSetterTable<TComboBox> kComboSetters = [] {
  TSetterTable<TComboBox> t{};
  AddWinControlSetters(t);
  t[static_cast<std::size_t>(TProperty::Items)] = [](TComboBox& c, const TStoredValue& v,
                                                     TSetterContext& ctx) {
    std::vector<std::string> items;
    items.reserve(v.Strings.size());
    // Items are translated one by one and none is dropped, so an item keeps the index it has in
    // the stream.
    for (const std::string_view item : v.Strings) items.push_back(ctx.Builder.Translated(item));
    c.SetItems(items);
  };
  t[static_cast<std::size_t>(TProperty::OnChange)] = [](TComboBox& c, const TStoredValue& v,
                                                        TSetterContext& ctx) {
    c.OnChange = ctx.Builder.Handler(TProperty::OnChange, v);
  };
  return t;
}();

constexpr TSetterTable<TForm> kFormSetters = [] {
  TSetterTable<TForm> t{};
  // They land in FBounds, which the first Control call clears; in a form without controls
  // PlaceControl does nothing, as FControl is null.
  AddControlSetters(t);  // the form's stored bounds are kept apart and never applied
  t[static_cast<std::size_t>(TProperty::Caption)] = [](TForm& c, const TStoredValue& v,
                                                       TSetterContext& ctx) {
    c.SetCaption(ctx.Builder.Translated(v.Text));
  };
  t[static_cast<std::size_t>(TProperty::ClientWidth)] = [](TForm& c, const TStoredValue& v,
                                                           TSetterContext&) {
    // Width and height come separately, so each setter passes the other's current value: 400 and
    // then 300 end as 400 by 300. This relies on the form being at scale 1 while it is built,
    // because ClientHeight gives the window's real size and SetClientSize takes the unscaled one.
    c.SetClientSize(v.Integer, c.ClientHeight());
  };
  t[static_cast<std::size_t>(TProperty::ClientHeight)] = [](TForm& c, const TStoredValue& v,
                                                            TSetterContext&) {
    c.SetClientSize(c.ClientWidth(), v.Integer);
  };
  t[static_cast<std::size_t>(TProperty::BorderStyle)] = [](TForm& c, const TStoredValue& v,
                                                           TSetterContext&) {
    c.SetBorderStyle(static_cast<TFormBorderStyle>(v.Integer));
  };
  t[static_cast<std::size_t>(TProperty::Position)] = [](TForm& c, const TStoredValue& v,
                                                        TSetterContext&) {
    c.SetPosition(static_cast<TPosition>(v.Integer));
  };
  t[static_cast<std::size_t>(TProperty::OnCreate)] = [](TForm& c, const TStoredValue& v,
                                                        TSetterContext& ctx) {
    // Only stored here. TForm::Load invokes it after the build has returned, when the controls
    // exist and their fields are set.
    c.OnCreate = ctx.Builder.Handler(TProperty::OnCreate, v);
  };
  return t;
}();

// Every property a class takes in the stream has its setter.
template <class T>
constexpr bool Covers(const TSetterTable<T>& table, TClass cls) {
  // Compares both ways: a property of the class without a setter fails, and so does a setter for a
  // property the class does not take. Number 0 is left out.
  for (std::size_t i = 1; i < FormStream::kPropertyCount; ++i)
    if (FormStream::Contains(FormStream::ClassProperties(cls), static_cast<TProperty>(i)) !=
        (table.at(i) != nullptr))
      return false;
  return true;
}
// These checks stop the build when a table and its class disagree, which lets Set call an entry
// without testing it for null. A new table needs its own line here.
static_assert(Covers(kFormSetters, TClass::Form));
static_assert(Covers(kEditSetters, TClass::Edit));
static_assert(Covers(kLabelSetters, TClass::Label));
static_assert(Covers(kPanelSetters, TClass::Panel));
static_assert(Covers(kHeaderSetters, TClass::HeaderControl));
static_assert(Covers(kComboSetters, TClass::ComboBox));

template <class T>
void Set(TControl& control, const TSetterTable<T>& table, TProperty property,
         const TStoredValue& value, TSetterContext& ctx) {
  // The cast is not checked at run time: the table must be the one for the control's real class,
  // and the property one that this class takes.
  table.at(static_cast<std::size_t>(property))(static_cast<T&>(control), value, ctx);
}

// ---- building ----------------------------------------------------------------------

const char* HandlerPropertyName(TProperty property) {
  switch (property) {
    case TProperty::OnChange:
      return "OnChange";
    case TProperty::OnCreate:
      return "OnCreate";
    // The tables ask only for OnChange, OnCreate and OnExit. Another event needs its own case, or
    // its error message would name OnExit.
    default:
      return "OnExit";
  }
}

// Takes the first published method whose name matches, ignoring ASCII case, and reports an unknown
// name at the value's own place.
TNotifyEvent TFormBuilder::Handler(TProperty property, const TStoredValue& value) const {
  for (const TPublishedMethod& published : FForm.Published().Methods) {
    if (!SameIdentifier(published.Name, value.Text)) continue;
    // Captures the form's address and a copy of the call, not the builder, which is gone when
    // BuildForm returns while the handler lives on in the control.
    return [form = &FForm, call = published.Call](TObject* Sender) { call(*form, Sender); };
  }
  Fail(value.Pos, "unknown handler '" + std::string(value.Text) + "' for '" +
                      HandlerPropertyName(property) + "'");
}

void TFormBuilder::Form(std::string_view name, std::string_view className, TFormPos pos) {
  const TPublishedTable& published = FForm.Published();
  // Checked before the form is touched. Case does not matter: TMyForm and tmyform are the same
  // class.
  if (!SameIdentifier(className, published.ClassName))
    Fail(pos, "the description is of class '" + std::string(className) + "', the form is '" +
                  std::string(published.ClassName) + "'");
  FFormPos = pos;
  // Must happen before the first Control, because Bind sets flags by index without growing the
  // list.
  FFieldBound.assign(published.Fields.size(), false);
  FForm.SetName(std::string(name));
}

void TFormBuilder::PlaceControl() {
  // Null when the first control is about to be made, as there is nothing before it to place.
  if (FControl != nullptr)
    FControl->SetBounds(FBounds.Left, FBounds.Top, FBounds.Width, FBounds.Height);
}

void TFormBuilder::Control(TClass cls, std::string_view name, TFormPos pos) {
  // The previous control has all its properties by now. This has to come before FControl and
  // FBounds are replaced, or its bounds would be lost.
  PlaceControl();
  TControl* control = nullptr;
  switch (cls) {
    case TClass::Edit:
      control = new TEdit(&FForm, &FForm);
      break;
    case TClass::Label:
      control = new TLabel(&FForm, &FForm);
      break;
    case TClass::Panel:
      control = new TPanel(&FForm, &FForm);
      break;
    case TClass::HeaderControl:
      control = new THeaderControl(&FForm, &FForm);
      break;
    // Every class without a case becomes a combo box, here and in Property alike, so a new class
    // needs a case in both switches.
    default:
      control = new TComboBox(&FForm, &FForm);
      break;
  }
  control->SetName(std::string(name));
  FClass = cls;
  FControl = control;
  // A bound the stream leaves out is then 0, not the previous control's value.
  FBounds = {};
  // Goes before Bind, which works out this control's index as the size less one.
  FControls.push_back(control);
  Bind(control, name, pos);
}

// The generated fields are in the description's order, so the control's own
// index finds its field at once; the search is for fields listed otherwise.
void TFormBuilder::Bind(TControl* control, std::string_view name, TFormPos pos) {
  const std::span<const TPublishedField> fields = FForm.Published().Fields;
  // For the third control the size is 3, so fields[2] is tried first; if the name there differs,
  // or there are fewer fields, the search starts again from 0.
  std::size_t index = FControls.size() - 1;
  if (index >= fields.size() || !SameIdentifier(fields[index].Name, name)) {
    index = 0;
    while (index < fields.size() && !SameIdentifier(fields[index].Name, name)) ++index;
  }
  // Equal only when the search ran through all fields without a match.
  if (index == fields.size()) Fail(pos, "the form has no field for '" + std::string(name) + "'");
  // Sets the form's field to the control; a false result is reported as a field of another class.
  if (!fields[index].Bind(FForm, control))
    Fail(pos, "field '" + std::string(fields[index].Name) + "' is of another class");
  FFieldBound[index] = true;
}

void TFormBuilder::Property(TProperty property, const TStoredValue& value) {
  TSetterContext ctx{*this, FBounds};
  // No control has been made yet, so the value is the form's own. The form's properties must
  // therefore come before its first control.
  if (FControl == nullptr) {
    Set(FForm, kFormSetters, property, value, ctx);
    return;
  }
  // FClass was set along with FControl, so the table chosen here fits the object that Control
  // created.
  switch (FClass) {
    case TClass::Edit:
      Set(*FControl, kEditSetters, property, value, ctx);
      break;
    case TClass::Label:
      Set(*FControl, kLabelSetters, property, value, ctx);
      break;
    case TClass::Panel:
      Set(*FControl, kPanelSetters, property, value, ctx);
      break;
    case TClass::HeaderControl:
      Set(*FControl, kHeaderSetters, property, value, ctx);
      break;
    default:
      Set(*FControl, kComboSetters, property, value, ctx);
      break;
  }
}

// The stream names a control that takes the focus (the reader checked it).
void TFormBuilder::ActiveControl(std::size_t index) {
  // An index past the last control throws from at(). A control that is not a TWinControl leaves
  // the form's active control as it was.
  if (auto* control = dynamic_cast<TWinControl*>(FControls.at(index)); control != nullptr)
    FForm.SetActiveControl(control);
}

void TFormBuilder::Finish() {
  // The last control has no Control call after it to place it.
  PlaceControl();
  const std::span<const TPublishedField> fields = FForm.Published().Fields;
  // Stops at the first field left unbound, in the order of the published table, and reports it at
  // the form's own place.
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!FFieldBound[i])
      Fail(FFormPos, "the description has no control '" + std::string(fields[i].Name) + "'");
}

}  // namespace

// An exception from any step leaves the form partly built, and the caller has to dispose of it;
// TApplication::FinishCreateForm deletes the form when loading throws.
void BuildForm(TForm& form, std::string_view stream, std::string_view descriptionName) {
  TFormBuilder builder(form, descriptionName);
  FormStream::Read(stream, descriptionName, builder);
  builder.Finish();
}
