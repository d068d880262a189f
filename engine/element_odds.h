// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chance that an element failing at a constant rate still works at a time, and that it has
/// failed, each with its digits.
#pragma once

#include <cmath>
#include <cstddef>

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

/// The chance of each set of working middle nodes, the others failed, into weights[set] for the
/// 2^middles sets: bit i for the node whose chances are odds[i + 1], the start's being odds[0].
/// Node `skip` (-1 for none) counts as certain either way, for the sums over the sets with and
/// without it.
inline void WeighMiddleSets(const Odds odds[], int middles, int skip, double weights[]) {
    // Each step writes the sets of its node from those before it, so none needs clearing first.
    weights[0] = 1;
    for (int i = 0; i < middles; ++i) {
        const Odds node = i == skip ? Odds{1, 1} : odds[i + 1];
        const std::size_t half = std::size_t{1} << i;
        for (std::size_t set = 0; set < half; ++set) {
            weights[set | half] = weights[set] * node.alive;
            weights[set] *= node.dead;
        }
    }
}

}  // namespace engine
