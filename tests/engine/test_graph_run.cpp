// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run on a graph: the ten-node run's series in its order, the statistics of the trials'
// times, the curve left out past the path table, the exact method's place, refusals and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_run.h"
#include "engine/network.h"
#include "engine/settings_error.h"
#include "recording_sink.h"

namespace {

using engine::Graph;
using engine::GraphRun;
using engine::GraphRunSettings;
using engine::SeriesId;
using engine_test::RecordingSink;
using engine_test::SinkCall;

// The default network with the link 5-9: two paths from 0 to 5, 0-1-2-3-4-5 and 0-1-2-8-9-5.
Graph TwoPaths() {
    engine::Network network = engine::DefaultNetwork();
    network.links[5][9] = network.links[9][5] = 1;
    return engine::GraphOf(network);
}

double PathRate(const Graph& g, std::initializer_list<int> nodes) {
    double rate = 0;
    for (int n : nodes) {
        rate += g.node_rates[n];
    }
    return rate + (static_cast<double>(nodes.size()) - 1) * g.links[0].rate;
}

GraphRunSettings Settings(int ntests, int nbars, bool repair, std::uint64_t seed = 5) {
    GraphRunSettings s;
    s.run = {0, 5, ntests, nbars, repair, 0.002};
    s.seed = seed;
    return s;
}

// A grid of rows x columns, corner to corner, every element at a rate of its own.
Graph Grid(int rows, int columns) {
    Graph g;
    for (int n = 0; n < rows * columns; ++n) {
        g.node_rates.push_back(1e-6 * (1 + n % 7));
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int n = r * columns + c;
            if (c + 1 < columns) {
                g.links.push_back({n, n + 1, 1e-6 * (1 + n % 5), false});
            }
            if (r + 1 < rows) {
                g.links.push_back({n, n + columns, 1e-6 * (1 + n % 3), false});
            }
        }
    }
    return g;
}

// The calls a run made, each run of points of one series told once: "clear bars", "axis",
// "points curve", ...
std::vector<std::string> Order(const RecordingSink& sink) {
    const char* names[] = {"bars", "curve", "exact", "trials"};
    std::vector<std::string> order;
    for (const SinkCall& call : sink.calls) {
        const std::string name = names[static_cast<int>(call.series)];
        std::string told = call.kind == SinkCall::Clear         ? "clear " + name
                           : call.kind == SinkCall::AxisMaximum ? std::string("axis")
                                                                : "points " + name;
        if (order.empty() || order.back() != told || call.kind != SinkCall::Point) {
            order.push_back(told);
        }
    }
    return order;
}

TEST(GraphRunTest, CurveAndBarsAreThoseOfTheIndependentPaths) {
    const Graph g = TwoPaths();
    const double r1 = PathRate(g, {0, 1, 2, 3, 4, 5});
    const double r2 = PathRate(g, {0, 1, 2, 8, 9, 5});
    for (bool repair : {false, true}) {
        RecordingSink sink;
        const GraphRun run = engine::RunGraph(g, Settings(3000, 20, repair), sink);
        ASSERT_EQ(run.paths, 2);
        EXPECT_FALSE(run.paths_left_out);

        // Repair scales the rates and stretches the time; the bars take the curve at their own
        // places.
        const double scale = repair ? 0.97 : 1;
        const double stretch = repair ? 5 : 1;
        const auto reliability = [&](double t, double s) {
            return 1 - -std::expm1(-r1 * t * s) * -std::expm1(-r2 * t * s);
        };
        const std::vector<SinkCall> curve = sink.Points(SeriesId::Curve);
        ASSERT_TRUE(curve.size() == 100 || curve.size() == 101) << curve.size();
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const double t = curve[i].x / stretch;
            EXPECT_NEAR(t, i * run.Tmax / 100, 1e-9 * run.Tmax);
            EXPECT_NEAR(curve[i].y, reliability(t, scale), 1e-12);
        }
        const std::vector<SinkCall> bars = sink.Points(SeriesId::Bars);
        ASSERT_EQ(bars.size(), 20u);
        ASSERT_EQ(run.bar_values.size(), 20u);
        double sum = 0;
        for (std::size_t k = 0; k < curve.size(); k += 5) {
            sum += reliability(curve[k].x / stretch, repair ? 0.2 * scale : 1);
        }
        for (int k = 0; k < 20; ++k) {
            const double t = curve[5 * static_cast<std::size_t>(k)].x / stretch;
            EXPECT_NEAR(bars[k].x, k * run.Tmax / 20, 1e-9 * run.Tmax);
            EXPECT_NEAR(bars[k].y, reliability(t, repair ? 0.2 * scale : 1), 1e-12);
            EXPECT_EQ(run.bar_values[k], bars[k].y);
            const double count = 3000 * bars[k].y / sum;
            // Truncated, not rounded; a quotient next to a whole number may fall either way.
            if (std::abs(count - std::round(count)) > 1e-6) {
                EXPECT_EQ(bars[k].label, std::to_string(static_cast<int>(count)));
            }
        }

        // In the ten-node run's order: the bars' and curve's series, then the exact and the
        // trials' ones; no exact method here.
        const std::vector<std::string> order = {"clear bars",   "clear curve",  "axis",
                                                "points curve", "points bars",  "clear exact",
                                                "clear trials", "points trials"};
        EXPECT_EQ(Order(sink), order);
        EXPECT_EQ(sink.calls[2].x, run.Tmax);
        EXPECT_TRUE(sink.Points(SeriesId::Exact).empty());
        EXPECT_EQ(run.exact_left_out,
                  repair ? engine::ExactLeftOut::Repair : engine::ExactLeftOut::NoMethod);
        EXPECT_FALSE(run.Texact);
        EXPECT_EQ(sink.Points(SeriesId::Trials).back().x, run.Tmax);
    }
}

