// The pseudo-random generator: seeded once from the clock, uniform draws.
#pragma once

#include <cstdint>

// Seeds the generator from the time of day, to the millisecond.
void Randomize();

// Seeds the generator with a known value (tests, reproducible runs).
void SetRandSeed(std::uint64_t seed);

// A uniformly drawn integer in 0 ... range-1; 0 when range is 0 or less.
int Random(int range);
