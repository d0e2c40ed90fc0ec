// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the form description parser: the tree and positions it builds, and
// the exact positioned message for each kind of broken description.
#include "vcl/stored/formreader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TKind = TFormValue::TKind;

// Writes a position as line, colon, column, such as 5:13. The error messages carry the same pair
// in their parentheses, so a place checked here reads like one in a message.
std::string Where(TFormPos pos) {
  return std::to_string(pos.Line) + ":" + std::to_string(pos.Column);
}

// Parses `object a: T` holding the one property `V = <value>` and answers its value.
TFormValue ParseValue(const std::string& value) {
  // Two spaces and `V = ` fill six columns, so the value under test starts at 2:7. The closing
  // `end` stands on a line of its own, which keeps it out of reach of a `//` comment on the
  // value's last line.
  const TFormObject form =
      ParseFormDescription("object a: T\n  V = " + value + "\nend\n", "v.form");
  // An EXPECT, because googletest's ASSERT macros return without a value and so fit only functions
  // returning void. The next line therefore has to cope with an empty list itself: the caller gets
  // a default value, and the failure is already on record.
  EXPECT_EQ(form.Properties.size(), 1U);
  return form.Properties.empty() ? TFormValue{} : form.Properties[0].Value;
}

// The order has to be a strict less-than: LEFT and left come before each other in neither
// direction, which is how a sorted container recognises two spellings as one key.
TEST(FormReaderTest, IdentifiersAreOrderedIgnoringTheCaseOfAsciiLettersOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool before;
  };
  // The rows with '_' pin the direction of the folding. Its code 0x5F lies between 'Z' (0x5A) and
  // 'a' (0x61). Folded to lower case, Z becomes 0x7A and sorts after it, as a does; folded to
  // upper case, both answers would flip. Digits compare character by character, so Edit9 is not
  // before edit10: '9' is greater than '1'.
  const Case cases[] = {
      {"left", "Top", true},      {"Top", "left", false},  {"LEFT", "left", false},
      {"left", "LEFT", false},    {"Left", "LeftX", true}, {"a", "B", true},
      {"B", "a", false},          {"Z", "_", false},       {"_", "a", true},
      {"Edit9", "edit10", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IdentifierBefore(c.a, c.b), c.before) << c.a << " before " << c.b;
}

