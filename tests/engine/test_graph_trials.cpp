// SPDX-License-Identifier: GPL-3.0-or-later
// The trials of a graph: their mean against the exact mean of every state of small graphs, with
// and without repair, the closed forms of a chain with repair, the ten-node trials on the same
// networks, and the same bytes on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/graph.h"
#include "engine/graph_trials.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"
#include "sample_mean.h"

namespace {

using engine::Graph;
using engine_test::ExpectWithinInterval;
using engine_test::Sample;
using engine_test::SampleOf;

struct Played {
    std::vector<double> times;
    std::vector<double> repairs;
};

Played Play(const Graph& graph, int start, int end, engine::TrialRepair repair, int trials,
            std::uint64_t seed, int threads = 1) {
    const engine::GraphTrials plan(graph, start, end);
    Played played{std::vector<double>(trials), std::vector<double>(trials)};
    engine::PlayGraphTrials(plan, repair, trials, seed, threads, played.times.data(),
                            played.repairs.data());
    return played;
}

// The bridge: 0 and 3 joined through 1 and 2, and 1-2 across, every element at a rate of its own.
Graph Bridge() {
    Graph g;
    g.node_rates = {1e-5, 4e-5, 2.5e-5, 1.5e-5};
    g.links = {{0, 1, 3e-5, false},
               {0, 2, 6e-5, false},
               {1, 2, 2e-5, false},
               {1, 3, 5e-5, false},
               {2, 3, 1e-5, false}};
    return g;
}

// Two nodes joined by three parallel links, then on through a third node.
Graph Parallel() {
    Graph g;
    g.node_rates = {1e-5, 0, 2e-5};
    g.links = {{0, 1, 2e-4, false}, {1, 0, 5e-5, false}, {0, 1, 1e-4, false}, {1, 2, 3e-5, false}};
    return g;
}

// 0 -> 1 -> 3 one way, 0 - 2 - 3 both ways, and 1 -> 2: every element on a path from 0 to 3.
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

// Two one-way routes 0 -> 1 -> 3 and 0 -> 2 -> 3: once 1 -> 3 has failed, only the start
// leads round it.
Graph OneWayRoutes() {
    Graph g;
    g.node_rates = {1e-5, 3e-5, 2e-5, 1e-5};
    g.links = {{0, 1, 4e-5, true}, {1, 3, 6e-5, true}, {0, 2, 2e-5, true}, {2, 3, 3e-5, true}};
    return g;
}

// One link that fails at once beside one that lasts: the events of the failed one would
// swamp the run if they were not left out.
Graph SwampingLink() {
    Graph g;
    g.node_rates = {1e-5, 2e-5};
    g.links = {{0, 1, 1e20, false}, {0, 1, 1e-4, false}};
    return g;
}

TEST(GraphTrialsTest, MeanIsTheExactMeanOfEveryStateOfSmallGraphs) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        // Half the graphs with one-way links; parallel links and links off every path as they
        // fall.
        const Graph graph = engine_test::RandomSmallGraph(seed, 7, 11, seed % 2 == 0 ? 0.3 : 0);
        try {
            const Played played = Play(graph, 0, 6, {}, 20000, seed);
            ExpectWithinInterval(
                SampleOf(played.times),
                static_cast<double>(
                    engine_test::GraphEveryState(graph, 0, 6).MttfByFailureOrder()));
            ++checked;
        } catch (const engine::SettingsError&) {
            // No path, or one that cannot fail: nothing to compare.
        }
    }
    EXPECT_GE(checked, 10);
    for (const Graph& graph : {Bridge(), Parallel(), OneWay(), OneWayRoutes(), SwampingLink()}) {
        const int end = graph.NodeCount() - 1;
        const Played played = Play(graph, 0, end, {}, 20000, 3);
        ExpectWithinInterval(
            SampleOf(played.times),
            static_cast<double>(engine_test::GraphEveryState(graph, 0, end).MttfByFailureOrder()));
        for (double repair : played.repairs) {
            ASSERT_EQ(repair, 0);
        }
    }
}

TEST(GraphTrialsTest, WithRepairMeanIsTheSteppedProcessOverEveryState) {
    for (const Graph& graph : {Bridge(), Parallel(), OneWay(), OneWayRoutes()}) {
        for (double rate : {0.0001, 0.005}) {
            const int end = graph.NodeCount() - 1;
            const Played played = Play(graph, 0, end, {true, rate}, 20000, 11);
            ExpectWithinInterval(
                SampleOf(played.times),
                static_cast<double>(
                    engine_test::GraphEveryState(graph, 0, end).MttfWithStepRepair(rate)));
        }
    }
}

