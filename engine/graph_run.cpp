// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_run.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/graph_checks.h"
#include "engine/graph_paths.h"
#include "engine/graph_trials.h"
#include "engine/progress_reports.h"
#include "engine/run_curves.h"
#include "engine/run_scratch.h"
#include "engine/trial_statistics.h"

namespace engine {

std::vector<int> TerminalsOf(const GraphRunSettings& settings) {
    if (settings.terminals.empty()) {
        return {settings.run.jstart, settings.run.jend};
    }
    return settings.terminals;
}

void CheckGraphRun(const Graph& graph, const RunSettings& settings) {
    CheckGraph(graph);
    CheckRunSettings(settings, graph.NodeCount());
    CheckModellableGraph(graph, settings.jstart, settings.jend);
}

void CheckGraphRun(const Graph& graph, const GraphRunSettings& settings) {
    if (settings.terminals.empty()) {
        CheckGraphRun(graph, settings.run);
        return;
    }
    CheckGraph(graph);
    // Every graph has two nodes to stand for the ends the run does not use.
    RunSettings others = settings.run;
    others.jstart = 0;
    others.jend = 1;
    CheckRunSettings(others, graph.NodeCount());
    CheckModellableTerminals(graph, settings.terminals);
}

GraphRun RunGraph(const Graph& graph, const GraphRunSettings& settings, ChartSink& sink,
                  RunProgress* progress, const ExactSource* exact) {
    const RunSettings& run = settings.run;
    CheckGraphRun(graph, settings);
    const std::vector<int> terminals = TerminalsOf(settings);
    const bool two_ends = terminals.size() == 2;
    const GraphTrials plan(graph, terminals);
    const std::optional<ExactLeftOut> exact_missing =
        run.repair         ? std::optional<ExactLeftOut>(ExactLeftOut::Repair)
        : exact == nullptr ? std::optional<ExactLeftOut>(ExactLeftOut::NoMethod)
                           : exact->LeftOut();
    const bool with_exact = !exact_missing;

    GraphRun result;
    result.settings = settings;
    result.elements = plan.Elements();
    SimplePaths paths;
    if (two_ends) {
        ProgressReports reports(progress, run.ntests);
        paths = SimplePathRates(graph, terminals[0], terminals[1], kMaxPaths,
                                [&](long long units) { reports.Tick(0, units); });
    }
    const bool listed = two_ends && paths.count == PathCount::Listed;

    // Default-initialised, not value-initialised: zeroing the storage would map every page of it.
    const std::unique_ptr<RunScratch> scratch(new RunScratch);
    RunScratch& s = *scratch;
    PlayGraphTrials(plan, {run.repair, run.repair_speed}, run.ntests, settings.seed,
                    settings.threads, s.trial_times, s.repair_times, progress);
    TrialTotals totals;
    for (int i = 0; i < run.ntests; ++i) {
        totals.Add(i, s.trial_times[i], settings.horizon);
    }
    double trial_bars[kBarEntries];
    int counts[kBarEntries];
    const TrialStatistics statistics = ComputeTrialStatistics(
        s.trial_times, s.repair_times, run.ntests, run.nbars, totals, trial_bars, counts);
    result.Tmin = statistics.Tmin;
    result.Tmax = statistics.Tmax;
    result.Tc = statistics.Tc;
    result.Tc_ci = statistics.Tc_ci;
    result.Pc = statistics.Pc;
    result.Trep = run.repair ? statistics.Trep : 0;
    result.Kr = run.repair ? statistics.Kr : 0;
    result.histogram.assign(counts, counts + run.nbars + 1);
    result.trial_times.assign(s.trial_times, s.trial_times + run.ntests);

    // Everything is worked out before the chart hears of it, so that a stop leaves it as it was.
    const int sub_steps = CurveTimes(s, result.Tmax, run.nbars);
    {
        ProgressReports reports(progress, run.ntests, run.ntests);
        if (listed) {
            std::copy(paths.rates.begin(), paths.rates.end(), s.path_rates);
            ComputePathsCurve(s, static_cast<int>(paths.rates.size()), sub_steps, run.repair,
                              [&](long long units) { reports.Tick(run.ntests, units); });
        }
    }
    const double* exact_times = nullptr;
    int exact_points = 0;
    if (with_exact) {
        exact_points = ExactCurveTimes(s, sub_steps, result.Tmax, exact_times);
        exact->ReliabilityAt(exact_times, exact_points, s.exact_values);
        result.Texact = exact->MeanTime();
    } else {
        result.exact_left_out = exact_missing;
    }

    if (listed) {
        // As in the ten-node run, where the curve leaves a bar unwritten it keeps the trials'.
        double bars[kBarEntries];
        std::copy(std::begin(trial_bars), std::end(trial_bars), bars);
        result.paths = static_cast<int>(paths.rates.size());
        DrawPathsCurve(s, sub_steps, result.Tmax, run.nbars, run.ntests, run.repair, bars, sink);
        result.bar_values.assign(bars, bars + run.nbars);
    } else {
        result.paths_left_out = !two_ends                           ? PathsLeftOut::Terminals
                                : paths.count == PathCount::TooMany ? PathsLeftOut::TooMany
                                                                    : PathsLeftOut::TooLong;
        StartChart(sink, result.Tmax);
    }
    DrawExactAndTrials(s, exact_times, exact_points, result.Tmax, s.trial_times, run.ntests, sink);
    return result;
}

}  // namespace engine
