// SPDX-License-Identifier: GPL-3.0-or-later
// The trials among more than two terminals: their mean against the exact mean of every state of
// small graphs, with and without repair, where blocks of two joints, of more and bridges meet,
// and the same bytes on any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_trials.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"
#include "sample_mean.h"

namespace {

using engine::Graph;

std::vector<double> Play(const Graph& graph, const std::vector<int>& terminals,
                         engine::TrialRepair repair, int trials, std::uint64_t seed,
                         int threads = 1) {
    const engine::GraphTrials plan(graph, terminals);
    std::vector<double> times(trials);
    std::vector<double> repairs(trials);
    engine::PlayGraphTrials(plan, repair, trials, seed, threads, times.data(), repairs.data());
    return times;
}

void ExpectWithinInterval(const std::vector<double>& times, long double exact) {
    engine_test::ExpectWithinInterval(engine_test::SampleOf(times), static_cast<double>(exact));
}

struct TerminalCase {
    const char* name;
    Graph graph;
    std::vector<int> terminals;
};

// Triangle 0-1-2, triangle 2-3-4 and the bridge 4-5, terminals 0, 3 and 5: the first triangle
// is a block of two joints (0 and the cut node 2), the second one of three (2, 3 and the cut
// node 4), the bridge parts them alone.
TerminalCase TrianglesAndABridge() {
    Graph g;
    g.node_rates = {1e-5, 4e-5, 2e-5, 1.5e-5, 3e-5, 1e-5};
    g.links = {{0, 1, 3e-5, false}, {1, 2, 6e-5, false}, {0, 2, 2e-5, false}, {2, 3, 5e-5, false},
               {3, 4, 1e-5, false}, {2, 4, 4e-5, false}, {4, 5, 2e-5, false}};
    return {"two triangles and a bridge", g, {0, 3, 5}};
}

// The complete graph on four nodes, three of them terminals: the fourth is only a way round.
TerminalCase CompleteFour() {
    Graph g;
    g.node_rates = {2e-5, 1e-5, 3e-5, 4e-5};
    g.links = {{0, 1, 5e-5, false}, {0, 2, 1e-5, false}, {0, 3, 3e-5, false},
               {1, 2, 2e-5, false}, {1, 3, 6e-5, false}, {2, 3, 4e-5, false}};
    return {"complete graph on four", g, {2, 0, 1}};
}

// A 2 x 3 grid with a parallel link, the four corners terminals, nodes that never fail in the
// middle: every tree through it loses elements to many failures before the corners part.
TerminalCase GridCorners() {
    Graph g;
    g.node_rates = {1e-5, 0, 2e-5, 3e-5, 0, 1e-5};
    g.links = {{0, 1, 3e-5, false}, {1, 2, 2e-5, false}, {3, 4, 1e-5, false}, {4, 5, 4e-5, false},
               {0, 3, 5e-5, false}, {1, 4, 2e-5, false}, {2, 5, 3e-5, false}, {1, 4, 6e-5, false}};
    return {"grid corners", g, {0, 2, 3, 5}};
}

TEST(TerminalTrialsTest, MeanIsTheExactMeanOfEveryStateForThreeAndFourTerminals) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        // Parallel links and links off every connection as they fall.
        const Graph graph = engine_test::RandomSmallGraph(seed, 7, 10);
        for (const std::vector<int>& terminals :
             {std::vector<int>{0, 3, 6}, std::vector<int>{5, 1, 2, 6}}) {
            try {
                const std::vector<double> times = Play(graph, terminals, {}, 20000, seed);
                ExpectWithinInterval(
                    times, engine_test::GraphEveryState(graph, terminals).MttfByFailureOrder());
                ++checked;
            } catch (const engine::SettingsError&) {
                // A terminal nothing joins, or a connection that cannot fail: nothing to compare.
            }
        }
    }
    EXPECT_GE(checked, 10);
    for (const TerminalCase& c : {TrianglesAndABridge(), CompleteFour(), GridCorners()}) {
        SCOPED_TRACE(c.name);
        ExpectWithinInterval(
            Play(c.graph, c.terminals, {}, 20000, 3),
            engine_test::GraphEveryState(c.graph, c.terminals).MttfByFailureOrder());
    }
}

TEST(TerminalTrialsTest, WithRepairMeanIsTheSteppedProcessOverEveryState) {
    // Every element of these graphs lies on a path between two terminals, so all of them play.
    for (const TerminalCase& c : {TrianglesAndABridge(), CompleteFour(), GridCorners()}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::GraphTrials(c.graph, c.terminals).Elements(),
                  c.graph.NodeCount() + c.graph.LinkCount());
        for (double rate : {0.0001, 0.005}) {
            ExpectWithinInterval(
                Play(c.graph, c.terminals, {true, rate}, 20000, 11),
                engine_test::GraphEveryState(c.graph, c.terminals).MttfWithStepRepair(rate));
        }
    }
}

TEST(TerminalTrialsTest, OnlyTheElementsBetweenTerminalsPlay) {
    // A triangle of terminals with a tail 2-3-4 and a triangle 4-5-6 hanging off it: the tail
    // and what hangs off it lie on no path between two terminals, unless a terminal sits there.
    Graph g;
    g.node_rates = {1e-5, 2e-5, 3e-5, 1e-5, 2e-5, 1e-5, 3e-5};
    g.links = {{0, 1, 1e-5, false}, {1, 2, 2e-5, false}, {0, 2, 3e-5, false}, {2, 3, 1e-5, false},
               {3, 4, 2e-5, false}, {4, 5, 3e-5, false}, {5, 6, 1e-5, false}, {4, 6, 2e-5, false}};
    EXPECT_EQ(engine::GraphTrials(g, {0, 1, 2}).Elements(), 3 + 3);
    EXPECT_EQ(engine::GraphTrials(g, {0, 1, 3}).Elements(), 4 + 4);
    EXPECT_EQ(engine::GraphTrials(g, {0, 1, 5}).Elements(), 7 + 8);
}

TEST(TerminalTrialsTest, ASeededRunRepeatsToTheBitOnAnyNumberOfThreads) {
    const TerminalCase c = GridCorners();
    for (bool repair : {false, true}) {
        // Not a whole number of the pieces the trials are shared out in.
        const std::vector<double> one = Play(c.graph, c.terminals, {repair, 0.001}, 1000, 77, 1);
        for (int threads : {3, 8}) {
            const std::vector<double> many =
                Play(c.graph, c.terminals, {repair, 0.001}, 1000, 77, threads);
            EXPECT_EQ(std::memcmp(one.data(), many.data(), 1000 * sizeof(double)), 0);
        }
        EXPECT_NE(one, Play(c.graph, c.terminals, {repair, 0.001}, 1000, 78, 1));
    }
}

}  // namespace
