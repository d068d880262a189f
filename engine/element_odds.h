// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chance that an element failing at a constant rate still works at a time, and that it has
/// failed, each with its digits.
#pragma once

#include <cmath>

namespace engine {

struct Odds {
    double alive;
    double dead;
};

/// The smaller of the two chances is taken directly, so that it keeps its digits; the other is
/// 1 minus it. A rate of 0 never fails.
inline Odds OddsAt(double rate, double t) {
    if (rate == 0) {
        return {1, 0};
    }
    const double x = rate * t;
    constexpr double kEven = 0.6931471805599453;  // ln 2: both chances are 1/2
    if (x < kEven) {
        const double dead = -std::expm1(-x);
        return {1 - dead, dead};
    }
    const double alive = std::exp(-x);
    return {alive, 1 - alive};
}

}  // namespace engine
