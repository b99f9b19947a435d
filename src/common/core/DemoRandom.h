#pragma once
#include <cstdint>

// The demonstration's pseudo-random numbers, from one source for the whole program. The source
// starts from a fixed seed, so every program start shows the same demonstration counters; tests
// seed it again so that no test depends on how many numbers an earlier one drew.

// A fraction in [0, 1).
double DemoRandomFraction();

// A demonstration cycle count: a fraction times 1,000,000, rounded half to even.
int32_t DemoCounterValue();

// Starts the sequence again from `seed` (the program's start uses kDemoRandomSeed).
inline constexpr unsigned kDemoRandomSeed = 327680;
void SeedDemoRandom(unsigned seed = kDemoRandomSeed);
