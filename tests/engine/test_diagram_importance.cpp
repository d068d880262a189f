// SPDX-License-Identifier: GPL-3.0-or-later
// Every element's variants from the two passes over the diagrams against the sum over every
// state of small graphs with that element forced to work or to have failed: two terminals and
// more, one-way and parallel links, rates of their own and some 0; the network's own chances the
// exact method's to the bit; and chances of the caller's own in place of failure for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/diagram_importance.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"
#include "graph_every_state.h"

namespace {

using engine::DiagramImportance;
using engine::ElementVariant;
using engine::Graph;
using engine::GraphReliability;
using engine_test::GraphEveryState;
using engine_test::RandomSmallGraph;

// 0 beside times of every order, more than one batch of lanes.
const std::vector<double> kTimes = {0, 1, 300, 9000, 40000, 2e6, 1e-3, 5e3, 1e9};

void ExpectNear(long double expected, double actual, const char* what, double t, int element) {
    const long double tolerance =
        std::max(1e-9L * std::abs(expected), static_cast<long double>(1e-12));
    EXPECT_NEAR(actual, static_cast<double>(expected), static_cast<double>(tolerance))
        << what << " of element " << element << " at " << t;
}

// The variants of `elements` at one time against every state's (GraphEveryState's layout), and
// the bounds they must keep beside the network's chances r and q.
void ExpectVariants(const std::vector<long double>& states, const std::vector<int>& elements,
                    const ElementVariant variants[], double r, double q, double t) {
    for (std::size_t j = 0; j < elements.size(); ++j) {
        const int e = elements[j];
        const ElementVariant& v = variants[j];
        const long double* s = states.data() + 4 * static_cast<std::size_t>(e);
        ExpectNear(s[0], v.reliability_if_perfect, "R if perfect", t, e);
        ExpectNear(s[1], v.unreliability_if_perfect, "1 - R if perfect", t, e);
        ExpectNear(s[2], v.reliability_if_failed, "R if failed", t, e);
        ExpectNear(s[3], v.unreliability_if_failed, "1 - R if failed", t, e);
        // The difference on the side of the smaller chances, as a reference keeps it.
        ExpectNear(s[0] <= s[3] ? s[0] - s[2] : s[3] - s[1], v.birnbaum, "Birnbaum", t, e);
        EXPECT_GE(v.reliability_if_perfect, r);
        EXPECT_LE(v.reliability_if_failed, r);
        EXPECT_LE(v.unreliability_if_perfect, q);
        EXPECT_GE(v.unreliability_if_failed, q);
        for (double value : {v.reliability_if_perfect, v.unreliability_if_perfect,
                             v.reliability_if_failed, v.unreliability_if_failed, v.birnbaum}) {
            EXPECT_GE(value, 0);
            EXPECT_LE(value, 1);
        }
    }
}

// Each variant of each element within 1e-9 relative or 1e-12 absolute of every state, the
// bounds held exactly, and the network's chances those of GraphReliability::AtTimes bit for bit.
void ExpectEveryState(const Graph& graph, const std::vector<int>& terminals, int threads) {
    const GraphEveryState states(graph, terminals);
    const GraphReliability exact(graph, terminals);
    ASSERT_TRUE(exact.Exact());
    const DiagramImportance importance(exact, graph);
    const std::vector<int>& elements = importance.Elements();
    const int n = static_cast<int>(kTimes.size());
    std::vector<double> r(kTimes.size());
    std::vector<double> q(kTimes.size());
    std::vector<ElementVariant> variants(kTimes.size() * elements.size());
    importance.AtTimes(kTimes.data(), n, r.data(), q.data(), variants.data(), threads);
    std::vector<double> exact_r(kTimes.size());
    std::vector<double> exact_q(kTimes.size());
    exact.AtTimes(kTimes.data(), n, exact_r.data(), exact_q.data());
    // Every element that can fail and lies on a path is listed, and no other.
    const std::vector<long double> at_1000 = states.VariantsAt(1000);
    for (int e = 0; e < states.Elements(); ++e) {
        const bool matters = states.Rate(e) > 0 && at_1000[4 * e] != at_1000[4 * e + 2];
        const bool listed = std::find(elements.begin(), elements.end(), e) != elements.end();
        if (matters) {
            EXPECT_TRUE(listed) << "element " << e;
        }
        if (listed) {
            EXPECT_GT(states.Rate(e), 0) << "element " << e;
        }
    }
    for (int i = 0; i < n; ++i) {
        const double t = kTimes[static_cast<std::size_t>(i)];
        EXPECT_EQ(r[i], exact_r[i]) << t;
        EXPECT_EQ(q[i], exact_q[i]) << t;
        ExpectVariants(states.VariantsAt(t), elements,
                       variants.data() + static_cast<std::size_t>(i) * elements.size(), r[i], q[i],
                       t);
    }
}

struct RandomCase {
    unsigned seed;
    int nodes;
    int links;
    double one_way;
    int terminals;
};

class DiagramImportanceTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(DiagramImportanceTest, EveryVariantAgreesWithEveryState) {
    const RandomCase& c = GetParam();
    const Graph graph = RandomSmallGraph(c.seed, c.nodes, c.links, c.one_way);
    std::vector<int> terminals(static_cast<std::size_t>(c.terminals));
    std::iota(terminals.begin(), terminals.end(), 0);
    terminals[1] = c.nodes - 1;
    ExpectEveryState(graph, terminals, 1 + static_cast<int>(c.seed % 3));
}

std::vector<RandomCase> RandomCases() {
    std::vector<RandomCase> cases;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        cases.push_back(
            {seed, 4 + static_cast<int>(seed % 3), 8 + static_cast<int>(seed % 4), 0, 2});
        cases.push_back({100 + seed, 4 + static_cast<int>(seed % 3), 10, 0.5, 2});
        cases.push_back(
            {200 + seed, 5 + static_cast<int>(seed % 3), 10, 0, 3 + static_cast<int>(seed % 2)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Graphs, DiagramImportanceTest, ::testing::ValuesIn(RandomCases()));

// Chances of the caller's own, none of them a survival at a rate: the same variants as every
// state with those chances, and the network's own as GraphReliability gives them with the same.
TEST(DiagramImportanceTest, TakesTheCallersChances) {
    const Graph graph = RandomSmallGraph(31, 6, 11);
    const std::vector<int> terminals = {0, 5};
    const GraphEveryState states(graph, terminals);
    const GraphReliability exact(graph, terminals);
    ASSERT_TRUE(exact.Exact());
    const DiagramImportance importance(exact, graph);
    // Element e works at time t with the chance 1 / (1 + (e + 1) t), kept apart from its opposite.
    const auto down = [](int e, double t) { return (e + 1) * t / (1 + (e + 1) * t); };
    const auto up = [](int e, double t) { return 1 / (1 + (e + 1) * t); };
    const engine::ElementOddsAt odds = [&](int e, double t) {
        return engine::Odds{up(e, t), down(e, t)};
    };
    const double times[] = {1e-3, 0.05, 0.4, 2, 30};
    const int n = 5;
    const std::vector<int>& elements = importance.Elements();
    double r[n];
    double q[n];
    std::vector<ElementVariant> variants(n * elements.size());
    importance.AtTimes(times, n, odds, r, q, variants.data());
    double exact_r[n];
    double exact_q[n];
    exact.AtTimes(times, n, exact_r, exact_q, odds);
    for (int i = 0; i < n; ++i) {
        const double t = times[i];
        EXPECT_EQ(r[i], exact_r[i]);
        EXPECT_EQ(q[i], exact_q[i]);
        // What never fails works.
        const auto up_at = [&](int e) {
            return states.Rate(e) > 0 ? static_cast<long double>(up(e, t)) : 1.0L;
        };
        const auto down_at = [&](int e) {
            return states.Rate(e) > 0 ? static_cast<long double>(down(e, t)) : 0.0L;
        };
        ExpectNear(states.WithChances(up_at, down_at), r[i], "R", t, -1);
        ExpectVariants(states.VariantsWithChances(up_at, down_at), elements,
                       variants.data() + static_cast<std::size_t>(i) * elements.size(), r[i], q[i],
                       t);
    }
}

// A chain of blocks and cut nodes, where a node in series alone parts the ends: with it failed
// nothing is left, and its importance is the chance that all else holds.
TEST(DiagramImportanceTest, ANodeInSeriesWeighsAllElse) {
    Graph g;
    g.node_rates = {1e-4, 2e-4, 3e-4, 5e-5};
    g.links = {{0, 1, 1e-4}, {0, 1, 2e-4}, {1, 2, 3e-4}, {2, 3, 1e-5}, {1, 3, 4e-5}};
    const GraphReliability exact(g, 0, 3);
    const DiagramImportance importance(exact, g);
    const std::vector<int>& elements = importance.Elements();
    const double t = 2000;
    double r = 0;
    double q = 0;
    std::vector<ElementVariant> variants(elements.size());
    importance.AtTimes(&t, 1, &r, &q, variants.data());
    const auto at = [&](int e) {
        return variants[static_cast<std::size_t>(std::find(elements.begin(), elements.end(), e) -
                                                 elements.begin())];
    };
    const ElementVariant node1 = at(1);
    EXPECT_EQ(node1.reliability_if_failed, 0);
    EXPECT_EQ(node1.unreliability_if_failed, 1);
    EXPECT_NEAR(node1.birnbaum, r / std::exp(-2e-4 * t), 1e-15);
    EXPECT_NEAR(node1.reliability_if_perfect, node1.birnbaum, 1e-15);
}

}  // namespace