TEST(FormReaderTest, BuildsTreeOfEveryValueKindWithPositions) {
  const std::string text =
      "// The main form, trimmed to one of each kind of value.\n"  // 1
      "object frmMain: TfrmMain\n"                                 // 2
      "  Left = 351\n"                                             // 3
      "  Top = -273\n"                                             // 4
      "  Caption = ' Wizzo'#39's '''#77'ode''' +\n"                // 5
      "    ' - Gr'#246#223'e ✓'\n"                                 // 6
      "  Font.Style = [fsBold, fsItalic]\n"                        // 7
      "  Anchors = []\n"                                           // 8
      "  Scaled = True\n"                                          // 9
      "  Items.Strings = (\n"                                      // 10
      "    'Multiplication'\n"                                     // 11
      "    'Addition'\n"                                           // 12
      "    -5 clLime)\n"                                           // 13
      "  Sections = <\n"                                           // 14
      "    item\n"                                                 // 15
      "      Width = 40\n"                                         // 16
      "      Text = '0'\n"                                         // 17
      "    end\n"                                                  // 18
      "    item\n"                                                 // 19
      "    end>\n"                                                 // 20
      "  object edt00: TEdit { the first box }\n"                  // 21
      "    OnExit = edt00Exit\n"                                   // 22
      "    object pnlInner: TPanel\n"                              // 23
      "    end\n"                                                  // 24
      "  end\n"                                                    // 25
      "  object Label1: TLabel\n"                                  // 26
      "  end\n"                                                    // 27
      "end\n";                                                     // 28
  const TFormObject form = ParseFormDescription(text, "gwmain.form");

  EXPECT_EQ(form.Name, "frmMain");
  EXPECT_EQ(form.ClassName, "TfrmMain");
  EXPECT_EQ(Where(form.Pos), "2:1");
  // Stops the test on a wrong count, since the checks below index p[0] to p[7] and would otherwise
  // read past the end.
  ASSERT_EQ(form.Properties.size(), 8U);
  const std::vector<TFormProperty>& p = form.Properties;

  EXPECT_EQ(p[0].Name, "Left");
  EXPECT_EQ(Where(p[0].Pos), "3:3");
  EXPECT_EQ(p[0].Value.Kind, TKind::Integer);
  EXPECT_EQ(p[0].Value.Integer, 351);
  EXPECT_EQ(Where(p[0].Value.Pos), "3:10");

  EXPECT_EQ(p[1].Value.Integer, -273);
  EXPECT_EQ(Where(p[1].Value.Pos), "4:9");  // at the sign

  EXPECT_EQ(p[2].Name, "Caption");
  EXPECT_EQ(p[2].Value.Kind, TKind::String);
  // Traced by pieces: ' Wizzo', #39 for the quote, 's ''' giving s, a space and one quote, #77 for
  // M, 'ode''' giving ode and a quote, then the part after the plus. Codes 246 and 223 become two
  // UTF-8 bytes apiece, while the check mark is already UTF-8 in the text and passes through. The
  // expected literal is split after \x9F because the following e would be read as another hex
  // digit of the escape.
  EXPECT_EQ(p[2].Value.Text,
            " Wizzo's 'Mode' - Gr\xC3\xB6\xC3\x9F"
            "e \xE2\x9C\x93");
  EXPECT_EQ(Where(p[2].Value.Pos), "5:13");

  // A dotted name stays one property name, placed at its first letter; the parser builds no
  // separate node for Font.
  EXPECT_EQ(p[3].Name, "Font.Style");
  EXPECT_EQ(Where(p[3].Pos), "7:3");
  EXPECT_EQ(p[3].Value.Kind, TKind::Set);
  EXPECT_EQ(p[3].Value.Identifiers, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_EQ(Where(p[3].Value.Pos), "7:16");

  // Empty brackets are a value in their own right: the kind is Set and the identifier list is
  // empty.
  EXPECT_EQ(p[4].Value.Kind, TKind::Set);
  EXPECT_TRUE(p[4].Value.Identifiers.empty());
  EXPECT_EQ(Where(p[4].Value.Pos), "8:13");

  // True has no kind of its own here. It comes out as an identifier with its spelling kept, like
  // any other bare word.
  EXPECT_EQ(p[5].Value.Kind, TKind::Identifier);
  EXPECT_EQ(p[5].Value.Text, "True");
  EXPECT_EQ(Where(p[5].Value.Pos), "9:12");

  EXPECT_EQ(p[6].Name, "Items.Strings");
  EXPECT_EQ(p[6].Value.Kind, TKind::List);
  EXPECT_EQ(Where(p[6].Value.Pos), "10:19");
  const std::vector<TFormValue>& items = p[6].Value.Items;
  ASSERT_EQ(items.size(), 4U);
  EXPECT_EQ(items[0].Text, "Multiplication");
  EXPECT_EQ(Where(items[0].Pos), "11:5");
  EXPECT_EQ(items[1].Text, "Addition");
  EXPECT_EQ(items[2].Kind, TKind::Integer);
  EXPECT_EQ(items[2].Integer, -5);
  EXPECT_EQ(items[3].Kind, TKind::Identifier);
  EXPECT_EQ(items[3].Text, "clLime");
  EXPECT_EQ(Where(items[3].Pos), "13:8");

  EXPECT_EQ(p[7].Name, "Sections");
  EXPECT_EQ(p[7].Value.Kind, TKind::Collection);
  EXPECT_EQ(Where(p[7].Value.Pos), "14:14");
  ASSERT_EQ(p[7].Value.CollectionItems.size(), 2U);
  // A collection item is nothing but its list of properties; it carries no name, class or position
  // that could be checked.
  const std::vector<TFormProperty>& section = p[7].Value.CollectionItems[0];
  ASSERT_EQ(section.size(), 2U);
  EXPECT_EQ(section[0].Name, "Width");
  EXPECT_EQ(Where(section[0].Pos), "16:7");
  EXPECT_EQ(section[0].Value.Integer, 40);
  EXPECT_EQ(Where(section[0].Value.Pos), "16:15");
  EXPECT_EQ(section[1].Name, "Text");
  EXPECT_EQ(section[1].Value.Text, "0");
  EXPECT_EQ(Where(section[1].Value.Pos), "17:14");
  // An `item` directly followed by `end` still counts, as an item without properties.
  EXPECT_TRUE(p[7].Value.CollectionItems[1].empty());

  // Two, not three: pnlInner opens and closes inside edt00, so it belongs to that object's
  // children and not to the form's.
  ASSERT_EQ(form.Children.size(), 2U);
  const TFormObject& edt00 = form.Children[0];
  EXPECT_EQ(edt00.Name, "edt00");
  EXPECT_EQ(edt00.ClassName, "TEdit");
  EXPECT_EQ(Where(edt00.Pos), "21:3");
  ASSERT_EQ(edt00.Properties.size(), 1U);
  EXPECT_EQ(edt00.Properties[0].Name, "OnExit");
  EXPECT_EQ(Where(edt00.Properties[0].Pos), "22:5");
  EXPECT_EQ(edt00.Properties[0].Value.Text, "edt00Exit");
  EXPECT_EQ(Where(edt00.Properties[0].Value.Pos), "22:14");
  ASSERT_EQ(edt00.Children.size(), 1U);
  EXPECT_EQ(edt00.Children[0].Name, "pnlInner");
  EXPECT_EQ(Where(edt00.Children[0].Pos), "23:5");
  EXPECT_TRUE(edt00.Children[0].Properties.empty());
  EXPECT_EQ(form.Children[1].Name, "Label1");
  EXPECT_EQ(Where(form.Children[1].Pos), "26:3");
}

struct TValueCase {
  std::string Value;  // as written after `V = `
  TKind Kind;
  // Compared only when Kind is Integer; the other rows hold a 0 that no check reads.
  std::int64_t Integer;
  std::string Text;
};

// The integer rows cover both ends of the signed 64-bit range. The lowest value is the delicate
// one: its digits alone, 9223372036854775808, are one more than the largest positive value, so the
// sign has to count in the range check. A leading zero is plain decimal, hence 007 is 7.
TEST(FormReaderTest, DecodesIntegersAndStringsAtTheirLimits) {
  // Character codes are code points written as UTF-8: #127 stays one byte, while #128 becomes C2
  // 80 and #255 becomes C3 BF. Strings holding a zero byte are built with an explicit length, 5
  // for the quoted source and 3 for the result, because a plain literal would end at that byte.
  // Comment marks inside quotes are ordinary text. The last two rows show that `item` is an
  // ordinary word when it stands as a value, and that `end_` is not taken for `end`.
  const std::vector<TValueCase> cases = {
      {"0", TKind::Integer, 0, ""},
      {"+7", TKind::Integer, 7, ""},
      {"007", TKind::Integer, 7, ""},
      {"9223372036854775807", TKind::Integer, std::numeric_limits<std::int64_t>::max(), ""},
      {"-9223372036854775808", TKind::Integer, std::numeric_limits<std::int64_t>::min(), ""},
      {"''", TKind::String, 0, ""},
      {"''''", TKind::String, 0, "'"},
      {"'a'#13#10'b'", TKind::String, 0, "a\r\nb"},
      {"#0", TKind::String, 0, std::string(1, '\0')},
      {std::string("'a\0b'", 5), TKind::String, 0, std::string("a\0b", 3)},
      {"#127", TKind::String, 0, "\x7F"},
      {"#128#255", TKind::String, 0, "\xC2\x80\xC3\xBF"},
      {"'x' + #39 + 'y'", TKind::String, 0, "x'y"},
      {"'a' { gap } +\n  // line\n  'b'", TKind::String, 0, "ab"},
      {"'{not a comment} // nor this'", TKind::String, 0, "{not a comment} // nor this"},
      {"item", TKind::Identifier, 0, "item"},
      {"end_", TKind::Identifier, 0, "end_"},
  };
  for (const TValueCase& c : cases) {
    SCOPED_TRACE(c.Value);
    const TFormValue value = ParseValue(c.Value);
    EXPECT_EQ(value.Kind, c.Kind);
    // The kind picks the field to compare, so an integer row says nothing about Text and the other
    // rows say nothing about Integer.
    if (c.Kind == TKind::Integer) {
      EXPECT_EQ(value.Integer, c.Integer);
    } else {
      EXPECT_EQ(value.Text, c.Text);
    }
  }
}

TEST(FormReaderTest, ListItemsSplitAtGapsAndMayNest) {
  // Inside a list a gap ends a string. 'a''b'#33 has no gap and is one item, a'b! with code 33 as
  // the exclamation mark; 'c' begins the next, and the plus joins 'd' to it. Outside a list the
  // same gap between two strings is an error, as the UnjoinedStrings case shows.
  const TFormValue list = ParseValue("('a''b'#33 'c' + 'd' (1 [x]) <item end>)");
  ASSERT_EQ(list.Items.size(), 4U);
  EXPECT_EQ(list.Items[0].Text, "a'b!");
  EXPECT_EQ(list.Items[1].Text, "cd");
  // Checked first because the line below reaches into this item's own list.
  ASSERT_EQ(list.Items[2].Kind, TKind::List);
  EXPECT_EQ(list.Items[2].Items.at(1).Identifiers, std::vector<std::string>{"x"});
  EXPECT_EQ(list.Items[3].Kind, TKind::Collection);
  EXPECT_EQ(list.Items[3].CollectionItems.size(), 1U);
}

TEST(FormReaderTest, CountsPositionsAcrossCommentsAndCrLf) {
  const TFormObject form = ParseFormDescription(
      "object a: T\r\n{ block\r\n comment }  Left = 1 // trailing\r\n  Top = 2\r\nend\r\n// "
      "after\r\n",
      "crlf.form");
  ASSERT_EQ(form.Properties.size(), 2U);
  EXPECT_EQ(Where(form.Properties[0].Pos), "3:13");
  EXPECT_EQ(Where(form.Properties[0].Value.Pos), "3:20");
  EXPECT_EQ(Where(form.Properties[1].Pos), "4:3");
  EXPECT_EQ(form.Properties[1].Value.Integer, 2);
}

TEST(FormReaderTest, ReadsVeryLongLines) {
  // The opening quote is at column 7, a million letters fill columns 8 to 1000007, the closing
  // quote and a space follow, and N lands on 1000010. The text also shows two properties sharing a
  // line and a final `end` without a line break.
  const std::string text = "object a: T\n  C = '" + std::string(1000000, 'x') + "' N = 1\nend";
  const TFormObject form = ParseFormDescription(text, "long.form");
  ASSERT_EQ(form.Properties.size(), 2U);
  EXPECT_EQ(form.Properties[0].Value.Text.size(), 1000000U);
  EXPECT_EQ(Where(form.Properties[1].Pos), "2:1000010");
}

// Puts each object on its own line at column 1, so the object at depth n sits at n:1 and a test
// can read the failing depth off the line number. The objects share the name o, which the parser
// accepts.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) {
    text += "object o: T\n";
  }
  for (int i = 0; i < depth; ++i) {
    text += "end\n";
  }
  return text;
}

