// SPDX-License-Identifier: GPL-3.0-or-later
// The availability of a repaired network against every state of small graphs with each element's
// own availability (at the steady state and at times), against the closed forms of one element
// and of two in series and in parallel, with no element repaired (A(t) is R(t) to the bit), with
// a default repair rate, and an unavailability of 1e-12 that keeps its digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_availability.h"
#include "engine/graph_reliability.h"
#include "graph_every_state.h"

namespace {

using engine::Graph;
using engine::GraphReliability;
using engine::SteadyAvailability;
using engine::SteadyAvailabilityOf;
using engine_test::GraphEveryState;

void ExpectClose(long double expected, double actual, const char* what, double relative = 1e-9) {
    const long double tolerance =
        std::max(static_cast<long double>(relative) * std::abs(expected), 1e-15L);
    EXPECT_NEAR(actual, static_cast<double>(expected), static_cast<double>(tolerance)) << what;
}

// A random small graph whose elements are repaired at rates of their own, some never.
Graph RepairedGraph(unsigned seed, int nodes, int links, double one_way) {
    Graph graph = engine_test::RandomSmallGraph(seed, nodes, links, one_way);
    std::mt19937 draw(seed * 7 + 1);
    const auto repair = [&] { return draw() % 9 == 0 ? 0.0 : 1e-3 * (1 + draw() % 100); };
    for (int v = 0; v < nodes; ++v) {
        graph.node_repair_rates.push_back(repair());
    }
    for (engine::GraphLink& link : graph.links) {
        link.repair_rate = repair();
    }
    return graph;
}

// Element e's own availability at t, worked out with long doubles from the definition of the
// model: a two-state chain from working, its chance of being down λ/s (1 - exp(-s t)).
struct OwnAvailability {
    long double up;
    long double down;
};
OwnAvailability Own(long double failure, long double repair, long double t) {
    if (failure == 0) {
        return {1, 0};
    }
    if (repair == 0) {
        return {std::exp(-failure * t), -std::expm1(-failure * t)};
    }
    const long double s = failure + repair;
    return {repair / s + failure / s * std::exp(-s * t), failure / s * -std::expm1(-s * t)};
}

struct AvailabilityCase {
    unsigned seed;
    int nodes;
    int links;
    double one_way;
    int terminals;
};

class GraphAvailabilityTest : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(GraphAvailabilityTest, AgreesWithEveryState) {
    const AvailabilityCase& c = GetParam();
    const Graph graph = RepairedGraph(c.seed, c.nodes, c.links, c.one_way);
    std::vector<int> terminals(static_cast<std::size_t>(c.terminals));
    std::iota(terminals.begin(), terminals.end(), 0);
    terminals[1] = c.nodes - 1;
    const GraphEveryState states(graph, terminals);
    const GraphReliability exact(graph, terminals);
    ASSERT_TRUE(exact.Exact());
    const std::vector<double> repair = engine::RepairRatesOf(graph, 0);
    const auto own = [&](int e, long double t) { return Own(states.Rate(e), repair[e], t); };

    const double times[] = {0, 10, 300, 2000, 1e5};
    double a[5];
    double u[5];
    engine::AvailabilityAtTimes(exact, graph, 0, times, 5, a, u);
    for (int i = 0; i < 5; ++i) {
        const long double t = times[i];
        const auto up = [&](int e) { return own(e, t).up; };
        const auto down = [&](int e) { return own(e, t).down; };
        ExpectClose(states.WithChances(up, down), a[i], "A(t)");
        ExpectClose(states.WithChances(up, down, -1, true, true), u[i], "1 - A(t)");
    }

