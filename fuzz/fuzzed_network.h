// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Rates and network tables drawn from a fuzzer's input, as every target that hands the engine a
/// network reads them.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/network.h"
#include "engine/network_checks.h"

namespace fuzzed {

// Any double a user or a caller might hand the engine: magnitudes spread evenly on a log scale
// from below the denormals to near the top, either sign, the odd values, and the range of rates
// a run accepts with its ends.
inline double AnyRate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 17)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return std::numeric_limits<double>::infinity();
        case 3:
            return -std::numeric_limits<double>::infinity();
        case 4:
            return std::numeric_limits<double>::quiet_NaN();
        case 5:
            return std::numeric_limits<double>::denorm_min() * in.ConsumeIntegralInRange(1, 1000);
        case 6:
            return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        case 7: {
            // The ends of the range of rates, and the doubles just outside them.
            const double end = in.ConsumeBool() ? engine::kLeastRate : engine::kGreatestRate;
            return in.ConsumeBool() ? end : std::nextafter(end, end < 1 ? 0.0 : 1e300);
        }
        case 8:
            return std::pow(10.0, in.ConsumeFloatingPointInRange(-30.0, 30.0));
        default: {
            const double magnitude = std::pow(10.0, in.ConsumeFloatingPointInRange(-320.0, 300.0));
            return in.ConsumeIntegralInRange(0, 7) == 0 ? -magnitude : magnitude;
        }
    }
}

// Mostly ordinary rates, so that networks that can run are common; the rest from anywhere.
inline double Rate(FuzzedDataProvider& in) {
    return in.ConsumeIntegralInRange(0, 3) == 3 ? AnyRate(in)
                                                : in.ConsumeFloatingPointInRange(1e-7, 1e-3);
}

// Networks from empty to complete: each pair linked with a chance the input sets, the link
// one-way now and then, and odd cell values mixed in. An input that ends before its network
// gets a ring, which every run can go round quickly: otherwise short inputs, the most of a young
// corpus, would all be refused for want of a path.
inline void ReadMatrix(FuzzedDataProvider& in, int matrix[engine::kNodes][engine::kNodes]) {
    const bool ring = in.remaining_bytes() == 0;
    const int density = in.ConsumeIntegralInRange(0, 255);
    const int odd = in.ConsumeIntegralInRange(0, 64);
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < a; ++b) {
            const bool linked = ring ? a == b + 1 || (a == engine::kNodes - 1 && b == 0)
                                     : in.ConsumeIntegralInRange(0, 254) < density;
            const int one_way = in.ConsumeIntegralInRange(0, 15);
            matrix[a][b] = linked && one_way != 1 ? 1 : 0;
            matrix[b][a] = linked && one_way != 2 ? 1 : 0;
        }
    }
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            if (in.ConsumeIntegralInRange(0, 255) < odd) {
                matrix[a][b] =
                    in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-1, 2);
            }
        }
    }
}

}  // namespace fuzzed
