// SPDX-License-Identifier: GPL-3.0-or-later
// Whole modelling runs on the default network, a denser one with repair, and the densest network
// ten nodes allow, with and without repair; the one path search every run makes, as the
// yardstick of a run on the densest network; the floor under the trials: their random draws
// and logarithms alone, with the cost of a progress listener beside it; and the analysis of
// every element, its cuts and the links to add, which the window makes anew at every edit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/model_run.h"
#include "engine/network.h"
#include "engine/path_search.h"
#include "engine/random.h"
#include "engine/reliability_analysis.h"
#include "engine/run_progress.h"
#include "engine/trials.h"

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

struct Setting {
    void (*network)();
    int jstart, jend, ntests, nbars;
    bool repair;
};

void DefaultNetwork() {
    engine::ResetNetworkTables();
}

void DenserNetwork() {
    engine::ResetNetworkTables();
    for (auto [a, b] : {std::pair{5, 9}, std::pair{3, 6}}) {
        engine::connectivity[a][b] = engine::connectivity[b][a] = 1;
    }
}

void CompleteNetwork() {
    engine::ResetNetworkTables();
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            engine::connectivity[a][b] = a == b ? 0 : 1;
        }
    }
}

const Setting kDefault = {DefaultNetwork, 0, 5, 6000, 30, false};
const Setting kDenser = {DenserNetwork, 0, 5, 6000, 30, true};
const Setting kComplete = {CompleteNetwork, 0, 9, 20000, 999, true};
const Setting kCompleteNoRepair = {CompleteNetwork, 0, 9, 20000, 999, false};

// Hears every report and never stops the run.
class Listener : public engine::RunProgress {
  public:
    bool Continue(int done, int) override {
        benchmark::DoNotOptimize(done);
        return true;
    }
};

std::unique_ptr<engine::ModelState> Prepare(const Setting& s) {
    s.network();
    auto model = std::make_unique<engine::ModelState>();
    model->jstart = s.jstart;
    model->jend = s.jend;
    model->ntests = s.ntests;
    model->nbars = s.nbars;
    model->repair = s.repair;
    return model;
}

void RunModel(benchmark::State& state, const Setting& s) {
    auto model = Prepare(s);
    NullSink sink;
    engine::SeedRandom(1);
    for (auto _ : state) {
        engine::RunModel(*model, sink);
    }
    state.counters["paths"] = model->npaths;
}

void Search(benchmark::State& state, const Setting& s) {
    auto model = Prepare(s);
    for (auto _ : state) {
        engine::SearchPaths(*model, s.jstart, s.jend, engine::connectivity, 1);
    }
    state.counters["paths"] = engine::path_search.npath;
}

// The trials alone, and the draws and logarithms they make: the cost no trial loop can avoid.
void Trials(benchmark::State& state, const Setting& s, bool listening) {
    auto model = Prepare(s);
    engine::SearchPaths(*model, s.jstart, s.jend, engine::connectivity, 1);
    engine::SavePathTable(*model);
    engine::SeedRandom(1);
    Listener listener;
    const auto before = engine::RandomDrawCount();
    for (auto _ : state) {
        engine::RunTrials(*model, s.jstart, s.jend, s.ntests, s.nbars,
                          listening ? &listener : nullptr);
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(engine::RandomDrawCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void Floor(benchmark::State& state, const Setting& s) {
    // Count the draws of one run of the trials, then time that many draws with a logarithm each.
    auto model = Prepare(s);
    engine::SearchPaths(*model, s.jstart, s.jend, engine::connectivity, 1);
    engine::SavePathTable(*model);
    engine::SeedRandom(1);
    const auto before = engine::RandomDrawCount();
    engine::RunTrials(*model, s.jstart, s.jend, s.ntests, s.nbars);
    const auto draws = engine::RandomDrawCount() - before;
    for (auto _ : state) {
        double sum = 0;
        for (unsigned long long i = 0; i < draws; ++i) {
            sum += -std::log((engine::RandomDraw() + 0.00001) / 32767);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = static_cast<double>(draws);
}

void Analysis(benchmark::State& state, const Setting& s, int max_cut_order) {
    s.network();
    for (auto _ : state) {
        const engine::ReliabilityAnalysis analysis =
            engine::AnalyseReliability(engine::connectivity, engine::jfr, engine::frtie, s.jstart,
                                       s.jend, 20000, max_cut_order);
        benchmark::DoNotOptimize(analysis.mttf);
    }
}

BENCHMARK_CAPTURE(RunModel, Default, kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunModel, DenserWithRepair, kDenser)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, Complete, kComplete)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunModel, Complete999Bars, kCompleteNoRepair)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunModel, CompleteWithRepair999Bars, kComplete)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, Complete, kCompleteNoRepair, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, CompleteWithRepair, kComplete, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, CompleteWithRepair, kComplete)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, Default, kDefault, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trials, DefaultListening, kDefault, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, Default, kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, Default, kDefault, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, DenserNetwork, kDenser, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Analysis, CompleteCutOrder4, kComplete, 4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
