// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random generator: xoshiro256** with its state filled by
// splitmix64 from the seed, and unbiased draws in 0 ... range-1.
#include "rtl/random.h"

#include <array>
#include <chrono>

namespace {

class TXoshiro256StarStar {
 public:
  void Seed(std::uint64_t seed) {
    // splitmix64 spreads any seed, zero included, over the whole state.
    for (std::uint64_t& word : state_) {
      seed += 0x9E3779B97F4A7C15U;
      std::uint64_t mixed = seed;
      mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
      mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
      word = mixed ^ (mixed >> 31U);
    }
  }

  std::uint64_t Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5U, 7) * 9U;
    const std::uint64_t shifted = state_[1] << 17U;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

 private:
  static std::uint64_t RotateLeft(std::uint64_t value, int count) {
    return value << static_cast<unsigned>(count) | value >> static_cast<unsigned>(64 - count);
  }

  std::array<std::uint64_t, 4> state_{};
};

TXoshiro256StarStar& Generator() {
  // Seeded with a fixed value until someone seeds it, so a draw before
  // Randomize is still well defined.
  static TXoshiro256StarStar generator = [] {
    TXoshiro256StarStar seeded;
    seeded.Seed(0);
    return seeded;
  }();
  return generator;
}

}  // namespace

void SetRandSeed(std::uint64_t seed) { Generator().Seed(seed); }

void Randomize() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  SetRandSeed(static_cast<std::uint64_t>(milliseconds));
}

int Random(int range) {
  return RandomFrom(range, [] { return static_cast<std::uint32_t>(Generator().Next() >> 32U); });
}

int RandomFrom(int range, const std::function<std::uint32_t()>& nextWord) {
  if (range <= 0) return 0;
  // Lemire's multiply-and-shift on a 32-bit word, rejecting the few low
  // products that would make some results more likely than others.
  const auto bound = static_cast<std::uint32_t>(range);
  const std::uint32_t threshold = (0U - bound) % bound;  // 2^32 mod bound
  std::uint64_t product = 0;
  do {
    product = static_cast<std::uint64_t>(nextWord()) * bound;
  } while (static_cast<std::uint32_t>(product) < threshold);
  return static_cast<int>(product >> 32U);
}
