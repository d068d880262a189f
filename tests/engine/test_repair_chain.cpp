// SPDX-License-Identifier: GPL-3.0-or-later
// The mean time to the first disconnection with every element repaired on its own, from the
// chain: closed forms, a dense solve of the whole chain, the failure order without repair, and
// what the chain declines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/graph.h"
#include "engine/repair_chain.h"
#include "engine/repair_part.h"
#include "graph_every_state.h"
#include "repair_reference.h"

namespace {

using engine::Graph;
using engine::RepairChainMttffOf;

struct LinkRates {
    int from, to;
    double fail, repair;
};

// Nodes that never fail, joined by links that do.
Graph LinksOnly(int nodes, const std::vector<LinkRates>& links) {
    Graph graph;
    graph.node_rates.assign(nodes, 0);
    for (const LinkRates& l : links) {
        graph.links.push_back({l.from, l.to, l.fail, false, l.repair});
    }
    return graph;
}

// Two elements side by side, each failing at λ_i and repaired at μ_i: from both up the chain
// goes to one up (either) and back, and is absorbed from one up; solved by hand with every term
// positive, m = (1 + λ1/(λ2+μ1) + λ2/(λ1+μ2)) / (λ1 λ2 (1/(λ2+μ1) + 1/(λ1+μ2))).
long double ParallelPairMttff(long double l1, long double m1, long double l2, long double m2) {
    return (1 + l1 / (l2 + m1) + l2 / (l1 + m2)) / (l1 * l2 * (1 / (l2 + m1) + 1 / (l1 + m2)));
}

struct ClosedForm {
    const char* name;
    Graph graph;
    long double mttff;
};

std::vector<ClosedForm> ClosedForms() {
    const double l = 1e-3, m = 0.1;
    Graph node_between = LinksOnly(3, {{0, 1, 2e-4, 0.3}, {1, 2, 5e-4, 0}});
    node_between.node_rates[1] = 1e-4;
    node_between.node_repair_rates = {0, 7, 0};
    return {
        {"OneLink", LinksOnly(2, {{0, 1, 2e-3, 0.5}}), 1 / 2e-3L},
        {"OneLinkNeverRepaired", LinksOnly(2, {{0, 1, 3e-5, 0}}), 1 / 3e-5L},
        {"ParallelPairOfEqualRates", LinksOnly(2, {{0, 1, l, m}, {0, 1, l, m}}),
         (3 * static_cast<long double>(l) + m) / (2 * static_cast<long double>(l) * l)},
        {"ParallelPairRatesTwelveOrdersApart", LinksOnly(2, {{0, 1, 1e-6, 1e6}, {0, 1, 1e-6, 1e6}}),
         (3e-6L + 1e6L) / (2 * 1e-12L)},
        {"ParallelPairAtTheEndsOfTheRange",
         LinksOnly(2, {{0, 1, 1e-30, 1e30}, {0, 1, 1e-30, 1e30}}), (3e-30L + 1e30L) / (2 * 1e-60L)},
        {"ParallelPairOfUnequalRates", LinksOnly(2, {{0, 1, 2e-3, 0.05}, {1, 0, 7e-4, 0.4}}),
         ParallelPairMttff(2e-3L, 0.05L, 7e-4L, 0.4L)},
        {"ParallelPairRatesFarApart", LinksOnly(2, {{0, 1, 1e-9, 1e5}, {0, 1, 1e-3, 1e-2}}),
         ParallelPairMttff(1e-9L, 1e5L, 1e-3L, 1e-2L)},
        {"ParallelPairOneNeverRepaired", LinksOnly(2, {{0, 1, 1e-2, 0}, {0, 1, 3e-2, 2}}),
         ParallelPairMttff(1e-2L, 0, 3e-2L, 2)},
        {"SeriesPair", LinksOnly(3, {{0, 1, 2e-3, 0.5}, {1, 2, 5e-3, 0.01}}), 1 / 7e-3L},
        {"SeriesThroughAFailingNode", node_between, 1 / (2e-4L + 1e-4L + 5e-4L)},
    };
}

TEST(RepairChainTest, MeetsTheClosedForms) {
    for (const ClosedForm& form : ClosedForms()) {
        SCOPED_TRACE(form.name);
        const engine::RepairChainMttff chain =
            RepairChainMttffOf(form.graph, {0, form.graph.NodeCount() - 1});
        ASSERT_TRUE(chain.solved);
        EXPECT_NEAR(chain.mttff / form.mttff, 1, 1e-12);
    }
}

TEST(RepairChainTest, MatchesADenseSolveOfTheWholeChain) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Graph graph = engine_test::WithRepair(
            engine_test::RandomSmallGraph(seed, 4, 6, seed % 2 == 0 ? 0.3 : 0), seed);
        const long double expected = engine_test::DenseChainMttff(graph, {0, 3});
        const engine::RepairChainMttff chain = RepairChainMttffOf(graph, {0, 3});
        ASSERT_TRUE(chain.solved);
        if (std::isinf(expected) || expected == 0) {
            EXPECT_EQ(chain.mttff, static_cast<double>(expected));
        } else {
            EXPECT_NEAR(chain.mttff / expected, 1, 1e-11);
        }
    }
}