TEST(GraphRunTest, ResultsFollowTheTrialTimes) {
    const Graph g = TwoPaths();
    for (bool repair : {false, true}) {
        RecordingSink sink;
        GraphRunSettings settings = Settings(2000, 7, repair);
        settings.horizon = 3000;
        const GraphRun run = engine::RunGraph(g, settings, sink);
        const std::vector<double>& times = run.trial_times;
        ASSERT_EQ(times.size(), 2000u);
        EXPECT_EQ(run.Tmin, *std::min_element(times.begin(), times.end()));
        EXPECT_EQ(run.Tmax, *std::max_element(times.begin(), times.end()));
        double sum = 0;
        int lasting = 0;
        std::vector<int> counts(8, 0);
        for (double t : times) {
            sum += t;
            lasting += t >= 3000 ? 1 : 0;
            // The trial that ended at Tmax is counted past the last bar.
            ++counts[static_cast<int>(std::floor(7.0L * t / run.Tmax))];
        }
        const double mean = sum / 2000;
        double squares = 0;
        for (double t : times) {
            squares += (t - mean) * (t - mean);
        }
        EXPECT_DOUBLE_EQ(run.Tc, mean);
        EXPECT_NEAR(run.Tc_ci, 1.96 * std::sqrt(squares / 1999 / 2000), 1e-12 * run.Tc_ci);
        EXPECT_DOUBLE_EQ(run.Pc, lasting / 2000.0);
        EXPECT_EQ(run.histogram, counts);
        EXPECT_EQ(run.elements, 16);  // nodes 0-5, 8, 9 and the eight links between them
        if (repair) {
            // The total time over itself and the total longest repairs, the two means apart.
            EXPECT_GT(run.Trep, 0);
            EXPECT_NEAR(run.Kr, run.Tc / (run.Tc + run.Trep), 1e-12);
        } else {
            EXPECT_EQ(run.Trep, 0);
            EXPECT_EQ(run.Kr, 0);
        }
    }
}

TEST(GraphRunTest, PastThePathTableTheCurveAndBarsAreLeftOut) {
    // The complete graph on eleven nodes: 986,410 paths between two of them.
    Graph g;
    g.node_rates.assign(11, 1e-5);
    for (int a = 0; a < 11; ++a) {
        for (int b = 0; b < a; ++b) {
            g.links.push_back({a, b, 1e-6 * (1 + (a + b) % 4), false});
        }
    }
    RecordingSink sink;
    GraphRunSettings settings = Settings(1500, 12, false);
    settings.run.jend = 10;
    const GraphRun run = engine::RunGraph(g, settings, sink);
    EXPECT_FALSE(run.paths);
    EXPECT_EQ(run.paths_left_out, engine::PathsLeftOut::TooMany);
    EXPECT_TRUE(run.bar_values.empty());
    EXPECT_TRUE(sink.Points(SeriesId::Bars).empty());
    EXPECT_TRUE(sink.Points(SeriesId::Curve).empty());
    const std::vector<std::string> order = {"clear bars",  "clear curve",  "axis",
                                            "clear exact", "clear trials", "points trials"};
    EXPECT_EQ(Order(sink), order);
    int counted = 0;
    for (int c : run.histogram) {
        counted += c;
    }
    EXPECT_EQ(run.histogram.size(), 13u);
    EXPECT_EQ(counted, 1500);
    EXPECT_EQ(sink.Points(SeriesId::Trials).size(), 1000u);
}

