// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form as the program carries it: a compact binary stream that the
// build writes from the text description (vcl/stored/tools/formpublish) and the form
// builder reads at start-up, with the names and positions that loading needs.
//
// The language's one rule for names: every identifier is compared ignoring
// the case of its ASCII letters, as in the language the format comes from
// ("object" and "Object", "Left" and "left", "True" and "TRUE", edt00 and
// EDT00 are the same). SameIdentifier is that comparison and IdentifierKey
// the key it files names under; the text reader uses them for its keywords,
// the build-time checks for classes, properties and values, and the form
// builder for control names, the form's fields and its handlers. Strings
// ('...') are compared exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/graphics.h"
#include "rtl/sysutils.h"

[[nodiscard]] bool SameIdentifier(std::string_view a, std::string_view b);
[[nodiscard]] std::string IdentifierKey(std::string_view identifier);
// The order of identifiers under that rule, for tables filed by name.
[[nodiscard]] bool IdentifierBefore(std::string_view a, std::string_view b);

struct TFormPos {
  int Line = 0;    // 1-based
  int Column = 0;  // 1-based, counted in bytes
};

// A malformed or unacceptable description, or a broken stream. The message
// starts with "file(line:column): " for a place in the text, or with
// "file(byte n): " for a place in the stream.
class EFormError : public Exception {
 public:
  EFormError(std::string_view fileName, TFormPos pos, std::string_view what);
  EFormError(std::string_view fileName, std::size_t streamOffset, std::string_view what);
  [[nodiscard]] TFormPos Pos() const { return FPos; }
  // Where in a stream it broke; 0 with a place in the text.
  [[nodiscard]] std::size_t StreamOffset() const { return FStreamOffset; }

 private:
  TFormPos FPos;
  std::size_t FStreamOffset = 0;
};

// The stream's layout. Numbers are unsigned LEB128 varints (signed ones
// zigzag-coded first); a string is its byte length and its bytes; a place in
// the text is its line and column.
//
//   header:  "GWF" Version, body length (4 bytes, little-endian), FNV-1a of the body (4 bytes)
//   body:    form name, form class name, place, properties, control count,
//            then per control: class, name, place, properties;
//            last the active control: 0 for none, else its index + 1
//   properties: (property, value)... kEndOfProperties
//
// A value's coding follows its property's kind (PropertyKind). The header's
// checksum makes any damaged byte an error before anything is built.
namespace FormStream {

inline constexpr std::uint8_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 12;

// The classes a stream can create, by their stored number; the form itself
// is Form. A control class is "T" and its name ("TEdit"), in the description
// and in the code.
#define GRIDWISE_STORED_CONTROL_CLASSES(X) X(Edit) X(Label) X(Panel) X(HeaderControl) X(ComboBox)

enum class TClass : std::uint8_t {
  Form,
#define GRIDWISE_CLASS_ENUMERATOR(name) name,
  GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_CLASS_ENUMERATOR)
#undef GRIDWISE_CLASS_ENUMERATOR
};
inline constexpr std::size_t kClassCount = [] {
  std::size_t count = 1;
#define GRIDWISE_COUNT_CLASS(name) ++count;
  GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_COUNT_CLASS)
#undef GRIDWISE_COUNT_CLASS
  return count;
}();

// The owners a property can have: classes, and a header control's section.
using TOwners = std::uint8_t;
constexpr TOwners Of(TClass cls) { return static_cast<TOwners>(1U << static_cast<unsigned>(cls)); }
inline constexpr TOwners kForm = Of(TClass::Form);
#define GRIDWISE_CLASS_OWNER(name) inline constexpr TOwners k##name = Of(TClass::name);
GRIDWISE_STORED_CONTROL_CLASSES(GRIDWISE_CLASS_OWNER)
#undef GRIDWISE_CLASS_OWNER
inline constexpr TOwners kSection = 1U << kClassCount;
static_assert(kClassCount < 8, "TOwners has a bit for each class and one for a section");
// The controls that take the focus (the form aside), and every control with the form.
inline constexpr TOwners kWinControls = kEdit | kPanel | kHeaderControl | kComboBox;
inline constexpr TOwners kAnyControl = kForm | kLabel | kWinControls;

enum class TKind : std::uint8_t {
  Integer,     // zigzag varint, within 32 bits
  Boolean,     // one byte, 0 or 1
  String,      // UTF-8
  Color,       // one byte: an index into kColors
  Enum,        // one byte, at most the property's limit
  FontStyles,  // one byte of TFontStyle bits, within the property's limit
  Handler,     // the handler's name and the place of the value
  Strings,     // a count and that many strings
  Sections,    // a count and that many property lists of a header section
};

