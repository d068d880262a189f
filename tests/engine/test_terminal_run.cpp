// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run among terminals: two of them run as the two ends, to the bit; the whole network
// of a cycle against its closed form and of the complete graph on four nodes against every
// state, by the exact method and by the trials; what the run leaves out beyond two terminals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/diagram_source.h"
#include "engine/graph.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/network.h"
#include "graph_every_state.h"
#include "recording_sink.h"
#include "sample_mean.h"

namespace {

using engine::Graph;
using engine::GraphRun;
using engine::GraphRunSettings;
using engine::SeriesId;
using engine_test::RecordingSink;
using engine_test::SinkCall;

GraphRunSettings Settings(int ntests, int nbars, bool repair, std::uint64_t seed = 5) {
    GraphRunSettings s;
    s.run = {0, 1, ntests, nbars, repair, 0.002};
    s.seed = seed;
    return s;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameRun(const GraphRun& a, const GraphRun& b, const RecordingSink& a_sink,
                   const RecordingSink& b_sink) {
    EXPECT_EQ(a.elements, b.elements);
    for (auto field : {&GraphRun::Tmin, &GraphRun::Tmax, &GraphRun::Tc, &GraphRun::Tc_ci,
                       &GraphRun::Pc, &GraphRun::Trep, &GraphRun::Kr}) {
        EXPECT_TRUE(SameBits(a.*field, b.*field));
    }
    EXPECT_EQ(a.paths, b.paths);
    EXPECT_EQ(a.paths_left_out, b.paths_left_out);
    EXPECT_EQ(a.histogram, b.histogram);
    ASSERT_EQ(a.trial_times.size(), b.trial_times.size());
    EXPECT_EQ(std::memcmp(a.trial_times.data(), b.trial_times.data(),
                          a.trial_times.size() * sizeof(double)),
              0);
    ASSERT_EQ(a.bar_values.size(), b.bar_values.size());
    for (std::size_t i = 0; i < a.bar_values.size(); ++i) {
        EXPECT_TRUE(SameBits(a.bar_values[i], b.bar_values[i]));
    }
    ASSERT_EQ(a_sink.calls.size(), b_sink.calls.size());
    for (std::size_t i = 0; i < a_sink.calls.size(); ++i) {
        const SinkCall& x = a_sink.calls[i];
        const SinkCall& y = b_sink.calls[i];
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.series, y.series);
        EXPECT_TRUE(SameBits(x.x, y.x) && SameBits(x.y, y.y)) << "call " << i;
        EXPECT_EQ(x.label, y.label);
    }
}

// 0 -> 1 -> 3 one way, 0 - 2 - 3 both ways, and 1 -> 2.
Graph OneWay() {
    Graph g;
    g.node_rates = {1e-5, 3e-5, 2e-5, 1e-5};
    g.links = {{0, 1, 4e-5, true},
               {1, 3, 2e-5, true},
               {0, 2, 6e-5, false},
               {2, 3, 3e-5, false},
               {1, 2, 5e-5, true}};
    return g;
}

TEST(TerminalRunTest, TwoTerminalsRunAsTheTwoEndsToTheBit) {
    engine::Network denser = engine::DefaultNetwork();
    denser.links[5][9] = denser.links[9][5] = 1;
    struct Case {
        Graph graph;
        int start;
        int end;
    };
    const Case cases[] = {{engine::GraphOf(denser), 0, 5}, {OneWay(), 0, 3}, {OneWay(), 3, 0}};
    for (const Case& c : cases) {
        for (bool repair : {false, true}) {
            GraphRunSettings ends = Settings(2000, 17, repair);
            ends.run.jstart = c.start;
            ends.run.jend = c.end;
            GraphRunSettings terminals = Settings(2000, 17, repair);
            terminals.run.jstart = 1;  // neither used nor checked
            terminals.run.jend = 1;
            terminals.terminals = {c.start, c.end};
            terminals.threads = 3;
            RecordingSink ends_sink;
            RecordingSink terminals_sink;
            const GraphRun a = engine::RunGraph(c.graph, ends, ends_sink);
            const GraphRun b = engine::RunGraph(c.graph, terminals, terminals_sink);
            ExpectSameRun(a, b, ends_sink, terminals_sink);
        }
    }
}

// A cycle of links at rates of their own through nodes that never fail: all its nodes stay
// joined while at most one link is down, R = prod p_i + sum_i q_i prod_{j != i} p_j with
// p_i = exp(-r_i t), so the mean is 1 / W + sum_i (1 / (W - r_i) - 1 / W) for W the sum.
TEST(TerminalRunTest, TheWholeOfACycleHoldsWhileAtMostOneLinkIsDown) {
    const std::vector<double> rates = {1e-5, 3e-5, 2e-5, 5e-5, 1.5e-5, 4e-5, 2.5e-5};
    const int n = static_cast<int>(rates.size());
    Graph cycle;
    cycle.node_rates.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        cycle.links.push_back({i, (i + 1) % n, rates[i], false});
    }
    const std::vector<int> all = engine::AllTerminals(cycle);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(n));
    const engine::GraphReliability exact(cycle, all);
    ASSERT_TRUE(exact.Exact());
    for (double t : {0.0, 100.0, 5000.0, 20000.0, 1e5, 1e6}) {
        long double all_up = 1;
        for (double r : rates) {
            all_up *= std::exp(-static_cast<long double>(r) * t);
        }
        long double closed = all_up;
        for (double r : rates) {
            const long double p = std::exp(-static_cast<long double>(r) * t);
            closed += (1 - p) * all_up / p;
        }
        EXPECT_NEAR(exact.At(t), static_cast<double>(closed), 1e-13 + 1e-12 * closed) << t;
    }
    double w = 0;
    for (double r : rates) {
        w += r;
    }
    double mean = 1 / w;
    for (double r : rates) {
        mean += 1 / (w - r) - 1 / w;
    }
    EXPECT_NEAR(exact.Mean(), mean, 1e-10 * mean);

    // The run gives the same through its exact source, and its trials agree.
    GraphRunSettings settings = Settings(20000, 30, false, 9);
    settings.terminals = all;
    const engine::DiagramSource source(exact);
    RecordingSink sink;
    const GraphRun run = engine::RunGraph(cycle, settings, sink, nullptr, &source);
    EXPECT_EQ(run.elements, 2 * n);
    ASSERT_TRUE(run.Texact);
    EXPECT_NEAR(*run.Texact, mean, 1e-10 * mean);
    engine_test::ExpectWithinInterval(engine_test::SampleOf(run.trial_times), mean);
    for (const SinkCall& point : sink.Points(SeriesId::Exact)) {
        EXPECT_NEAR(point.y, exact.At(point.x), 1e-15);
    }
    EXPECT_FALSE(sink.Points(SeriesId::Exact).empty());
}

