// SPDX-License-Identifier: GPL-3.0-or-later
// Graphs: the ten-node network as one, the ten-node form, the part between two nodes, and the
// checks a run makes of a graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/graph.h"
#include "engine/graph_blocks.h"
#include "engine/graph_checks.h"
#include "engine/network_checks.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"
#include "small_network.h"

namespace {

using engine::Graph;
using engine::GraphLink;

engine::Network NetworkOf(const engine_test::Network& n) {
    engine::Network network;
    std::copy(&n.matrix[0][0], &n.matrix[0][0] + engine::kNodes * engine::kNodes,
              &network.links[0][0]);
    std::copy(n.node_rates, n.node_rates + engine::kNodes, network.node_rates);
    network.link_rate = n.link_rate;
    return network;
}

struct TenNodeCase {
    const char* name;
    std::function<engine_test::Network()> make;
};

engine_test::Network DefaultPlus59() {
    engine_test::Network n = engine_test::DefaultNetwork();
    n.Link(5, 9);
    return n;
}

// One-way cells both ways of the diagonal: [6][3] alone is a link 6 -> 3 that fails, [3][6]
// alone an arc 3 -> 6 that fails only with its nodes.
engine_test::Network DefaultWithOneWayCells() {
    engine_test::Network n = DefaultPlus59();
    n.matrix[6][3] = 1;
    n.matrix[4][8] = 1;
    return n;
}

const TenNodeCase kTenNodeCases[] = {
    {"Default", [] { return engine_test::DefaultNetwork(); }},
    {"DefaultPlus59", DefaultPlus59},
    {"DefaultWithOneWayCells", DefaultWithOneWayCells},
    {"Complete", [] { return engine_test::CompleteNetwork(); }},
    {"Chain", engine_test::Chain},
    {"Bridge", [] { return engine_test::Bridge(2e-4); }},
    {"NodeOnNoSimplePath", engine_test::NodeOnNoSimplePath},
    {"OneWayLinks", engine_test::OneWayLinks},
};

class TenNodeGraphTest : public ::testing::TestWithParam<TenNodeCase> {};

TEST_P(TenNodeGraphTest, GraphOfFollowsTheCellsAndComesBackAsTheSameNetwork) {
    const engine_test::Network n = GetParam().make();
    const engine::Network network = NetworkOf(n);
    const Graph graph = engine::GraphOf(network);
    ASSERT_EQ(graph.NodeCount(), engine::kNodes);
    // Every arc the cells make is carried by exactly one link, and only those.
    int arcs = 0;
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            if (a == b || network.links[a][b] != 1) {
                continue;
            }
            ++arcs;
            int carriers = 0;
            for (const GraphLink& link : graph.links) {
                const bool carries = (link.from == a && link.to == b) ||
                                     (!link.one_way && link.from == b && link.to == a);
                if (carries) {
                    ++carriers;
                    // The arc fails with a link element exactly when the cell below the
                    // diagonal holds 1.
                    const bool element =
                        engine::HasLinkElement(network.links, std::max(a, b), std::min(a, b));
                    EXPECT_EQ(link.rate, element ? network.link_rate : 0.0);
                }
            }
            EXPECT_EQ(carriers, 1) << a << " -> " << b;
        }
    }
    int carried = 0;
    for (const GraphLink& link : graph.links) {
        carried += link.one_way ? 1 : 2;
    }
    EXPECT_EQ(carried, arcs);

    const auto back = engine::TenNodeNetworkOf(graph, 1e-3);
    ASSERT_TRUE(back.has_value());
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            EXPECT_EQ(back->links[a][b], a != b && network.links[a][b] == 1 ? 1 : 0);
        }
        EXPECT_EQ(back->node_rates[a], network.node_rates[a]);
    }
    EXPECT_EQ(back->link_rate, network.link_rate);
}

