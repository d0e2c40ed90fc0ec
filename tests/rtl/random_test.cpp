// SPDX-License-Identifier: GPL-3.0-or-later
// Random(n): range, reach, bias and reproducibility under a fixed seed.
#include "rtl/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<int> Draws(std::uint64_t seed, int range, int count) {
  SetRandSeed(seed);
  std::vector<int> draws;
  draws.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) draws.push_back(Random(range));
  return draws;
}

TEST(RandomTest, SmallRangesStayInsideAndReachEveryValue) {
  for (const int range : {1, 2, 3, 7, 13, 100}) {
    SCOPED_TRACE("range " + std::to_string(range));
    std::vector<int> seen(static_cast<std::size_t>(range), 0);
    for (const int draw : Draws(42, range, 200 * range)) {
      ASSERT_GE(draw, 0);
      ASSERT_LT(draw, range);
      ++seen[static_cast<std::size_t>(draw)];
    }
    for (int value = 0; value < range; ++value) {
      EXPECT_GT(seen[static_cast<std::size_t>(value)], 0) << "never drew " << value;
    }
  }
}

TEST(RandomTest, LargeRangesStayInside) {
  for (const int range : {1 << 30, 3 << 29, INT_MAX}) {
    SCOPED_TRACE("range " + std::to_string(range));
    for (const int draw : Draws(7, range, 10000)) {
      ASSERT_GE(draw, 0);
      ASSERT_LT(draw, range);
    }
  }
}

// With 3 x 2^29 values a 32-bit draw taken modulo the range would give the
// lowest 2^30 values three chances in eight instead of two: 3/4, not 2/3.
TEST(RandomTest, LargeRangeIsNotSkewedTowardsLowValues) {
  constexpr int kDraws = 20000;
  int low = 0;
  for (const int draw : Draws(2024, 3 << 29, kDraws)) {
    if (draw < (1 << 30)) ++low;
  }
  const double share = static_cast<double>(low) / kDraws;
  EXPECT_GT(share, 0.64);
  EXPECT_LT(share, 0.69);
}

TEST(RandomTest, NonPositiveRangesGiveZero) {
  SetRandSeed(1);
  for (const int range : {0, -1, -13, INT_MIN}) {
    EXPECT_EQ(Random(range), 0) << "range " << range;
  }
}

// Counted exactly on chosen words rather than estimated from a sample. For
// the range 3 x 2^29 a word w gives w * 3 / 8, so every eight consecutive
// words reach three results, and two of the words must be drawn again to
// give each result the same number of words. Fed the words 0, 1, 2, ...
// (a whole number of eights), every result comes out exactly twice; a draw
// without the rejection gives the pattern 3, 3, 2 instead.
TEST(RandomTest, EveryResultHasTheSameNumberOfWords) {
  constexpr int kRange = 3 << 29;
  constexpr std::uint32_t kWords = 8 * 1024;
  std::uint32_t next = 0;
  const auto source = [&next] { return next++; };
  std::map<int, int> times;
  while (next < kWords) ++times[RandomFrom(kRange, source)];
  EXPECT_EQ(next, kWords) << "the last draw went past the words fed";
  ASSERT_EQ(times.size(), std::size_t{kWords} / 8 * 3);
  for (const auto& [result, count] : times) {
    ASSERT_EQ(count, 2) << "result " << result;
  }
}

TEST(RandomTest, SameSeedGivesSameSequence) {
  EXPECT_EQ(Draws(99, 1000, 500), Draws(99, 1000, 500));
  EXPECT_NE(Draws(99, 1000, 500), Draws(100, 1000, 500));
}

}  // namespace
