// SPDX-License-Identifier: GPL-3.0-or-later
// Trials of the model of independent repair: their estimates against the exact values of single
// elements, pairs and the chain, their histories against a replay that searches after every
// event, and runs that repeat, share out and stop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/graph.h"
#include "engine/random.h"
#include "engine/repair_chain.h"
#include "engine/repair_part.h"
#include "engine/repair_trials.h"
#include "engine/run_progress.h"
#include "graph_every_state.h"
#include "repair_reference.h"

namespace {

using engine::Graph;
using engine::IntervalEstimate;
using engine::RepairTrialSettings;

struct LinkRates {
    int from, to;
    double fail, repair;
};

Graph LinksOnly(int nodes, const std::vector<LinkRates>& links) {
    Graph graph;
    graph.node_rates.assign(nodes, 0);
    for (const LinkRates& l : links) {
        graph.links.push_back({l.from, l.to, l.fail, false, l.repair});
    }
    return graph;
}

// Within the 99.9 % interval (the 95 % one widened by 3.29 / 1.96), so that a fixed seed would
// fail one run in a thousand rather than one in twenty; and that interval narrow enough to show
// something, within `relative` of the exact value.
void ExpectCovers(const IntervalEstimate& estimate, long double exact, double relative) {
    const double half = (estimate.high - estimate.low) / 2 * (3.29 / 1.96);
    EXPECT_LE(std::fabs(estimate.value - static_cast<double>(exact)), half)
        << estimate.value << " for " << static_cast<double>(exact);
    EXPECT_LT(half, relative * static_cast<double>(exact));
}

struct SteadyCase {
    const char* name;
    Graph graph;
    std::vector<int> terminals;
};

std::vector<SteadyCase> SteadyCases() {
    Graph through_node = LinksOnly(3, {{0, 1, 0.5, 3}, {1, 2, 0.2, 1}, {0, 2, 0.4, 2}});
    through_node.node_rates[1] = 0.3;
    through_node.node_repair_rates = {0, 5, 0};
    return {
        {"OneLink", LinksOnly(2, {{0, 1, 1, 4}}), {0, 1}},
        {"SeriesPair", LinksOnly(3, {{0, 1, 1, 4}, {1, 2, 0.5, 3}}), {0, 2}},
        {"ParallelPair", LinksOnly(2, {{0, 1, 1, 2}, {0, 1, 2, 3}}), {0, 1}},
        {"TriangleWithAFailingNode", through_node, {0, 2}},
        {"ThreeTerminals", LinksOnly(3, {{0, 1, 1, 3}, {1, 2, 0.5, 2}, {2, 0, 2, 5}}), {0, 1, 2}},
    };
}

TEST(RepairEstimatesTest, AreTheMeansAndRatiosOfTheHistoriesWithTheirIntervals) {
    // Over H = 10: up 8, 9 and 10 with 2, 1 and 0 disconnections, the last never parted.
    const double inf = std::numeric_limits<double>::infinity();
    const engine::RepairEstimates estimates =
        engine::EstimateRepair({{8, 2, 2, 2, 3}, {9, 1, 1, 1, 5}, {10, 0, 0, 0, inf}}, 10);
    EXPECT_EQ(estimates.histories, 3);
    EXPECT_EQ(estimates.censored, 1);
    // Shares 0.8, 0.9, 1: mean 0.9, standard deviation 0.1.
    EXPECT_DOUBLE_EQ(estimates.availability.value, 0.9);
    EXPECT_NEAR(estimates.availability.high - 0.9, 1.96 * 0.1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(estimates.failure_frequency.value, 0.1, 1e-15);
    // Up 27 over 3 disconnections: 9; the residuals 8 - 18, 9 - 9, 10 - 0 spread by 10, over a
    // mean of one disconnection a history.
    EXPECT_DOUBLE_EQ(estimates.mean_up_time->value, 9);
    EXPECT_NEAR(estimates.mean_up_time->high - 9, 1.96 * 10 / std::sqrt(3.0), 1e-12);
    // Down 3 over 3, every history's down time in proportion: no spread at all.
    EXPECT_DOUBLE_EQ(estimates.mean_down_time->value, 1);
    EXPECT_DOUBLE_EQ(estimates.mean_down_time->low, 1);
    // The first disconnections 3 and 5 alone.
    EXPECT_DOUBLE_EQ(estimates.mttff->value, 4);
    EXPECT_NEAR(estimates.mttff->high - 4, 1.96 * std::sqrt(2.0) / std::sqrt(2.0), 1e-12);

    const engine::RepairEstimates never = engine::EstimateRepair({{10, 0, 0, 0, inf}}, 10);
    EXPECT_FALSE(never.mean_up_time || never.mean_down_time || never.mttff);
    EXPECT_EQ(never.availability.value, 1);
    EXPECT_TRUE(std::isnan(never.availability.low));
}

TEST(RepairTrialsTest, MeetTheSteadyStateOverALongHorizon) {
    for (const SteadyCase& c : SteadyCases()) {
        SCOPED_TRACE(c.name);
        const engine_test::SteadyState exact = engine_test::SteadyStateOf(c.graph, c.terminals);
        const engine::RepairEstimates estimates =
            engine::RunRepairTrials(c.graph, c.terminals, {400, 300, 7, 1}).estimates;
        ExpectCovers(estimates.availability, exact.availability, 0.02);
        ExpectCovers(estimates.failure_frequency, exact.frequency, 0.05);
        ASSERT_TRUE(estimates.mean_up_time && estimates.mean_down_time);
        ExpectCovers(*estimates.mean_up_time, exact.MeanUpTime(), 0.05);
        ExpectCovers(*estimates.mean_down_time, exact.MeanDownTime(), 0.05);
    }
}

TEST(RepairTrialsTest, OneElementHasItsOwnClosedForms) {
    // A = μ / (λ + μ), ν = λμ / (λ + μ), the up and down times 1/λ and 1/μ, the first failure 1/λ.
    const double l = 1, m = 4;
    const engine::RepairEstimates estimates =
        engine::RunRepairTrials(LinksOnly(2, {{0, 1, l, m}}), {0, 1}, {400, 300, 11, 1}).estimates;
    ExpectCovers(estimates.availability, m / (l + m), 0.01);
    ExpectCovers(estimates.failure_frequency, l * m / (l + m), 0.02);
    ExpectCovers(*estimates.mean_up_time, 1 / l, 0.03);
    ExpectCovers(*estimates.mean_down_time, 1 / m, 0.03);
    ExpectCovers(*estimates.mttff, 1 / l, 0.25);
    EXPECT_EQ(estimates.censored, 0);
}

TEST(RepairTrialsTest, AnElementNeverRepairedIsDownFromItsFailureOn) {
    // Up for min(T, H) of T ~ Exp(λ): A over the horizon (1 - e^-λH) / λH; failing within it with
    // the chance 1 - e^-λH, at the mean time 1/λ - H e^-λH / (1 - e^-λH) when it does.
    const long double l = 0.01, h = 100, fails = -std::expm1(-l * h);
    const engine::RepairEstimates estimates =
        engine::RunRepairTrials(LinksOnly(2, {{0, 1, 0.01, 0}}), {0, 1}, {100, 2000, 3, 1})
            .estimates;
    ExpectCovers(estimates.availability, fails / (l * h), 0.05);
    ExpectCovers(estimates.failure_frequency, fails / h, 0.06);
    ExpectCovers(*estimates.mttff, 1 / l - h * (1 - fails) / fails, 0.08);
    // The censored count is binomial: within 3.29 of its standard deviations.
    const long double n = 2000, expected = n * (1 - fails);
    EXPECT_NEAR(estimates.censored, static_cast<double>(expected),
                3.29 * std::sqrt(static_cast<double>(expected * fails)));
}

TEST(RepairTrialsTest, TheirFirstDisconnectionMeetsTheChain) {
    const Graph pair = LinksOnly(2, {{0, 1, 1, 2}, {0, 1, 1, 2}});
    Graph triangle = LinksOnly(3, {{0, 1, 1, 3}, {1, 2, 0.5, 2}, {2, 0, 2, 5}});
    triangle.node_rates[1] = 0.2;
    triangle.node_repair_rates = {0, 4, 0};
    const SteadyCase cases[] = {{"ParallelPair", pair, {0, 1}},
                                {"Triangle", triangle, {0, 2}},
                                {"ThreeTerminals", triangle, {0, 1, 2}}};
    for (const SteadyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double exact = engine::RepairChainMttffOf(c.graph, c.terminals).mttff;
        const engine::RepairEstimates estimates =
            engine::RunRepairTrials(c.graph, c.terminals, {30 * exact, 2000, 5, 2}).estimates;
        ASSERT_TRUE(estimates.mttff);
        ExpectCovers(*estimates.mttff, exact, 0.1);
    }
    // (3λ + μ) / 2λ² for the pair: the chain is what the trials were held to.
    EXPECT_DOUBLE_EQ(engine::RepairChainMttffOf(pair, {0, 1}).mttff, 2.5);
}

// The histories played again from the same draws, with the terminals' connection found by the
// brute force's search after every event.
std::vector<engine::RepairHistory> Replay(const Graph& graph, const std::vector<int>& terminals,
                                          const RepairTrialSettings& settings) {
    const engine::RepairPart part = engine::RepairPartOf(graph, terminals);
    const engine_test::GraphEveryState every(graph, terminals);
    const int n = part.ElementCount();
    std::vector<int> bit_of(n);
    for (int e = 0; e < n; ++e) {
        const engine::RepairPart::Element& element = part.elements[e];
        bit_of[e] = element.node >= 0 ? part.graph_nodes[element.node]
                                      : graph.NodeCount() + part.links[element.link].graph_link;
    }
    std::vector<engine::RepairHistory> histories;
    for (int i = 0; i < settings.histories; ++i) {
        engine::TrialRandom draws(settings.seed, i);
        std::uint64_t up = (std::uint64_t{1} << every.Elements()) - 1;
        std::set<std::pair<double, int>> events;
        for (int e = 0; e < n; ++e) {
            events.insert({draws.Exponential() / part.elements[e].failure_rate, e});
        }
        engine::RepairHistory history;
        bool connected = every.Connected(up);
        if (!connected) {
            history.first_disconnection = 0;
        }
        double since = 0;
        while (!events.empty() && events.begin()->first <= settings.horizon) {
            const auto [time, e] = *events.begin();
            events.erase(events.begin());
            up ^= std::uint64_t{1} << bit_of[e];
            const double repair = part.elements[e].repair_rate;
            if ((up >> bit_of[e] & 1u) != 0) {
                events.insert({time + draws.Exponential() / part.elements[e].failure_rate, e});
            } else if (repair > 0) {
                events.insert({time + draws.Exponential() / repair, e});
            }
            if (every.Connected(up) != connected) {
                connected = !connected;
                (connected ? history.down_time : history.up_time) += time - since;
                since = time;
                if (connected) {
                    ++history.reconnections;
                } else if (++history.disconnections == 1) {
                    history.first_disconnection = time;
                }
            }
        }
        (connected ? history.up_time : history.down_time) += settings.horizon - since;
        histories.push_back(history);
    }
    return histories;
}

void ExpectSameHistories(const std::vector<engine::RepairHistory>& a,
                         const std::vector<engine::RepairHistory>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].up_time, b[i].up_time);
        EXPECT_EQ(a[i].down_time, b[i].down_time);
        EXPECT_EQ(a[i].disconnections, b[i].disconnections);
        EXPECT_EQ(a[i].reconnections, b[i].reconnections);
        EXPECT_EQ(a[i].first_disconnection, b[i].first_disconnection);
    }
}

