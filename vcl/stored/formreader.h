// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a stored form description (the object ... end text form) into a
// tree of objects and properties. Knows no classes: the build-time checks
// (formcompiler.h) hold names and values against what the builder can make.
// Names follow the rule of formstream.h: their case does not matter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/stored/formstream.h"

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