TEST_P(TenNodeGraphTest, ThePartBetweenTheEndsHoldsTheTenNodeElementList) {
    const engine_test::Network n = GetParam().make();
    const engine::Network network = NetworkOf(n);
    engine::FailureElement list[engine::kMaxElements] = {};
    const int count = engine::ListElements(network, n.start, n.end, list);
    std::set<int> nodes;
    std::set<std::pair<int, int>> links;
    for (int i = 0; i < count; ++i) {
        if (list[i].kind == engine::kNodeElement) {
            nodes.insert(list[i].j);
        } else {
            links.insert({list[i].j, list[i].k});
        }
    }
    const Graph graph = engine::GraphOf(network);
    const engine::GraphPart part = engine::PartBetween(graph, n.start, n.end);
    const std::set<int> part_nodes(part.nodes.begin(), part.nodes.end());
    std::set<std::pair<int, int>> part_links;
    for (int l : part.links) {
        const GraphLink& link = graph.links[l];
        if (link.rate != 0 || network.link_rate == 0) {
            part_links.insert({std::max(link.from, link.to), std::min(link.from, link.to)});
        }
    }
    bool symmetric = true;
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            symmetric =
                symmetric && (a == b || (network.links[a][b] == 1) == (network.links[b][a] == 1));
        }
    }
    if (symmetric) {
        EXPECT_EQ(part_nodes, nodes);
        EXPECT_EQ(part_links, links);
    } else {
        EXPECT_TRUE(
            std::includes(part_nodes.begin(), part_nodes.end(), nodes.begin(), nodes.end()));
        EXPECT_TRUE(
            std::includes(part_links.begin(), part_links.end(), links.begin(), links.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, TenNodeGraphTest, ::testing::ValuesIn(kTenNodeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TenNodeFormTest, OnlyWhatTheMatrixCanHoldIsInTheTenNodeForm) {
    const Graph ten = engine::GraphOf(NetworkOf(DefaultWithOneWayCells()));
    struct Case {
        const char* name;
        std::function<void(Graph&)> change;
        bool in_form;
    };
    const Case cases[] = {
        {"as made", [](Graph&) {}, true},
        {"links in another order", [](Graph& g) { std::reverse(g.links.begin(), g.links.end()); },
         true},
        {"a two-way link named the other way round",
         [](Graph& g) {
             for (GraphLink& link : g.links) {
                 if (!link.one_way) {
                     std::swap(link.from, link.to);
                     break;
                 }
             }
         },
         true},
        {"eleven nodes", [](Graph& g) { g.node_rates.push_back(1e-5); }, false},
        {"positions",
         [](Graph& g) {
             g.positions.assign(10, {1, 2});
         },
         false},
        {"repair rates all 0", [](Graph& g) { g.node_repair_rates.assign(10, 0.0); }, true},
        {"a node repaired",
         [](Graph& g) {
             g.node_repair_rates.assign(10, 0.0);
             g.node_repair_rates[4] = 0.01;
         },
         false},
        {"a link repaired", [](Graph& g) { g.links[2].repair_rate = 0.5; }, false},
        {"a second rate", [](Graph& g) { g.links[3].rate *= 2; }, false},
        {"a parallel link", [](Graph& g) { g.links.push_back(g.links[0]); }, false},
        {"a link both ways as two",
         [](Graph& g) {
             for (GraphLink& link : g.links) {
                 if (!link.one_way) {
                     link.one_way = true;
                     g.links.push_back({link.to, link.from, link.rate, true});
                     break;
                 }
             }
         },
         false},
        {"an arc up the matrix that fails",
         [](Graph& g) {
             for (GraphLink& link : g.links) {
                 if (link.one_way && link.from < link.to) {
                     link.rate = 2e-7;
                 }
             }
         },
         false},
        {"-0 beside 0",
         [](Graph& g) {
             for (GraphLink& link : g.links) {
                 if (link.one_way && link.from < link.to) {
                     link.rate = -0.0;
                 }
             }
         },
         false},
    };
    for (const Case& c : cases) {
        Graph g = ten;
        c.change(g);
        EXPECT_EQ(engine::TenNodeNetworkOf(g, 2e-7).has_value(), c.in_form) << c.name;
    }
    // With no link that fails, the network keeps the link rate it is given.
    Graph arcs_only;
    arcs_only.node_rates.assign(10, 1e-5);
    arcs_only.links.push_back({2, 7, 0, true});
    const auto network = engine::TenNodeNetworkOf(arcs_only, 4e-6);
    ASSERT_TRUE(network.has_value());
    EXPECT_EQ(network->link_rate, 4e-6);
    EXPECT_EQ(network->links[2][7], 1);
    EXPECT_EQ(network->links[7][2], 0);
}

// The nodes on some simple path from `start` to `end` along the links' directions, and the
// links such paths take, by trying every one.
std::pair<std::set<int>, std::set<int>> OnSimplePaths(const Graph& g, int start, int end) {
    std::set<int> nodes, links;
    std::vector<int> path_nodes{start}, path_links;
    std::vector<char> on(g.NodeCount(), 0);
    on[start] = 1;
    std::function<void(int)> walk = [&](int a) {
        if (a == end) {
            nodes.insert(path_nodes.begin(), path_nodes.end());
            links.insert(path_links.begin(), path_links.end());
            return;
        }
        for (int l = 0; l < g.LinkCount(); ++l) {
            const GraphLink& link = g.links[l];
            int b = -1;
            if (link.from == a) {
                b = link.to;
            } else if (link.to == a && !link.one_way) {
                b = link.from;
            }
            if (b < 0 || on[b]) {
                continue;
            }
            on[b] = 1;
            path_nodes.push_back(b);
            path_links.push_back(l);
            walk(b);
            path_links.pop_back();
            path_nodes.pop_back();
            on[b] = 0;
        }
    };
    walk(start);
    return {nodes, links};
}

TEST(PartBetweenTest, HoldsExactlyTheSimplePathsOfTwoWayGraphsAndAtLeastThoseOfOneWayOnes) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const int nodes = 2 + static_cast<int>(seed % 8);
        const int links = static_cast<int>(seed % 13);
        const double one_way = seed % 3 == 0 ? 0.4 : 0;
        const Graph g = engine_test::RandomSmallGraph(seed, nodes, links, one_way);
        const int start = 0;
        const int end = nodes - 1;
        const auto [want_nodes, want_links] = OnSimplePaths(g, start, end);
        const engine::GraphPart part = engine::PartBetween(g, start, end);
        const std::set<int> got_nodes(part.nodes.begin(), part.nodes.end());
        const std::set<int> got_links(part.links.begin(), part.links.end());
        ASSERT_TRUE(std::is_sorted(part.nodes.begin(), part.nodes.end()));
        ASSERT_TRUE(std::is_sorted(part.links.begin(), part.links.end()));
        if (one_way == 0) {
            EXPECT_EQ(got_nodes, want_nodes) << "seed " << seed;
            EXPECT_EQ(got_links, want_links) << "seed " << seed;
        } else {
            EXPECT_TRUE(std::includes(got_nodes.begin(), got_nodes.end(), want_nodes.begin(),
                                      want_nodes.end()))
                << "seed " << seed;
            EXPECT_TRUE(std::includes(got_links.begin(), got_links.end(), want_links.begin(),
                                      want_links.end()))
                << "seed " << seed;
            EXPECT_EQ(want_nodes.empty(), got_nodes.empty()) << "seed " << seed;
        }
    }
}

Graph Unrated(int nodes, std::initializer_list<std::pair<int, int>> links) {
    Graph g;
    g.node_rates.assign(nodes, 1e-5);
    for (const auto& [a, b] : links) {
        g.links.push_back({a, b, 1e-6, false});
    }
    return g;
}

TEST(PartBetweenTest, OneWayLinksLeaveOutWhatTheStartCannotReachOrWhatCannotReachTheEnd) {
    // The ring 0-1-3-2-0 is one block, but 2 is only reached from 0 and 3 and reaches neither.
    Graph g = Unrated(4, {{0, 1}, {1, 3}, {0, 2}, {3, 2}});
    g.links[2].one_way = true;
    g.links[3].one_way = true;
    const engine::GraphPart part = engine::PartBetween(g, 0, 3);
    EXPECT_EQ(part.nodes, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(part.links, (std::vector<int>{0, 1}));
    g.links[3] = {2, 3, 1e-6, true};
    EXPECT_EQ(engine::PartBetween(g, 0, 3).nodes, (std::vector<int>{0, 1, 2, 3}));
}

TEST(BlocksBetweenTest, TheChainSplitsAtTheCutNodesInTheOrderAPathCrossesThem) {
    // 0-1-2-0 a triangle, 2-3 a bridge, 3-4 twice (parallel), 4-5-6-4 a triangle, 6-7 a spur.
    const Graph g = Unrated(
        8, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 3}, {4, 5}, {5, 6}, {6, 4}, {6, 7}});
    const auto chain = engine::BlocksBetween(g, 1, 5);
    ASSERT_EQ(chain.size(), 4u);
    const std::vector<std::vector<int>> nodes = {{0, 1, 2}, {2, 3}, {3, 4}, {4, 5, 6}};
    const std::vector<std::vector<int>> links = {{0, 1, 2}, {3}, {4, 5}, {6, 7, 8}};
    const int entries[] = {1, 2, 3, 4};
    const int exits[] = {2, 3, 4, 5};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(chain[b].nodes, nodes[b]) << b;
        EXPECT_EQ(chain[b].links, links[b]) << b;
        EXPECT_EQ(chain[b].entry, entries[b]) << b;
        EXPECT_EQ(chain[b].exit, exits[b]) << b;
    }
    // Backwards, the same blocks the other way round; within one block, one block.
    const auto back = engine::BlocksBetween(g, 5, 1);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].entry, 5);
    EXPECT_EQ(back[3].exit, 1);
    EXPECT_EQ(back[0].nodes, nodes[3]);
    ASSERT_EQ(engine::BlocksBetween(g, 4, 6).size(), 1u);
    EXPECT_TRUE(engine::BlocksBetween(g, 3, 3).empty());
    EXPECT_TRUE(engine::BlocksBetween(Unrated(3, {{0, 1}}), 0, 2).empty());
}