    const SteadyAvailability steady = SteadyAvailabilityOf(exact, graph, 0, 2);
    const long double forever = std::numeric_limits<long double>::infinity();
    const auto up = [&](int e) { return own(e, forever).up; };
    const auto down = [&](int e) { return own(e, forever).down; };
    const long double expected_a = states.WithChances(up, down);
    const long double expected_u = states.WithChances(up, down, -1, true, true);
    ExpectClose(expected_a, steady.availability, "A");
    ExpectClose(expected_u, steady.unavailability, "U");
    const std::vector<long double> variants = states.VariantsWithChances(up, down);
    long double nu = 0;
    for (int e = 0; e < states.Elements(); ++e) {
        nu += states.Rate(e) * up(e) * (variants[4 * e] - variants[4 * e + 2]);
    }
    ExpectClose(nu, steady.failure_frequency, "nu");
    if (nu > 0) {
        ASSERT_TRUE(steady.mean_up_time && steady.mean_down_time);
        ExpectClose(expected_a / nu, *steady.mean_up_time, "mean up time");
        ExpectClose(expected_u / nu, *steady.mean_down_time, "mean down time");
    }
    for (const engine::ElementAvailability& element : steady.elements) {
        const int e = element.element.kind == engine::kNodeElement
                          ? element.element.index
                          : graph.NodeCount() + element.element.index;
        const long double importance = variants[4 * e] - variants[4 * e + 2];
        ExpectClose(importance, element.importance, "importance");
        ExpectClose(expected_u > 0 ? importance * down(e) / expected_u : 0, element.downtime_share,
                    "down time share");
        ExpectClose(nu > 0 ? states.Rate(e) * up(e) * importance / nu : 0, element.failure_share,
                    "failure share");
        EXPECT_EQ(element.repair_rate, repair[e]);
    }
}

std::vector<AvailabilityCase> AvailabilityCases() {
    std::vector<AvailabilityCase> cases;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        cases.push_back({seed, 4 + static_cast<int>(seed % 3), 8, 0, 2});
        cases.push_back({30 + seed, 5, 8, 0.4, 2});
        cases.push_back({60 + seed, 5, 8, 0, 3});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphAvailabilityTest, ::testing::ValuesIn(AvailabilityCases()));

// Two nodes that never fail joined by the links `rates` (failure, repair) in parallel, or through
// a middle node that never fails, in series.
Graph Pair(const std::vector<std::pair<double, double>>& rates, bool series) {
    Graph graph;
    graph.node_rates.assign(series ? 3 : 2, 0);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const int from = series ? static_cast<int>(i) : 0;
        graph.links.push_back({from, from + 1, rates[i].first, false, rates[i].second});
    }
    return graph;
}

// One element: up a mean 1/λ, down a mean 1/μ, so A = μ/(λ+μ) and it parts once a cycle of
// 1/λ + 1/μ: ν = λμ/(λ+μ).
TEST(GraphAvailabilityTest, OneElementIsItsOwnTwoStates) {
    const double l = 2e-4;
    const double m = 0.05;
    const Graph graph = Pair({{l, m}}, false);
    const GraphReliability exact(graph, 0, 1);
    const SteadyAvailability steady = SteadyAvailabilityOf(exact, graph, 0);
    ExpectClose(m / (l + m), steady.availability, "A", 1e-15);
    ExpectClose(l / (l + m), steady.unavailability, "U", 1e-15);
    ExpectClose(l * m / (l + m), steady.failure_frequency, "nu", 1e-15);
    ExpectClose(1 / l, *steady.mean_up_time, "mean up time", 1e-15);
    ExpectClose(1 / m, *steady.mean_down_time, "mean down time", 1e-15);
    ASSERT_EQ(steady.elements.size(), 1u);
    EXPECT_EQ(steady.elements[0].importance, 1);
    EXPECT_EQ(steady.elements[0].downtime_share, 1);
    EXPECT_EQ(steady.elements[0].failure_share, 1);
}

