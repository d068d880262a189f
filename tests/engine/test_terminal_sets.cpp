// SPDX-License-Identifier: GPL-3.0-or-later
// What a run among terminals refuses, in its order and with its data, before touching the
// chart; the bound on the slowest connection; the terminals of the whole network.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_checks.h"
#include "engine/graph_run.h"
#include "engine/settings_error.h"
#include "recording_sink.h"

namespace {

using engine::Graph;
using engine::Refused;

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

// Node 3 in the middle of leaves 0, 1 and 2, and 0-1 joined beside it.
Graph Star(double centre, double leaf, double spoke, double beside) {
    Graph g;
    g.node_rates = {leaf, leaf, leaf, centre};
    g.links = {
        {0, 3, spoke, false}, {1, 3, spoke, false}, {2, 3, spoke, false}, {0, 1, beside, false}};
    return g;
}

struct RefusalCase {
    const char* name;
    Graph graph;
    std::vector<int> terminals;
    int trials;
    Refused what;
    int node = -1;
    int other_node = -1;
    double least = std::numeric_limits<double>::quiet_NaN();
    double greatest = std::numeric_limits<double>::quiet_NaN();
};

TEST(TerminalSetTest, ARunRefusesWhatNoRunAmongItsTerminalsCanModel) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RefusalCase cases[] = {
        {"one terminal", Triangle(), {1}, 10, Refused::TerminalCount, -1, -1, 2, nan},
        {"no node", Triangle(), {0, 1, 3}, 10, Refused::TerminalNode, 3, -1, 0, 2},
        {"below the nodes", Triangle(), {-1, 0}, 10, Refused::TerminalNode, -1, -1, 0, 2},
        {"twice", Triangle(), {0, 2, 0}, 10, Refused::SameTerminal, 0},
        {"twice of two", Triangle(), {1, 1}, 10, Refused::SameTerminal, 1},
        {"trials first", Triangle(), {1, 1}, 0, Refused::Trials, -1, -1, 1, 1e6},
        {"the graph first",
         With(Triangle(),
              [](Graph& g) {
                  g.links.push_back({2, 2, 1e-6, false});
              }),
         {0, 0},
         10,
         Refused::SelfLoop},
        {"a one-way link",
         With(Triangle(), [](Graph& g) { g.links[1].one_way = true; }),
         {0, 1, 2},
         10,
         Refused::OneWayTerminals},
        {"a one-way link elsewhere",
         With(Triangle(),
              [](Graph& g) {
                  g.node_rates.push_back(1e-5);
                  g.links.push_back({2, 3, 1e-6, true});
              }),
         {0, 1, 2},
         10,
         Refused::OneWayTerminals},
        {"not joined",
         With(Triangle(),
              [](Graph& g) {
                  g.node_rates.insert(g.node_rates.end(), {1e-5, 1e-5});
                  g.links.push_back({3, 4, 1e-6, false});
              }),
         {0, 1, 4, 2},
         10,
         Refused::NoPath,
         0,
         4},
        // Through the centre nothing can fail, though 0-1 beside it can.
        {"cannot fail", Star(0, 0, 0, 1e-5), {0, 1, 2}, 10, Refused::ImmortalPath},
        {"slow", Star(1e-11, 1e-11, 1e-10, 1e-5), {1, 2, 0}, 10, Refused::SlowPath, -1, -1, 1e-9},
    };
    for (const RefusalCase& c : cases) {
        engine_test::RecordingSink sink;
        engine::GraphRunSettings settings;
        settings.run = {0, 1, c.trials, 30, false, 0.001};
        settings.terminals = c.terminals;
        try {
            engine::RunGraph(c.graph, settings, sink);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const engine::SettingsError& error) {
            const engine::Refusal& r = error.refusal();
            EXPECT_EQ(r.what, c.what) << c.name;
            EXPECT_EQ(r.node, c.node) << c.name;
            EXPECT_EQ(r.other_node, c.other_node) << c.name;
            EXPECT_TRUE(r.least == c.least || (std::isnan(r.least) && std::isnan(c.least)))
                << c.name;
            EXPECT_TRUE(r.greatest == c.greatest ||
                        (std::isnan(r.greatest) && std::isnan(c.greatest)))
                << c.name;
        }
        EXPECT_TRUE(sink.calls.empty()) << c.name;
    }
}