TEST(RepairTrialsTest, SearchOnlyWhereAnEventCanChangeTheConnection) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const bool set = seed % 3 == 0;
        const Graph graph = engine_test::WithRepair(
            engine_test::RandomSmallGraph(seed, 6, 10, set ? 0 : 0.25), seed);
        const std::vector<int> terminals = set ? std::vector<int>{0, 3, 5} : std::vector<int>{0, 5};
        const RepairTrialSettings settings{2e5, 10, seed, 1};
        ExpectSameHistories(engine::RunRepairTrials(graph, terminals, settings).histories,
                            Replay(graph, terminals, settings));
    }
}

TEST(RepairTrialsTest, RepeatFromTheirSeedOnAnyNumberOfThreads) {
    const Graph graph = engine_test::WithRepair(engine_test::RandomSmallGraph(4, 6, 9), 4);
    const RepairTrialSettings one{1e5, 40, 17, 1};
    const engine::RepairTrials first = engine::RunRepairTrials(graph, {0, 5}, one);
    ExpectSameHistories(engine::RunRepairTrials(graph, {0, 5}, one).histories, first.histories);
    ExpectSameHistories(engine::RunRepairTrials(graph, {0, 5}, {1e5, 40, 17, 3}).histories,
                        first.histories);
    const engine::RepairTrials other = engine::RunRepairTrials(graph, {0, 5}, {1e5, 40, 18, 1});
    EXPECT_NE(other.estimates.availability.value, first.estimates.availability.value);
}

