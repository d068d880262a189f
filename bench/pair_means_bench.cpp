// SPDX-License-Identifier: GPL-3.0-or-later
// The exact mean of every ordered pair of a backbone with tree-like parts: each pair on a
// diagram of its own, against the blocks' diagrams shared among the pairs that cross them
// (engine::ExactPairMeans), on one thread.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_graphs.h"
#include "engine/graph.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/pair_means.h"
#include "engine/settings_error.h"

namespace {

// A 4 x 4 grid with a chain of three nodes and two leaves hanging from each node of a side:
// 36 nodes, 1260 ordered pairs.
engine::Graph Backbone() {
    return bench_graphs::GridWithTrees(4, 4, 3);
}

void PairsOneByOne(benchmark::State& state) {
    const engine::Graph graph = Backbone();
    const int nodes = graph.NodeCount();
    for (auto _ : state) {
        std::vector<double> means(static_cast<std::size_t>(nodes) * nodes);
        for (int from = 0; from < nodes; ++from) {
            for (int to = 0; to < nodes; ++to) {
                if (from == to) {
                    continue;
                }
                try {
                    engine::CheckModellableGraph(graph, from, to);
                } catch (const engine::SettingsError&) {
                    continue;
                }
                means[static_cast<std::size_t>(from) * nodes + to] =
                    engine::GraphReliability(graph, from, to).Mean();
            }
        }
        benchmark::DoNotOptimize(means.data());
    }
    state.counters["nodes"] = nodes;
}

void PairsSharingBlocks(benchmark::State& state) {
    const engine::Graph graph = Backbone();
    for (auto _ : state) {
        const std::vector<double> means = engine::ExactPairMeans(graph, {}, 1);
        benchmark::DoNotOptimize(means.data());
    }
    state.counters["nodes"] = graph.NodeCount();
}

}  // namespace

BENCHMARK(PairsOneByOne)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(PairsSharingBlocks)->Unit(benchmark::kSecond)->Iterations(1);
