#pragma once
// Figures the benchmarks report.
#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which `fraction` of the samples lie (nearest rank); 0 without samples.
inline double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, std::size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}