TEST(FormReaderTest, AcceptsNestingUpTo64Levels) {
  TFormObject form = ParseFormDescription(NestedObjects(64), "deep.form");
  // Starts at 1 to count the form itself, then follows the first child down to the object that has
  // none.
  int depth = 1;
  for (const TFormObject* o = &form; !o->Children.empty(); o = &o->Children[0]) {
    ++depth;
  }
  EXPECT_EQ(depth, 64);
}

// Message is the complete expected text, with the file name and position in front, so a case pins
// the place as firmly as the wording.
struct TBrokenCase {
  std::string Name;  // names the test instance
  std::string Text;
  std::string Message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TBrokenCase& c, std::ostream* os) { *os << c.Name; }

std::string Repeated(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += part;
  }
  return text;
}

// Errors at the end of the text point just past it and name where the open construct began: in
// UnclosedObject the text stops at 3:1, and the innermost object, opened at 2:3, is the one
// reported. CodeWrapsPast32Bits uses 4294967361, which is 2 to the 32nd plus 65; arithmetic in 32
// bits would wrap it to a valid 65.
std::vector<TBrokenCase> BrokenCases() {
  const std::string head = "object a: T\n";
  // Longer than the 40 characters a message quotes, so the expected text ends in three dots. The
  // position is not affected by the cut: two spaces, 50 letters and a space put the 1 at column
  // 54.
  const std::string longName(50, 'n');
  return {
      {"Empty", "", "t.form(1:1): unexpected end of text"},
      {"OnlyComment", "// nothing\n", "t.form(2:1): unexpected end of text"},
      {"NoObject", "end", "t.form(1:1): expected 'object' at the start of the form"},
      {"NoObjectName", "object : T\nend", "t.form(1:8): expected an object name after 'object'"},
      {"NoColon", "object a T\nend", "t.form(1:10): expected ':' after object name 'a'"},
      {"NoClassName", "object a: 5\nend", "t.form(1:11): expected a class name after ':'"},
      {"NoEquals", head + "  Left 1\nend", "t.form(2:8): expected '=' after property name 'Left'"},
      {"LongNameCut", head + "  " + longName + " 1\nend",
       "t.form(2:54): expected '=' after property name '" + longName.substr(0, 40) + "...'"},
      {"NoValue", head + "  Left =\nend", "t.form(3:1): expected a value after '='"},
      {"NoNameAfterDot", head + "  Font. = 1\nend", "t.form(2:9): expected a name after 'Font.'"},
      {"NotAProperty", head + "  = 1\nend",
       "t.form(2:3): expected a property name, 'object' or 'end' in object 'a'"},
      {"PropertyAfterChild", head + "  object b: T\n  end\n  Left = 1\nend",
       "t.form(4:3): property 'Left' must come before the child objects of 'a'"},
      {"UnclosedObject", "object frm: TForm\n  object edt00: TEdit\n",
       "t.form(3:1): expected 'end' to close object 'edt00' opened at 2:3"},
      {"TextAfterForm", head + "end\nend",
       "t.form(3:1): unexpected text after the end of the form"},
      {"BadTokenAfterForm", head + "end\n'open",
       "t.form(3:1): unexpected text after the end of the form"},
      {"UnterminatedString", head + "  Caption = 'abc\nend", "t.form(2:13): unterminated string"},
      {"LoneQuote", head + "  Caption = '", "t.form(2:13): unterminated string"},
      {"UnjoinedStrings", head + "  C = 'a' 'b'\nend",
       "t.form(2:11): expected '+' to join this string to the one before"},
      {"NothingAfterPlus", head + "  C = 'a' +\nend", "t.form(3:1): expected a string after '+'"},
      {"HashAlone", head + "  C = #\nend", "t.form(2:7): expected a character code after '#'"},
      {"CodeTooBig", head + "  C = #256\nend", "t.form(2:7): character code out of range (0..255)"},
      {"CodeTooBigAfterDigitsOf255", head + "  C = #2550\nend",
       "t.form(2:7): character code out of range (0..255)"},
      {"CodeHuge", head + "  C = #999999999999999999999\nend",
       "t.form(2:7): character code out of range (0..255)"},
      {"CodeWrapsPast32Bits", head + "  C = #4294967361\nend",
       "t.form(2:7): character code out of range (0..255)"},
      {"CodeWithLetters", head + "  C = #39x\nend",
       "t.form(2:7): malformed character code: letters follow its digits"},
      {"IntegerTooBig", head + "  N = 9223372036854775808\nend",
       "t.form(2:7): integer out of range"},
      {"IntegerTooSmall", head + "  N = -9223372036854775809\nend",
       "t.form(2:7): integer out of range"},
      {"SignApart", head + "  N = - 5\nend", "t.form(2:7): expected digits right after '-'"},
      {"SignAlone", head + "  N = +\nend", "t.form(2:7): expected digits right after '+'"},
      {"DigitsThenLetters", head + "  N = 12ab\nend",
       "t.form(2:7): invalid name or number '12ab': a name starts with a letter or '_', a number "
       "has only digits"},
      {"SetNoComma", head + "  S = [x y]\nend", "t.form(2:10): expected ',' or ']' in the set"},
      {"SetTrailingComma", head + "  S = [x,]\nend",
       "t.form(2:10): expected an identifier in the set"},
      {"SetUnclosed", head + "  S = [x",
       "t.form(2:9): expected ']' to close the set opened at 2:7"},
      {"ListUnclosed", head + "  L = ('a'\n",
       "t.form(3:1): expected ')' to close the list opened at 2:7"},
      {"ListBadItem", head + "  L = (=)\nend", "t.form(2:8): expected a value or ')' in the list"},
      {"ItemUnclosed", head + "  I = <\n    item\n      W = 1\n",
       "t.form(5:1): expected 'end' to close the item opened at 3:5"},
      {"CollectionNoItem", head + "  I = <item end\nend",
       "t.form(3:1): expected 'item' or '>' in the collection"},
      {"CollectionUnclosed", head + "  I = <\n",
       "t.form(3:1): expected '>' to close the collection opened at 2:7"},
      {"ObjectInItem", head + "  I = <item object b: T end end>\nend",
       "t.form(2:13): expected a property name or 'end' in the item"},
      {"NulByte", head + std::string(1, '\0') + "\nend", "t.form(2:1): unexpected character 0x00"},
      {"NonAsciiName", "object \xC3\xA4: T\nend", "t.form(1:8): unexpected character 0xC3"},
      {"Dollar", head + "  X = $FF\nend", "t.form(2:7): unexpected character '$'"},
      {"UnterminatedComment", "object a: T { open\nend", "t.form(1:13): unterminated comment"},
      {"DeepLists", head + "  X = " + std::string(100000, '('),
       "t.form(2:70): nesting deeper than 64 levels"},
      {"DeepObjects", NestedObjects(65), "t.form(65:1): nesting deeper than 64 levels"},
      {"DeepMixed", head + "  X = " + Repeated("<item Y = (", 40),
       "t.form(2:358): nesting deeper than 64 levels"},
  };
}

