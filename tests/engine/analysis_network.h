// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Networks of their own for the analysis tests, and the comparisons they make.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/failure_elements.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"

namespace analysis_test {

using engine::FailureElement;
using engine::kLinkElement;
using engine::kNodeElement;
using engine::kNodes;
using engine::ReliabilityAnalysis;

inline constexpr double kInf = std::numeric_limits<double>::infinity();

// A network of its own, so that a case needs none of the process-wide tables.
struct Network {
    int matrix[kNodes][kNodes] = {};
    double node_rates[kNodes] = {};
    double link_rate = 0;
    int start = 0;
    int end = 0;

    void Link(int a, int b) {
        matrix[a][b] = 1;
        matrix[b][a] = 1;
    }
    ReliabilityAnalysis Analyse(double t, int max_cut_order = 4) const {
        return engine::AnalyseReliability(matrix, node_rates, link_rate, start, end, t,
                                          max_cut_order);
    }
};

inline Network DefaultNetwork() {
    const engine::Network network = engine::DefaultNetwork();
    Network n;
    std::copy(&network.links[0][0], &network.links[0][0] + kNodes * kNodes, &n.matrix[0][0]);
    std::copy(network.node_rates, network.node_rates + kNodes, n.node_rates);
    n.link_rate = network.link_rate;
    n.start = 0;
    n.end = 5;
    return n;
}

inline Network CompleteNetwork() {
    Network n = DefaultNetwork();
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            n.matrix[a][b] = a == b ? 0 : 1;
        }
    }
    n.end = 9;
    return n;
}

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
