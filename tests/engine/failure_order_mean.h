// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The mean time to disconnection of a brute force over every state of working elements.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine_test {

/// The mean time to disconnection as the elements fail one by one: from a set of working
/// elements that connects (`connected[up]`, bit i of `up` for element i), the next failure comes
/// after 1 / (their total rate) on average and is each one's with a chance in proportion to its
/// rate; every term positive, so that it keeps its digits for rates far apart. With element
/// `forced` working throughout or failed from the start.
inline long double MeanTimeByFailureOrder(const std::vector<char>& connected,
                                          std::vector<long double> rates, int forced, bool works) {
    if (forced >= 0 && works) {
        rates[forced] = 0;
    }
    std::vector<long double> mean(connected.size(), 0);
    for (std::size_t up = 0; up < connected.size(); ++up) {
        if (!connected[up]) {
            continue;
        }
        long double total = 0;
        long double sum = 1;
        for (std::size_t i = 0; i < rates.size(); ++i) {
            if ((up >> i & 1u) != 0 && rates[i] > 0) {
                total += rates[i];
                sum += rates[i] * mean[up & ~(std::size_t{1} << i)];
            }
        }
        mean[up] = total == 0 ? std::numeric_limits<long double>::infinity() : sum / total;
    }
    std::size_t all = connected.size() - 1;
    if (forced >= 0 && !works) {
        all &= ~(std::size_t{1} << forced);
    }
    return mean[all];
}

}  // namespace engine_test
