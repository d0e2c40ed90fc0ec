// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a stored form description (the object ... end text form) into a
// tree of objects and properties. Knows no classes: the form builder checks
// names and values against the controls it can create.
//
// The language's one rule for names: every identifier is compared ignoring
// the case of its ASCII letters, as in the language the format comes from
// ("object" and "Object", "Left" and "left", "True" and "TRUE", edt00 and
// EDT00 are the same). SameIdentifier is that comparison and IdentifierKey
// the key it files names under; the reader uses them for its keywords and
// the form builder for classes, properties, values, control names, the
// form's fields and its handlers. Strings ('...') are compared exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/sysutils.h"

[[nodiscard]] bool SameIdentifier(std::string_view a, std::string_view b);
[[nodiscard]] std::string IdentifierKey(std::string_view identifier);
// The order of identifiers under that rule, for tables filed by name.
[[nodiscard]] bool IdentifierBefore(std::string_view a, std::string_view b);

struct TFormPos {
  int Line = 0;    // 1-based
  int Column = 0;  // 1-based, counted in bytes
};

// A malformed or unacceptable description. The message starts with
// "file(line:column): ".
class EFormError : public Exception {
 public:
  EFormError(std::string_view fileName, TFormPos pos, std::string_view what);
  [[nodiscard]] TFormPos Pos() const { return FPos; }

 private:
  TFormPos FPos;
};

struct TFormProperty;

struct TFormValue {
  enum class TKind : std::uint8_t {
    Integer,     // 42, -11
    String,      // 'It''s' #39 'x' joined with +, held decoded as UTF-8
    Identifier,  // True, clLime, taCenter
    Set,         // [fsBold, fsItalic]
    List,        // ('a' 'b') or (1 2): the items in Items
    Collection,  // <item ... end item ... end>: one property list per item
  };
  TKind Kind = TKind::Integer;
  TFormPos Pos;
  std::int64_t Integer = 0;
  std::string Text;                      // String and Identifier
  std::vector<std::string> Identifiers;  // Set
  std::vector<TFormValue> Items;         // List
  std::vector<std::vector<TFormProperty>> CollectionItems;
};

struct TFormProperty {
  std::string Name;  // may be dotted: Font.Style, Items.Strings
  TFormPos Pos;
  TFormValue Value;
};

struct TFormObject {
  std::string Name;
  std::string ClassName;
  TFormPos Pos;  // of the word "object"
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// Parses one top-level object. Raises EFormError for any syntax fault.
TFormObject ParseFormDescription(std::string_view text, std::string_view fileName);
