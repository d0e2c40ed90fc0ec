// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form as the program carries it: a compact binary stream that the
// build writes from the text description (vcl/tools/formpublish) and the form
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

// The classes a stream can create; the form itself is kForm.
enum class TClass : std::uint8_t { Form, Edit, Label, Panel, HeaderControl, ComboBox, Count };

// Every property a stream can set. Properties the stored format carries but
// this toolkit ignores are checked at build time and never stored.
enum class TProperty : std::uint8_t {
  EndOfProperties,
  Left,
  Top,
  Width,
  Height,
  Tag,
  Color,
  ParentFont,
  FontName,
  FontHeight,
  FontColor,
  FontStyle,
  TabOrder,
  TabStop,
  OnExit,
  Text,
  AutoSelect,
  Caption,
  Alignment,
  AutoSize,
  Transparent,
  BevelWidth,
  DragReorder,
  Sections,
  Items,
  OnChange,
  ClientWidth,
  ClientHeight,
  BorderStyle,
  Position,
  OnCreate,
  Count
};
inline constexpr std::size_t kPropertyCount = static_cast<std::size_t>(TProperty::Count);

enum class TKind : std::uint8_t {
  Integer,     // zigzag varint, within 32 bits
  Boolean,     // one byte, 0 or 1
  String,      // UTF-8
  Color,       // one byte: an index into kColors
  Enum,        // one byte, at most EnumLimit
  FontStyles,  // one byte of TFontStyle bits
  Handler,     // the handler's name and the place of the value
  Strings,     // a count and that many strings
  Sections,    // a count and that many property lists of a header section
};

constexpr TKind PropertyKind(TProperty property) {
  switch (property) {
    case TProperty::ParentFont:
    case TProperty::TabStop:
    case TProperty::AutoSelect:
    case TProperty::AutoSize:
    case TProperty::Transparent:
    case TProperty::DragReorder:
      return TKind::Boolean;
    case TProperty::FontName:
    case TProperty::Text:
    case TProperty::Caption:
      return TKind::String;
    case TProperty::Color:
    case TProperty::FontColor:
      return TKind::Color;
    case TProperty::Alignment:
    case TProperty::BorderStyle:
    case TProperty::Position:
      return TKind::Enum;
    case TProperty::FontStyle:
      return TKind::FontStyles;
    case TProperty::OnExit:
    case TProperty::OnChange:
    case TProperty::OnCreate:
      return TKind::Handler;
    case TProperty::Items:
      return TKind::Strings;
    case TProperty::Sections:
      return TKind::Sections;
    default:
      return TKind::Integer;
  }
}

// The largest stored value of an Enum property (TAlignment, TFormBorderStyle, TPosition).
constexpr std::uint8_t EnumLimit(TProperty property) {
  switch (property) {
    case TProperty::Alignment:
      return 2;  // taCenter
    case TProperty::BorderStyle:
      return 3;  // bsDialog
    default:
      return 1;  // poScreenCenter
  }
}

inline constexpr std::uint8_t kFontStyleBits = 0x0F;

// The named colours a description may give, by their stored index.
inline constexpr std::array<TColor, 10> kColors = {clBlack,      clWhite,  clLime,   clYellow,
                                                   clAqua,       clNavy,   clPurple, clWindow,
                                                   clWindowText, clBtnFace};

using TPropertySet = std::uint64_t;
static_assert(kPropertyCount <= 64);
constexpr TPropertySet SetOf(std::initializer_list<TProperty> properties) {
  TPropertySet set = 0;
  for (const TProperty property : properties)
    set |= TPropertySet{1} << static_cast<unsigned>(property);
  return set;
}
constexpr bool Contains(TPropertySet set, TProperty property) {
  return ((set >> static_cast<unsigned>(property)) & 1U) != 0;
}

inline constexpr TPropertySet kControlProperties =
    SetOf({TProperty::Left, TProperty::Top, TProperty::Width, TProperty::Height, TProperty::Tag,
           TProperty::Color, TProperty::ParentFont, TProperty::FontName, TProperty::FontHeight,
           TProperty::FontColor, TProperty::FontStyle});
inline constexpr TPropertySet kWinControlProperties =
    kControlProperties | SetOf({TProperty::TabOrder, TProperty::TabStop, TProperty::OnExit});

// What each class takes, and what a header section takes.
constexpr TPropertySet ClassProperties(TClass cls) {
  switch (cls) {
    case TClass::Form:
      return kControlProperties |
             SetOf({TProperty::Caption, TProperty::ClientWidth, TProperty::ClientHeight,
                    TProperty::BorderStyle, TProperty::Position, TProperty::OnCreate});
    case TClass::Edit:
      return kWinControlProperties | SetOf({TProperty::Text, TProperty::AutoSelect});
    case TClass::Label:
      return kControlProperties | SetOf({TProperty::Caption, TProperty::Alignment,
                                         TProperty::AutoSize, TProperty::Transparent});
    case TClass::Panel:
      return kWinControlProperties | SetOf({TProperty::Caption, TProperty::BevelWidth});
    case TClass::HeaderControl:
      return kWinControlProperties | SetOf({TProperty::DragReorder, TProperty::Sections});
    case TClass::ComboBox:
      return kWinControlProperties | SetOf({TProperty::Items, TProperty::OnChange});
    default:
      return 0;
  }
}
inline constexpr TPropertySet kSectionProperties =
    SetOf({TProperty::Width, TProperty::Text, TProperty::Alignment});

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