// A chain fails at its first failure: R(t) = exp(-W t), the mean 1 / W.
class ChainExact : public engine::ExactSource {
  public:
    explicit ChainExact(double w) : w_(w) {}
    void ReliabilityAt(const double times[], int n, double out[]) const override {
        for (int i = 0; i < n; ++i) {
            out[i] = std::exp(-w_ * times[i]);
        }
    }
    double MeanTime() const override { return 1 / w_; }

  private:
    double w_;
};

TEST(GraphRunTest, AnExactMethodGivesTheExactCurveAndMeanWithoutRepair) {
    Graph chain;
    chain.node_rates = {1e-4, 2e-4, 3e-4};
    chain.links = {{0, 1, 1e-5, false}, {1, 2, 2e-5, true}};
    const ChainExact exact(6.3e-4);
    for (int nbars : {30, 300}) {
        for (bool repair : {false, true}) {
            RecordingSink sink;
            GraphRunSettings settings = Settings(500, nbars, repair);
            settings.run.jend = 2;
            const GraphRun run = engine::RunGraph(chain, settings, sink, nullptr, &exact);
            const std::vector<SinkCall> points = sink.Points(SeriesId::Exact);
            if (repair) {
                EXPECT_TRUE(points.empty());
                EXPECT_EQ(run.exact_left_out, engine::ExactLeftOut::Repair);
                continue;
            }
            EXPECT_EQ(run.Texact, 1 / 6.3e-4);
            EXPECT_FALSE(run.exact_left_out);
            // At the curve's times, or at a thousand evenly spaced ones past them.
            ASSERT_EQ(points.size(), nbars == 30 ? sink.Points(SeriesId::Curve).size() : 1000u);
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_EQ(points[i].y, std::exp(-6.3e-4 * points[i].x));
                if (nbars == 300) {
                    EXPECT_EQ(points[i].x, run.Tmax * static_cast<double>(i) / 1000);
                }
            }
        }
    }
}

TEST(GraphRunTest, ARunRepeatsToTheBitOnAnyNumberOfThreads) {
    const Graph g = Grid(6, 6);
    RecordingSink one_sink;
    GraphRunSettings settings = Settings(3000, 25, true, 99);
    settings.run.jend = 35;
    const GraphRun one = engine::RunGraph(g, settings, one_sink);
    EXPECT_EQ(one.settings.seed, 99u);
    for (int threads : {1, 4}) {
        settings.threads = threads;
        RecordingSink sink;
        const GraphRun many = engine::RunGraph(g, settings, sink);
        EXPECT_EQ(std::memcmp(one.trial_times.data(), many.trial_times.data(),
                              one.trial_times.size() * sizeof(double)),
                  0);
        EXPECT_EQ(std::memcmp(&one.Tc, &many.Tc, sizeof one.Tc), 0);
        EXPECT_EQ(std::memcmp(&one.Kr, &many.Kr, sizeof one.Kr), 0);
        ASSERT_EQ(sink.calls.size(), one_sink.calls.size());
        for (std::size_t i = 0; i < sink.calls.size(); ++i) {
            EXPECT_EQ(std::memcmp(&sink.calls[i].y, &one_sink.calls[i].y, sizeof(double)), 0);
            EXPECT_EQ(sink.calls[i].label, one_sink.calls[i].label);
        }
    }
    settings.seed = 100;
    RecordingSink other_sink;
    EXPECT_NE(engine::RunGraph(g, settings, other_sink).trial_times, one.trial_times);
}

struct RefusalCase {
    const char* name;
    Graph graph;
    engine::RunSettings run;
    engine::Refused what;
    double greatest;
};

Graph Triangle() {
    Graph g;
    g.node_rates = {1e-5, 1e-5, 1e-5};
    g.links = {{0, 1, 1e-6, false}, {1, 2, 1e-6, false}, {0, 2, 1e-6, false}};
    return g;
}

