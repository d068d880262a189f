// SPDX-License-Identifier: GPL-3.0-or-later
// The model of independent repair: the chain's exact mean time to the first disconnection at its
// most elements, on a small meshed network where the ends can fail and on fourteen links side by
// side, the costliest part of that size; and trials of a sparse network of 750 nodes and 900
// links between two far nodes, over a horizon of its own and over the default one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/graph.h"
#include "engine/parallel_work.h"
#include "engine/repair_chain.h"
#include "engine/repair_part.h"
#include "engine/repair_trials.h"

namespace {

using engine::Graph;

// Six nodes, every one failing, and eight links: 14 elements, the ends among them.
Graph MeshedSix() {
    Graph graph;
    graph.node_rates = {1e-5, 2e-5, 3e-5, 2e-5, 1e-5, 1e-5};
    graph.node_repair_rates.assign(6, 0.2);
    const int ends[][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 5}};
    for (int l = 0; l < 8; ++l) {
        graph.links.push_back({ends[l][0], ends[l][1], 1e-4 * (1 + l), false, 0.05});
    }
    return graph;
}

// `links` links side by side between two nodes that never fail: every state but one connects.
Graph SideBySide(int links) {
    Graph graph;
    graph.node_rates = {0, 0};
    for (int l = 0; l < links; ++l) {
        graph.links.push_back({0, 1, 1e-3 * (1 + 0.1 * l), false, 0.1 + 0.01 * l});
    }
    return graph;
}

void Chain(benchmark::State& state, Graph (*make)(), int threads) {
    const Graph graph = make();
    const int last = graph.NodeCount() - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::RepairChainMttffOf(graph, {0, last}, threads));
    }
    const engine::RepairChainMttff chain = engine::RepairChainMttffOf(graph, {0, last}, threads);
    state.counters["elements"] = chain.elements;
    state.counters["states"] = chain.transient_states;
}

// A random tree over 750 nodes and 151 links more, rates drawn as a field network's might be:
// nodes and links failing every few thousand to hundred thousand hours, repaired in 10 to 100.
Graph SparseNetwork() {
    constexpr int kNodes = 750;
    constexpr int kLinks = 900;
    std::mt19937 draw(2024);
    const auto uniform = [&draw] { return draw() / 4294967296.0; };
    Graph graph;
    for (int n = 0; n < kNodes; ++n) {
        graph.node_rates.push_back(1e-5 + 2e-4 * uniform());
        graph.node_repair_rates.push_back(0.01 + 0.09 * uniform());
    }
    const auto add = [&](int a, int b) {
        graph.links.push_back({a, b, 1e-5 + 3e-4 * uniform(), false, 0.01 + 0.09 * uniform()});
    };
    for (int n = 1; n < kNodes; ++n) {
        add(n, static_cast<int>(draw() % static_cast<unsigned>(n)));
    }
    while (graph.LinkCount() < kLinks) {
        const int a = static_cast<int>(draw() % kNodes);
        const int b = static_cast<int>(draw() % kNodes);
        if (a != b) {
            add(a, b);
        }
    }
    return graph;
}

void Trials(benchmark::State& state, double horizon) {
    const Graph graph = SparseNetwork();
    const engine::RepairPart part = engine::RepairPartOf(graph, {0, 749});
    const int histories = static_cast<int>(state.range(0));
    const double played = horizon > 0 ? horizon : engine::DefaultRepairHorizon(part);
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            engine::RunRepairTrials(part, {played, histories, 1, threads}).estimates);
    }
    state.counters["elements"] = part.ElementCount();
    state.counters["horizon"] = played;
}

}  // namespace

BENCHMARK_CAPTURE(Chain, MeshedSix, MeshedSix, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    Chain, TwelveSideBySide, [] { return SideBySide(12); }, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    Chain, FourteenSideBySideAllCores, [] { return SideBySide(14); }, engine::CoreCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Trials, SparseHorizon1e5, 1e5)
    ->Args({10000, 1})
    ->Args({10000, engine::CoreCount()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Trials, SparseDefaultHorizon, 0)
    ->Args({100, engine::CoreCount()})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
