// SPDX-License-Identifier: GPL-3.0-or-later
// The simple paths of a graph: their rates against a plain search of every path, and the count
// that stops past its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_paths.h"
#include "engine/network.h"
#include "graph_every_state.h"

namespace {

using engine::Graph;

// Every simple path from `node` on, each a sequence of links, by trying every link at every step.
void EveryPath(const Graph& g, int node, int end, std::vector<char>& visited, double rate,
               std::vector<double>& rates) {
    if (node == end) {
        rates.push_back(rate);
        return;
    }
    for (const engine::GraphLink& link : g.links) {
        const int next = link.from == node                  ? link.to
                         : !link.one_way && link.to == node ? link.from
                                                            : -1;
        if (next >= 0 && !visited[next]) {
            visited[next] = 1;
            EveryPath(g, next, end, visited, rate + link.rate + g.node_rates[next], rates);
            visited[next] = 0;
        }
    }
}

std::vector<double> EveryPathRate(const Graph& g, int start, int end) {
    std::vector<char> visited(g.NodeCount(), 0);
    visited[start] = 1;
    std::vector<double> rates;
    EveryPath(g, start, end, visited, g.node_rates[start], rates);
    std::sort(rates.begin(), rates.end());
    return rates;
}

void ExpectSameRates(std::vector<double> got, const std::vector<double>& expected) {
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-12 * expected[i]);
    }
}

TEST(GraphPathsTest, RatesAreThoseOfEverySimplePath) {
    int with_paths = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const Graph g = engine_test::RandomSmallGraph(seed, 8, 15, seed % 3 == 0 ? 0.4 : 0);
        const std::vector<double> expected = EveryPathRate(g, 0, 7);
        const engine::SimplePaths got = engine::SimplePathRates(g, 0, 7, 1000000);
        ASSERT_EQ(got.count, engine::PathCount::Listed) << seed;
        ExpectSameRates(got.rates, expected);
        if (!expected.empty()) {
            ++with_paths;
            // The limit itself fits; one path more does not.
            const auto count = static_cast<int>(expected.size());
            EXPECT_EQ(engine::SimplePathRates(g, 0, 7, count).count, engine::PathCount::Listed);
            EXPECT_EQ(engine::SimplePathRates(g, 0, 7, count - 1).count, engine::PathCount::TooMany)
                << seed;
        }
    }
    EXPECT_GE(with_paths, 40);
}

TEST(GraphPathsTest, TheCompleteTenNodeNetworkFillsTheTenNodeTable) {
    Graph g;
    g.node_rates.assign(engine::kNodes, 1e-5);
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < a; ++b) {
            g.links.push_back({a, b, 2e-7, false});
        }
    }
    const engine::SimplePaths all = engine::SimplePathRates(g, 0, 9, engine::kMaxPaths);
    ASSERT_EQ(all.count, engine::PathCount::Listed);
    // 8! / (8 - k)! paths through k of the eight middle nodes.
    int expected = 0;
    for (int k = 0, through = 1; k <= 8; through *= 8 - k, ++k) {
        expected += through;
    }
    EXPECT_EQ(expected, engine::kMaxPaths);
    EXPECT_EQ(static_cast<int>(all.rates.size()), engine::kMaxPaths);
    EXPECT_EQ(engine::SimplePathRates(g, 0, 9, engine::kMaxPaths - 1).count,
              engine::PathCount::TooMany);
}

// Blocks of two parallel links, one after another: 2^k paths, each at the sum of its nodes and
// one link of each pair.
Graph ChainOfPairs(int pairs) {
    Graph g;
    for (int n = 0; n <= pairs; ++n) {
        g.node_rates.push_back(1e-5 * (1 + n % 3));
    }
    for (int n = 0; n < pairs; ++n) {
        g.links.push_back({n, n + 1, 1e-6 * (1 + n), false});
        g.links.push_back({n + 1, n, 3e-6 * (1 + n), n % 2 == 0});
    }
    return g;
}

TEST(GraphPathsTest, ChainsOfBlocksMultiplyTheirPaths) {
    const Graph sixteen = ChainOfPairs(16);
    const engine::SimplePaths paths = engine::SimplePathRates(sixteen, 0, 16, engine::kMaxPaths);
    ASSERT_EQ(paths.count, engine::PathCount::Listed);
    // Half the pairs' second links are one-way against the chain: those blocks have one path.
    ExpectSameRates(paths.rates, EveryPathRate(sixteen, 0, 16));
    EXPECT_EQ(paths.rates.size(), 256u);

    Graph both_ways = ChainOfPairs(17);
    for (engine::GraphLink& link : both_ways.links) {
        link.one_way = false;
    }
    EXPECT_EQ(engine::SimplePathRates(both_ways, 0, 17, engine::kMaxPaths).count,
              engine::PathCount::TooMany);
    both_ways.links.pop_back();
    both_ways.links.pop_back();
    both_ways.links.push_back({16, 17, 1e-6, false});
    EXPECT_EQ(engine::SimplePathRates(both_ways, 0, 17, engine::kMaxPaths).rates.size(), 65536u);
}

TEST(GraphPathsTest, NoPathAgainstTheLinksDirections) {
    Graph g;
    g.node_rates = {1e-5, 1e-5, 1e-5};
    g.links = {{1, 0, 1e-6, true}, {1, 2, 1e-6, false}};
    EXPECT_TRUE(engine::SimplePathRates(g, 0, 2, 10).rates.empty());
    ExpectSameRates(engine::SimplePathRates(g, 2, 0, 10).rates, {3e-5 + 2e-6});
}

}  // namespace
