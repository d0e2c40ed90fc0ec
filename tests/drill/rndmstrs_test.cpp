// SPDX-License-Identifier: GPL-3.0-or-later
// The praise texts byte for byte, the praise draw, and the two resource texts.
#include "drill/rndmstrs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rtl/random.h"

namespace {

// Built here piece by piece, so a slip in the program's literals shows.
std::array<std::string, 13> ExpectedPraise() {
  return {
      "Way to go, Wizzo!",
      "What a math-o-maniac!",
      "Good job!",
      "Beauty, eh?!",
      "Cool, dude!",
      "Keep it up!",
      "You must be a genius!",
      "You're a regular Brainsworth!",
      "Holy Cow, Batman!",
      "Owh" + std::string(51, 'o') + ", weRewoLveS of Marrowvale/Tansyford" + std::string(12, '!'),
      "The silliest kid in the [Mid][w,W]est does it again!",
      "Why must I be a third grader in love (with math)?",
      "Zarly Vox Quibbledon Thistlequay Brimble " + std::string(1, '"') + "Wizzo" +
          std::string(1, '"') + " Pottleby does it again!",
  };
}

TEST(PraiseStringsTest, AreTheGivenTextsByteForByte) {
  const std::array<std::string, 13> expected = ExpectedPraise();
  // Byte counts kept apart from the texts, so a miscounted run in an expected text fails as well:
  // entry 9 is 3 + 51 + 36 + 12 = 102.
  const std::array<std::size_t, 13> lengths{17, 21, 9, 12, 11, 11, 21, 29, 17, 102, 52, 49, 72};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(PraiseStrings.at(i), expected.at(i));
    EXPECT_EQ(PraiseStrings.at(i).size(), lengths.at(i));
  }
}

// The index of the table entry a draw returned, by identity of the text.
int EntryOf(std::string_view praise) {
  for (std::size_t i = 0; i < PraiseStrings.size(); ++i) {
    // Compares address and length, not characters, so an equal text stored elsewhere gives -1; the
    // draw has to hand back a view of the table's own entry.
    if (praise.data() == PraiseStrings.at(i).data() &&
        praise.size() == PraiseStrings.at(i).size()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

TEST(DrawPraiseTest, ReachesEveryEntryAndNothingElse) {
  SetRandSeed(20240901);
  std::array<int, 13> seen{};
  // 3900 draws, about 300 per entry if they fall evenly; the fixed seed makes each run repeat the
  // same ones.
  for (int i = 0; i < 13 * 300; ++i) {
    const int entry = EntryOf(DrawPraise());
    // Stops the test before a -1 is cast to an unsigned index below.
    ASSERT_GE(entry, 0) << "a draw returned text outside the table";
    ++seen.at(static_cast<std::size_t>(entry));
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GT(seen.at(i), 0) << "entry " << i << " never drawn";
  }
}

TEST(DrawPraiseTest, TakesOneDrawInZeroToTwelvePerCall) {
  constexpr int kCalls = 200;
  SetRandSeed(77);
  std::array<int, kCalls> indices{};
  for (int& index : indices) index = Random(13);
  // Seeding again replays the sequence just recorded, so the recording loop must finish first. A
  // DrawPraise that took two numbers per call would be out of step: its call 1 would start at
  // number 2 of the sequence, not number 1.
  SetRandSeed(77);
  for (int i = 0; i < kCalls; ++i) {
    SCOPED_TRACE("call " + std::to_string(i));
    EXPECT_EQ(EntryOf(DrawPraise()), indices.at(static_cast<std::size_t>(i)));
  }
}

TEST(ResourceTextsTest, AreTheGivenTexts) {
  EXPECT_EQ(LoadResString(STryAgain), "Please try again.");
  // The whole text is compared, the single letter C included.
  EXPECT_EQ(LoadResString(SUnknownMode),
            "If you C this message (at run time, that is), call your congressman!");
}

}  // namespace
