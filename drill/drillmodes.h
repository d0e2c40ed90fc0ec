// SPDX-License-Identifier: GPL-3.0-or-later
// The drill modes and the answer rule: what is right for a box in a mode.
//
// Names in drill/: as in rtl/ (T types and dm... values as the program's
// platform names them, PascalCase functions and methods, private members
// with a trailing underscore, k... constants).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/graphics.h"
#include "rtl/resstr.h"

enum TDrillMode : std::uint8_t { dmMultiplication = 0, dmAddition = 1, dmSubtraction = 2 };

struct TModeInfo {
  TDrillMode Mode;
  // The mode's item in the mode box, as the form lists it (the form's own
  // catalogue translates it there).
  std::string_view Item;
  std::string_view Symbol;
  // A box as a screen reader says it, column and row for the two %s:
  // "3 times 4". This and the caption are marked for translation.
  std::string_view Spoken;
  // The columns 0 to 9 as Spoken says its first number, apart by blanks, for
  // a language that says it in a form of its own (Hungarian "háromszor
  // négy"); empty where the column is said as its number in every language.
  std::string_view SpokenColumns;
  std::string_view Caption;  // the window caption once the mode is chosen
  TColor Color;              // of a right answer
  int ItemIndex;             // in the mode box
  // The fact the box at a column and row stands for: "column op row". The
  // answer rule (ExpectedAnswer) reads a box's name and Tag instead; tests
  // hold the two against each other over the whole grid.
  int (*Fact)(int column, int row);
};

// The context the mode table's texts are translated in.
inline constexpr const char* kDrillModesContext = "DrillModes";

// The one mode table, in the mode box's order.
inline constexpr std::array<TModeInfo, 3> kModes{{
    {dmMultiplication, "Multiplication", "X", QT_TRANSLATE_NOOP("DrillModes", "%s times %s"),
     //: The column numbers 0 to 9, apart by blanks, as "%s times %s" says its first
     //: number. Leave them as they are unless the language says that number in a form
     //: of its own (Hungarian "nullaszor egyszer kétszer háromszor ...").
     QT_TRANSLATE_NOOP("DrillModes", "0 1 2 3 4 5 6 7 8 9"),
     QT_TRANSLATE_NOOP("DrillModes", "Wizzbean's Numberthon - In MULTIPLICATION Mode"), clLime, 0,
     [](int column, int row) { return column * row; }},
    {dmAddition, "Addition", "+", QT_TRANSLATE_NOOP("DrillModes", "%s plus %s"), "",
     QT_TRANSLATE_NOOP("DrillModes", "Wizzy's Numberthon - In ADDITION Mode"), clYellow, 1,
     [](int column, int row) { return column + row; }},
    {dmSubtraction, "Subtraction", "-", QT_TRANSLATE_NOOP("DrillModes", "%s minus %s"), "",
     QT_TRANSLATE_NOOP("DrillModes", "Wizzlands' Numberthon - In SUBTRACTION Mode: Column - Row"),
     clAqua, 2, [](int column, int row) { return column - row; }},
}};

// A row's mode code, its item index and its place in the table are one
// number, so a row cannot be found under another mode or item.
consteval bool ModesTiedToTheirPlaces() {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (kModes[i].Mode != i || kModes[i].ItemIndex != static_cast<int>(i)) return false;
  return true;
}
static_assert(ModesTiedToTheirPlaces(),
              "a mode's code and item index must both be its place in kModes");

const TModeInfo& ModeInfo(TDrillMode mode);

// The mode of a mode box item, or none for any index but 0, 1 and 2.
std::optional<TDrillMode> ModeForItemIndex(int index);

// An answer box as the rule sees it: its control name and its Tag.
struct TAnswerBox {
  std::string_view Name;
  int Tag;
};

int ExpectedAnswer(TDrillMode mode, const TAnswerBox& box);

// The column and row a box stands for, as the answer rule reads them:
// column 0 for edt00 ... edt09 (whose Tags carry 10 x row), otherwise the
// Tag's tens and units.
struct TBoxOperands {
  int Column;
  int Row;
  friend bool operator==(const TBoxOperands&, const TBoxOperands&) = default;
};
TBoxOperands BoxOperands(const TAnswerBox& box);

// The fact a box stands for in the mode as a screen reader says it, in the
// language in force: "3 times 4".
std::string SpokenFact(TDrillMode mode, const TBoxOperands& operands);

// Converts the text first (EConvertError when it is no integer), then
// compares it with the expected answer.
bool CheckAnswer(TDrillMode mode, const TAnswerBox& box, std::string_view text);
