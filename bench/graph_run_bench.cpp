// SPDX-License-Identifier: GPL-3.0-or-later
// Trials and whole runs on graphs of any size: 100,000 trials of a sparse network of 750 nodes
// and 900 links, every element at a rate of its own, between two ends far apart, among eight
// terminals spread over it and among all its nodes, on one thread. Two shapes of it: a long
// backbone, where every link joins nodes close along it, and a meshed one, a tree whose extra
// links join any two nodes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/diagram_source.h"
#include "engine/graph.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/graph_trials.h"

namespace {

class NullSink : public engine::ChartSink {
  public:
    void ClearSeries(engine::SeriesId) override {}
    void SetBottomAxisMaximum(double value) override { benchmark::DoNotOptimize(value); }
    void AddPoint(engine::SeriesId, double x, double y, const std::string&, int) override {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
};

constexpr int kNodes = 750;
constexpr int kLinks = 900;
constexpr int kTrials = 100000;

struct SparseNetwork {
    engine::Graph graph;
    int end = 0;  // the node the most links away from node 0
};

// Made the same everywhere: the standard fixes mt19937_64's sequence. Every node joins one
// before it, so the graph is connected; with `reach`, only one at most `reach` before it, and
// the extra links too join nodes at most `reach` apart.
SparseNetwork MakeSparseNetwork(int reach) {
    std::mt19937_64 draw(750900);
    const auto uniform = [&draw] { return static_cast<double>(draw() >> 11) * 0x1p-53; };
    const auto below = [&draw](int n) {
        return static_cast<int>(draw() % static_cast<unsigned>(n));
    };
    SparseNetwork network;
    engine::Graph& g = network.graph;
    for (int n = 0; n < kNodes; ++n) {
        g.node_rates.push_back(1e-6 + 1e-5 * uniform());
    }
    for (int n = 1; n < kNodes; ++n) {
        const int lowest = reach > 0 ? std::max(0, n - reach) : 0;
        g.links.push_back({lowest + below(n - lowest), n, 1e-7 + 1e-6 * uniform(), false});
    }
    while (g.LinkCount() < kLinks) {
        const int a = below(kNodes);
        const int b = reach > 0 ? a + 1 + below(reach) : below(kNodes);
        if (b < kNodes && a != b) {
            g.links.push_back({a, b, 1e-7 + 1e-6 * uniform(), false});
        }
    }
    std::vector<int> hops(kNodes, -1);
    std::vector<std::vector<int>> near(kNodes);
    for (const engine::GraphLink& link : g.links) {
        near[link.from].push_back(link.to);
        near[link.to].push_back(link.from);
    }
    std::vector<int> queue{0};
    hops[0] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (int b : near[queue[i]]) {
            if (hops[b] < 0) {
                hops[b] = hops[queue[i]] + 1;
                queue.push_back(b);
            }
        }
    }
    network.end = queue.back();
    return network;
}

const SparseNetwork& Backbone() {
    static const SparseNetwork network = MakeSparseNetwork(20);
    return network;
}

const SparseNetwork& Meshed() {
    static const SparseNetwork network = MakeSparseNetwork(0);
    return network;
}

void Trials(benchmark::State& state, const SparseNetwork& (*network)(), bool repair) {
    const SparseNetwork& n = network();
    const engine::GraphTrials plan(n.graph, 0, n.end);
    std::vector<double> times(kTrials);
    std::vector<double> repairs(kTrials);
    for (auto _ : state) {
        engine::PlayGraphTrials(plan, {repair, 0.001}, kTrials, 1, 1, times.data(), repairs.data());
        benchmark::DoNotOptimize(times.data());
    }
    state.counters["elements"] = plan.Elements();
}

void Run(benchmark::State& state, const SparseNetwork& (*network)()) {
    const SparseNetwork& n = network();
    engine::GraphRunSettings settings;
    settings.run = {0, n.end, kTrials, 30, false, 0.001};
    NullSink sink;
    for (auto _ : state) {
        const engine::GraphRun run = engine::RunGraph(n.graph, settings, sink);
        benchmark::DoNotOptimize(run.Tc);
    }
}

// Node 0, the far end and six nodes between them by their index.
std::vector<int> EightTerminals(const SparseNetwork& n) {
    std::vector<int> terminals{0, n.end};
    for (int t = 1; t <= 6; ++t) {
        const int node = t * kNodes / 7;
        if (node != n.end) {
            terminals.push_back(node);
        }
    }
    return terminals;
}

void TerminalTrials(benchmark::State& state, const SparseNetwork& (*network)(), bool all,
                    bool repair) {
    const SparseNetwork& n = network();
    const std::vector<int> terminals = all ? engine::AllTerminals(n.graph) : EightTerminals(n);
    const engine::GraphTrials plan(n.graph, terminals);
    std::vector<double> times(kTrials);
    std::vector<double> repairs(kTrials);
    for (auto _ : state) {
        engine::PlayGraphTrials(plan, {repair, 0.001}, kTrials, 1, 1, times.data(), repairs.data());
        benchmark::DoNotOptimize(times.data());
    }
    state.counters["elements"] = plan.Elements();
    state.counters["tree_blocks"] = static_cast<double>(plan.TreeBlocks().size());
}

// The whole run among all nodes: the trials, and with `exact` the diagram made for the same
// terminals, its curve and its mean.
void AllTerminalRun(benchmark::State& state, const SparseNetwork& (*network)(), bool exact) {
    const SparseNetwork& n = network();
    engine::GraphRunSettings settings;
    settings.run = {0, 1, kTrials, 30, false, 0.001};
    settings.terminals = engine::AllTerminals(n.graph);
    NullSink sink;
    for (auto _ : state) {
        if (exact) {
            const engine::GraphReliability reliability(n.graph, settings.terminals);
            const engine::DiagramSource source(reliability);
            const engine::GraphRun run =
                engine::RunGraph(n.graph, settings, sink, nullptr, &source);
            benchmark::DoNotOptimize(run.Tc);
            state.counters["width"] = reliability.Size().frontier_width;
            state.counters["exact"] = reliability.Exact() ? 1 : 0;
        } else {
            const engine::GraphRun run = engine::RunGraph(n.graph, settings, sink);
            benchmark::DoNotOptimize(run.Tc);
        }
    }
}

BENCHMARK_CAPTURE(Trials, Backbone, Backbone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, BackboneWithRepair, Backbone, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, Meshed, Meshed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, MeshedWithRepair, Meshed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Backbone, Backbone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Meshed, Meshed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TerminalTrials, BackboneEight, Backbone, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TerminalTrials, MeshedEight, Meshed, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TerminalTrials, BackboneAll, Backbone, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TerminalTrials, BackboneAllWithRepair, Backbone, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TerminalTrials, MeshedAll, Meshed, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllTerminalRun, Backbone, Backbone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllTerminalRun, Meshed, Meshed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllTerminalRun, BackboneExact, Backbone, true)->Unit(benchmark::kMillisecond);
// The exact part gives up at its limit, past 1.5 GB, while the trials complete.
BENCHMARK_CAPTURE(AllTerminalRun, MeshedExactGivesUp, Meshed, true)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
