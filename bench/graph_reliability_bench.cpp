// SPDX-License-Identifier: GPL-3.0-or-later
// The exact part of a run on graphs beyond ten nodes, every node and link at a rate of its own:
// the decision diagram built, the curve at a run's 1,000 times and the mean. Grids from corner to
// corner with nodes failing or not, a sparse network of 750 nodes and 900 links, the complete
// ten-node network as a graph, and the 30 x 30 grid, where the diagram gives up at its limit.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench_graphs.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"

namespace {

using bench_graphs::CompleteTenNodes;
using bench_graphs::Grid;
using bench_graphs::SparseNetwork;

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