TEST(RepairChainTest, MatchesADenseSolveWhereMostStatesAreEliminatedSparsely) {
    // Eight links side by side: 255 connected states, most of them eliminated one by one before
    // the dense rest. Repair rates stay within a hundred times the failure rates: far beyond,
    // the reference's pivoting loses digits that the chain keeps (the closed forms hold those).
    std::vector<LinkRates> links;
    for (int l = 0; l < 8; ++l) {
        links.push_back({0, 1, 1e-4 * (1 + 3 * l), std::pow(10.0, l % 4 - 4)});
    }
    const Graph graph = LinksOnly(2, links);
    const engine::RepairChainMttff chain = RepairChainMttffOf(graph, {0, 1});
    EXPECT_EQ(chain.transient_states, 255);
    EXPECT_NEAR(chain.mttff / engine_test::DenseChainMttff(graph, {0, 1}), 1, 1e-11);
}

TEST(RepairChainTest, JoinsEveryTerminalOfASet) {
    // Three terminals in a triangle: two links of three keep them joined.
    const Graph triangle = LinksOnly(3, {{0, 1, 1e-3, 0.2}, {1, 2, 2e-3, 0.1}, {2, 0, 5e-3, 0.4}});
    EXPECT_NEAR(RepairChainMttffOf(triangle, {0, 1, 2}).mttff /
                    engine_test::DenseChainMttff(triangle, {0, 1, 2}),
                1, 1e-12);
    for (unsigned seed = 20; seed < 26; ++seed) {
        SCOPED_TRACE(seed);
        const Graph graph =
            engine_test::WithRepair(engine_test::RandomSmallGraph(seed, 5, 5), seed);
        const long double expected = engine_test::DenseChainMttff(graph, {0, 2, 4});
        const engine::RepairChainMttff chain = RepairChainMttffOf(graph, {0, 2, 4});
        if (std::isinf(expected) || expected == 0) {
            EXPECT_EQ(chain.mttff, static_cast<double>(expected));
        } else {
            EXPECT_NEAR(chain.mttff / expected, 1, 1e-11);
        }
    }
}

TEST(RepairChainTest, WithoutRepairIsTheMeanTimeByFailureOrder) {
    for (unsigned seed = 40; seed < 48; ++seed) {
        SCOPED_TRACE(seed);
        const Graph graph = engine_test::RandomSmallGraph(seed, 5, 7, 0.2);
        const long double expected = engine_test::GraphEveryState(graph, 0, 4).MttfByFailureOrder();
        const engine::RepairChainMttff chain = RepairChainMttffOf(graph, {0, 4});
        ASSERT_TRUE(chain.solved);
        if (std::isinf(expected) || expected == 0) {
            EXPECT_EQ(chain.mttff, static_cast<double>(expected));
        } else {
            EXPECT_NEAR(chain.mttff / expected, 1, 1e-12);
        }
    }
}

// A chain of `links` links, each failing at its own rate, repaired at 1.
Graph Series(int links) {
    Graph graph;
    graph.node_rates.assign(links + 1, 0);
    for (int l = 0; l < links; ++l) {
        graph.links.push_back({l, l + 1, 1e-3 * (l + 1), false, 1});
    }
    return graph;
}

