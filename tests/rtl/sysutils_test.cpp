// SPDX-License-Identifier: GPL-3.0-or-later
// StrToInt/TryStrToInt against every accepted and refused form, the error
// message, IntToStr and Format.
#include "rtl/sysutils.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "rtl/resstr.h"

namespace {

using namespace std::string_literals;

// Shows control characters and non-ASCII bytes, so a failing case is readable.
std::string Visible(const std::string& text) {
  // The surrounding quotes make leading and trailing spaces show in the trace.
  std::string shown = "\"";
  for (const char ch : text) {
    // Where char is signed, the byte 0xB2 would be a negative number; %02X would then print
    // FFFFFFB2, which the small buffer would cut to \xFF.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte >= 0x7F) {
      // Four characters, such as \x09, and the terminating null fill the array exactly.
      std::array<char, 5> escape{};
      std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
      shown += escape.data();
    } else {
      shown += ch;
    }
  }
  return shown + "\"";
}

struct TConversionCase {
  std::string Text;
  std::optional<int> Value;  // none: the text must be refused
};

// The s suffix keeps the null bytes in the text, where a plain literal would end at the first one.
// Some literals are split in two so that an escape does not swallow the digits after it: "\012"
// would be a single line feed, not a null byte followed by 12.
const std::vector<TConversionCase> kConversionCases = {
    // Decimal, with leading spaces, signs and leading zeros.
    {"0", 0},
    {"12", 12},
    {" 12", 12},
    {"     12", 12},
    {"+12", 12},
    {"-12", -12},
    {"-0", 0},
    {"+0", 0},
    {"00", 0},
    {"007", 7},
    {"  -7", -7},
    // Decimal range edges.
    {"2147483647", INT_MAX},
    {"+2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"0000000000002147483647", INT_MAX},
    {"-000000000002147483648", INT_MIN},
    {"2147483648", std::nullopt},
    {"+2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"4294967296", std::nullopt},
    {"99999999999999999999999999", std::nullopt},
    {"-99999999999999999999999999", std::nullopt},
    // Hexadecimal: every prefix, either case of digits.
    {"$C", 12},
    {"$c", 12},
    {"x0C", 12},
    {"X0c", 12},
    {"0xc", 12},
    {"0XC", 12},
    {"$0", 0},
    {"x0", 0},
    {"0x0", 0},
    {"  $1A", 26},
    {"$aBcDeF", 0xABCDEF},
    // Hexadecimal edges: 32 bits read as signed, 8 significant digits at most.
    {"$FFFFFFFF", -1},
    {"0xffffffff", -1},
    {"$7FFFFFFF", INT_MAX},
    {"$80000000", INT_MIN},
    {"$000000001", 1},
    {"$0FFFFFFFF", -1},
    {"x00000000000000000000000A", 10},
    {"$100000000", std::nullopt},
    {"$123456789", std::nullopt},
    {"0x1FFFFFFFF", std::nullopt},
    // Signs with hexadecimal, doubled or lone signs and prefixes.
    {"-$1", std::nullopt},
    {"+$1", std::nullopt},
    {"-0x1", std::nullopt},
    {"-x1", std::nullopt},
    {"$-1", std::nullopt},
    {"x+1", std::nullopt},
    {"+-1", std::nullopt},
    {"--1", std::nullopt},
    {"++1", std::nullopt},
    {"-+1", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {" -", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"X", std::nullopt},
    {"0x", std::nullopt},
    {"0X", std::nullopt},
    {"$$1", std::nullopt},
    {"0xx1", std::nullopt},
    {"00x1", std::nullopt},
    {"x0x1", std::nullopt},
    {"$G", std::nullopt},
    {"$1g", std::nullopt},
    // Blanks: only leading spaces are skipped.
    {"", std::nullopt},
    {" ", std::nullopt},
    {"   ", std::nullopt},
    {"12 ", std::nullopt},
    {" 12 ", std::nullopt},
    {"1 2", std::nullopt},
    {"- 1", std::nullopt},
    {"$ 1", std::nullopt},
    {"\t12", std::nullopt},
    {"12\t", std::nullopt},
    {"\n12", std::nullopt},
    {"12\n", std::nullopt},
    // Other notations and bytes.
    {"1.0", std::nullopt},
    {"1,000", std::nullopt},
    {"1e3", std::nullopt},
    {"0b1", std::nullopt},
    {"12\0"s, std::nullopt},
    {"\0"s
     "12",
     std::nullopt},
    {"1\0"s
     "2",
     std::nullopt},
    {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width 1 2 in UTF-8
    {"\xC2\xA0"
     "12",
     std::nullopt},  // no-break space
    {"12\xB2", std::nullopt},
    {"\xFF", std::nullopt},
};

// Each text goes through both functions, which must agree: TryStrToInt answers false exactly where
// StrToInt raises.
TEST(StrToIntTest, AcceptsAndRefusesEveryForm) {
  for (const TConversionCase& conversion : kConversionCases) {
    SCOPED_TRACE("text " + Visible(conversion.Text));
    // No case expects 12345, so an accepted text that left the variable untouched would fail the
    // comparison below.
    int tried = 12345;
    const bool accepted = TryStrToInt(conversion.Text, tried);
    // A wrong answer ends the whole test here, leaving the later cases untried; the trace names
    // the text it stopped at.
    ASSERT_EQ(accepted, conversion.Value.has_value());
    if (conversion.Value) {
      EXPECT_EQ(tried, *conversion.Value);
      EXPECT_EQ(StrToInt(conversion.Text), *conversion.Value);
    } else {
      // Caught by hand rather than with EXPECT_THROW, because the message has to be compared too.
      try {
        (void)StrToInt(conversion.Text);
        // Unlike FAIL, this does not return, so the remaining cases still run.
        ADD_FAILURE() << "StrToInt accepted it";
      } catch (const EConvertError& error) {
        // The message names the whole text, blanks and odd bytes included.
        EXPECT_EQ(error.Message(), "'" + conversion.Text + "' is not a valid integer value");
      }
    }
  }
}

TEST(StrToIntTest, MessageQuotesTheTextAsPassed) {
  try {
    (void)StrToInt(" 12 ");
    FAIL() << "StrToInt accepted \" 12 \"";
  } catch (const EConvertError& error) {
    // Read through what(), where the table test reads Message(), so both ways to the text are
    // covered.
    EXPECT_STREQ(error.what(), "' 12 ' is not a valid integer value");
  }
}

// The translation replaces the pattern, not the finished message, so it must keep the %s that
// takes the refused text.
std::string GermanInvalidInteger(const TResourceString& resource) {
  return std::string_view(resource.Name) == "SInvalidInteger" ? "'%s' ist keine ganze Zahl" : "";
}

TEST(StrToIntTest, MessageFollowsTheTranslation) {
  SetResStringTranslator(GermanInvalidInteger);
  // Declared outside the try so that it can be compared after the translator is gone. If StrToInt
  // raised nothing, it would stay empty and fail the comparison.
  std::string message;
  try {
    (void)StrToInt("zwölf");
  } catch (const EConvertError& error) {
    message = error.Message();
  }
  // Removed before the check, so the translation does not reach later tests; these tests have no
  // fixture to clear it.
  SetResStringTranslator(nullptr);
  EXPECT_EQ(message, "'zwölf' ist keine ganze Zahl");
}

// INT_MIN is the edge to watch: its magnitude, 2147483648, does not fit in an int, so a conversion
// that simply negated the value would overflow.
TEST(IntToStrTest, WritesDecimalAndRoundTrips) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"}, {7, "7"}, {-1, "-1"}, {10, "10"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(IntToStr(value), text);
    EXPECT_EQ(StrToInt(IntToStr(value)), value);
  }
}

TEST(FormatTest, ReplacesEachPlaceholderInTurn) {
  EXPECT_EQ(Format("'%s' is not a valid integer value", {"abc"}),
            "'abc' is not a valid integer value");
  EXPECT_EQ(Format("%s and %s", {"one", "two"}), "one and two");
  EXPECT_EQ(Format("%s", {"%s"}), "%s");  // an argument is not scanned again
  // A doubled percent sign stands for one and needs no argument.
  EXPECT_EQ(Format("100%%", {}), "100%");
  // The null byte in the argument must survive; handled as a C string, the argument would end
  // after the a.
  EXPECT_EQ(Format("[%s]", {"a\0b"s}), "[a\0b]"s);
  // A surplus argument is ignored, whereas a missing one is an error, as the next test shows.
  EXPECT_EQ(Format("no placeholder", {"unused"}), "no placeholder");
}

TEST(FormatTest, RefusesPatternsTheArgumentsDoNotFit) {
  // With the single argument "one", the first pattern runs out at its second %s, the second uses a
  // placeholder other than %s, and the third ends right after its percent sign.
  for (const std::string_view pattern : {"%s and %s", "%d", "trailing %"}) {
    SCOPED_TRACE(std::string(pattern));
    EXPECT_THROW((void)Format(pattern, {"one"}), EConvertError);
  }
}

}  // namespace