Graph With(Graph g, void (*change)(Graph&)) {
    change(g);
    return g;
}

TEST(GraphRunTest, RefusesWhatTheTenNodeRunRefusesBeforeTouchingTheChart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RefusalCase cases[] = {
        {"trials", Triangle(), {0, 2, 0, 30, false, 0.001}, engine::Refused::Trials, 1e6},
        {"bars", Triangle(), {0, 2, 10, 1000, false, 0.001}, engine::Refused::Bars, 999},
        {"repair", Triangle(), {0, 2, 10, 30, true, 0.01}, engine::Refused::RepairRate, 0.005},
        {"start", Triangle(), {3, 2, 10, 30, false, 0.001}, engine::Refused::StartNode, 2},
        {"end", Triangle(), {0, -1, 10, 30, false, 0.001}, engine::Refused::EndNode, 2},
        {"same", Triangle(), {1, 1, 10, 30, false, 0.001}, engine::Refused::SameEnds, nan},
        {"no path",
         With(Triangle(),
              [](Graph& g) {
                  g.links = {{0, 1, 1e-6, false}};
              }),
         {0, 2, 10, 30, false, 0.001},
         engine::Refused::NoPath,
         nan},
        {"cannot fail",
         With(Triangle(),
              [](Graph& g) {
                  g.node_rates = {0, 0, 0}, g.links[2].rate = 0;
              }),
         {0, 2, 10, 30, false, 0.001},
         engine::Refused::ImmortalPath,
         nan},
        {"slow",
         With(Triangle(),
              [](Graph& g) {
                  g.node_rates = {1e-10, 1e-10, 1e-10}, g.links[2].rate = 0;
              }),
         {0, 2, 10, 30, false, 0.001},
         engine::Refused::SlowPath,
         nan},
        {"self loop",
         With(Triangle(),
              [](Graph& g) {
                  g.links.push_back({1, 1, 1e-6, false});
              }),
         {0, 2, 10, 30, false, 0.001},
         engine::Refused::SelfLoop,
         nan},
    };
    for (const RefusalCase& c : cases) {
        RecordingSink sink;
        GraphRunSettings settings;
        settings.run = c.run;
        try {
            engine::RunGraph(c.graph, settings, sink);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const engine::SettingsError& error) {
            EXPECT_EQ(error.refusal().what, c.what) << c.name;
            if (!std::isnan(c.greatest)) {
                EXPECT_EQ(error.refusal().greatest, c.greatest) << c.name;
            }
        }
        EXPECT_TRUE(sink.calls.empty()) << c.name;
    }
}

// Says stop at its `stop_at`-th call.
class StopAt : public engine::RunProgress {
  public:
    explicit StopAt(int stop_at) : stop_at_(stop_at) {}
    bool Continue(int done, int total) override {
        EXPECT_LE(done, total);
        return ++calls_ < stop_at_;
    }
    int Calls() const { return calls_; }

  private:
    int stop_at_;
    int calls_ = 0;
};

TEST(GraphRunTest, AStopLeavesTheChartAndTheLastRunAsTheyWere) {
    const Graph g = TwoPaths();
    RecordingSink first_sink;
    GraphRun last = engine::RunGraph(g, Settings(400, 10, false), first_sink);
    const std::vector<double> times = last.trial_times;
    // The count of the paths, the trials and the curve each begin by asking.
    for (int stop_at : {1, 2, 3}) {
        RecordingSink sink;
        StopAt progress(stop_at);
        GraphRunSettings settings = Settings(400, 10, false, 6);
        settings.threads = 2;
        EXPECT_THROW(last = engine::RunGraph(g, settings, sink, &progress), engine::RunStopped);
        EXPECT_EQ(progress.Calls(), stop_at);
        EXPECT_TRUE(sink.calls.empty());
        EXPECT_EQ(last.trial_times, times);
    }
    // Stopped part way through the trials, on two threads.
    class StopWithinTrials : public engine::RunProgress {
      public:
        bool Continue(int done, int total) override { return done == 0 || done == total; }
    } progress;
    const Graph grid = Grid(20, 20);
    RecordingSink sink;
    GraphRunSettings settings = Settings(200000, 10, true, 6);
    settings.run.jend = 399;
    settings.threads = 2;
    EXPECT_THROW(last = engine::RunGraph(grid, settings, sink, &progress), engine::RunStopped);
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(last.trial_times, times);
}

}  // namespace
