// SPDX-License-Identifier: GPL-3.0-or-later
// The exact method on graphs beside the ten-node engine on every network both take, within its
// limits, and the integral it shares with that engine, taken a batch of points at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"
#include "engine/survival_integral.h"
#include "every_state.h"
#include "small_network.h"

namespace {

using engine::GraphReliability;
using engine_test::Network;

engine::Network TablesOf(const Network& n) {
    engine::Network network;
    std::copy(&n.matrix[0][0], &n.matrix[0][0] + engine::kNodes * engine::kNodes,
              &network.links[0][0]);
    std::copy(n.node_rates, n.node_rates + engine::kNodes, network.node_rates);
    network.link_rate = n.link_rate;
    return network;
}

struct TenNodeCase {
    std::string name;
    std::function<Network()> network;
};

Network WithLinks(Network n, std::initializer_list<std::pair<int, int>> links) {
    for (const auto& [a, b] : links) {
        n.Link(a, b);
    }
    return n;
}

std::vector<TenNodeCase> TenNodeCases() {
    using namespace engine_test;
    std::vector<TenNodeCase> cases = {
        {"Default", [] { return DefaultNetwork(); }},
        {"DefaultPlus59",
         [] {
             return WithLinks(DefaultNetwork(), {{5, 9}});
         }},
        {"DefaultPlus59And36",
         [] {
             return WithLinks(DefaultNetwork(), {{5, 9}, {3, 6}});
         }},
        {"DefaultTo9",
         [] {
             return WithLinks(DefaultNetwork(0, 9), {{5, 9}, {3, 6}, {1, 7}});
         }},
        {"Complete", [] { return CompleteNetwork(); }},
        {"CompleteWithPerfectLinks", [] { return CompleteNetwork(0); }},
        {"Chain", [] { return Chain(); }},
        {"ParallelPair", [] { return ParallelPair(1e-5, 2e-4); }},
        {"Bridge", [] { return Bridge(1e-4); }},
        {"NodeOnNoSimplePath", [] { return NodeOnNoSimplePath(); }},
        {"OneWayLinks", [] { return OneWayLinks(); }},
    };
    // Networks of four to ten nodes with cells of every kind: one-way arcs either way, cells
    // that are no link, the diagonal.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const int nodes = 4 + static_cast<int>(seed % 7);
        cases.push_back({"Random" + std::to_string(seed),
                         [seed, nodes] { return RandomSmallNetwork(seed * 101, nodes, 22); }});
    }
    return cases;
}

class TenNodeTest : public ::testing::TestWithParam<TenNodeCase> {};

