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
#include "engine/graph_availability.h"
#include "engine/graph_cuts.h"
#include "engine/graph_reliability.h"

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

// A(t) at a run's 1,000 times up to three mean up times of an element, and the steady state
// with every element's importance, every element repaired at a rate 100 times its failure rate
// (the diagram made beforehand: the exact part's own).
void Availability(benchmark::State& state, engine::Graph (*make)()) {
    engine::Graph graph = make();
    for (int v = 0; v < graph.NodeCount(); ++v) {
        graph.node_repair_rates.push_back(100 * graph.node_rates[v]);
    }
    for (engine::GraphLink& link : graph.links) {
        link.repair_rate = 100 * link.rate;
    }
    const engine::GraphReliability exact(graph, 0, graph.NodeCount() - 1);
    std::vector<double> times(1000);
    for (std::size_t i = 0; i < times.size(); ++i) {
        times[i] = 3e5 * static_cast<double>(i) / static_cast<double>(times.size());
    }
    std::vector<double> a(times.size());
    std::vector<double> u(times.size());
    for (auto _ : state) {
        engine::AvailabilityAtTimes(exact, graph, 0, times.data(), static_cast<int>(times.size()),
                                    a.data(), u.data());
        const engine::SteadyAvailability steady = engine::SteadyAvailabilityOf(exact, graph, 0);
        benchmark::DoNotOptimize(steady.elements.data());
        benchmark::DoNotOptimize(a.data());
    }
}

BENCHMARK_CAPTURE(Importance, Grid8x8, Grid8, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Grid8x8FourThreads, Grid8, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Grid10x10LinksOnly, Grid10Links, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Importance, Sparse750Nodes900Links, SparseNetwork, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cuts, Grid8x8, Grid8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cuts, Sparse750Nodes900Links, SparseNetwork)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Availability, Grid8x8, Grid8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WithLinks, Grid8x8FourThreads, Grid8, 4)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