inline constexpr std::uint8_t kFontStyleBits = 0x0F;

// Every property a stream can set, one row each: its name in the code, its
// stored name, its kind, its limit (an Enum's largest value, the FontStyles
// bits), its owners, and its setter: what the form builder does with the
// value v (of the kind's type) for the control c, given the builder's
// context ctx (see formbuilder.cpp). A row's place is its stored number, so
// a new property goes at the end. Properties the stored format carries but
// this toolkit ignores are checked at build time and never stored
// (formcompiler.cpp).
// clang-format off
#define GRIDWISE_STORED_PROPERTIES(X)                                                                   \
  X(Left,         "Left",          Integer,    0,              kAnyControl,     ctx.Bounds.Left = v)     \
  X(Top,          "Top",           Integer,    0,              kAnyControl,     ctx.Bounds.Top = v)      \
  X(Width,        "Width",         Integer,    0,              kAnyControl | kSection, ctx.Bounds.Width = v) \
  X(Height,       "Height",        Integer,    0,              kAnyControl,     ctx.Bounds.Height = v)   \
  X(Tag,          "Tag",           Integer,    0,              kAnyControl,     c.Tag = v)               \
  X(Color,        "Color",         Color,      0,              kAnyControl,     c.SetColor(v))           \
  X(ParentFont,   "ParentFont",    Boolean,    0,              kAnyControl,     c.SetParentFont(v))      \
  X(FontName,     "Font.Name",     String,     0,              kAnyControl,     c.Font().SetName(v))     \
  X(FontHeight,   "Font.Height",   Integer,    0,              kAnyControl,     c.Font().SetHeight(v))   \
  X(FontColor,    "Font.Color",    Color,      0,              kAnyControl,     c.Font().SetColor(v))    \
  X(FontStyle,    "Font.Style",    FontStyles, kFontStyleBits, kAnyControl,     c.Font().SetStyle(v))    \
  X(TabOrder,     "TabOrder",      Integer,    0,              kWinControls,    c.SetTabOrder(v))        \
  X(TabStop,      "TabStop",       Boolean,    0,              kWinControls,    c.SetTabStop(v))         \
  X(OnExit,       "OnExit",        Handler,    0,              kWinControls,    c.OnExit = ctx.Handler(v)) \
  X(Text,         "Text",          String,     0,              kEdit | kSection, c.SetText(v))           \
  X(AutoSelect,   "AutoSelect",    Boolean,    0,              kEdit,           c.SetAutoSelect(v))      \
  X(Caption,      "Caption",       String,     0,              kForm | kLabel | kPanel, c.SetCaption(ctx.Caption(c, v))) \
  X(Alignment,    "Alignment",     Enum,       2,              kLabel | kSection, c.SetAlignment(v))     \
  X(AutoSize,     "AutoSize",      Boolean,    0,              kLabel,          c.SetAutoSize(v))        \
  X(Transparent,  "Transparent",   Boolean,    0,              kLabel,          c.SetTransparent(v))     \
  X(BevelWidth,   "BevelWidth",    Integer,    0,              kPanel,          c.SetBevelWidth(v))      \
  X(DragReorder,  "DragReorder",   Boolean,    0,              kHeaderControl,  c.SetDragReorder(v))     \
  X(Sections,     "Sections",      Sections,   0,              kHeaderControl,  c.SetSections(HeaderSections(v))) \
  X(Items,        "Items.Strings", Strings,    0,              kComboBox,       c.SetItems(ctx.Translated(v))) \
  X(OnChange,     "OnChange",      Handler,    0,              kComboBox,       c.OnChange = ctx.Handler(v)) \
  X(ClientWidth,  "ClientWidth",   Integer,    0,              kForm,           (c.SetClientSize(v, c.ClientHeight()))) \
  X(ClientHeight, "ClientHeight",  Integer,    0,              kForm,           (c.SetClientSize(c.ClientWidth(), v))) \
  X(BorderStyle,  "BorderStyle",   Enum,       3,              kForm,           c.SetBorderStyle(v))     \
  X(Position,     "Position",      Enum,       1,              kForm,           c.SetPosition(v))        \
  X(OnCreate,     "OnCreate",      Handler,    0,              kForm,           c.OnCreate = ctx.Handler(v))
// clang-format on

// A property by its stored number; 0 ends an object's properties.
enum class TProperty : std::uint8_t {
  EndOfProperties,
#define GRIDWISE_PROPERTY_ENUMERATOR(property, ...) property,
  GRIDWISE_STORED_PROPERTIES(GRIDWISE_PROPERTY_ENUMERATOR)
#undef GRIDWISE_PROPERTY_ENUMERATOR
};

