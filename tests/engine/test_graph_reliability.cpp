// SPDX-License-Identifier: GPL-3.0-or-later
// The exact method on any graph against answers found without it: every state of small graphs
// (one-way and parallel links, rates of their own, some 0, two terminals and more), closed
// forms, the ten-node engine on ten-node networks, and the same graph listed in another order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "engine/diagram_passes.h"
#include "engine/element_odds.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"
#include "graph_every_state.h"

namespace {

using engine::Graph;
using engine::GraphReliability;
using engine_test::GraphEveryState;
using engine_test::RandomSmallGraph;

constexpr double kTimes[] = {1, 300, 2000, 9000, 40000};

long double Relative(long double tolerance, long double expected) {
    return std::max(tolerance * std::abs(expected), std::numeric_limits<long double>::min());
}

// R and 1 - R at kTimes each within 1e-12 of theirs, and the mean within 1e-9.
void ExpectEveryState(const Graph& graph, const std::vector<int>& terminals) {
    const GraphEveryState states(graph, terminals);
    const GraphReliability exact(graph, terminals);
    ASSERT_TRUE(exact.Exact());
    for (double t : kTimes) {
        double r = 0;
        double q = 0;
        exact.AtTimes(&t, 1, &r, &q);
        const long double expected_r = states.At(t);
        const long double expected_q = states.At(t, -1, true, true);
        EXPECT_NEAR(r, static_cast<double>(expected_r), Relative(1e-12L, expected_r)) << "t " << t;
        EXPECT_NEAR(q, static_cast<double>(expected_q), Relative(1e-12L, expected_q)) << "t " << t;
    }
    const long double mean = states.MttfByFailureOrder();
    if (std::isinf(static_cast<double>(mean))) {
        EXPECT_TRUE(std::isinf(exact.Mean()));
    } else {
        EXPECT_NEAR(exact.Mean(), static_cast<double>(mean), Relative(1e-9L, mean));
    }
}

struct RandomCase {
    unsigned seed;
    int nodes;
    int links;
    double one_way;
    int terminals;
};

class GraphEveryStateTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(GraphEveryStateTest, AgreesWithTheSumOverEveryState) {
    const RandomCase& c = GetParam();
    const Graph graph = RandomSmallGraph(c.seed, c.nodes, c.links, c.one_way);
    std::vector<int> terminals(static_cast<std::size_t>(c.terminals));
    std::iota(terminals.begin(), terminals.end(), 0);
    terminals[1] = c.nodes - 1;
    ExpectEveryState(graph, terminals);
}

std::vector<RandomCase> RandomCases() {
    std::vector<RandomCase> cases;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        cases.push_back(
            {seed, 4 + static_cast<int>(seed % 4), 9 + static_cast<int>(seed % 4), 0, 2});
        cases.push_back({100 + seed, 4 + static_cast<int>(seed % 3), 10, 0.5, 2});
        cases.push_back(
            {200 + seed, 5 + static_cast<int>(seed % 3), 10, 0, 3 + static_cast<int>(seed % 2)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphEveryStateTest, ::testing::ValuesIn(RandomCases()));

// A graph whose every element works with a given chance at time t.
double Survival(double rate, double t) {
    return std::exp(-rate * t);
}

TEST(GraphReliabilityTest, ASeriesOfNodesAndLinksIsTheProductOfTheirSurvivals) {
    Graph chain;
    chain.node_rates = {1e-4, 2e-5, 0, 3e-5, 7e-5};
    for (int a = 0; a < 4; ++a) {
        chain.links.push_back({a, a + 1, 1e-5 * (a + 1)});
    }
    double total = 0;
    for (double rate : chain.node_rates) {
        total += rate;
    }
    for (const engine::GraphLink& link : chain.links) {
        total += link.rate;
    }
    const GraphReliability exact(chain, 0, 4);
    for (double t : kTimes) {
        double r = 0;
        double q = 0;
        exact.AtTimes(&t, 1, &r, &q);
        EXPECT_NEAR(r, Survival(total, t), 1e-13 * Survival(total, t));
        EXPECT_NEAR(q, -std::expm1(-total * t), -1e-13 * std::expm1(-total * t));
    }
    EXPECT_NEAR(exact.Mean(), 1 / total, 1e-10 / total);
}

TEST(GraphReliabilityTest, ParallelRoutesFailOnlyTogether) {
    // Three parallel links between the ends, and a two-link route through node 2 beside them.
    Graph g;
    g.node_rates = {1e-5, 3e-5, 2e-4};
    g.links = {{0, 1, 1e-4}, {1, 0, 2e-4}, {0, 1, 5e-5}, {0, 2, 1e-5}, {2, 1, 4e-5}};
    const GraphReliability exact(g, 0, 1);
    for (double t : kTimes) {
        const long double direct =
            (1 - Survival(1e-4, t)) * (1 - Survival(2e-4, t)) * (1 - Survival(5e-5, t));
        const long double via = Survival(1e-5 + 2e-4 + 4e-5, t);
        const long double expected = Survival(1e-5 + 3e-5, t) * (1 - direct * (1 - via));
        EXPECT_NEAR(exact.At(t), static_cast<double>(expected), 1e-13L * expected) << t;
    }
}

TEST(GraphReliabilityTest, TheBridgeWithFiveRatesIsItsClosedForm) {
    // 0-1 a, 0-2 b, 1-2 c, 1-3 d, 2-3 e; nodes never fail. With c working the bridge is two
    // pairs in parallel in series; with c failed, two routes of two links in parallel.
    const double rate[] = {1e-4, 2e-4, 3e-4, 4e-4, 5e-4};
    Graph g;
    g.node_rates = {0, 0, 0, 0};
    g.links = {{0, 1, rate[0]}, {0, 2, rate[1]}, {1, 2, rate[2]}, {1, 3, rate[3]}, {2, 3, rate[4]}};
    const GraphReliability exact(g, 0, 3);
    for (double t : kTimes) {
        long double p[5];
        for (int i = 0; i < 5; ++i) {
            p[i] = Survival(rate[i], t);
        }
        // 1 - (1 - x)(1 - y) as x + y - xy, which keeps its digits when both are small.
        const auto either = [](long double x, long double y) { return x + y - x * y; };
        const long double with_c = either(p[0], p[1]) * either(p[3], p[4]);
        const long double without_c = either(p[0] * p[3], p[1] * p[4]);
        const long double expected = p[2] * with_c + (1 - p[2]) * without_c;
        EXPECT_NEAR(exact.At(t), static_cast<double>(expected), 1e-13L * expected) << t;
    }
}

// The 2 x n ladder from its top left corner to its bottom right one, every link at a rate of
// its own, nodes perfect; column by column the top and bottom node of the last column are
// either both joined to the start (both), only the top one (top) or only the bottom one.
TEST(GraphReliabilityTest, TheLadderFollowsItsRecursion) {
    constexpr int kColumns = 30;
    std::mt19937 draw(7);
    Graph g;
    g.node_rates.assign(2 * kColumns, 0);
    const auto top = [](int i) { return 2 * i; };
    const auto bottom = [](int i) { return 2 * i + 1; };
    std::vector<double> rung(kColumns);
    std::vector<double> upper(kColumns - 1);
    std::vector<double> lower(kColumns - 1);
    for (int i = 0; i < kColumns; ++i) {
        rung[i] = 1e-5 * (1 + draw() % 100);
        g.links.push_back({top(i), bottom(i), rung[i]});
        if (i + 1 < kColumns) {
            upper[i] = 1e-5 * (1 + draw() % 100);
            lower[i] = 1e-5 * (1 + draw() % 100);
            g.links.push_back({top(i), top(i + 1), upper[i]});
            g.links.push_back({bottom(i), bottom(i + 1), lower[i]});
        }
    }
    const GraphReliability exact(g, top(0), bottom(kColumns - 1));
    for (double t : {100.0, 1000.0, 5000.0}) {
        long double both = Survival(rung[0], t);
        long double top_only = 1 - both;
        long double bottom_only = 0;
        for (int i = 0; i + 1 < kColumns; ++i) {
            const long double a = Survival(upper[i], t);
            const long double b = Survival(lower[i], t);
            const long double r = Survival(rung[i + 1], t);
            const long double next_both = both * (a * b + (a * (1 - b) + (1 - a) * b) * r) +
                                          top_only * a * r + bottom_only * b * r;
            const long double next_top = both * a * (1 - b) * (1 - r) + top_only * a * (1 - r);
            const long double next_bottom =
                both * (1 - a) * b * (1 - r) + bottom_only * b * (1 - r);
            both = next_both;
            top_only = next_top;
            bottom_only = next_bottom;
        }
        const long double expected = both + bottom_only;
        EXPECT_NEAR(exact.At(t), static_cast<double>(expected), 1e-12L * expected) << t;
    }
}

// The same graph with its nodes renumbered and its links listed in another order, two-way
// links named from either end.
Graph Shuffled(const Graph& graph, unsigned seed, std::vector<int>& renamed) {
    std::mt19937 draw(seed);
    renamed.resize(graph.node_rates.size());
    std::iota(renamed.begin(), renamed.end(), 0);
    std::shuffle(renamed.begin(), renamed.end(), draw);
    Graph shuffled;
    shuffled.node_rates.resize(graph.node_rates.size());
    for (int n = 0; n < graph.NodeCount(); ++n) {
        shuffled.node_rates[renamed[n]] = graph.node_rates[n];
    }
    for (engine::GraphLink link : graph.links) {
        link.from = renamed[link.from];
        link.to = renamed[link.to];
        if (!link.one_way && draw() % 2 == 0) {
            std::swap(link.from, link.to);
        }
        shuffled.links.push_back(link);
    }
    std::shuffle(shuffled.links.begin(), shuffled.links.end(), draw);
    return shuffled;
}

TEST(GraphReliabilityTest, ValuesDoNotDependOnTheOrderOfTheLists) {
    struct Case {
        Graph graph;
        std::vector<int> terminals;
    };
    std::vector<Case> cases;
    // A 5 x 5 grid with every element failing, and random graphs larger than every state allows.
    Graph grid;
    std::mt19937 draw(3);
    for (int v = 0; v < 25; ++v) {
        grid.node_rates.push_back(1e-5 * (1 + draw() % 50));
        if (v % 5 < 4) {
            grid.links.push_back({v, v + 1, 1e-5 * (1 + draw() % 50)});
        }
        if (v < 20) {
            grid.links.push_back({v, v + 5, 1e-5 * (1 + draw() % 50)});
        }
    }
    cases.push_back({grid, {0, 24}});
    cases.push_back({grid, {0, 4, 12, 20}});
    cases.push_back({RandomSmallGraph(31, 14, 30), {0, 13}});
    cases.push_back({RandomSmallGraph(32, 9, 22, 0.4), {0, 8}});
    for (const Case& c : cases) {
        const GraphReliability exact(c.graph, c.terminals);
        ASSERT_TRUE(exact.Exact());
        const double mean = exact.Mean();
        ASSERT_GT(mean, 0);
        for (unsigned seed = 1; seed <= 3; ++seed) {
            std::vector<int> renamed;
            const Graph shuffled = Shuffled(c.graph, seed, renamed);
            std::vector<int> terminals;
            for (int t : c.terminals) {
                terminals.push_back(renamed[t]);
            }
            const GraphReliability other(shuffled, terminals);
            EXPECT_NEAR(other.Mean(), mean, 1e-12 * mean);
            for (double t : kTimes) {
                double r[2];
                double q[2];
                exact.AtTimes(&t, 1, &r[0], &q[0]);
                other.AtTimes(&t, 1, &r[1], &q[1]);
                EXPECT_NEAR(r[1], r[0], 1e-12 * r[0]) << t;
                EXPECT_NEAR(q[1], q[0], 1e-12 * q[0]) << t;
            }
        }
    }
}

TEST(GraphReliabilityTest, BothPassesGiveTheSameEnds) {
    const Graph graph = RandomSmallGraph(41, 12, 26);
    const GraphReliability exact(graph, 0, 11);
    ASSERT_TRUE(exact.Exact());
    for (const engine::SeriesDiagram& block : exact.Blocks()) {
        const int times = 11;
        std::vector<double> alive;
        std::vector<double> dead;
        for (int e : block.elements) {
            const double rate = e < graph.NodeCount() ? graph.node_rates[e]
                                                      : graph.links[e - graph.NodeCount()].rate;
            for (int i = 0; i < times; ++i) {
                const engine::Odds odds = engine::OddsAt(rate, 500.0 * i);
                alive.push_back(odds.alive);
                dead.push_back(odds.dead);
            }
        }
        const engine::ElementChances chances{alive.data(), dead.data(), times};
        double top[2][times];
        double bottom[2][times];
        engine::ReachEnds(*block.diagram, chances, times, top[0], top[1]);
        engine::WeighFromBottom(*block.diagram, chances, times, bottom[0], bottom[1]);
        for (int i = 0; i < times; ++i) {
            EXPECT_NEAR(bottom[0][i], top[0][i], 1e-14);
            EXPECT_NEAR(bottom[1][i], top[1][i], 1e-14);
            EXPECT_NEAR(top[0][i] + top[1][i], 1, 1e-14);
        }
    }
}

TEST(GraphReliabilityTest, EndsThatNothingJoinsNeverConnect) {
    // 0-1 and 2-3, with a one-way link 3 -> 1: 2 reaches 0, 0 never reaches 2.
    Graph g;
    g.node_rates = {1e-5, 1e-5, 1e-5, 1e-5};
    g.links = {{0, 1, 1e-5}, {2, 3, 1e-5}, {3, 1, 1e-5, true}};
    Graph apart = g;
    apart.links.pop_back();
    struct Case {
        const Graph* graph;
        std::vector<int> terminals;
    };
    for (const Case& c : {Case{&g, {0, 2}}, Case{&apart, {0, 1, 2}}, Case{&apart, {3, 0}}}) {
        const GraphReliability exact(*c.graph, c.terminals);
        EXPECT_TRUE(exact.Exact());
        double t = 100;
        double r = 1;
        double q = 0;
        exact.AtTimes(&t, 1, &r, &q);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(q, 1);
        EXPECT_EQ(exact.Mean(), 0);
    }
    EXPECT_GT(GraphReliability(g, 2, 0).At(100), 0.99);
    // Joined by what never fails: the mean has no end.
    g.node_rates[0] = g.node_rates[1] = 0;
    g.links[0].rate = 0;
    EXPECT_EQ(GraphReliability(g, 0, 1).Mean(), std::numeric_limits<double>::infinity());
}

}  // namespace
