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
#include "engine/model_runner.h"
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
    engine::Network (*network)();
    int jstart, jend, ntests, nbars;
    bool repair;
};

engine::Network DenserNetwork() {
    engine::Network network = engine::DefaultNetwork();
    for (auto [a, b] : {std::pair{5, 9}, std::pair{3, 6}}) {
        network.links[a][b] = network.links[b][a] = 1;
    }
    return network;
}

engine::Network CompleteNetwork() {
    engine::Network network = engine::DefaultNetwork();
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            network.links[a][b] = a == b ? 0 : 1;
        }
    }
    return network;
}

const Setting kDefault = {engine::DefaultNetwork, 0, 5, 6000, 30, false};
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
    auto model = std::make_unique<engine::ModelState>();
    model->jstart = s.jstart;
    model->jend = s.jend;
    model->ntests = s.ntests;
    model->nbars = s.nbars;
    model->repair = s.repair;
    return model;
}

void RunModel(benchmark::State& state, const Setting& s) {
    const engine::Network network = s.network();
    auto model = Prepare(s);
    NullSink sink;
    engine::ModelRunner runner(1);
    for (auto _ : state) {
        engine::RunModel(runner, network, *model, sink);
    }
    state.counters["paths"] = model->npaths;
}

void Search(benchmark::State& state, const Setting& s) {
    const engine::Network network = s.network();
    auto model = Prepare(s);
    engine::ModelRunner runner;
    for (auto _ : state) {
        engine::SearchPaths(runner.Search(), *model, network, s.jstart, s.jend);
    }
    state.counters["paths"] = runner.Search().npath;
}

// The trials alone, and the draws and logarithms they make: the cost no trial loop can avoid.
void Trials(benchmark::State& state, const Setting& s, bool listening) {
    const engine::Network network = s.network();
    auto model = Prepare(s);
    engine::ModelRunner runner(1);
    engine::SearchPaths(runner.Search(), *model, network, s.jstart, s.jend);
    engine::SavePathTable(*model);
    Listener listener;
    const auto before = runner.Generator().Draws();
    for (auto _ : state) {
        engine::RunTrials(runner, network, *model, s.jstart, s.jend, s.ntests, s.nbars,
                          listening ? &listener : nullptr);
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(runner.Generator().Draws() - before),
                           benchmark::Counter::kAvgIterations);
}

void Floor(benchmark::State& state, const Setting& s) {
    // Count the draws of one run of the trials, then time that many draws with a logarithm each.
    const engine::Network network = s.network();
    auto model = Prepare(s);
    engine::ModelRunner runner(1);
    engine::SearchPaths(runner.Search(), *model, network, s.jstart, s.jend);
    engine::SavePathTable(*model);
    const auto before = runner.Generator().Draws();
    engine::RunTrials(runner, network, *model, s.jstart, s.jend, s.ntests, s.nbars);
    const auto draws = runner.Generator().Draws() - before;
    engine::Random random(1);
    for (auto _ : state) {
        double sum = 0;
        for (unsigned long long i = 0; i < draws; ++i) {
            sum += -std::log((random.Draw() + 0.00001) / 32767);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = static_cast<double>(draws);
}

void Analysis(benchmark::State& state, const Setting& s, int max_cut_order) {
    const engine::Network network = s.network();
    for (auto _ : state) {
        const engine::ReliabilityAnalysis analysis =
            engine::AnalyseReliability(network, s.jstart, s.jend, 20000, max_cut_order);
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