// What the stream knows of a property: its row without the setter.
struct TPropertyInfo {
  std::string_view Name;  // as the description writes it
  TKind Kind = TKind::Integer;
  std::uint8_t Limit = 0;
  TOwners Owners = 0;
};
inline constexpr auto kProperties =
    std::to_array<TPropertyInfo>({{},  // EndOfProperties
#define GRIDWISE_PROPERTY_INFO(property, name, kind, limit, owners, setter) \
  {name, TKind::kind, limit, owners},
                                  GRIDWISE_STORED_PROPERTIES(GRIDWISE_PROPERTY_INFO)
#undef GRIDWISE_PROPERTY_INFO
    });
inline constexpr std::size_t kPropertyCount = kProperties.size();
static_assert(kPropertyCount <= 256, "a property's number is one byte");

constexpr const TPropertyInfo& PropertyInfo(TProperty property) {
  return kProperties.at(static_cast<std::size_t>(property));
}
constexpr TKind PropertyKind(TProperty property) { return PropertyInfo(property).Kind; }
constexpr std::string_view PropertyName(TProperty property) { return PropertyInfo(property).Name; }
// The largest stored value of an Enum property (TAlignment, TFormBorderStyle, TPosition).
constexpr std::uint8_t EnumLimit(TProperty property) { return PropertyInfo(property).Limit; }

// The named colours a description may give, each with its name there; a
// colour's place is its stored index, so a new one goes at the end.
struct TNamedColor {
  std::string_view Name;
  TColor Color;
};
inline constexpr std::array<TNamedColor, 10> kColors{{{"clBlack", clBlack},
                                                      {"clWhite", clWhite},
                                                      {"clLime", clLime},
                                                      {"clYellow", clYellow},
                                                      {"clAqua", clAqua},
                                                      {"clNavy", clNavy},
                                                      {"clPurple", clPurple},
                                                      {"clWindow", clWindow},
                                                      {"clWindowText", clWindowText},
                                                      {"clBtnFace", clBtnFace}}};

using TPropertySet = std::uint64_t;
static_assert(kPropertyCount <= 64, "TPropertySet has a bit for each property");
constexpr bool Contains(TPropertySet set, TProperty property) {
  return ((set >> static_cast<unsigned>(property)) & 1U) != 0;
}

// The properties of the owners that include any of owners.
constexpr TPropertySet PropertiesOf(TOwners owners) {
  TPropertySet set = 0;
  for (std::size_t i = 1; i < kPropertyCount; ++i)
    if ((kProperties.at(i).Owners & owners) != 0) set |= TPropertySet{1} << i;
  return set;
}

// What each class takes, and what a header section takes.
constexpr TPropertySet ClassProperties(TClass cls) { return PropertiesOf(Of(cls)); }
inline constexpr TPropertySet kSectionProperties = PropertiesOf(kSection);

// The checksum the header carries (32-bit FNV-1a).
[[nodiscard]] std::uint32_t Checksum(std::string_view bytes);

struct TStoredSection {
  std::int32_t Width = 50;
  std::string_view Text;
  std::uint8_t Alignment = 0;
};

// One property's value as read; which member holds it follows its kind.
// Texts point into the stream.
struct TStoredValue {
  std::int32_t Integer = 0;  // Integer; Boolean as 0 or 1; Enum, FontStyles
  TColor Color{};            // Color
  std::string_view Text;     // String; Handler: the handler's name
  TFormPos Pos;              // Handler: where the description names it
  std::vector<std::string_view> Strings;
  std::vector<TStoredSection> Sections;
};

// What reading a stream hands on, in the stream's order.
class TSink {
 public:
  virtual ~TSink() = default;
  virtual void Form(std::string_view name, std::string_view className, TFormPos pos) = 0;
  virtual void Control(TClass cls, std::string_view name, TFormPos pos) = 0;
  // A property of the form or of the last control.
  virtual void Property(TProperty property, const TStoredValue& value) = 0;
  // After the last control: the index of the control that gets the focus first.
  virtual void ActiveControl(std::size_t index) = 0;

 protected:
  TSink() = default;
  TSink(const TSink&) = default;
  TSink& operator=(const TSink&) = default;
  TSink(TSink&&) = default;
  TSink& operator=(TSink&&) = default;
};

// Reads a whole stream into sink. Every fault (a damaged or cut-short
// stream, a number out of range, a property not of its object) raises
// EFormError naming fileName and the byte, before or while sink hears of it.
void Read(std::string_view stream, std::string_view fileName, TSink& sink);

// The header for a body, as the build writes it.
[[nodiscard]] std::string Sealed(std::string_view body);

}  // namespace FormStream
