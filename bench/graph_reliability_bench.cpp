// SPDX-License-Identifier: GPL-3.0-or-later
// The exact part of a run on graphs beyond ten nodes, every node and link at a rate of its own:
// the decision diagram built, the curve at a run's 1,000 times and the mean. Grids from corner to
// corner with nodes failing or not, a sparse network of 750 nodes and 900 links, the complete
// ten-node network as a graph, and the 30 x 30 grid, where the diagram gives up at its limit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_reliability.h"
#include "engine/network.h"

namespace {

// Rates of their own, from 0.5 to 1.5 times `base`, drawn from a fixed seed.
class Rates {
  public:
    explicit Rates(unsigned seed) : draw_(seed) {}
    double Around(double base) { return base * (0.5 + draw_() / 4294967296.0); }
    std::mt19937& Draw() { return draw_; }

  private:
    std::mt19937 draw_;
};

// rows x columns nodes at their grid places, links to the right and down.
engine::Graph Grid(int rows, int columns, bool nodes_fail) {
    Rates rates(rows * 100 + columns);
    engine::Graph graph;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            graph.node_rates.push_back(nodes_fail ? rates.Around(1e-5) : 0.0);
            graph.positions.push_back({static_cast<double>(c), static_cast<double>(r)});
            const int v = r * columns + c;
            if (c + 1 < columns) {
                graph.links.push_back({v, v + 1, rates.Around(2e-5)});
            }
            if (r + 1 < rows) {
                graph.links.push_back({v, v + columns, rates.Around(2e-5)});
            }
        }
    }
    return graph;
}

// 750 nodes in six rows of 125, each row a chain, and 156 rungs between neighbouring rows at
// places drawn at random: 900 links, no position, a narrow frontier.
engine::Graph SparseNetwork() {
    constexpr int kRows = 6;
    constexpr int kColumns = 125;
    Rates rates(750900);
    engine::Graph graph;
    for (int v = 0; v < kRows * kColumns; ++v) {
        graph.node_rates.push_back(rates.Around(1e-5));
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c + 1 < kColumns; ++c) {
            graph.links.push_back({r * kColumns + c, r * kColumns + c + 1, rates.Around(2e-6)});
        }
    }
    std::vector<char> rung((kRows - 1) * kColumns, 0);
    while (graph.LinkCount() < 900) {
        const int at = static_cast<int>(rates.Draw()() % rung.size());
        if (!rung[at]) {
            rung[at] = 1;
            graph.links.push_back({at, at + kColumns, rates.Around(2e-6)});
        }
    }
    return graph;
}

engine::Graph CompleteTenNodes() {
    engine::Network network = engine::DefaultNetwork();
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            network.links[a][b] = a == b ? 0 : 1;
        }
    }
    engine::Graph graph = engine::GraphOf(network);
    Rates rates(10);
    for (engine::GraphLink& link : graph.links) {
        link.rate = rates.Around(2e-7);
    }
    return graph;
}

// The whole exact part of a run: the diagram, the curve at 1,000 times up to about three means,
// and the mean.
void ExactPart(benchmark::State& state, engine::Graph (*make)(), int start_corner) {
    const engine::Graph graph = make();
    const int end = start_corner < 0 ? graph.NodeCount() - 1 : start_corner;
    std::vector<double> times(1000);
    std::vector<double> r(times.size());
    std::vector<double> q(times.size());
    for (auto _ : state) {
        const engine::GraphReliability exact(graph, 0, end);
        const double mean = exact.Mean();
        for (std::size_t i = 0; i < times.size(); ++i) {
            times[i] = 3 * mean * static_cast<double>(i) / static_cast<double>(times.size());
        }
        exact.AtTimes(times.data(), static_cast<int>(times.size()), r.data(), q.data());
        benchmark::DoNotOptimize(r.data());
        state.counters["width"] = exact.Size().frontier_width;
        state.counters["nodes"] = static_cast<double>(exact.Size().nodes);
        state.counters["MB"] = static_cast<double>(exact.Size().bytes) / (1 << 20);
        state.counters["exact"] = exact.Exact() ? 1 : 0;
    }
}

engine::Graph Grid8() {
    return Grid(8, 8, true);
}
engine::Graph Grid10() {
    return Grid(10, 10, true);
}
engine::Graph Grid10Links() {
    return Grid(10, 10, false);
}
engine::Graph Grid30() {
    return Grid(30, 30, true);
}

BENCHMARK_CAPTURE(ExactPart, Grid8x8, Grid8, -1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactPart, Grid10x10LinksOnly, Grid10Links, -1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactPart, Sparse750Nodes900Links, SparseNetwork, -1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactPart, CompleteTenNodes, CompleteTenNodes, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactPart, Grid10x10, Grid10, -1)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(ExactPart, Grid30x30GivesUp, Grid30, -1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