class FormReaderBrokenTest : public testing::TestWithParam<TBrokenCase> {};

TEST_P(FormReaderBrokenTest, RaisesPositionedMessage) {
  try {
    ParseFormDescription(GetParam().Text, "t.form");
    // Reached only if the parser returns. An exception of another type is not caught below and
    // fails the test through googletest.
    ADD_FAILURE() << "parsed without error";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Message(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FormReaderBrokenTest, testing::ValuesIn(BrokenCases()),
                         [](const testing::TestParamInfo<TBrokenCase>& info) {
                           // Googletest builds the test's name from this, so a case name has to be
                           // unique in the table and made of letters, digits and underscores.
                           return info.param.Name;
                         });

// Cheap stand-in for a fuzzer: every prefix and many one-byte mutations of a
// good description must parse or raise EFormError, nothing else.
TEST(FormReaderTest, SurvivesEveryTruncationAndByteMutation) {
  // Small, but holds integers, a joined string, a set, a nested list, a collection, both kinds of
  // comment and a child object, so cuts and changes land inside each of these.
  const std::string good =
      "object f: T\n  A.B = -1\n  C = 'x'''#39 + 'y'\n  S = [a, b]\n  L = ('p' 1 q (2))\n"
      "  I = <item W = 1 end>\n  { c } object g: U // d\n  end\nend\n";
  // The length is given because the first byte is zero and would otherwise end the string at once.
  // The rest are mostly characters that open, close or join something, plus a digit, a letter,
  // line breaks and a byte outside ASCII.
  const std::string bytes(std::string("\0'#(<[{}+-.9x\n\r\xFF", 16));
  int parsed = 0;
  // Catches EFormError alone, so another exception escapes and fails the test. Positions count
  // from 1, and a zero would mean an error raised without a place.
  const auto tryParse = [&parsed](const std::string& text) {
    try {
      ParseFormDescription(text, "m.form");
      ++parsed;
    } catch (const EFormError& e) {
      EXPECT_GE(e.Pos().Line, 1);
      EXPECT_GE(e.Pos().Column, 1);
    }
  };
  // The bound is inclusive, so that the run goes from the empty text to the whole one.
  for (std::size_t n = 0; n <= good.size(); ++n) {
    tryParse(good.substr(0, n));
  }
  // Has to be checked before the mutations, which go through the same counter: some of them still
  // parse, such as another letter inside the block comment.
  EXPECT_EQ(parsed, 2);  // only the whole text, with or without its last line break
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (const char b : bytes) {
      std::string mutated = good;
      mutated[i] = b;
      tryParse(mutated);
    }
  }
}

}  // namespace