TEST(RepairChainTest, SolvesUpToFourteenElementsAndSaysSoBeyond) {
    const engine::RepairChainMttff fourteen = RepairChainMttffOf(Series(14), {0, 14});
    ASSERT_TRUE(fourteen.solved);
    EXPECT_EQ(fourteen.elements, 14);
    EXPECT_EQ(fourteen.transient_states, 1);
    EXPECT_NEAR(fourteen.mttff * 1e-3 * (14 * 15 / 2), 1, 1e-12);

    const engine::RepairChainMttff fifteen = RepairChainMttffOf(Series(15), {0, 15});
    EXPECT_FALSE(fifteen.solved);
    EXPECT_EQ(fifteen.elements, 15);

    // What never fails and what lies on no path are no elements: 14 that fail remain.
    Graph with_more = Series(14);
    with_more.links.push_back({0, 14, 0, false, 0});
    with_more.links[0].rate = 0;
    with_more.node_rates.push_back(1e-3);
    with_more.links.push_back({3, 15, 1e-3, false, 1});
    with_more.node_rates[7] = 1e-4;
    const engine::RepairChainMttff kept = RepairChainMttffOf(with_more, {0, 14});
    EXPECT_TRUE(kept.solved);
    EXPECT_EQ(kept.elements, 14);
    EXPECT_EQ(kept.mttff, std::numeric_limits<double>::infinity());
}

TEST(RepairChainTest, NeverPartedIsInfiniteAndApartFromTheStartIsZero) {
    // A link that never fails beside one that does.
    EXPECT_EQ(RepairChainMttffOf(LinksOnly(2, {{0, 1, 0, 0}, {0, 1, 1e-3, 0.1}}), {0, 1}).mttff,
              std::numeric_limits<double>::infinity());
    // No link at all, and a one-way link the wrong way.
    EXPECT_EQ(RepairChainMttffOf(LinksOnly(3, {{0, 1, 1e-3, 0.1}}), {0, 2}).mttff, 0);
    Graph backwards = LinksOnly(2, {{1, 0, 1e-3, 0.1}});
    backwards.links[0].one_way = true;
    EXPECT_EQ(RepairChainMttffOf(backwards, {0, 1}).mttff, 0);
}

TEST(RepairChainTest, GivesTheSameBytesOnAnyNumberOfThreads) {
    // Ten links side by side leave a dense rest large enough to share out.
    std::vector<LinkRates> links;
    for (int l = 0; l < 10; ++l) {
        links.push_back({0, 1, 1e-3 * (1 + l), 0.05 * (1 + l % 3)});
    }
    const Graph graph = LinksOnly(2, links);
    const double one = RepairChainMttffOf(graph, {0, 1}, 1).mttff;
    EXPECT_EQ(RepairChainMttffOf(graph, {0, 1}, 4).mttff, one);
    EXPECT_TRUE(one > 0 && std::isfinite(one));
}

TEST(RepairPartTest, KeepsWhatLiesBetweenTheTerminalsAndTheElementsThatCanFail) {
    // A triangle 0-1-2 with a tail 2-3 and a branch 1-4 that ends nowhere.
    Graph graph = LinksOnly(
        5, {{0, 1, 1e-3, 1}, {1, 2, 0, 0}, {2, 0, 1e-3, 1}, {2, 3, 1e-3, 1}, {1, 4, 1e-3, 1}});
    graph.node_rates = {1e-4, 0, 1e-4, 1e-4, 1e-4};
    const engine::RepairPart pair = engine::RepairPartOf(graph, {0, 2});
    EXPECT_EQ(pair.graph_nodes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pair.ElementCount(), 4);  // nodes 0 and 2, links 0 and 2
    const engine::RepairPart set = engine::RepairPartOf(graph, {0, 2, 3});
    EXPECT_EQ(set.graph_nodes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(set.ElementCount(), 6);
    EXPECT_FALSE(set.directed);

    EXPECT_THROW(engine::RepairPartOf(graph, {0}), std::invalid_argument);
    graph.links[3].one_way = true;
    EXPECT_THROW(engine::RepairPartOf(graph, {0, 2, 3}), std::invalid_argument);
}

TEST(RepairPartTest, TheDefaultHorizonIsAHundredSlowestUpTimesCappedAtATrillion) {
    Graph graph = LinksOnly(3, {{0, 1, 1e-3, 1}, {1, 2, 1e-5, 1}, {0, 2, 0, 0}});
    EXPECT_DOUBLE_EQ(engine::DefaultRepairHorizon(engine::RepairPartOf(graph, {0, 2})), 1e7);
    graph.links[1].rate = 1e-20;
    EXPECT_EQ(engine::DefaultRepairHorizon(engine::RepairPartOf(graph, {0, 2})), 1e12);
    EXPECT_EQ(engine::DefaultRepairHorizon(engine::RepairPartOf(LinksOnly(2, {}), {0, 1})), 1e12);
}

}  // namespace
