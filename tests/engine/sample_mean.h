// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The mean of trials' values and its standard error, and the check of a mean against an exact one.
#pragma once

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace engine_test {

struct Sample {
    double mean = 0;
    double error = 0;  // the standard error of the mean
};

inline Sample SampleOf(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    const double n = static_cast<double>(values.size());
    const double mean = sum / n;
    double squares = 0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    return {mean, std::sqrt(squares / (n - 1) / n)};
}

// Four standard errors: with a fixed seed the test cannot flicker, and a fault that moves the
// mean by a few per cent shows.
inline void ExpectWithinInterval(const Sample& sample, double exact) {
    EXPECT_NEAR(sample.mean, exact, 4 * sample.error) << "exact " << exact;
}

}  // namespace engine_test