TEST(TerminalRunTest, TheWholeOfTheCompleteGraphOnFourIsEveryStatesAnswer) {
    Graph k4;
    k4.node_rates = {2e-5, 0, 3e-5, 1e-5};
    k4.links = {{0, 1, 5e-5, false}, {0, 2, 1e-5, false}, {0, 3, 3e-5, false},
                {1, 2, 2e-5, false}, {1, 3, 6e-5, false}, {2, 3, 4e-5, false}};
    const std::vector<int> all = engine::AllTerminals(k4);
    const engine_test::GraphEveryState every(k4, all);
    const engine::GraphReliability exact(k4, all);
    ASSERT_TRUE(exact.Exact());
    for (double t : {10.0, 3000.0, 20000.0, 2e5}) {
        const double expected = static_cast<double>(every.At(t));
        EXPECT_NEAR(exact.At(t), expected, 1e-13 + 1e-12 * expected) << t;
    }
    const double mean = static_cast<double>(every.MttfByFailureOrder());
    EXPECT_NEAR(exact.Mean(), mean, 1e-10 * mean);

    GraphRunSettings settings = Settings(20000, 30, false, 4);
    settings.terminals = all;
    const engine::DiagramSource source(exact);
    RecordingSink sink;
    const GraphRun run = engine::RunGraph(k4, settings, sink, nullptr, &source);
    engine_test::ExpectWithinInterval(engine_test::SampleOf(run.trial_times), mean);
    ASSERT_TRUE(run.Texact);
    EXPECT_NEAR(*run.Texact, mean, 1e-10 * mean);
}

TEST(TerminalRunTest, BeyondTwoTerminalsThePathsCurveAndBarsAreLeftOutAsData) {
    Graph k4;
    k4.node_rates.assign(4, 1e-5);
    k4.links = {{0, 1, 5e-5, false}, {0, 2, 1e-5, false}, {0, 3, 3e-5, false},
                {1, 2, 2e-5, false}, {1, 3, 6e-5, false}, {2, 3, 4e-5, false}};
    for (bool repair : {false, true}) {
        GraphRunSettings settings = Settings(1500, 12, repair);
        settings.terminals = {3, 1, 2};
        RecordingSink sink;
        const GraphRun run = engine::RunGraph(k4, settings, sink);
        EXPECT_FALSE(run.paths);
        EXPECT_EQ(run.paths_left_out, engine::PathsLeftOut::Terminals);
        EXPECT_TRUE(run.bar_values.empty());
        EXPECT_TRUE(sink.Points(SeriesId::Bars).empty());
        EXPECT_TRUE(sink.Points(SeriesId::Curve).empty());
        EXPECT_EQ(sink.Points(SeriesId::Trials).size(), 1000u);
        EXPECT_EQ(run.histogram.size(), 13u);
        int counted = 0;
        for (int c : run.histogram) {
            counted += c;
        }
        EXPECT_EQ(counted, 1500);
        EXPECT_EQ(run.exact_left_out,
                  repair ? engine::ExactLeftOut::Repair : engine::ExactLeftOut::NoMethod);
        EXPECT_EQ(run.Kr > 0, repair);
    }
}

}  // namespace
