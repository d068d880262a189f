// SPDX-License-Identifier: GPL-3.0-or-later
// Every pair's exact mean at once, its blocks' diagrams shared among the pairs that cross them:
// against the sum over every state of small graphs (bridges, trees hanging from a ring, one-way
// links), against each pair worked out on its own, and on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_blocks.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/pair_means.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"

namespace {

using engine::Graph;
using engine_test::GraphEveryState;
using engine_test::RandomSmallGraph;

bool Modellable(const Graph& graph, int from, int to) {
    try {
        engine::CheckModellableGraph(graph, from, to);
        return true;
    } catch (const engine::SettingsError&) {
        return false;
    }
}

// Every pair's mean against the sum over every state, and against the pair on its own: the same
// to the bit where it is the pair itself that was worked out (with two-way links only, the pair
// from the lower node), to rounding for its reverse.
void ExpectEveryPair(const Graph& graph) {
    const int nodes = graph.NodeCount();
    const std::vector<double> means = engine::ExactPairMeans(graph, {}, 3);
    ASSERT_EQ(means.size(), static_cast<std::size_t>(nodes) * nodes);
    const bool one_way = engine::HasOneWayLink(graph);
    int modelled = 0;
    for (int from = 0; from < nodes; ++from) {
        for (int to = 0; to < nodes; ++to) {
            const double mean = means[static_cast<std::size_t>(from) * nodes + to];
            if (from == to || !Modellable(graph, from, to)) {
                EXPECT_TRUE(std::isnan(mean)) << from << " to " << to;
                continue;
            }
            ++modelled;
            const long double expected = GraphEveryState(graph, from, to).MttfByFailureOrder();
            EXPECT_NEAR(mean, expected, 1e-9 * expected) << from << " to " << to;
            const double alone = engine::GraphReliability(graph, from, to).Mean();
            if (one_way || from < to) {
                EXPECT_EQ(mean, alone) << from << " to " << to;
            } else {
                EXPECT_NEAR(mean, alone, 1e-12 * alone) << from << " to " << to;
            }
        }
    }
    EXPECT_GT(modelled, 0);
}

// A ring of four with trees hanging from two of its nodes: the pairs between the two trees share
// the ring's diagram between the nodes they hang from, and the bridges' on the way.
Graph RingWithTrees() {
    Graph graph;
    graph.node_rates = {2e-5, 3e-5, 1e-5, 4e-5, 5e-5, 2e-5, 0, 1e-5, 6e-5};
    graph.links = {{0, 1, 1e-5}, {1, 2, 2e-5}, {2, 3, 3e-5}, {3, 0, 4e-5}, {3, 4, 5e-5},
                   {4, 5, 1e-5}, {4, 6, 2e-5}, {1, 7, 3e-5}, {7, 8, 4e-5}};
    return graph;
}

TEST(PairMeans, TreesHangingFromARing) {
    ExpectEveryPair(RingWithTrees());
}

TEST(PairMeans, RandomSparseGraphs) {
    // Few links for their nodes: bridges and trees, and blocks crossed by many pairs.
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ExpectEveryPair(RandomSmallGraph(seed, 6 + static_cast<int>(seed % 3), 8));
    }
}

TEST(PairMeans, RandomGraphsWithOneWayLinks) {
    for (unsigned seed = 21; seed <= 26; ++seed) {
        SCOPED_TRACE(seed);
        ExpectEveryPair(RandomSmallGraph(seed, 5 + static_cast<int>(seed % 2), 9, 0.4));
    }
}

TEST(PairMeans, SameOnAnyThreads) {
    const Graph graph = RandomSmallGraph(7, 9, 11);
    const std::vector<double> one = engine::ExactPairMeans(graph, {}, 1);
    const std::vector<double> many = engine::ExactPairMeans(graph, {}, 5);
    ASSERT_EQ(one.size(), many.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_TRUE(one[i] == many[i] || (std::isnan(one[i]) && std::isnan(many[i]))) << i;
    }
}

}  // namespace