// Two in series, A_i = μ_i/(λ_i+μ_i): A = A1 A2, and the pair parts when either fails while
// both work, ν = (λ1 + λ2) A1 A2: up a mean 1/(λ1 + λ2), down U/ν. Two in parallel, U_i =
// λ_i/(λ_i+μ_i): U = U1 U2, and the pair joins again when either is repaired while both are
// down, so ν = (μ1 + μ2) U1 U2: down a mean 1/(μ1 + μ2), up A/ν.
TEST(GraphAvailabilityTest, TwoInSeriesAndInParallelAreTheirClosedForms) {
    const double l1 = 1e-4;
    const double m1 = 0.02;
    const double l2 = 3e-4;
    const double m2 = 0.5;
    const long double a1 = m1 / (l1 + m1);
    const long double a2 = m2 / (l2 + m2);
    const long double u1 = l1 / (l1 + m1);
    const long double u2 = l2 / (l2 + m2);

    const Graph chain = Pair({{l1, m1}, {l2, m2}}, true);
    const SteadyAvailability series = SteadyAvailabilityOf(GraphReliability(chain, 0, 2), chain, 0);
    const long double series_nu = (l1 + l2) * a1 * a2;
    ExpectClose(a1 * a2, series.availability, "series A", 1e-14);
    ExpectClose(u1 + a1 * u2, series.unavailability, "series U", 1e-14);
    ExpectClose(series_nu, series.failure_frequency, "series nu", 1e-14);
    ExpectClose(1 / (l1 + static_cast<long double>(l2)), *series.mean_up_time, "series MUT", 1e-14);
    ExpectClose((u1 + a1 * u2) / series_nu, *series.mean_down_time, "series MDT", 1e-14);

    const Graph pair = Pair({{l1, m1}, {l2, m2}}, false);
    const SteadyAvailability parallel = SteadyAvailabilityOf(GraphReliability(pair, 0, 1), pair, 0);
    const long double parallel_nu = (m1 + m2) * u1 * u2;
    ExpectClose(u1 * u2, parallel.unavailability, "parallel U", 1e-14);
    ExpectClose(parallel_nu, parallel.failure_frequency, "parallel nu", 1e-14);
    ExpectClose(1 / (m1 + static_cast<long double>(m2)), *parallel.mean_down_time, "parallel MDT",
                1e-14);
    ExpectClose((1 - u1 * u2) / parallel_nu, *parallel.mean_up_time, "parallel MUT", 1e-14);
    // The parallel pair's U of 1e-12 keeps its digits.
    const Graph rare = Pair({{1e-6, 0.999999}, {2e-6, 1.999998}}, false);
    const SteadyAvailability kept = SteadyAvailabilityOf(GraphReliability(rare, 0, 1), rare, 0);
    ExpectClose(1e-6L * 1e-6L, kept.unavailability, "U of 1e-12", 1e-12);
}

// Never repaired, the model is the network failing for good: A(t) is R(t) to the bit, and in
// the steady state A is 0 and nothing parts it any more, or 1 where what joins the terminals
// never fails; a default repair rate repairs the elements without one of their own.
TEST(GraphAvailabilityTest, WithoutRepairIsTheNetworkFailingForGood) {
    Graph graph = engine_test::RandomSmallGraph(17, 6, 11);
    const GraphReliability exact(graph, 0, 5);
    ASSERT_TRUE(exact.Exact());
    const double times[] = {0, 1, 300, 2000, 9000, 40000, 1e6};
    double r[7];
    double q[7];
    double a[7];
    double u[7];
    exact.AtTimes(times, 7, r, q);
    engine::AvailabilityAtTimes(exact, graph, 0, times, 7, a, u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(a[i], r[i]);
        EXPECT_EQ(u[i], q[i]);
    }
    const SteadyAvailability never = SteadyAvailabilityOf(exact, graph, 0);
    EXPECT_EQ(never.availability, 0);
    EXPECT_EQ(never.unavailability, 1);
    EXPECT_EQ(never.failure_frequency, 0);
    EXPECT_FALSE(never.mean_up_time);
    EXPECT_EQ(never.up_down_left_out, engine::UpDownLeftOut::PartsForGood);

    // A default for all: the same as each element repaired at that rate of its own.
    Graph repaired = graph;
    repaired.node_repair_rates.assign(6, 0.01);
    for (engine::GraphLink& link : repaired.links) {
        link.repair_rate = 0.01;
    }
    const SteadyAvailability by_default = SteadyAvailabilityOf(exact, graph, 0.01);
    const SteadyAvailability own = SteadyAvailabilityOf(exact, repaired, 0);
    EXPECT_EQ(by_default.availability, own.availability);
    EXPECT_EQ(by_default.failure_frequency, own.failure_frequency);
    EXPECT_TRUE(engine::SameGraph(engine::WithRepairRates(graph, 0.01), repaired));
    // Its own rates stay where it has them.
    repaired.links[2].repair_rate = 0.5;
    EXPECT_EQ(engine::WithRepairRates(repaired, 0.02).links[2].repair_rate, 0.5);
    EXPECT_EQ(engine::WithRepairRates(repaired, 0.02).node_repair_rates[1], 0.01);
    EXPECT_GT(by_default.availability, 0.9);

    // A link and its nodes that never fail beside one that is never repaired.
    const Graph lasting = Pair({{0, 0}, {1e-4, 0}}, false);
    const SteadyAvailability joined =
        SteadyAvailabilityOf(GraphReliability(lasting, 0, 1), lasting, 0);
    EXPECT_EQ(joined.availability, 1);
    EXPECT_EQ(joined.unavailability, 0);
    EXPECT_EQ(joined.up_down_left_out, engine::UpDownLeftOut::NeverParts);
}

}  // namespace