class StopAfter : public engine::RunProgress {
  public:
    explicit StopAfter(int calls) : left_(calls) {}
    bool Continue(int done, int total) override {
        last_total = total;
        last_done = done;
        return left_-- > 0;
    }
    int last_total = -1;
    int last_done = -1;

  private:
    int left_;
};

TEST(RepairTrialsTest, StopWhenTheListenerSaysSo) {
    const Graph graph = LinksOnly(2, {{0, 1, 1, 4}, {0, 1, 2, 3}});
    StopAfter at_once(0);
    EXPECT_THROW(engine::RunRepairTrials(graph, {0, 1}, {1e3, 50, 1, 1}, &at_once),
                 engine::RunStopped);
    EXPECT_EQ(at_once.last_total, 50);
    // Stopped between looks at the clock, on two threads: long histories leave time for both.
    StopAfter later(2);
    EXPECT_THROW(engine::RunRepairTrials(graph, {0, 1}, {1e5, 400, 1, 2}, &later),
                 engine::RunStopped);
    EXPECT_LT(later.last_done, 400);
    StopAfter never(1 << 30);
    engine::RunRepairTrials(graph, {0, 1}, {1e3, 50, 1, 2}, &never);
    EXPECT_EQ(never.last_total, 50);
}

TEST(RepairTrialsTest, RefuseSettingsOutOfRange) {
    const Graph graph = LinksOnly(2, {{0, 1, 1, 4}});
    for (const RepairTrialSettings& settings :
         {RepairTrialSettings{0, 10, 1, 1}, RepairTrialSettings{INFINITY, 10, 1, 1},
          RepairTrialSettings{NAN, 10, 1, 1}, RepairTrialSettings{10, 0, 1, 1},
          RepairTrialSettings{10, 10, 1, 0}}) {
        EXPECT_THROW(engine::RunRepairTrials(graph, {0, 1}, settings), std::invalid_argument);
    }
}

}  // namespace
