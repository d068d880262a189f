// SPDX-License-Identifier: GPL-3.0-or-later
// Trials and whole runs on graphs of any size: 100,000 trials of a sparse network of 750 nodes
// and 900 links, every element at a rate of its own, between two ends far apart, on one thread.
// Two shapes of it: a long backbone, where every link joins nodes close along it, and a meshed
// one, a tree whose extra links join any two nodes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/graph.h"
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

BENCHMARK_CAPTURE(Trials, Backbone, Backbone, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, BackboneWithRepair, Backbone, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, Meshed, Meshed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, MeshedWithRepair, Meshed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Backbone, Backbone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, Meshed, Meshed)->Unit(benchmark::kMillisecond);

}  // namespace
