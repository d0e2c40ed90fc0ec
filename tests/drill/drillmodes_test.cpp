// SPDX-License-Identifier: GPL-3.0-or-later
// The answer rule over the whole grid, checked against column and row taken
// from the window's layout, plus the mode table and the typed-text cases.
#include "drill/drillmodes.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gwmain_facts.h"
#include "rtl/sysutils.h"
#include "vcl/stored/formreader.h"

namespace {

// The answer boxes' control names as the window lays them out, by row and
// column: read from the stored description where it places each box, so
// the description stays the one list of them.
using TBoxNames = std::array<std::array<std::string, 10>, 10>;
const TBoxNames& BoxNames() {
  static const TBoxNames names = [] {
    std::ifstream in(GRIDWISE_MAIN_FORM, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TBoxNames found;
    for (const TFormObject& child : ParseFormDescription(text.str(), "gwmain.form").Children) {
      if (!SameIdentifier(child.ClassName, "TEdit")) continue;
      std::int64_t left = -1;
      std::int64_t top = -1;
      for (const TFormProperty& property : child.Properties) {
        if (SameIdentifier(property.Name, "Left")) left = property.Value.Integer;
        if (SameIdentifier(property.Name, "Top")) top = property.Value.Integer;
      }
      const auto column = static_cast<std::size_t>((left - kGridLeft) / kColumnStep);
      const auto row = static_cast<std::size_t>((top - kGridTop) / kRowStep);
      found.at(row).at(column) = child.Name;
    }
    return found;
  }();
  return names;
}

TEST(BoxNamesTest, TheDescriptionPlacesABoxAtEveryColumnAndRow) {
  for (std::size_t row = 0; row < 10; ++row)
    for (std::size_t column = 0; column < 10; ++column)
      EXPECT_FALSE(BoxNames()[row][column].empty()) << "column " << column << ", row " << row;
}

// The box at a column and row, with the Tag the layout stores for it.
TAnswerBox BoxAt(int column, int row) {
  return {BoxNames().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)),
          StoredTag(column, row)};
}

// The mode's name in a trace; a code no row has, by its number.
std::string ModeName(TDrillMode mode) {
  if (mode < kModes.size()) return std::string(kModes[mode].Item);
  return "mode " + std::to_string(mode);
}

// Every box in every mode; the ten boxes of column 0 share their Tags with
// row 0 (edt01 and edt10 both carry 10) and are where a Tag-only rule fails.
TEST(AnswerRuleTest, EveryBoxInEveryModeGivesColumnOpRow) {
  for (const TModeInfo& info : kModes) {
    const TDrillMode mode = info.Mode;
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        const TAnswerBox box = BoxAt(column, row);
        const int expected = info.Fact(column, row);
        SCOPED_TRACE(ModeName(mode) + ", " + std::string(box.Name) + " (column " +
                     std::to_string(column) + ", row " + std::to_string(row) + ")");
        EXPECT_EQ(ExpectedAnswer(mode, box), expected);
        EXPECT_TRUE(CheckAnswer(mode, box, std::to_string(expected)));
        EXPECT_FALSE(CheckAnswer(mode, box, std::to_string(expected + 1)));
        EXPECT_FALSE(CheckAnswer(mode, box, std::to_string(expected - 1)));
        EXPECT_FALSE(CheckAnswer(mode, box, "-2147483648"));
      }
    }
  }
}

struct TTypedCase {
  TDrillMode Mode;
  int Column;
  int Row;
  std::string Text;
  bool Right;
};

TEST(AnswerRuleTest, AnswerIsRightInAnyOfItsSpellings) {
  std::vector<TTypedCase> cases = {
      {dmMultiplication, 3, 4, " 12", true},    {dmMultiplication, 3, 4, "   12", true},
      {dmMultiplication, 3, 4, "$C", true},     {dmMultiplication, 3, 4, "x0C", true},
      {dmMultiplication, 3, 4, "0xc", true},    {dmMultiplication, 3, 4, "$D", false},
      {dmSubtraction, 0, 1, "$FFFFFFFF", true}, {dmSubtraction, 0, 1, "-01", true},
      {dmSubtraction, 0, 1, "1", false},        {dmSubtraction, 1, 0, "1", true},
      {dmSubtraction, 1, 0, "-1", false},       {dmAddition, 0, 1, "1", true},
      {dmAddition, 1, 0, "+1", true},           {dmMultiplication, 0, 1, "0", true},
      {dmMultiplication, 1, 0, "0", true},      {dmSubtraction, 0, 9, "-9", true},
      {dmSubtraction, 9, 0, "9", true},
  };
  // Zero in any of its spellings is right in the top-left box in every mode.
  for (const TModeInfo& info : kModes) {
    const TDrillMode mode = info.Mode;
    for (const char* zero : {"0", "-0", "+0", "00", "$0", "x0", "0x0"}) {
      cases.push_back({mode, 0, 0, zero, true});
    }
  }
  for (const TTypedCase& typed : cases) {
    const TAnswerBox box = BoxAt(typed.Column, typed.Row);
    SCOPED_TRACE(ModeName(typed.Mode) + ", " + std::string(box.Name) + ", text \"" + typed.Text +
                 "\"");
    EXPECT_EQ(CheckAnswer(typed.Mode, box, typed.Text), typed.Right);
  }
}

