// SPDX-License-Identifier: GPL-3.0-or-later
// A message box's text as the box lays it out: lines broken at blanks (not
// at no-break spaces), a word longer than a line broken where it must,
// paragraphs apart, graphemes capped, the pupil's quoted text isolated in its
// own direction, and lines found only as far as they are asked for.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <string>
#include <vector>

#include "vcl/qt/messagetext.h"

// Texts in failure messages.
static std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kRightToLeftIsolate(0x2067);
constexpr QChar kPopDirectionalIsolate(0x2069);

QFont Monospace() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(12);
  return font;
}

// A width that holds `count` characters of the monospace font and not one more.
int WidthOf(int count) {
  const int advance = QFontMetrics(Monospace()).horizontalAdvance(QLatin1Char('m'));
  return count * advance + advance / 2;
}

QStringList LinesOf(const QString& text, int characters) {
  WrappedText wrapped(text, Monospace(), WidthOf(characters), Qt::LeftToRight);
  QStringList lines;
  for (const WrappedText::Line& line : wrapped.all())
    lines << wrapped.text().mid(line.start, line.length);
  return lines;
}

struct TWrapCase {
  const char* name;
  QString text;
  int characters;  // a line's width, in characters
  QStringList lines;
};
void PrintTo(const TWrapCase& c, std::ostream* out) { *out << c.name; }

class WrapTest : public testing::TestWithParam<TWrapCase> {};

TEST_P(WrapTest, BreaksAsThePlatformsBoxDoes) {
  EXPECT_EQ(LinesOf(GetParam().text, GetParam().characters), GetParam().lines);
}

