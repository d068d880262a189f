// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Networks a test holds itself: the default, the complete one and small ones several suites try.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/exact_reliability.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"

namespace engine_test {

using engine::kNodes;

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
    engine::ExactReliability Exact() const {
        return engine::ExactReliability(matrix, node_rates, link_rate, start, end);
    }
    engine::ReliabilityAnalysis Analyse(double t, int max_cut_order = 4) const {
        return engine::AnalyseReliability(matrix, node_rates, link_rate, start, end, t,
                                          max_cut_order);
    }
};

// The default network, as the tables hold it after a reset.
inline Network DefaultNetwork(int start = 0, int end = 5) {
    const engine::Network network = engine::DefaultNetwork();
    Network n;
    std::copy(&network.links[0][0], &network.links[0][0] + kNodes * kNodes, &n.matrix[0][0]);
    std::copy(network.node_rates, network.node_rates + kNodes, n.node_rates);
    n.link_rate = network.link_rate;
    n.start = start;
    n.end = end;
    return n;
}

// Every pair linked, at the default rates, from 0 to 9.
inline Network CompleteNetwork() {
    Network n = DefaultNetwork(0, 9);
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            n.matrix[a][b] = a == b ? 0 : 1;
        }
    }
    return n;
}

inline Network CompleteNetwork(double link_rate) {
    Network n = CompleteNetwork();
    n.link_rate = link_rate;
    return n;
}

inline long double Survival(long double rate, long double t) {
    return std::exp(-rate * t);
}

inline constexpr double kChainNodes[] = {1e-4, 2e-4, 3e-5, 4e-5, 5e-5};
inline constexpr double kChainLink = 1e-5;

// The chain 0-1-2-3-4: every node and link must work.
inline Network Chain() {
    Network n;
    for (int a = 0; a < 4; ++a) {
        n.Link(a, a + 1);
    }
    std::copy(std::begin(kChainNodes), std::end(kChainNodes), n.node_rates);
    n.link_rate = kChainLink;
    n.end = 4;
    return n;
}

// Two routes 0-1-3 and 0-2-3 that share only their ends.
inline Network ParallelPair(double start_rate, double end_rate) {
    Network n;
    n.Link(0, 1);
    n.Link(1, 3);
    n.Link(0, 2);
    n.Link(2, 3);
    n.node_rates[0] = start_rate;
    n.node_rates[1] = 2e-4;
    n.node_rates[2] = 7e-5;
    n.node_rates[3] = end_rate;
    n.link_rate = 3e-5;
    n.start = 0;
    n.end = 3;
    return n;
}

// The bridge 0-1, 0-2, 1-2, 1-3, 2-3 from 0 to 3, with nodes that never fail.
inline Network Bridge(double link_rate) {
    Network n;
    n.Link(0, 1);
    n.Link(0, 2);
    n.Link(1, 2);
    n.Link(1, 3);
    n.Link(2, 3);
    n.link_rate = link_rate;
    n.end = 3;
    return n;
}

// Node 8 reaches the end and is reached from the start, yet lies on no simple path: it only
// comes back to 2.
inline Network NodeOnNoSimplePath() {
    Network n;
    n.Link(0, 2);
    n.Link(2, 5);
    n.Link(2, 8);
    n.Link(0, 5);
    n.node_rates[0] = 1e-5;
    n.node_rates[2] = 1e-4;
    n.node_rates[5] = 2e-5;
    n.node_rates[8] = 5e-4;
    n.link_rate = 2e-4;
    n.start = 0;
    n.end = 5;
    return n;
}

// From 3 to 0 over one-way arcs: 1 -> 0 and 2 -> 0 have link elements, 3 -> 1 and 3 -> 2 too,
// and 2 -> 1 is one-way; the end never fails.
inline Network OneWayLinks() {
    Network n;
    n.matrix[3][1] = 1;
    n.matrix[1][0] = 1;
    n.matrix[3][2] = 1;
    n.matrix[2][0] = 1;
    n.matrix[2][1] = 1;
    n.node_rates[1] = 1e-4;
    n.node_rates[2] = 3e-4;
    n.node_rates[3] = 2e-5;
    n.link_rate = 5e-5;
    n.start = 3;
    n.end = 0;
    return n;
}

}  // namespace engine_test