TEST(BlocksBetweenTest, ALongChainNeedsNoDeepStack) {
    constexpr int kNodes = 200000;
    Graph g;
    g.node_rates.assign(kNodes, 1e-5);
    for (int n = 0; n + 1 < kNodes; ++n) {
        g.links.push_back({n, n + 1, 1e-6, false});
    }
    const auto chain = engine::BlocksBetween(g, 0, kNodes - 1);
    ASSERT_EQ(chain.size(), static_cast<std::size_t>(kNodes - 1));
    EXPECT_EQ(chain[1234].entry, 1234);
    EXPECT_EQ(chain[1234].exit, 1235);
}

TEST(GraphChecksTest, TheSlowestPathIsTheLeastSumOverEverySimplePath) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const int nodes = 2 + static_cast<int>(seed % 7);
        const Graph g = engine_test::RandomSmallGraph(seed, nodes, static_cast<int>(seed % 11),
                                                      seed % 2 == 0 ? 0.5 : 0);
        // Every simple path's sum, by trying each.
        double least = std::numeric_limits<double>::infinity();
        std::vector<char> on(nodes, 0);
        std::function<void(int, double)> walk = [&](int a, double sum) {
            if (a == nodes - 1) {
                least = std::min(least, sum);
                return;
            }
            for (const GraphLink& link : g.links) {
                const int b = link.from == a                    ? link.to
                              : (link.to == a && !link.one_way) ? link.from
                                                                : -1;
                if (b >= 0 && !on[b]) {
                    on[b] = 1;
                    walk(b, sum + link.rate + g.node_rates[b]);
                    on[b] = 0;
                }
            }
        };
        on[0] = 1;
        walk(0, g.node_rates[0]);
        EXPECT_DOUBLE_EQ(engine::SlowestPathRate(g, 0, nodes - 1), least) << "seed " << seed;
    }
}