// The text is converted before the mode or the box is looked at, so the
// error names the typed text even for a mode or a Tag the rule cannot use.
TEST(AnswerRuleTest, TextThatIsNoIntegerIsRefusedFirst) {
  std::vector<TDrillMode> modes;
  modes.reserve(kModes.size() + 1);
  for (const TModeInfo& info : kModes) modes.push_back(info.Mode);
  modes.push_back(static_cast<TDrillMode>(7));
  const std::vector<TAnswerBox> boxes = {BoxAt(0, 0), BoxAt(0, 1), BoxAt(3, 4), {"Edit1", 5}};
  for (const TDrillMode mode : modes) {
    for (const TAnswerBox& box : boxes) {
      for (const std::string text :
           {"12 ", "1 2", "   ", "\t3", "abc", "2147483648", "-$1", "+-1"}) {
        SCOPED_TRACE(ModeName(mode) + ", " + std::string(box.Name) + ", text \"" + text + "\"");
        try {
          (void)CheckAnswer(mode, box, text);
          ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
          EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
        } catch (const std::exception& error) {
          ADD_FAILURE() << "raised " << error.what() << " instead of EConvertError";
        }
      }
    }
  }
}

TEST(AnswerRuleTest, UnknownModeIsAnError) {
  // The first code past the last mode, and the last code the type holds.
  for (const int code : {static_cast<int>(kModes.size()), 255}) {
    SCOPED_TRACE("mode code " + std::to_string(code));
    const auto mode = static_cast<TDrillMode>(code);
    EXPECT_THROW((void)ModeInfo(mode), std::invalid_argument);
    EXPECT_THROW((void)CheckAnswer(mode, BoxAt(3, 4), "12"), std::invalid_argument);
  }
}

// Tags the layout never stores: the rule reads the first two characters of
// the Tag's text, and a missing or non-digit character is a conversion error.
struct TOddTagCase {
  TDrillMode Mode;
  TAnswerBox Box;
  std::optional<int> Answer;  // none: EConvertError naming ErrorText
  std::string ErrorText;
};

TEST(AnswerRuleTest, OddTagsGiveAnswerOrConversionError) {
  const std::vector<TOddTagCase> cases = {
      {dmMultiplication, {"Edit1", 5}, std::nullopt, ""},
      {dmAddition, {"Edit1", 5}, std::nullopt, ""},
      {dmSubtraction, {"Edit1", 5}, std::nullopt, ""},
      {dmAddition, {"Edit1", 0}, std::nullopt, ""},
      {dmMultiplication, {"Edit1", 0}, 0, ""},
      {dmMultiplication, {"Edit1", -5}, std::nullopt, "-"},
      {dmAddition, {"Edit1", INT_MIN}, std::nullopt, "-"},
      {dmMultiplication, {"Edit1", 123}, 2, ""},
      {dmSubtraction, {"Edit1", 987}, 1, ""},
      {dmAddition, {"edt00", 5}, 0, ""},      // the name test comes first
      {dmSubtraction, {"edt05", 7}, -5, ""},  // the row is the name's, not the Tag's
      {dmSubtraction, {"EDT05", 50}, 5, ""},  // names are compared exactly
  };
  for (const TOddTagCase& odd : cases) {
    SCOPED_TRACE(ModeName(odd.Mode) + ", " + std::string(odd.Box.Name) + ", Tag " +
                 std::to_string(odd.Box.Tag));
    if (odd.Answer) {
      EXPECT_EQ(ExpectedAnswer(odd.Mode, odd.Box), *odd.Answer);
      continue;
    }
    try {
      (void)ExpectedAnswer(odd.Mode, odd.Box);
      ADD_FAILURE() << "gave an answer";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + odd.ErrorText + "' is not a valid integer value");
    }
  }
}

