/*
 * Draws the demonstration's numbers from one minstd_rand for the whole program, built on first use
 * from kDemoRandomSeed; reseeding restarts the same sequence for every later draw.
 */
#include "DemoRandom.h"

#include "IntegerConversion.h"

#include <random>

namespace {
constexpr double kDemoCounterScale = 1'000'000.0;

std::minstd_rand &Generator()
{
    static std::minstd_rand generator(kDemoRandomSeed);
    return generator;
}
} // namespace

double DemoRandomFraction()
{
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    return fraction(Generator());
}

int32_t DemoCounterValue()
{
    // The fraction is below 1, so the product stays under 1,000,000 and always fits an int32_t;
    // the 0 fallback is not reached here.
    return ToInt32(DemoRandomFraction() * kDemoCounterScale).value_or(0);
}

void SeedDemoRandom(unsigned seed)
{
    Generator().seed(seed);
}
