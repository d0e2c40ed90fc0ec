// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a form from its stored stream: creates each control by its class,
// sets each property through the builder's table for that class (indexed by
// the property's number) and binds events to the form's handlers by name.
// The build has checked the description; what only the form class knows
// (its fields and handlers) is checked here, at the description's place.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "vcl/combobox.h"
#include "vcl/forms.h"
#include "vcl/stored/formbuilder.h"
#include "vcl/stored/formstream.h"
#include "vcl/stored/formtexts.h"

namespace {

using FormStream::TClass;
using FormStream::TKind;
using FormStream::TProperty;
using FormStream::TStoredValue;

class TFormBuilder;

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a setter of the property table (formstream.h) is handed besides its
// control c and value v: the builder's services, as ctx.
struct TSetterContext {
  TFormBuilder& Builder;
  TBounds& Bounds;
  TProperty Property;  // the property being set

  [[nodiscard]] TNotifyEvent Handler(const TStoredValue& value) const;
  [[nodiscard]] std::string Translated(std::string_view text) const;
  [[nodiscard]] std::vector<std::string> Translated(
      const std::vector<std::string_view>& texts) const;
  // The caption a control shows for its stored one.
  [[nodiscard]] std::string Caption(const TForm&, std::string_view text) const {
    return Translated(text);
  }
  [[nodiscard]] std::string Caption(const TLabel&, std::string_view text) const {
    return IsTranslatedLabelCaption(text) ? Translated(text) : std::string(text);
  }
  [[nodiscard]] static std::string Caption(const TPanel&, std::string_view text) {
    return std::string(text);
  }
};

// An Enum or FontStyles value, which becomes the type its setter takes.
struct TStoredChoice {
  std::uint8_t Value;
  template <class T>
  requires std::is_enum_v<T> || std::is_integral_v<T>
  operator T() const {  // NOLINT(google-explicit-constructor): the setter's own type
    return static_cast<T>(Value);
  }
};

// A stored value as the type of its kind.
template <TKind Kind>
decltype(auto) StoredAs(const TStoredValue& stored) {
  if constexpr (Kind == TKind::Integer) {
    return stored.Integer;
  } else if constexpr (Kind == TKind::Boolean) {
    return stored.Integer != 0;
  } else if constexpr (Kind == TKind::String) {
    return std::string(stored.Text);
  } else if constexpr (Kind == TKind::Color) {
    return stored.Color;
  } else if constexpr (Kind == TKind::Enum || Kind == TKind::FontStyles) {
    return TStoredChoice{static_cast<std::uint8_t>(stored.Integer)};
  } else if constexpr (Kind == TKind::Handler) {
    return (stored);  // its name and place
  } else if constexpr (Kind == TKind::Strings) {
    return (stored.Strings);
  } else {
    static_assert(Kind == TKind::Sections);
    return (stored.Sections);
  }
}

std::vector<THeaderSection> HeaderSections(const std::vector<FormStream::TStoredSection>& stored) {
  std::vector<THeaderSection> sections;
  sections.reserve(stored.size());
  for (const FormStream::TStoredSection& section : stored)
    sections.push_back(THeaderSection{section.Width, std::string(section.Text),
                                      static_cast<TAlignment>(section.Alignment)});
  return sections;
}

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
  [[noreturn]] void Fail(TFormPos pos, const std::string& what) const {
    throw EFormError(FFileName, pos, what);
  }
  void PlaceControl();
  void Bind(TControl* control, std::string_view name, TFormPos pos);

  TForm& FForm;
  std::string FFileName;
  TFormPos FFormPos;
  TClass FClass = TClass::Form;
  TControl* FControl = nullptr;  // the last control made
  TBounds FBounds;
  std::vector<TControl*> FControls;
  std::vector<bool> FFieldBound;
};

TNotifyEvent TSetterContext::Handler(const TStoredValue& value) const {
  return Builder.Handler(Property, value);
}
std::string TSetterContext::Translated(std::string_view text) const {
  return Builder.Translated(text);
}
std::vector<std::string> TSetterContext::Translated(
    const std::vector<std::string_view>& texts) const {
  std::vector<std::string> translated;
  translated.reserve(texts.size());
  for (const std::string_view text : texts) translated.push_back(Builder.Translated(text));
  return translated;
}

// ---- the builder's tables, one per class, by property number --------------------

// Each property's setter, as its row in formstream.h writes it, for any class
// that has the property.
#define GRIDWISE_PROPERTY_SETTER(property, name, kind, limit, owners, setter) \
  template <class T>                                                          \
  void Set##property([[maybe_unused]] T& c, const TStoredValue& stored,       \
                     [[maybe_unused]] TSetterContext& ctx) {                  \
    [[maybe_unused]] const auto& v = StoredAs<TKind::kind>(stored);           \
    setter;                                                                   \
  }
GRIDWISE_STORED_PROPERTIES(GRIDWISE_PROPERTY_SETTER)
#undef GRIDWISE_PROPERTY_SETTER

template <class T>
using TSetter = void (*)(T&, const TStoredValue&, TSetterContext&);
template <class T>
using TSetterTable = std::array<TSetter<T>, FormStream::kPropertyCount>;

