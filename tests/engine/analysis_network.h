// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The analysis tests' networks, and the comparisons they make.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/failure_elements.h"
#include "engine/reliability_analysis.h"
#include "small_network.h"

namespace analysis_test {

using engine::FailureElement;
using engine::kLinkElement;
using engine::kNodeElement;
using engine::kNodes;
using engine::ReliabilityAnalysis;
using engine_test::CompleteNetwork;
using engine_test::DefaultNetwork;
using engine_test::Network;

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Within 1e-9 of the expected value, or 1e-12 of it where it is small.
inline void ExpectClose(double actual, long double expected, const std::string& what) {
    const double tolerance = std::max(1e-12, 1e-9 * std::abs(static_cast<double>(expected)));
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected) << what;
    } else {
        EXPECT_NEAR(actual, static_cast<double>(expected), tolerance) << what;
    }
}

inline std::string Name(const FailureElement& e) {
    return e.kind == kNodeElement ? "node " + std::to_string(e.j)
                                  : "link " + std::to_string(e.j) + "-" + std::to_string(e.k);
}

inline bool Same(const FailureElement& a, const FailureElement& b) {
    return a.kind == b.kind && a.j == b.j && a.k == b.k;
}

inline const engine::ElementImportance& Find(const ReliabilityAnalysis& analysis,
                                             const FailureElement& e) {
    for (const engine::ElementImportance& importance : analysis.elements) {
        if (Same(importance.element, e)) {
            return importance;
        }
    }
    ADD_FAILURE() << "no " << Name(e);
    return analysis.elements.front();
}

inline FailureElement Node(int j) {
    return {kNodeElement, j, 0, 0};
}
inline FailureElement Link(int j, int k) {
    return {kLinkElement, j, k, 0};
}

}  // namespace analysis_test