TEST(TerminalSetTest, TwoTerminalsMayBeJoinedOneWayAndKeepTheEndsRefusals) {
    Graph g = Triangle();
    g.links[0].one_way = true;
    g.links[2].one_way = true;
    EXPECT_NO_THROW(engine::CheckModellableTerminals(g, {0, 1}));
    // 1 reaches 2 but nothing leads back to 0.
    try {
        engine::CheckModellableTerminals(g, {1, 0});
        ADD_FAILURE() << "not refused";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(error.refusal().what, Refused::NoPath);
        EXPECT_EQ(error.refusal().node, 1);
        EXPECT_EQ(error.refusal().other_node, 0);
    }
    EXPECT_THROW(engine::CheckModellableTerminals(g, {}), engine::SettingsError);
}

// Every connection of the leaves holds them and a way from each to the first: its rate is at
// least the rate of the slowest path to the farthest leaf and at least the leaves' own rates.
TEST(TerminalSetTest, TheSlowestConnectionIsBoundedFromBelowExactlyForTwo) {
    struct Case {
        const char* name;
        Graph graph;
        std::vector<int> terminals;
        double bound;
    };
    const Case cases[] = {
        // Two: the slowest path, 0-1 beside the centre (1e-6 + 5e-7 + 1e-6).
        {"two", Star(1e-6, 1e-6, 1e-6, 5e-7), {0, 1}, 2.5e-6},
        // 0 to 2 through the centre: 3 leaf-or-centre nodes and two spokes.
        {"three by the farthest", Star(2e-6, 1e-6, 1e-6, 5e-7), {0, 1, 2}, 6e-6},
        // The leaves' own rates weigh more than any path between two of them.
        {"three by their own rates", Star(0, 4e-6, 1e-7, 1e-7), {0, 1, 2}, 1.2e-5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::SlowestConnectionBound(c.graph, c.terminals), c.bound, 1e-20) << c.name;
    }
    EXPECT_EQ(engine::SlowestConnectionBound(Star(1e-6, 1e-6, 1e-6, 5e-7), {0, 1}),
              engine::SlowestPathRate(Star(1e-6, 1e-6, 1e-6, 5e-7), 0, 1));

    // A chain whose one connection fails at 1.2e-9 runs; a star whose slowest connection fails
    // at 1.2e-9 too is refused, as its bound, 8e-10, cannot tell it from a slower one.
    Graph chain;
    chain.node_rates = {0, 0, 0};
    chain.links = {{0, 1, 6e-10, false}, {1, 2, 6e-10, false}};
    EXPECT_NO_THROW(engine::CheckModellableTerminals(chain, {0, 1, 2}));
    EXPECT_THROW(engine::CheckModellableTerminals(Star(0, 0, 4e-10, 1), {0, 1, 2}),
                 engine::SettingsError);
}

TEST(TerminalSetTest, TheWholeNetworkIsEveryNodeAndANodeOfNoLinkIsRefused) {
    const std::vector<int> all = {0, 1, 2, 3};
    EXPECT_EQ(engine::AllTerminals(Star(0, 1e-5, 1e-6, 1e-6)), all);
    struct Case {
        const char* name;
        Graph graph;
        int node;
    };
    const Case cases[] = {
        {"a node that can fail", With(Triangle(), [](Graph& g) { g.node_rates.push_back(1e-5); }),
         3},
        {"one that cannot",
         With(Triangle(),
              [](Graph& g) {
                  g.node_rates.insert(g.node_rates.begin(), 0);
                  for (engine::GraphLink& link : g.links) {
                      ++link.from;
                      ++link.to;
                  }
              }),
         0},
    };
    for (const Case& c : cases) {
        try {
            engine::AllTerminals(c.graph);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const engine::SettingsError& error) {
            EXPECT_EQ(error.refusal().what, Refused::IsolatedNode) << c.name;
            EXPECT_EQ(error.refusal().node, c.node) << c.name;
        }
    }
    Graph loop = Triangle();
    loop.links.push_back({1, 1, 1e-6, false});
    EXPECT_THROW(engine::AllTerminals(loop), engine::SettingsError);
}

}  // namespace