const TWrapCase kWrapCases[] = {
    {"AtABlankTheBlankHanging", "aaa bbb ccc", 7, {"aaa bbb ", "ccc"}},
    {"EveryBlankHangs", "aaa   bbb", 4, {"aaa   ", "bbb"}},
    {"AtATab", "aaa\tbbb", 4, {"aaa\t", "bbb"}},
    // Tabs the toolkit does not hang as it hangs spaces: none left for a line of its own.
    {"EveryTabHangs", "aaa\t\t\tbbb", 4, {"aaa\t\t\t", "bbb"}},
    {"ALongWordWhereItMust", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
    {"NotAtANoBreakSpace",
     QString::fromUtf8("aaa\u00A0bbb"),
     5,
     {QString::fromUtf8("aaa\u00A0b"), "bb"}},
    {"NotAfterASlash", "aa/bb cc", 6, {"aa/bb ", "cc"}},
    {"ParagraphsApart", "ab\ncd", 10, {"ab", "cd"}},
    {"CarriageReturnAndLineFeedOneBreak", "ab\r\ncd", 10, {"ab", "cd"}},
    {"AnEmptyParagraphAnEmptyLine", "ab\n\ncd", 10, {"ab", "", "cd"}},
    {"AShortTextOneLine", "ab", 10, {"ab"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, WrapTest, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<TWrapCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MessageTextTest, AGraphemeIsCappedAtThirtyTwoCodeUnits) {
  const QString tower = QStringLiteral("x") + QString(40, QChar(0x0301));
  EXPECT_EQ(CapGraphemes(tower), tower.left(32));
  EXPECT_EQ(CapGraphemes(tower + "y" + tower), tower.left(32) + "y" + tower.left(32));
  const QString plain = QStringLiteral("plain text, 12");
  EXPECT_EQ(CapGraphemes(plain), plain);
  // A surrogate pair is never cut in two.
  const QString emoji = QString::fromUtf8("\U0001F600");
  const QString towerOnEmoji = emoji + QString(40, QChar(0x0301));
  EXPECT_EQ(CapGraphemes(towerOnEmoji), towerOnEmoji.left(32));
  // A combining mark outside the basic plane (U+1D165) across the cap: left out whole.
  QString astral = QStringLiteral("x") + QString(30, QChar(0x0301));
  for (int i = 0; i < 5; ++i) astral += QString::fromUtf8("\U0001D165");
  EXPECT_EQ(CapGraphemes(astral), astral.left(31));
}

// The message that quotes the pupil's text, in the program's own language.
QString NotANumber(const QString& pasted) {
  return "'" + pasted + "' is not a valid integer value.";
}

QString ShownLine(const QString& text) {
  WrappedText wrapped(text, Monospace(), WidthOf(200), Qt::LeftToRight);
  const std::vector<WrappedText::Line>& lines = wrapped.all();
  return lines.empty() ? QString() : wrapped.Shown(lines.front());
}

TEST(MessageTextTest, ThePupilsTextIsIsolatedWhereTheFormatQuotesIt) {
  const QString hebrew = QString(QChar(0x05D0)) + QChar(0x05D1);
  EXPECT_EQ(ShownLine(NotANumber(hebrew)), "'" + QString(kFirstStrongIsolate) + hebrew +
                                               kPopDirectionalIsolate +
                                               "' is not a valid integer value.");
  // A text no format quotes is shown as it is.
  EXPECT_EQ(ShownLine("Please try again."), "Please try again.");
}

TEST(MessageTextTest, WhatThePupilsTextOpensItClosesAndWhatItDidNotOpenIsDropped) {
  const QString opened = QString(kRightToLeftIsolate) + "ab";
  EXPECT_EQ(ShownLine(NotANumber(opened)), "'" + QString(kFirstStrongIsolate) + opened +
                                               kPopDirectionalIsolate + kPopDirectionalIsolate +
                                               "' is not a valid integer value.");
  const QString stray = "a" + QString(kPopDirectionalIsolate) + "b";
  EXPECT_EQ(ShownLine(NotANumber(stray)), "'" + QString(kFirstStrongIsolate) + "ab" +
                                              kPopDirectionalIsolate +
                                              "' is not a valid integer value.");
}

// A line that starts inside the pupil's text isolates the rest of it again,
// so it keeps its own direction there too: in a right-to-left box, the "!"
// that ends a left-to-right text stays after the text's last letter, not
// before its first.
TEST(MessageTextTest, ALineThatStartsInsideThePupilsTextKeepsItsDirection) {
  WrappedText wrapped(NotANumber("abc def!"), Monospace(), WidthOf(5), Qt::RightToLeft);
  const std::vector<WrappedText::Line>& lines = wrapped.all();
  ASSERT_GE(lines.size(), 2U);
  const QString shown = wrapped.Shown(lines[1]);
  ASSERT_TRUE(shown.contains("def!")) << shown;
  QTextLayout layout;
  wrapped.LayOut(lines[1], layout);
  const QTextLine line = layout.lineAt(0);
  // Where each character's left edge is (inside a run, not at its ends).
  const auto x = [&](char c) { return line.cursorToX(static_cast<int>(shown.indexOf(c))); };
  const qreal f = x('f');
  const qreal bang = x('!');
  EXPECT_LT(x('e'), f);
  EXPECT_GT(bang, f) << "the \"!\" is shown before the text, not after it";
}

TEST(MessageTextTest, AControlCharacterInThePupilsTextIsShownAsItsSymbol) {
  const QString pasted = QStringLiteral("0") + QChar(0) + "1" + QChar(0x7F);
  const WrappedText wrapped(NotANumber(pasted), Monospace(), WidthOf(200), Qt::LeftToRight);
  EXPECT_EQ(wrapped.text(), NotANumber(QStringLiteral("0") + QChar(0x2400) + "1" + QChar(0x2421)));
}

// A megabyte of words costs what the lines looked at show.
TEST(MessageTextTest, LinesAreFoundOnlyAsFarAsTheyAreAskedFor) {
  QString words;
  for (int i = 0; i < 100000; ++i) words += "word ";
  WrappedText wrapped(words, Monospace(), WidthOf(12), Qt::LeftToRight);
  const std::vector<WrappedText::Line>& first = wrapped.lines(3);
  ASSERT_EQ(first.size(), 3U);
  EXPECT_EQ(wrapped.text().mid(first[1].start, first[1].length), "word word ");
  EXPECT_FALSE(wrapped.complete());
  EXPECT_LT(wrapped.wrappedUpTo(), 100);
}

}  // namespace
