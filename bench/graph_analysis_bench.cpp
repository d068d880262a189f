// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of graphs beyond ten nodes beside the exact part of a run on the same graphs (in
// graph_reliability_bench.cpp): every element's importance with its means perfect and failed and
// the cuts of up to four, on one core and on four; the cuts alone; the new links alone; and the
// availability of a repaired network, A(t) at a run's 1,000 times and the steady state.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_graphs.h"
#include "engine/graph.h"
#include "engine/graph_analysis.h"
#include "engine/graph_cuts.h"

namespace {

using bench_graphs::Grid;
using bench_graphs::SparseNetwork;

engine::Graph Grid8() {
    return Grid(8, 8, true);
}
engine::Graph Grid10Links() {
    return Grid(10, 10, false);
}

// Importance and cuts, the new links left out.
void Importance(benchmark::State& state, engine::Graph (*make)(), int threads) {
    const engine::Graph graph = make();
    engine::GraphAnalysisSettings settings;
    settings.max_cut_order = 4;
    settings.suggest_links = false;
    settings.threads = threads;
    for (auto _ : state) {
        const engine::GraphAnalysis analysis =
            engine::AnalyseReliability(graph, 0, graph.NodeCount() - 1, settings);
        benchmark::DoNotOptimize(analysis.analysis.elements.data());
        state.counters["elements"] = static_cast<double>(analysis.analysis.elements.size());
        state.counters["cuts"] = static_cast<double>(analysis.cuts_found);
        state.counters["complete"] = analysis.cuts_complete_order;
    }
}

void Cuts(benchmark::State& state, engine::Graph (*make)()) {
    const engine::Graph graph = make();
    const std::vector<double> dead(static_cast<std::size_t>(graph.NodeCount() + graph.LinkCount()),
                                   0.1);
    for (auto _ : state) {
        const engine::GraphCuts cuts =
            engine::FindMinimalCuts(graph, {0, graph.NodeCount() - 1}, dead, {4});
        benchmark::DoNotOptimize(cuts.cuts.data());
        state.counters["cuts"] = static_cast<double>(cuts.found);
        state.counters["steps"] = static_cast<double>(cuts.steps);
        state.counters["complete"] = cuts.complete_order;
    }
}

// The whole analysis with its new links.
void WithLinks(benchmark::State& state, engine::Graph (*make)(), int threads) {
    const engine::Graph graph = make();
    engine::GraphAnalysisSettings settings;
    settings.threads = threads;
    for (auto _ : state) {
        const engine::GraphAnalysis analysis =
            engine::AnalyseReliability(graph, 0, graph.NodeCount() - 1, settings);
        benchmark::DoNotOptimize(analysis.analysis.links.data());
        state.counters["candidates"] = analysis.candidates_tried;
    }
}

BENCHMARK_CAPTURE(Importance, Grid8x8, Grid8, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Grid8x8FourThreads, Grid8, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Grid10x10LinksOnly, Grid10Links, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Sparse750Nodes900Links, SparseNetwork, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cuts, Grid8x8, Grid8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cuts, Sparse750Nodes900Links, SparseNetwork)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WithLinks, Grid8x8FourThreads, Grid8, 4)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