// The setters of the properties the class Cls of T takes, by property number.
template <class T, TClass Cls>
constexpr TSetterTable<T> SettersOf() {
  TSetterTable<T> table{};
#define GRIDWISE_CLASS_SETTER(property, ...)                                                 \
  if constexpr (FormStream::Contains(FormStream::ClassProperties(Cls), TProperty::property)) \
    table.at(static_cast<std::size_t>(TProperty::property)) = &Set##property<T>;
  GRIDWISE_STORED_PROPERTIES(GRIDWISE_CLASS_SETTER)
#undef GRIDWISE_CLASS_SETTER
  return table;
}
template <class T, TClass Cls>
constexpr TSetterTable<T> kSetters = SettersOf<T, Cls>();

template <class T, TClass Cls>
void Set(TControl& control, TProperty property, const TStoredValue& value, TSetterContext& ctx) {
  kSetters<T, Cls>.at(static_cast<std::size_t>(property))(static_cast<T&>(control), value, ctx);
}

// ---- building ----------------------------------------------------------------------

TNotifyEvent TFormBuilder::Handler(TProperty property, const TStoredValue& value) const {
  for (const TPublishedMethod& published : FForm.Published().Methods) {
    if (!SameIdentifier(published.Name, value.Text)) continue;
    return [form = &FForm, call = published.Call](TObject* Sender) { call(*form, Sender); };
  }
  Fail(value.Pos, "unknown handler '" + std::string(value.Text) + "' for '" +
                      std::string(FormStream::PropertyName(property)) + "'");
}

void TFormBuilder::Form(std::string_view name, std::string_view className, TFormPos pos) {
  const TPublishedTable& published = FForm.Published();
  if (!SameIdentifier(className, published.ClassName))
    Fail(pos, "the description is of class '" + std::string(className) + "', the form is '" +
                  std::string(published.ClassName) + "'");
  FFormPos = pos;
  FFieldBound.assign(published.Fields.size(), false);
  FForm.SetName(std::string(name));
}

void TFormBuilder::PlaceControl() {
  if (FControl != nullptr)
    FControl->SetBounds(FBounds.Left, FBounds.Top, FBounds.Width, FBounds.Height);
}

void TFormBuilder::Control(TClass cls, std::string_view name, TFormPos pos) {
  PlaceControl();
  TControl* control = nullptr;
  switch (cls) {
    case TClass::Form:  // the reader refuses it: a form is no control of another
      Fail(pos, "a form cannot be a control");
#define GRIDWISE_MAKE_CONTROL(name)        \
  case TClass::name:                       \
    control = new T##name(&FForm, &FForm); \
    break;
      GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_MAKE_CONTROL)
#undef GRIDWISE_MAKE_CONTROL
  }
  control->SetName(std::string(name));
  FClass = cls;
  FControl = control;
  FBounds = {};
  FControls.push_back(control);
  Bind(control, name, pos);
}

// The generated fields are in the description's order, so the control's own
// index finds its field at once; the search is for fields listed otherwise.
void TFormBuilder::Bind(TControl* control, std::string_view name, TFormPos pos) {
  const std::span<const TPublishedField> fields = FForm.Published().Fields;
  std::size_t index = FControls.size() - 1;
  if (index >= fields.size() || !SameIdentifier(fields[index].Name, name)) {
    index = 0;
    while (index < fields.size() && !SameIdentifier(fields[index].Name, name)) ++index;
  }
  if (index == fields.size()) Fail(pos, "the form has no field for '" + std::string(name) + "'");
  if (!fields[index].Bind(FForm, control))
    Fail(pos, "field '" + std::string(fields[index].Name) + "' is of another class");
  FFieldBound[index] = true;
}

void TFormBuilder::Property(TProperty property, const TStoredValue& value) {
  TSetterContext ctx{*this, FBounds, property};
  switch (FClass) {  // the form's own until its first control comes
    case TClass::Form:
      Set<TForm, TClass::Form>(FForm, property, value, ctx);
      break;
#define GRIDWISE_SET_PROPERTY(name)                              \
  case TClass::name:                                             \
    Set<T##name, TClass::name>(*FControl, property, value, ctx); \
    break;
      GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_SET_PROPERTY)
#undef GRIDWISE_SET_PROPERTY
  }
}

// The stream names a control that takes the focus (the reader checked it).
void TFormBuilder::ActiveControl(std::size_t index) {
  if (auto* control = dynamic_cast<TWinControl*>(FControls.at(index)); control != nullptr)
    FForm.SetActiveControl(control);
}

void TFormBuilder::Finish() {
  PlaceControl();
  const std::span<const TPublishedField> fields = FForm.Published().Fields;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!FFieldBound[i])
      Fail(FFormPos, "the description has no control '" + std::string(fields[i].Name) + "'");
}

}  // namespace

void BuildForm(TForm& form, std::string_view stream, std::string_view descriptionName) {
  TFormBuilder builder(form, descriptionName);
  FormStream::Read(stream, descriptionName, builder);
  builder.Finish();
}
