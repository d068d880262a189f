// SPDX-License-Identifier: GPL-3.0-or-later
// The minimal cuts of graphs against every state of small ones (two terminals, one-way links,
// more terminals, parallel links, rates of 0), their ranking and its limit, the budget and what
// is complete when it runs out, and a grid whose cuts are counted by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_cuts.h"
#include "graph_every_state.h"

namespace {

using engine::FindMinimalCuts;
using engine::Graph;
using engine::GraphCuts;
using engine_test::GraphEveryState;
using engine_test::RandomSmallGraph;

std::uint64_t BitsOf(const std::vector<int>& elements) {
    std::uint64_t bits = 0;
    for (int e : elements) {
        bits |= std::uint64_t{1} << e;
    }
    return bits;
}

// A chance of failing for each element, all different, none 0.
std::vector<double> Deaths(int elements, unsigned seed) {
    std::mt19937 draw(seed);
    std::vector<double> dead(static_cast<std::size_t>(elements));
    for (double& d : dead) {
        d = 0.01 + 0.9 * (draw() / 4294967296.0);
    }
    return dead;
}

struct CutCase {
    unsigned seed;
    int nodes;
    int links;
    double one_way;
    int terminals;
};

class GraphCutsTest : public ::testing::TestWithParam<CutCase> {};

// Every minimal cut of up to four elements, as every state finds them, and no other; ranked
// most likely first; the cuts of one its single points.
TEST_P(GraphCutsTest, AreTheMinimalCutsOfEveryState) {
    const CutCase& c = GetParam();
    const Graph graph = RandomSmallGraph(c.seed, c.nodes, c.links, c.one_way);
    std::vector<int> terminals(static_cast<std::size_t>(c.terminals));
    std::iota(terminals.begin(), terminals.end(), 0);
    terminals[1] = c.nodes - 1;
    const GraphEveryState states(graph, terminals);
    const std::vector<double> dead = Deaths(states.Elements(), c.seed);
    for (int order = 1; order <= 4; ++order) {
        const GraphCuts cuts = FindMinimalCuts(graph, terminals, dead, {order});
        std::vector<std::uint64_t> expected = states.MinimalCuts(order);
        std::vector<std::uint64_t> got;
        for (const std::vector<int>& cut : cuts.cuts) {
            EXPECT_TRUE(std::is_sorted(cut.begin(), cut.end()));
            got.push_back(BitsOf(cut));
        }
        EXPECT_EQ(cuts.found, static_cast<long long>(expected.size()));
        EXPECT_FALSE(cuts.stopped_short);
        EXPECT_EQ(cuts.complete_order, order);
        std::sort(expected.begin(), expected.end());
        std::vector<std::uint64_t> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expected) << "order " << order;
        for (std::size_t i = 0; i < cuts.cuts.size(); ++i) {
            double probability = 1;
            for (int e : cuts.cuts[i]) {
                probability *= dead[static_cast<std::size_t>(e)];
            }
            EXPECT_EQ(cuts.probabilities[i], probability);
            if (i > 0) {
                EXPECT_GE(cuts.probabilities[i - 1], cuts.probabilities[i]);
            }
        }
        std::vector<int> singles;
        for (std::uint64_t cut : expected) {
            if (std::popcount(cut) == 1) {
                singles.push_back(std::countr_zero(cut));
            }
        }
        EXPECT_EQ(cuts.single_points, singles);
    }
}

std::vector<CutCase> CutCases() {
    std::vector<CutCase> cases;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        cases.push_back(
            {seed, 4 + static_cast<int>(seed % 4), 8 + static_cast<int>(seed % 5), 0, 2});
        cases.push_back({50 + seed, 4 + static_cast<int>(seed % 3), 9, 0.5, 2});
        cases.push_back(
            {90 + seed, 5 + static_cast<int>(seed % 3), 9, 0, 3 + static_cast<int>(seed % 2)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphCutsTest, ::testing::ValuesIn(CutCases()));

// rows x columns nodes, links to the right and down, every link at its own rate.
Graph Grid(int rows, int columns, double node_rate) {
    Graph graph;
    for (int v = 0; v < rows * columns; ++v) {
        graph.node_rates.push_back(node_rate);
        if ((v + 1) % columns != 0) {
            graph.links.push_back({v, v + 1, 1e-5 * (1 + v % 7)});
        }
        if (v + columns < rows * columns) {
            graph.links.push_back({v, v + columns, 1e-5 * (1 + v % 5)});
        }
    }
    return graph;
}

// From corner to corner of a grid whose nodes never fail, a cut of at most four links closes
// off a corner: its two links; a pair of nodes along a side (three); three along a side, the
// corner and its two neighbours, or the square of four (four): 1 + 2 + 4 at each corner.
TEST(GraphCutsTest, CloseOffTheCornersOfAGrid) {
    const Graph grid = Grid(8, 8, 0);
    const std::vector<double> dead(static_cast<std::size_t>(grid.NodeCount() + grid.LinkCount()),
                                   0.5);
    const int expected[] = {0, 0, 2, 6, 14};
    for (int order = 1; order <= 4; ++order) {
        const GraphCuts cuts = FindMinimalCuts(grid, {0, 63}, dead, {order});
        EXPECT_EQ(cuts.found, expected[order]) << order;
        EXPECT_FALSE(cuts.stopped_short);
        EXPECT_EQ(static_cast<long long>(cuts.cuts.size()), cuts.found);
        for (const std::vector<int>& cut : cuts.cuts) {
            EXPECT_GE(cut.front(), grid.NodeCount());
        }
    }
}

// The most likely cuts are kept, the others counted; a budget spent early says so, and every
// cut of the orders it finished is there.
TEST(GraphCutsTest, KeepsTheMostLikelyAndStopsWithinItsBudget) {
    const Graph graph = RandomSmallGraph(7, 7, 14);
    const std::vector<int> terminals = {0, 6};
    const GraphEveryState states(graph, terminals);
    const std::vector<double> dead = Deaths(states.Elements(), 7);
    const GraphCuts all = FindMinimalCuts(graph, terminals, dead, {4});
    ASSERT_GT(all.found, 6);
    const GraphCuts kept = FindMinimalCuts(graph, terminals, dead, {4, 10'000'000, 5});
    EXPECT_EQ(kept.found, all.found);
    ASSERT_EQ(kept.cuts.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(kept.cuts[i], all.cuts[i]);
    }

    bool stopped = false;
    for (long long steps = 1; steps < all.steps && !stopped; steps *= 2) {
        const GraphCuts part = FindMinimalCuts(graph, terminals, dead, {4, steps});
        EXPECT_LE(part.found, all.found);
        if (!part.stopped_short) {
            continue;
        }
        stopped = true;
        EXPECT_LT(part.complete_order, 4);
        for (const std::vector<int>& cut : all.cuts) {
            if (static_cast<int>(cut.size()) <= part.complete_order) {
                EXPECT_NE(std::find(part.cuts.begin(), part.cuts.end(), cut), part.cuts.end());
            }
        }
        for (const std::vector<int>& cut : part.cuts) {
            EXPECT_NE(std::find(all.cuts.begin(), all.cuts.end(), cut), all.cuts.end());
        }
    }
    EXPECT_TRUE(stopped);
}

}  // namespace
