// SPDX-License-Identifier: GPL-3.0-or-later
// The drill modes and the answer rule: what is right for a box in a mode.
//
// Names in drill/: as in rtl/ (T types and dm... values as the program's
// platform names them, PascalCase functions and methods, private members
// with a trailing underscore, k... constants).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rtl/graphics.h"

enum TDrillMode : std::uint8_t { dmMultiplication = 0, dmAddition = 1, dmSubtraction = 2 };

struct TModeInfo {
  TDrillMode Mode;
  std::string_view Symbol;
  // A box as a screen reader says it, column and row for the two %s:
  // "3 times 4". This and the caption are marked for translation.
  std::string_view Spoken;
  std::string_view Caption;  // the window caption once the mode is chosen
  TColor Color;              // of a right answer
  int ItemIndex;             // in the mode box
};

const TModeInfo& ModeInfo(TDrillMode mode);

// The context the mode table's texts are translated in.
inline constexpr const char* kDrillModesContext = "DrillModes";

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

// Converts the text first (EConvertError when it is no integer), then
// compares it with the expected answer.
bool CheckAnswer(TDrillMode mode, const TAnswerBox& box, std::string_view text);
