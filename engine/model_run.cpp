// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model_run.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/exact_reliability.h"
#include "engine/failure_elements.h"
#include "engine/network_checks.h"
#include "engine/path_rates.h"
#include "engine/path_search.h"
#include "engine/progress_reports.h"
#include "engine/run_curves.h"
#include "engine/run_scratch.h"
#include "engine/run_settings.h"
#include "engine/trials.h"

namespace engine {

namespace {

// What a run writes into the model state, kept so that a stop after the trials changes none.
struct RunResults {
    double Tc, Tc_ci, Texact, Pc, Tmax, Tmin, Trep, Kr, total_rate;
    int npaths;
    double bar_values[kBarEntries];
    int bar_counts[kBarEntries];
};

RunResults ResultsOf(const ModelState& m) {
    RunResults r{m.Tc,   m.Tc_ci, m.Texact,     m.Pc,     m.Tmax, m.Tmin,
                 m.Trep, m.Kr,    m.total_rate, m.npaths, {},     {}};
    std::copy(std::begin(m.bar_values), std::end(m.bar_values), r.bar_values);
    std::copy(std::begin(m.bar_counts), std::end(m.bar_counts), r.bar_counts);
    return r;
}

void Restore(ModelState& m, const RunResults& r) {
    m.Tc = r.Tc;
    m.Tc_ci = r.Tc_ci;
    m.Texact = r.Texact;
    m.Pc = r.Pc;
    m.Tmax = r.Tmax;
    m.Tmin = r.Tmin;
    m.Trep = r.Trep;
    m.Kr = r.Kr;
    m.total_rate = r.total_rate;
    m.npaths = r.npaths;
    std::copy(std::begin(r.bar_values), std::end(r.bar_values), m.bar_values);
    std::copy(std::begin(r.bar_counts), std::end(r.bar_counts), m.bar_counts);
}

}  // namespace

void RunModel(ModelState& m, ChartSink& sink, RunProgress* progress) {
    RunModel(process_runner, process_network, m, sink, progress);
}

void RunModel(ModelRunner& runner, const Network& network, ModelState& m, ChartSink& sink,
              RunProgress* progress) {
    CheckRunSettings(SettingsOf(m));
    CheckModellableNetwork(network, m.jstart, m.jend);

    SearchPaths(runner.Search(), m, network, m.jstart, m.jend);
    SavePathTable(m);
    TrialElements elements;
    ListTrialElements(network, m, elements);
    std::optional<ExactReliability> exact;
    if (!m.repair) {
        exact.emplace(network, m.jstart, m.jend);
    }
    const RunResults before = ResultsOf(m);
    RunListedTrials(runner, network, m, elements, m.jstart, m.jend, m.ntests, m.nbars, progress);

    // The curve is worked out in full before the chart hears of it, so that a stop while it
    // is, after the trials, can still leave every result and the chart as they were.
    RunScratch& s = runner.Scratch();
    int sub_steps = 0;
    try {
        ProgressReports reports(progress, m.ntests, m.ntests);
        const auto tick = [&](long long units) { reports.Tick(m.ntests, units); };
        m.Texact = exact ? exact->Mttf() : std::numeric_limits<double>::quiet_NaN();
        m.npaths = ComputePathRates(network, m, s.path_rates);
        sub_steps = CurveTimes(s, m.Tmax, m.nbars);
        ComputePathsCurve(s, m.npaths, sub_steps, m.repair, tick);
    } catch (const RunStopped&) {
        Restore(m, before);
        throw;
    }

    const double* exact_times = nullptr;
    int exact_points = 0;
    if (exact) {
        exact_points = ExactCurveTimes(s, sub_steps, m.Tmax, exact_times);
        exact->AtTimes(exact_times, exact_points, s.exact_values);
    }
    DrawPathsCurve(s, sub_steps, m.Tmax, m.nbars, m.ntests, m.repair, m.bar_values, sink);
    DrawExactAndTrials(s, exact_times, exact_points, m.Tmax, s.trial_times, m.ntests, sink);
}

}  // namespace engine