TEST(ModeTableTest, HoldsWhatTheWindowShowsForEachMode) {
  struct TExpectedMode {
    TDrillMode Mode;
    std::string_view Item;
    std::string_view Symbol;
    std::string_view Caption;
    std::array<int, 3> Rgb;
    int ItemIndex;
  };
  const std::array<TExpectedMode, 3> expected{{
      {dmMultiplication,
       "Multiplication",
       "X",
       "Wizzbean's Numberthon - In MULTIPLICATION Mode",
       {0, 255, 0},
       0},
      {dmAddition, "Addition", "+", "Wizzy's Numberthon - In ADDITION Mode", {255, 255, 0}, 1},
      {dmSubtraction,
       "Subtraction",
       "-",
       "Wizzlands' Numberthon - In SUBTRACTION Mode: Column - Row",
       {0, 255, 255},
       2},
  }};
  for (const TExpectedMode& mode : expected) {
    SCOPED_TRACE(ModeName(mode.Mode));
    const TModeInfo& info = ModeInfo(mode.Mode);
    EXPECT_EQ(info.Mode, mode.Mode);
    EXPECT_EQ(info.Item, mode.Item);
    EXPECT_EQ(info.Symbol, mode.Symbol);
    EXPECT_EQ(info.Caption, mode.Caption);
    EXPECT_FALSE(IsSystemColor(info.Color));
    EXPECT_EQ((std::array<int, 3>{RedOf(info.Color), GreenOf(info.Color), BlueOf(info.Color)}),
              mode.Rgb);
    EXPECT_EQ(info.ItemIndex, mode.ItemIndex);
    EXPECT_EQ(ModeForItemIndex(mode.ItemIndex), mode.Mode);
  }
}

// The operation each mode's row gives the tests, against facts written out
// here: the table is not its own oracle.
TEST(ModeTableTest, EachModeStatesItsFacts) {
  struct TFact {
    TDrillMode Mode;
    int Column;
    int Row;
    int Answer;
  };
  const std::vector<TFact> facts = {
      {dmMultiplication, 3, 4, 12}, {dmMultiplication, 9, 9, 81}, {dmMultiplication, 0, 7, 0},
      {dmMultiplication, 7, 1, 7},  {dmAddition, 3, 4, 7},        {dmAddition, 9, 9, 18},
      {dmAddition, 0, 0, 0},        {dmAddition, 0, 6, 6},        {dmSubtraction, 3, 4, -1},
      {dmSubtraction, 0, 9, -9},    {dmSubtraction, 9, 0, 9},     {dmSubtraction, 5, 5, 0},
  };
  for (const TFact& fact : facts) {
    SCOPED_TRACE(ModeName(fact.Mode) + ", column " + std::to_string(fact.Column) + ", row " +
                 std::to_string(fact.Row));
    EXPECT_EQ(ModeInfo(fact.Mode).Fact(fact.Column, fact.Row), fact.Answer);
  }
}

TEST(ModeTableTest, NoModeForOtherItemIndices) {
  const int past = static_cast<int>(kModes.size());
  for (const int index : {-1, past, past + 1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(ModeForItemIndex(index), std::nullopt) << "index " << index;
  }
}

// ---- a fact as a screen reader says it --------------------------------------------

// A language's texts for the spoken facts: the column list given by the
// case, the patterns as Hungarian has them.
std::string gSpokenColumns;
std::string HungarianFacts(const TResourceString& resource) {
  const std::string_view text = resource.Text;
  if (text == "0 1 2 3 4 5 6 7 8 9") return gSpokenColumns;
  if (text == "%s times %s") return "%s %s";
  if (text == "%s plus %s") return "%s meg %s";
  return "";
}

TEST(SpokenFactTest, TheColumnIsSaidAsTheLanguagesListSaysIt) {
  // Without a translation, numbers, for every column and mode.
  for (int column = 0; column < 10; ++column) {
    EXPECT_EQ(SpokenFact(dmMultiplication, {column, 4}), std::to_string(column) + " times 4");
    EXPECT_EQ(SpokenFact(dmSubtraction, {column, 4}), std::to_string(column) + " minus 4");
  }
  const struct {
    std::string columns;
    std::string threeTimesFour;
    std::string nineTimesZero;
  } cases[] = {
      {"nullaszor egyszer kétszer háromszor négyszer ötször hatszor hétszer nyolcszor kilencszer",
       "háromszor 4", "kilencszer 0"},
      // Blanks around and between the words count for one.
      {"  a b  c d e f g h i j ", "d 4", "j 0"},
      // Nine words or eleven: not the ten columns, so numbers.
      {"a b c d e f g h i", "3 4", "9 0"},
      {"a b c d e f g h i j k", "3 4", "9 0"},
      {"", "3 4", "9 0"},
  };
  SetResStringTranslator(HungarianFacts);
  for (const auto& c : cases) {
    gSpokenColumns = c.columns;
    EXPECT_EQ(SpokenFact(dmMultiplication, {3, 4}), c.threeTimesFour) << c.columns;
    EXPECT_EQ(SpokenFact(dmMultiplication, {9, 0}), c.nineTimesZero) << c.columns;
    // Only multiplication says its column in a form of its own.
    EXPECT_EQ(SpokenFact(dmAddition, {3, 4}), "3 meg 4") << c.columns;
  }
  SetResStringTranslator(nullptr);
}

}  // namespace