TEST_P(TenNodeTest, TheDiagramAgreesWithTheTenNodeEngine) {
    const Network n = GetParam().network();
    const engine::ExactReliability counts(n.matrix, n.node_rates, n.link_rate, n.start, n.end);
    const GraphReliability diagram(engine::GraphOf(TablesOf(n)), n.start, n.end);
    ASSERT_TRUE(diagram.Exact());
    EXPECT_NEAR(diagram.TimeScale(), counts.TimeScale(), 1e-14 * counts.TimeScale());
    const double mean = counts.Mttf();
    if (std::isinf(mean)) {
        EXPECT_TRUE(std::isinf(diagram.Mean()));
    } else {
        EXPECT_NEAR(diagram.Mean(), mean, 1e-12 * mean);
    }
    std::vector<double> times;
    for (int i = 0; i <= 40; ++i) {
        times.push_back(std::isfinite(mean) && mean > 0 ? mean * i / 10 : 500.0 * i);
    }
    std::vector<double> r(times.size());
    std::vector<double> q(times.size());
    diagram.AtTimes(times.data(), static_cast<int>(times.size()), r.data(), q.data());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double expected = counts.At(times[i]);
        EXPECT_NEAR(r[i], expected, 1e-12 * expected) << "t " << times[i];
        EXPECT_NEAR(q[i], 1 - expected, 1e-12 * std::max(1 - expected, 1e-4)) << "t " << times[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, TenNodeTest, ::testing::ValuesIn(TenNodeCases()),
                         [](const auto& param) { return param.param.name; });

// A grid of rows x columns from corner to corner, every element failing.
engine::Graph Grid(int rows, int columns) {
    engine::Graph graph;
    for (int v = 0; v < rows * columns; ++v) {
        graph.node_rates.push_back(1e-5 + 1e-7 * v);
        if (v % columns + 1 < columns) {
            graph.links.push_back({v, v + 1, 2e-5 + 1e-7 * v});
        }
        if (v + columns < rows * columns) {
            graph.links.push_back({v, v + columns, 3e-5 - 1e-7 * v});
        }
    }
    return graph;
}

TEST(GraphReliabilityLimitTest, TheBuildStopsAtTheFirstLevelPastTheLimit) {
    const engine::Graph grid = Grid(6, 6);
    const GraphReliability whole(grid, 0, 35);
    ASSERT_TRUE(whole.Exact());
    const std::int64_t nodes = whole.Size().nodes;
    ASSERT_GT(nodes, 1000);

    engine::DiagramLimit few;
    few.most_nodes = nodes / 3;
    const GraphReliability by_nodes(grid, 0, 35, few);
    EXPECT_FALSE(by_nodes.Exact());
    EXPECT_EQ(by_nodes.Stop(), engine::DiagramStop::Nodes);
    // As far as it came: up to the limit, not past it.
    EXPECT_LE(by_nodes.Size().nodes, few.most_nodes);
    EXPECT_GT(by_nodes.Size().nodes, few.most_nodes / 2);
    EXPECT_LT(by_nodes.Size().levels_done, by_nodes.Size().levels);
    EXPECT_EQ(by_nodes.Size().frontier_width, whole.Size().frontier_width);
    EXPECT_TRUE(std::isnan(by_nodes.At(1000)));
    EXPECT_TRUE(std::isnan(by_nodes.Mean()));

    engine::DiagramLimit small;
    small.most_bytes = whole.Size().bytes / 4;
    const GraphReliability by_memory(grid, 0, 35, small);
    EXPECT_EQ(by_memory.Stop(), engine::DiagramStop::Memory);
    EXPECT_LE(by_memory.Size().bytes, small.most_bytes);
    EXPECT_GT(by_memory.Size().bytes, 0);

    // Just enough for the order taken: made, with the same values.
    engine::DiagramLimit enough;
    enough.most_bytes = whole.Size().bytes;
    enough.most_nodes = nodes;
    const GraphReliability just(grid, 0, 35, enough);
    ASSERT_TRUE(just.Exact());
    EXPECT_EQ(just.Mean(), whole.Mean());

    engine::DiagramLimit off;
    off.off = true;
    EXPECT_EQ(GraphReliability(grid, 0, 35, off).Stop(), engine::DiagramStop::Off);

    engine::Graph one_way = grid;
    one_way.links[3].one_way = true;
    EXPECT_EQ(GraphReliability(one_way, {0, 5, 35}).Stop(), engine::DiagramStop::OneWay);
}

TEST(GraphReliabilityLimitTest, BlocksInSeriesShareTheLimit) {
    // Two 4 x 4 grids joined at node 15, the end of the first and the start of the second.
    engine::Graph two = Grid(4, 4);
    const engine::Graph second = Grid(4, 4);
    two.node_rates.resize(31);
    for (int v = 1; v < 16; ++v) {
        two.node_rates[15 + v] = second.node_rates[v];
    }
    for (engine::GraphLink link : second.links) {
        link.from += 15;
        link.to += 15;
        two.links.push_back(link);
    }
    const GraphReliability whole(two, 0, 30);
    ASSERT_TRUE(whole.Exact());
    ASSERT_EQ(whole.Blocks().size(), 2u);
    EXPECT_EQ(whole.SeriesNodes().size(), 3u);
    const engine::GraphReliability alone(Grid(4, 4), 0, 15);
    // Both grids have Grid's rates: the series is the product of the two, but for the second
    // one's first node (at the rate of Grid's node 0), which here is the first one's last.
    const double t = 3000;
    EXPECT_NEAR(whole.At(t),
                alone.At(t) * alone.At(t) / engine_test::Survival(two.node_rates[0], t), 1e-13);

    // Room for the first block's nodes and most of the second's, not all.
    engine::DiagramLimit limit;
    limit.most_nodes = whole.Size().nodes - 1;
    const GraphReliability short_of(two, 0, 30, limit);
    EXPECT_EQ(short_of.Stop(), engine::DiagramStop::Nodes);
    EXPECT_TRUE(short_of.Blocks().empty());
}

TEST(GraphReliabilityLimitTest, AWideFrontierGivesUpWithinTheLimit) {
    engine::DiagramLimit limit;
    limit.most_bytes = 8 << 20;
    const GraphReliability wide(Grid(20, 20), 0, 399, limit);
    EXPECT_EQ(wide.Stop(), engine::DiagramStop::Memory);
    EXPECT_LE(wide.Size().bytes, limit.most_bytes);
    EXPECT_GE(wide.Size().frontier_width, 20);
}

TEST(GraphReliabilityLimitTest, AStopGivesUpAsSwitchedOff) {
    // Asked for before the build: nothing is made.
    std::atomic<bool> stop{true};
    engine::DiagramLimit limit;
    limit.stop = &stop;
    const GraphReliability stopped(Grid(6, 6), 0, 35, limit);
    EXPECT_EQ(stopped.Stop(), engine::DiagramStop::Off);
    EXPECT_TRUE(std::isnan(stopped.Mean()));
    // Asked for while a build that would run for a long time before its memory ran out works.
    stop = false;
    std::thread asker([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
    });
    const GraphReliability wide(Grid(20, 20), 0, 399, limit);
    asker.join();
    EXPECT_EQ(wide.Stop(), engine::DiagramStop::Off);
    EXPECT_LT(wide.Size().levels_done, wide.Size().levels);
}

TEST(SurvivalIntegralTest, BatchesOfPointsGiveTheSameIntegralToTheBit) {
    for (const Network& n : {engine_test::DefaultNetwork(), engine_test::CompleteNetwork(),
                             engine_test::RandomSmallNetwork(7, 6, 15)}) {
        const engine::ExactReliability exact = n.Exact();
        for (int per_batch : {2, 7, 1 << 20}) {
            double batched = 0;
            int asked = 0;
            engine::IntegrateSurvivalBatches(
                exact.TimeScale(), {true}, per_batch,
                [&](const double times[], int count, double values[], const std::vector<bool>&) {
                    EXPECT_LE(count, per_batch);
                    asked += count;
                    exact.AtTimes(times, count, values);
                },
                &batched);
            EXPECT_EQ(batched, exact.Mttf()) << per_batch;
            EXPECT_GT(asked, 30);
        }
    }
}

}  // namespace