// A chain fails at its first failure. Each step waits I at the chain's rate W and draws R at the
// repair rate m; the one whose R >= I ends the trial, with the chance W / (W + m), so the trial
// lasts (W + m) / W^2 on average. The longest repair is at most x when every spared step's R
// (R < I) and the last step's (R >= I) are: P = b(x) / (1 - a(x)) with
// a(x) = P(R < I, R <= x) = m / (m + W) (1 - exp(-(m + W) x)) and b(x) = P(R <= x) - a(x), so
// its mean is the integral of exp(-m x) / (1 - a(x)).
TEST(GraphTrialsTest, ChainWithRepairHasTheClosedFormsOfItsSteps) {
    Graph chain;
    chain.node_rates = {1e-4, 3e-4, 2e-4};
    chain.links = {{0, 1, 1e-4, false}, {1, 2, 4e-4, true}};
    const double w = 1e-4 + 3e-4 + 2e-4 + 1e-4 + 4e-4;
    for (double m : {0.0001, 0.001, 0.005}) {
        const Played played = Play(chain, 0, 2, {true, m}, 40000, 5);
        ExpectWithinInterval(SampleOf(played.times), (w + m) / (w * w));

        // Simpson's rule on [0, 60 / m], where exp(-m x) has fallen below 1e-26.
        const auto survival = [&](double x) {
            return std::exp(-m * x) / (1 - m / (m + w) * -std::expm1(-(m + w) * x));
        };
        const int steps = 20000;
        const double h = 60 / m / steps;
        double integral = survival(0) + survival(steps * h);
        for (int i = 1; i < steps; ++i) {
            integral += (i % 2 == 1 ? 4 : 2) * survival(i * h);
        }
        ExpectWithinInterval(SampleOf(played.repairs), integral * h / 3);
    }
}

// A ten-node network whose links are all two-way, with the link 5-9 and 3-6 added.
engine::Network Denser() {
    engine::Network network = engine::DefaultNetwork();
    for (auto [a, b] : {std::pair{5, 9}, std::pair{3, 6}}) {
        network.links[a][b] = network.links[b][a] = 1;
    }
    return network;
}

TEST(GraphTrialsTest, PlayTheTenNodeTrialsOnTheSameNetwork) {
    const engine::Network network = Denser();
    const Graph graph = engine::GraphOf(network);
    engine::FailureElement elements[engine::kMaxElements];
    EXPECT_EQ(engine::GraphTrials(graph, 0, 5).Elements(),
              engine::ListElements(network, 0, 5, elements));

    for (bool repair : {false, true}) {
        constexpr int kTrials = 20000;
        auto model = std::make_unique<engine::ModelState>();
        model->jstart = 0;
        model->jend = 5;
        model->ntests = kTrials;
        model->repair = repair;
        model->repair_speed = 0.003;
        engine::ModelRunner runner(21);
        struct NoChart : engine::ChartSink {
            void ClearSeries(engine::SeriesId) override {}
            void SetBottomAxisMaximum(double) override {}
            void AddPoint(engine::SeriesId, double, double, const std::string&, int) override {}
        } chart;
        engine::RunModel(runner, network, *model, chart);
        const double* ten = runner.Scratch().trial_times;
        const Sample ten_node = SampleOf(std::vector<double>(ten, ten + kTrials));

        const Played played = Play(graph, 0, 5, {repair, 0.003}, kTrials, 21);
        const Sample own = SampleOf(played.times);
        EXPECT_NEAR(own.mean, ten_node.mean, 4 * std::hypot(own.error, ten_node.error));
        if (repair) {
            const double* ten_repairs = runner.Scratch().repair_times;
            const Sample ten_repair =
                SampleOf(std::vector<double>(ten_repairs, ten_repairs + kTrials));
            const Sample own_repair = SampleOf(played.repairs);
            EXPECT_NEAR(own_repair.mean, ten_repair.mean,
                        4 * std::hypot(own_repair.error, ten_repair.error));
        }
    }
}

TEST(GraphTrialsTest, ASeededRunRepeatsToTheBitOnAnyNumberOfThreads) {
    const Graph graph = engine::GraphOf(Denser());
    for (bool repair : {false, true}) {
        // Not a whole number of the pieces the trials are shared out in.
        const Played one = Play(graph, 0, 5, {repair, 0.001}, 1000, 77, 1);
        for (int threads : {1, 3, 8}) {
            const Played many = Play(graph, 0, 5, {repair, 0.001}, 1000, 77, threads);
            EXPECT_EQ(std::memcmp(one.times.data(), many.times.data(), 1000 * sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(one.repairs.data(), many.repairs.data(), 1000 * sizeof(double)),
                      0);
        }
        const Played other = Play(graph, 0, 5, {repair, 0.001}, 1000, 78, 1);
        EXPECT_NE(one.times, other.times);
    }
}

}  // namespace