TEST(GraphChecksTest, WhatNoRunCanModelIsRefusedInItsOrder) {
    using engine::Refused;
    const auto refused = [](const Graph& g, int start, int end) {
        try {
            engine::CheckModellableGraph(g, start, end);
        } catch (const engine::SettingsError& error) {
            return std::pair<bool, engine::Refusal>{true, error.refusal()};
        }
        return std::pair<bool, engine::Refusal>{false, {}};
    };
    const Graph ring = Unrated(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    struct Case {
        const char* name;
        Graph graph;
        int start, end;
        Refused what;
        int node, link;
    };
    Graph one_node = Unrated(1, {});
    Graph bad_end = ring;
    bad_end.links.push_back({1, 4, 1e-6, false});
    Graph loop = ring;
    loop.links.push_back({2, 2, 1e-6, false});
    Graph bad_node_rate = ring;
    bad_node_rate.node_rates[2] = -1;
    Graph bad_link_rate = ring;
    bad_link_rate.links[3].rate = 1e-31;
    Graph few_positions = ring;
    few_positions.positions.assign(3, {0, 0});
    Graph no_number_position = ring;
    no_number_position.positions.assign(4, {0, 0});
    no_number_position.positions[1].y = std::numeric_limits<double>::quiet_NaN();
    Graph unknown_position = ring;
    unknown_position.positions.assign(4, {0, 0});
    unknown_position.positions[3] = {std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN()};
    Graph infinite_position = ring;
    infinite_position.positions.assign(4, {0, 0});
    infinite_position.positions[2].x = std::numeric_limits<double>::infinity();
    Graph bad_node_repair = ring;
    bad_node_repair.node_repair_rates = {0, 0, 1e31, 0};
    Graph few_node_repairs = ring;
    few_node_repairs.node_repair_rates = {0, 0};
    Graph bad_link_repair = ring;
    bad_link_repair.links[1].repair_rate = -2;
    Graph one_way_away = Unrated(3, {{1, 0}, {1, 2}});
    one_way_away.links[0].one_way = true;
    Graph immortal = Unrated(3, {{0, 1}, {1, 2}, {0, 2}});
    immortal.node_rates.assign(3, 0);
    immortal.links[2].rate = 0;
    Graph slow = immortal;
    slow.links[2].rate = 1e-10;
    const Case cases[] = {
        {"one node", one_node, 0, 0, Refused::NodeCount, -1, -1},
        {"a link to no node", bad_end, 0, 2, Refused::LinkEnd, -1, 4},
        {"a self-loop", loop, 0, 2, Refused::SelfLoop, -1, 4},
        {"a node's rate", bad_node_rate, 0, 2, Refused::NodeRate, 2, -1},
        {"a link's rate", bad_link_rate, 0, 2, Refused::LinkRate, -1, 3},
        {"a node's repair rate", bad_node_repair, 0, 2, Refused::ElementRepairRate, 2, -1},
        {"repair rates for some nodes", few_node_repairs, 0, 2, Refused::ElementRepairRate, -1, -1},
        {"a link's repair rate", bad_link_repair, 0, 2, Refused::ElementRepairRate, -1, 1},
        {"positions for some nodes", few_positions, 0, 2, Refused::Position, -1, -1},
        {"half a position", no_number_position, 0, 2, Refused::Position, 1, -1},
        {"an infinite position", infinite_position, 0, 2, Refused::Position, 2, -1},
        {"start beyond the nodes", ring, 4, 2, Refused::StartNode, -1, -1},
        {"end below the nodes", ring, 0, -1, Refused::EndNode, -1, -1},
        {"same ends", ring, 2, 2, Refused::SameEnds, 2, -1},
        {"against a one-way link", one_way_away, 0, 2, Refused::NoPath, 0, -1},
        {"nothing can fail", immortal, 0, 2, Refused::ImmortalPath, -1, -1},
        {"too slow", slow, 0, 2, Refused::SlowPath, -1, -1},
    };
    for (const Case& c : cases) {
        const auto [thrown, refusal] = refused(c.graph, c.start, c.end);
        ASSERT_TRUE(thrown) << c.name;
        EXPECT_EQ(refusal.what, c.what) << c.name;
        EXPECT_EQ(refusal.node, c.node) << c.name;
        EXPECT_EQ(refusal.link, c.link) << c.name;
    }
    const engine::Refusal start = refused(ring, 4, 2).second;
    EXPECT_EQ(start.greatest, 3);
    EXPECT_FALSE(refused(ring, 0, 2).first);
    EXPECT_FALSE(refused(unknown_position, 0, 2).first);
    EXPECT_FALSE(refused(one_way_away, 1, 0).first);
}

}  // namespace
