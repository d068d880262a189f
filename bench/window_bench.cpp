// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does with a large network before it can draw it: the layout of a network
// that has no places, by neato up to 200 nodes and by sfdp beyond.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/graph.h"
#include "report/graph_layout.h"

namespace {

// A sparse network as backbones are: a random tree, each node joined to one of those before it,
// then a link more for every five nodes between nodes close in number.
engine::Graph SparseNetwork(int nodes) {
    std::mt19937 draw(7);
    engine::Graph graph;
    graph.node_rates.assign(nodes, 1e-5);
    for (int n = 1; n < nodes; ++n) {
        const int before = static_cast<int>(draw() % n);
        graph.links.push_back({n, before, 1e-6, false});
    }
    for (int extra = 0; extra < nodes / 5; ++extra) {
        const int a = static_cast<int>(draw() % nodes);
        const int b = (a + 1 + static_cast<int>(draw() % 20)) % nodes;
        graph.links.push_back({a, b, 1e-6, false});
    }
    return graph;
}

void BM_LayOut(benchmark::State& state) {
    const engine::Graph graph = SparseNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LaidOut(graph));
    }
}
BENCHMARK(BM_LayOut)->Arg(150)->Arg(750)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
