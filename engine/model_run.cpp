// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/exact_reliability.h"
#include "engine/failure_elements.h"
#include "engine/float_ops.h"
#include "engine/network_checks.h"
#include "engine/path_rates.h"
#include "engine/path_search.h"
#include "engine/progress_reports.h"
#include "engine/run_scratch.h"
#include "engine/run_settings.h"
#include "engine/survival_curve.h"
#include "engine/trials.h"

namespace engine {

namespace {

// With repair the curve is drawn from rates scaled by this and on a time scale stretched by
// kRepairStretch; the bars sample it at their own positions.
constexpr double kRepairRateScale = 0.97;
constexpr double kRepairStretch = 5;
constexpr double kSubStep = 0.2;  // of a bar width
constexpr int kSubStepsPerBar = 5;
// A line shows no more points than this; the exact curve is drawn at most at so many times.
constexpr int kMostExactPoints = 1000;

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

void DrawExact(RunScratch& s, const ModelState& m, const ExactReliability& exact, int sub_steps,
               ChartSink& sink) {
    const double* times = s.curve_times;
    int n = sub_steps;
    if (sub_steps > kMostExactPoints) {
        for (int j = 0; j < kMostExactPoints; ++j) {
            s.exact_times[j] = m.Tmax * j / kMostExactPoints;
        }
        times = s.exact_times;
        n = kMostExactPoints;
    }
    exact.AtTimes(times, n, s.exact_values);
    for (int i = 0; i < n; ++i) {
        sink.AddPoint(SeriesId::Exact, times[i], s.exact_values[i], "", UseSeriesColor);
    }
}

void DrawTrials(const RunScratch& s, const ModelState& m, ChartSink& sink) {
    double x[kMaxSurvivalPoints];
    double y[kMaxSurvivalPoints];
    const int n = SurvivalCurve(s.trial_times, m.ntests, m.Tmax, x, y);
    for (int i = 0; i < n; ++i) {
        sink.AddPoint(SeriesId::Trials, x[i], y[i], "", UseSeriesColor);
    }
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
    double bar_width = 0;
    try {
        ProgressReports reports(progress, m.ntests, m.ntests);
        const auto tick = [&](long long units) { reports.Tick(m.ntests, units); };
        m.Texact = exact ? exact->Mttf() : std::numeric_limits<double>::quiet_NaN();
        bar_width = Divide(m.Tmax, static_cast<double>(m.nbars));
        m.npaths = ComputePathRates(network, m, s.path_rates);
        const FailureProduct failed(s.path_rates, m.npaths, s.rate_groups, s.rate_slots);

        // The time grows by repeated addition, so rounding decides whether the loop makes
        // 5 * nbars or 5 * nbars + 1 sub-steps; the cap only stops a bar width too small to
        // move the time at all.
        const int max_sub_steps = kSubStepsPerBar * m.nbars + 1;
        for (double time = 0; time < m.Tmax && sub_steps < max_sub_steps;
             time = kSubStep * bar_width + time) {
            s.curve_times[sub_steps++] = time;
        }
        failed.Along(s.curve_times, sub_steps, m.repair ? kRepairRateScale : 1.0, 1,
                     s.curve_products, s.group_along, tick);
        if (m.repair) {
            int bars = 0;
            for (int i = 0; i < sub_steps; i += kSubStepsPerBar) {
                s.bar_times[bars++] = s.curve_times[i];
            }
            failed.Along(s.bar_times, bars, kSubStep, kRepairRateScale, s.bar_products,
                         s.group_along, tick);
        }
    } catch (const RunStopped&) {
        Restore(m, before);
        throw;
    }

    sink.ClearSeries(SeriesId::Bars);
    sink.ClearSeries(SeriesId::Curve);
    sink.SetBottomAxisMaximum(m.Tmax);

    double bar_sum = 0;
    int bar_index = 0;
    for (int i = 0; i < sub_steps; ++i) {
        const double time = s.curve_times[i];
        const double product = s.curve_products[i];
        sink.AddPoint(SeriesId::Curve, m.repair ? kRepairStretch * time : time, 1 - product, "",
                      UseSeriesColor);
        if (i % kSubStepsPerBar == 0) {
            const double value = m.repair ? 1 - s.bar_products[i / kSubStepsPerBar] : 1 - product;
            if (bar_index < kBarEntries) {
                m.bar_values[bar_index] = value;
            }
            bar_sum = value + bar_sum;
            ++bar_index;
        }
    }

    double time = 0;
    for (int k = 0; k < m.nbars; ++k) {
        const int count = TruncToInt(Divide(m.ntests * m.bar_values[k], bar_sum));
        sink.AddPoint(SeriesId::Bars, time, m.bar_values[k], std::to_string(count), UseSeriesColor);
        time = time + bar_width;
    }

    sink.ClearSeries(SeriesId::Exact);
    sink.ClearSeries(SeriesId::Trials);
    if (exact) {
        DrawExact(s, m, *exact, sub_steps, sink);
    }
    DrawTrials(s, m, sink);
}

}  // namespace engine
