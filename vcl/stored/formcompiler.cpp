// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a parsed form description against what the form builder can make
// and writes it as the stream the builder reads. Anything it does not know is
// an error, never a default; its messages are the ones loading once gave.
#include "vcl/stored/formcompiler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/stored/formstream.h"

namespace {

using FormStream::TClass;
using FormStream::TKind;
using FormStream::TProperty;
using TValueKind = TFormValue::TKind;

// Orders names by the language's rule, so a table finds "left" as "Left".
struct TIdentifierLess {
  using is_transparent = void;
  // Names that differ only in ways the language ignores are one key under this order, so the sets
  // and maps below reject "left" after "Left" as a duplicate.
  bool operator()(std::string_view a, std::string_view b) const { return IdentifierBefore(a, b); }
};

struct TClassName {
  std::string_view Name;
  TClass Class;
};
// Generated from the list of stored classes, so a class added there gets its name here too: an
// entry X becomes the text "TX" paired with TClass::X.
constexpr TClassName kClassNames[] = {
#define GRIDWISE_CLASS_NAME(name) {"T" #name, TClass::name},
    GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_CLASS_NAME)
#undef GRIDWISE_CLASS_NAME
};

// Value is what goes into the stream: the enumerator itself for an Enum property, one bit of the
// mask for a font style.
struct TEnumName {
  std::string_view Name;
  std::uint8_t Value;
};
constexpr TEnumName kAlignments[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
constexpr TEnumName kBorderStyles[] = {
    {"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}, {"bsDialog", bsDialog}};
constexpr TEnumName kPositions[] = {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}};
constexpr TEnumName kFontStyles[] = {{"fsBold", fsBold},
                                     {"fsItalic", fsItalic},
                                     {"fsUnderline", fsUnderline},
                                     {"fsStrikeOut", fsStrikeOut}};
// Each Enum property's names, its largest value the property's stored limit.
struct TEnumNames {
  TProperty Property;
  std::span<const TEnumName> Names;
};
constexpr TEnumNames kEnumNames[] = {{TProperty::Alignment, kAlignments},
                                     {TProperty::BorderStyle, kBorderStyles},
                                     {TProperty::Position, kPositions}};
// A property without a table gives an empty span, which is what the compile-time check below looks
// for.
constexpr std::span<const TEnumName> EnumNamesOf(TProperty property) {
  for (const TEnumNames& names : kEnumNames)
    if (names.Property == property) return names.Names;
  return {};
}
// Evaluated by the compiler through the static_assert below. It ties these tables to the limits in
// FormStream, so changing an enumeration in one place and not the other stops the build.
constexpr bool EveryEnumHasItsNames() {
  for (std::size_t i = 1; i < FormStream::kPropertyCount; ++i) {
    const auto property = static_cast<TProperty>(i);
    if (FormStream::PropertyKind(property) != TKind::Enum) continue;
    std::uint8_t largest = 0;
    for (const TEnumName& name : EnumNamesOf(property)) largest = std::max(largest, name.Value);
    if (EnumNamesOf(property).empty() || largest != FormStream::EnumLimit(property)) return false;
  }
  return true;
}
static_assert(EveryEnumHasItsNames(), "an Enum property without its names here, or another limit");
// The bits of all named styles together must equal the mask FormStream declares. A style added on
// one side only therefore fails to compile.
constexpr bool FontStylesFillTheirBits() {
  std::uint8_t bits = 0;
  for (const TEnumName& style : kFontStyles) bits |= style.Value;
  return bits == FormStream::kFontStyleBits;
}
static_assert(FontStylesFillTheirBits());

// Properties the stored format carries that have no effect on this toolkit.
// Each is accepted where its class is, its value checked and dropped.
enum class TOwner : std::uint8_t { AnyControl, Form, HeaderControl, ComboBox, HeaderSection };
struct TIgnoredProperty {
  enum class TCheck : std::uint8_t { Boolean, Integer, Only };
  TOwner Owner;
  TCheck Check;
  std::string_view Name;
  std::string_view Only;  // the one value accepted, with TCheck::Only
  std::string_view Reason;
};
using TCheck = TIgnoredProperty::TCheck;
// Find looks here only after the class's stored properties. "Scaled = True" on a form is checked
// as a Boolean and writes nothing, while "PixelsPerInch = 120" raises an error saying that only 96
// is supported.
constexpr TIgnoredProperty kIgnoredProperties[] = {
    {TOwner::AnyControl, TCheck::Only, "Font.Charset", "DEFAULT_CHARSET",
     "the toolkit's text is Unicode; only the default character set means that"},
    {TOwner::Form, TCheck::Boolean, "Scaled", "",
     "the toolkit itself scales the whole window to the screen's resolution"},
    {TOwner::Form, TCheck::Boolean, "AutoScroll", "",
     "the window's fixed size holds all its controls, so it never scrolls"},
    {TOwner::Form, TCheck::Only, "PixelsPerInch", "96",
     "the layout's pixels are the toolkit's device-independent pixels, 96 to the inch"},
    {TOwner::Form, TCheck::Integer, "TextHeight", "",
     "the height of the designer's font; the toolkit measures the font it has"},
    {TOwner::Form, TCheck::Only, "OldCreateOrder", "False",
     "OnCreate always runs once every control is built"},
    {TOwner::HeaderControl, TCheck::Only, "Align", "alNone",
     "controls sit where their bounds put them"},
    {TOwner::ComboBox, TCheck::Integer, "ItemHeight", "",
     "the toolkit sizes the list's items from their font"},
    {TOwner::HeaderSection, TCheck::Integer, "ImageIndex", "", "a header carries no images"},
};

// An empty cls means a header section. AnyControl includes the form itself, because its properties
// are looked up with TClass::Form. An empty optional compares unequal to every class, so a section
// matches none of the middle cases.
bool Owns(TOwner owner, std::optional<TClass> cls) {
  switch (owner) {
    case TOwner::AnyControl:
      return cls.has_value();
    case TOwner::Form:
      return cls == TClass::Form;
    case TOwner::HeaderControl:
      return cls == TClass::HeaderControl;
    case TOwner::ComboBox:
      return cls == TClass::ComboBox;
    case TOwner::HeaderSection:
      return !cls.has_value();
  }
  return false;
}

// The stream being written.
class TWriter {
 public:
  void Byte(std::uint8_t byte) { FBody += static_cast<char>(byte); }
  // Writes seven bits at a time, lowest first, with the top bit set on each byte that has another
  // after it. 300 becomes AC 02: its low seven bits are 2C, marked with 80, and 2 is left over.
  // Zero takes one byte.
  void Varint(std::uint64_t value) {
    while (value >= 0x80U) {
      Byte(static_cast<std::uint8_t>(value | 0x80U));
      value >>= 7U;
    }
    Byte(static_cast<std::uint8_t>(value));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. Widening to 64 bits first keeps the doubling from losing the top bit, so
  // INT32_MIN becomes 4294967295.
  void Integer(std::int32_t value) {
    const auto wide = static_cast<std::int64_t>(value);
    Varint((static_cast<std::uint64_t>(wide) << 1U) ^ static_cast<std::uint64_t>(wide >> 63));
  }
  // The length in bytes comes first, so the text may hold any byte, a zero included, and an empty
  // string is just the length 0.
  void String(std::string_view text) {
    Varint(text.size());
    FBody += text;
  }
  // Follows the names of the form, of each control and of each handler. The parser counts lines
  // and columns from 1; a negative number would turn into a huge unsigned one here.
  void Pos(TFormPos pos) {
    Varint(static_cast<std::uint64_t>(pos.Line));
    Varint(static_cast<std::uint64_t>(pos.Column));
  }
  void Property(TProperty property) { Byte(static_cast<std::uint8_t>(property)); }
  [[nodiscard]] const std::string& Body() const { return FBody; }

 private:
  std::string FBody;
};

// Checks and writes in one pass: the form's name, class and position, its properties, the number
// of controls, each control with its properties, and last the active control. Output and the
// remembered ActiveControl build up in the members, so one object compiles one description. A
// fault throws, and the partial stream goes with the object.
class TCompiler {
 public:
  // The published names are kept by pointer and must outlive Compile; null turns off the checks
  // against them.
  TCompiler(std::string_view fileName, const TPublishedNames* published)
      : FFileName(fileName), FPublished(published) {}

  std::string Compile(const TFormObject& root);

 private:
  [[noreturn]] void Fail(TFormPos pos, const std::string& what) const {
    throw EFormError(FFileName, pos, what);
  }

  // The reference returned points into the parsed tree. The words passed as what finish the
  // message, as in "property 'Left' needs an integer".
  static const TFormValue& Expect(const TFormProperty& property, TValueKind kind, const char* what,
                                  const TCompiler& self) {
    if (property.Value.Kind != kind)
      self.Fail(property.Value.Pos, "property '" + property.Name + "' needs " + what);
    return property.Value;
  }

  // The parser accepts any 64-bit integer, so the narrowing to 32 bits is checked here: 2147483647
  // passes and 2147483648 is out of range.
  std::int32_t Int(const TFormProperty& property) const {
    const TFormValue& value = Expect(property, TValueKind::Integer, "an integer", *this);
    if (value.Integer < INT32_MIN || value.Integer > INT32_MAX)
      Fail(value.Pos, "value of '" + property.Name + "' out of range");
    return static_cast<std::int32_t>(value.Integer);
  }

  // True and False reach this point as plain identifiers, since the parser gives them no meaning
  // of their own. The numbers 0 and 1 are refused.
  bool Bool(const TFormProperty& property) const {
    const TFormValue& value = Expect(property, TValueKind::Identifier, "True or False", *this);
    if (SameIdentifier(value.Text, "True")) return true;
    if (SameIdentifier(value.Text, "False")) return false;
    Fail(value.Pos,
         "unknown value '" + value.Text + "' for '" + property.Name + "' (True or False)");
  }

  // Returns the matching element of the table itself, not a copy; the colour case in Value depends
  // on that to work out the element's index.
  template <class TName>
  const TName& Named(const TFormProperty& property, std::span<const TName> names) const {
    const TFormValue& value = Expect(property, TValueKind::Identifier, "a name", *this);
    for (const TName& name : names)
      if (SameIdentifier(name.Name, value.Text)) return name;
    Fail(value.Pos, "unknown value '" + value.Text + "' for '" + property.Name + "'");
  }

  // Only the value the layer implements is accepted for a few properties.
  void Only(const TFormProperty& property, std::string_view accepted) const {
    const TFormValue& value = property.Value;
    // An integer is compared by its value turned back into text, so "096" in the description still
    // matches "96".
    const std::string text =
        value.Kind == TValueKind::Integer ? std::to_string(value.Integer) : value.Text;
    // The kind is tested as well as the text, so a quoted '96' is refused where the number 96 is
    // wanted.
    if ((value.Kind != TValueKind::Identifier && value.Kind != TValueKind::Integer) ||
        !SameIdentifier(text, accepted))
      Fail(value.Pos,
           "unsupported value for '" + property.Name + "' (only " + std::string(accepted) + ")");
  }

  // The checks are called only for the error they may raise; the value they return is dropped.
  void CheckIgnored(const TIgnoredProperty& ignored, const TFormProperty& property) const {
    switch (ignored.Check) {
      case TCheck::Boolean:
        (void)Bool(property);
        break;
      case TCheck::Integer:
        (void)Int(property);
        break;
      case TCheck::Only:
        Only(property, ignored.Only);
        break;
    }
  }

  // The stored property a name stands for in cls (no class: a header
  // section), EndOfProperties for one that is checked and dropped here, or
  // nothing for a name the class does not take.
  std::optional<TProperty> Find(const TFormProperty& property, std::optional<TClass> cls) const {
    const FormStream::TPropertySet allowed =
        cls ? FormStream::ClassProperties(*cls) : FormStream::kSectionProperties;
    for (std::size_t i = 1; i < FormStream::kPropertyCount; ++i) {
      const auto stored = static_cast<TProperty>(i);
      // The whole dotted name is compared, since the parser joins "Font", "." and "Charset" into
      // one property name.
      if (FormStream::Contains(allowed, stored) &&
          SameIdentifier(FormStream::PropertyName(stored), property.Name))
        return stored;
    }
    for (const TIgnoredProperty& ignored : kIgnoredProperties) {
      if (Owns(ignored.Owner, cls) && SameIdentifier(ignored.Name, property.Name)) {
        // The value is checked during the lookup, so Find itself can raise an error for a name it
        // knows.
        CheckIgnored(ignored, property);
        // Callers must skip the property on this result. Written out, the same byte would end the
        // property list early.
        return TProperty::EndOfProperties;
      }
    }
    return std::nullopt;
  }

  void Value(TProperty stored, const TFormProperty& property);
  void Properties(const TFormObject& object, TClass cls);
  void Handler(const TFormProperty& property);

  std::string FFileName;
  const TPublishedNames* FPublished;
  TWriter FOut;
  // Held back until every control has been read, because the form's properties come before the
  // controls they may name. The whole value is kept so that an error can point at it.
  std::optional<TFormValue> FActiveControl;
};

// The name is checked only when published names are given and they include a handler list.
// Otherwise it goes into the stream unchecked, with its position.
void TCompiler::Handler(const TFormProperty& property) {
  const TFormValue& value = Expect(property, TValueKind::Identifier, "a handler name", *this);
  if (FPublished != nullptr && FPublished->Handlers &&
      std::none_of(FPublished->Handlers->begin(), FPublished->Handlers->end(),
                   [&](const std::string& handler) { return SameIdentifier(handler, value.Text); }))
    Fail(value.Pos, "unknown handler '" + value.Text + "' for '" + property.Name + "'");
  FOut.String(value.Text);
  FOut.Pos(value.Pos);
}

// Writes the value alone; the caller has already written the property's byte. The stored kind
// decides both what the text may hold and how it is encoded. Header sections call back into this
// method for their own properties.
void TCompiler::Value(TProperty stored, const TFormProperty& property) {
  switch (FormStream::PropertyKind(stored)) {
    case TKind::Integer:
      FOut.Integer(Int(property));
      return;
    case TKind::Boolean:
      FOut.Byte(Bool(property) ? 1 : 0);
      return;
    case TKind::String:
      FOut.String(Expect(property, TValueKind::String, "a string", *this).Text);
      return;
    case TKind::Color: {
      const FormStream::TNamedColor& named =
          Named<FormStream::TNamedColor>(property, FormStream::kColors);
      // A colour is stored as its place in kColors, so the order of that table is part of the
      // stream's format. The index has to fit in one byte.
      FOut.Byte(static_cast<std::uint8_t>(&named - FormStream::kColors.data()));
      return;
    }
    case TKind::Enum:
      // Unlike a colour, the enumerator's own value is stored, so the rows of the name tables may
      // be in any order.
      FOut.Byte(Named<TEnumName>(property, EnumNamesOf(stored)).Value);
      return;
    case TKind::FontStyles: {
      const TFormValue& value = Expect(property, TValueKind::Set, "a set of font styles", *this);
      // The set becomes a bit mask, so naming a style twice changes nothing and "[]" writes 0.
      std::uint8_t styles = 0;
      for (const std::string& name : value.Identifiers) {
        const auto* found =
            std::find_if(std::begin(kFontStyles), std::end(kFontStyles),
                         [&](const TEnumName& e) { return SameIdentifier(e.Name, name); });
        // The names in a set carry no positions of their own, so the error points at the opening
        // bracket.
        if (found == std::end(kFontStyles)) Fail(value.Pos, "unknown font style '" + name + "'");
        styles |= found->Value;
      }
      FOut.Byte(styles);
      return;
    }
    case TKind::Handler:
      Handler(property);
      return;
    case TKind::Strings: {
      const TFormValue& value = Expect(property, TValueKind::List, "a list of strings", *this);
      // The parser lets a list hold any kind of value, so the restriction to strings is made here.
      for (const TFormValue& item : value.Items)
        if (item.Kind != TValueKind::String) Fail(item.Pos, "list item must be a string");
      FOut.Varint(value.Items.size());
      for (const TFormValue& item : value.Items) FOut.String(item.Text);
      return;
    }
    case TKind::Sections: {
      const TFormValue& value = Expect(property, TValueKind::Collection, "a list of items", *this);
      // The number of items comes first, then each item as a property list with its own end mark.
      FOut.Varint(value.CollectionItems.size());
      for (const std::vector<TFormProperty>& item : value.CollectionItems) {
        for (const TFormProperty& inner : item) {
          const std::optional<TProperty> found = Find(inner, std::nullopt);
          if (!found) Fail(inner.Pos, "unknown property '" + inner.Name + "' of a header section");
          // Has to come before the property byte is written, as a dropped property must leave no
          // trace in the stream.
          if (*found == TProperty::EndOfProperties) continue;
          FOut.Property(*found);
          Value(*found, inner);
        }
        // Written for an empty item too, so there are as many end marks as the count promised.
        FOut.Property(TProperty::EndOfProperties);
      }
      return;
    }
  }
}

void TCompiler::Properties(const TFormObject& object, TClass cls) {
  std::set<std::string, TIdentifierLess> seen;
  for (const TFormProperty& property : object.Properties) {
    // Comes before the lookup, so a repeated ActiveControl or a repeated property that is only
    // checked and dropped is an error too. Names are compared whole: "Font.Name" and "Font.Size"
    // do not clash.
    if (!seen.insert(property.Name).second)
      Fail(property.Pos, "property '" + property.Name + "' given twice");
    // Taken out before Find because it is stored not among the properties but as an index at the
    // end of the stream.
    if (cls == TClass::Form && SameIdentifier(property.Name, "ActiveControl")) {
      FActiveControl = Expect(property, TValueKind::Identifier, "a control name", *this);
      continue;
    }
    const std::optional<TProperty> stored = Find(property, cls);
    if (!stored)
      Fail(property.Pos, "unknown property '" + property.Name + "' of " + object.ClassName);
    if (*stored == TProperty::EndOfProperties) continue;
    FOut.Property(*stored);
    Value(*stored, property);
  }
  FOut.Property(TProperty::EndOfProperties);
}

std::string TCompiler::Compile(const TFormObject& root) {
  if (FPublished != nullptr && !SameIdentifier(root.ClassName, FPublished->ClassName))
    Fail(root.Pos, "the description is of class '" + root.ClassName + "', the form is '" +
                       FPublished->ClassName + "'");
  FOut.String(root.Name);
  FOut.String(root.ClassName);
  FOut.Pos(root.Pos);
  Properties(root, TClass::Form);

  struct TNamed {
    TFormPos Pos;
    std::size_t Index;  // 0 for the form, else the control's index + 1
    TClass Class;
  };
  // The form's own name goes in first, so a control that shares it is reported as a duplicate.
  std::map<std::string, TNamed, TIdentifierLess> names{{root.Name, {root.Pos, 0, TClass::Form}}};
  std::set<std::string, TIdentifierLess> bound;
  FOut.Varint(root.Children.size());
  for (std::size_t i = 0; i < root.Children.size(); ++i) {
    const TFormObject& child = root.Children[i];
    // emplace leaves an existing entry alone, so on a clash "at" is the first holder of the name
    // and gives the line for the message. The class is filled in below, once it has been looked
    // up.
    const auto [at, fresh] = names.emplace(child.Name, TNamed{child.Pos, i + 1, TClass::Form});
    if (!fresh)
      Fail(child.Pos, "duplicate name '" + child.Name + "' (first at line " +
                          std::to_string(at->second.Pos.Line) + ")");
    // The stream holds one flat list of controls under the form, so a control with children has no
    // way to be written.
    if (!child.Children.empty())
      Fail(child.Children.front().Pos, "controls inside '" + child.Name + "' are not supported");
    const auto* cls =
        std::find_if(std::begin(kClassNames), std::end(kClassNames),
                     [&](const TClassName& c) { return SameIdentifier(c.Name, child.ClassName); });
    if (cls == std::end(kClassNames))
      Fail(child.Pos, "unknown class '" + child.ClassName + "' of '" + child.Name + "'");
    at->second.Class = cls->Class;
    FOut.Byte(static_cast<std::uint8_t>(cls->Class));
    FOut.String(child.Name);
    FOut.Pos(child.Pos);
    Properties(child, cls->Class);
    if (FPublished == nullptr) continue;
    const auto field = std::find_if(
        FPublished->Fields.begin(), FPublished->Fields.end(),
        [&](const TPublishedNames::TField& f) { return SameIdentifier(f.Name, child.Name); });
    if (field == FPublished->Fields.end())
      Fail(child.Pos, "the form has no field for '" + child.Name + "'");
    if (!SameIdentifier(field->ClassName, cls->Name))
      Fail(child.Pos, "field '" + field->Name + "' is of another class");
    // Kept for the check at the end, which looks for fields that no control has matched.
    bound.insert(field->Name);
  }
  std::size_t active = 0;
  if (FActiveControl) {
    const auto named = names.find(FActiveControl->Text);
    // Index 0 is the form itself. The form and a label are refused with the same message as a name
    // that does not exist.
    if (named == names.end() || named->second.Index == 0 || named->second.Class == TClass::Label)
      Fail(FActiveControl->Pos, "unknown control '" + FActiveControl->Text + "'");
    active = named->second.Index;
  }
  // Counts from 1, leaving 0 for no active control. With Edit1 and Button1 as the children,
  // "ActiveControl = Button1" writes 2.
  FOut.Varint(active);
  // The other half of the field check: above, each control needs a field; here, each field needs a
  // control.
  if (FPublished != nullptr)
    for (const TPublishedNames::TField& field : FPublished->Fields)
      if (!bound.contains(field.Name))
        Fail(root.Pos, "the description has no control '" + field.Name + "'");
  // Done once, on the finished body; nothing can be added to the stream after it.
  return FormStream::Sealed(FOut.Body());
}

}  // namespace

std::string CompileFormDescription(const TFormObject& root, std::string_view fileName,
                                   const TPublishedNames* published) {
  return TCompiler(fileName, published).Compile(root);
}

// Handlers stays unset, so a compilation checked against this result leaves handler names
// unchecked. Duplicate or unknown names are copied as they stand.
TPublishedNames DescribedNames(const TFormObject& root) {
  TPublishedNames names;
  names.ClassName = root.ClassName;
  for (const TFormObject& child : root.Children)
    names.Fields.push_back({child.Name, child.ClassName});
  return names;
}

std::vector<std::string> BoundHandlers(const TFormObject& root) {
  std::vector<std::string> handlers;
  std::set<std::string, TIdentifierLess> seen;
  // A lambda cannot name itself, so it is passed to itself to walk down the children.
  const auto collect = [&](const TFormObject& object, const auto& self) -> void {
    for (const TFormProperty& property : object.Properties)
      for (std::size_t i = 1; i < FormStream::kPropertyCount; ++i) {
        const auto stored = static_cast<TProperty>(i);
        // Looks only at the kind of property, not at whether the object's class allows it, and
        // passes over a value that is not an identifier; reporting those is left to the
        // compilation. The insert comes last, so only a name that passed the other tests counts as
        // seen.
        if (FormStream::PropertyKind(stored) == TKind::Handler &&
            SameIdentifier(FormStream::PropertyName(stored), property.Name) &&
            property.Value.Kind == TValueKind::Identifier &&
            seen.insert(property.Value.Text).second)
          handlers.push_back(property.Value.Text);
      }
    // Children come after the object's own properties, which matches the text, as the parser
    // refuses a property after a child.
    for (const TFormObject& child : object.Children) self(child, self);
  };
  collect(root, collect);
  return handlers;
}
