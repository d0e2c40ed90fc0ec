// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random generator: seeded once from the clock, uniform draws.
#pragma once

#include <cstdint>
#include <functional>

// Seeds the generator from the time of day, to the millisecond.
void Randomize();

// Seeds the generator with a known value (tests, reproducible runs).
void SetRandSeed(std::uint64_t seed);

// A uniformly drawn integer in 0 ... range-1; 0 when range is 0 or less.
int Random(int range);

// The draw behind Random, from any source of uniformly drawn 32-bit words:
// a result in 0 ... range-1, every result equally likely.
int RandomFrom(int range, const std::function<std::uint32_t()>& nextWord);
