// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_curves.h"

#include <string>

#include "engine/float_ops.h"
#include "engine/path_rates.h"
#include "engine/survival_curve.h"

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

}  // namespace

int CurveTimes(RunScratch& s, double tmax, int nbars) {
    const double bar_width = Divide(tmax, static_cast<double>(nbars));
    // The cap only stops a bar width too small to move the time at all.
    const int max_sub_steps = kSubStepsPerBar * nbars + 1;
    int sub_steps = 0;
    for (double time = 0; time < tmax && sub_steps < max_sub_steps;
         time = kSubStep * bar_width + time) {
        s.curve_times[sub_steps++] = time;
    }
    return sub_steps;
}

void ComputePathsCurve(RunScratch& s, int npaths, int sub_steps, bool repair,
                       const std::function<void(long long)>& tick) {
    const FailureProduct failed(s.path_rates, npaths, s.rate_groups, s.rate_slots);
    failed.Along(s.curve_times, sub_steps, repair ? kRepairRateScale : 1.0, 1, s.curve_products,
                 s.group_along, tick);
    if (repair) {
        int bars = 0;
        for (int i = 0; i < sub_steps; i += kSubStepsPerBar) {
            s.bar_times[bars++] = s.curve_times[i];
        }
        failed.Along(s.bar_times, bars, kSubStep, kRepairRateScale, s.bar_products, s.group_along,
                     tick);
    }
}

void StartChart(ChartSink& sink, double tmax) {
    sink.ClearSeries(SeriesId::Bars);
    sink.ClearSeries(SeriesId::Curve);
    sink.SetBottomAxisMaximum(tmax);
}

void DrawPathsCurve(const RunScratch& s, int sub_steps, double tmax, int nbars, int ntests,
                    bool repair, double bar_values[kBarEntries], ChartSink& sink) {
    StartChart(sink, tmax);
    double bar_sum = 0;
    int bar_index = 0;
    for (int i = 0; i < sub_steps; ++i) {
        const double time = s.curve_times[i];
        const double product = s.curve_products[i];
        sink.AddPoint(SeriesId::Curve, repair ? kRepairStretch * time : time, 1 - product, "",
                      UseSeriesColor);
        if (i % kSubStepsPerBar == 0) {
            const double value = repair ? 1 - s.bar_products[i / kSubStepsPerBar] : 1 - product;
            if (bar_index < kBarEntries) {
                bar_values[bar_index] = value;
            }
            bar_sum = value + bar_sum;
            ++bar_index;
        }
    }

    const double bar_width = Divide(tmax, static_cast<double>(nbars));
    double time = 0;
    for (int k = 0; k < nbars; ++k) {
        const int count = TruncToInt(Divide(ntests * bar_values[k], bar_sum));
        sink.AddPoint(SeriesId::Bars, time, bar_values[k], std::to_string(count), UseSeriesColor);
        time = time + bar_width;
    }
}

int ExactCurveTimes(RunScratch& s, int sub_steps, double tmax, const double*& times) {
    times = s.curve_times;
    if (sub_steps <= kMostExactPoints) {
        return sub_steps;
    }
    for (int j = 0; j < kMostExactPoints; ++j) {
        s.exact_times[j] = tmax * j / kMostExactPoints;
    }
    times = s.exact_times;
    return kMostExactPoints;
}

void DrawExactAndTrials(const RunScratch& s, const double exact_times[], int exact_points,
                        double tmax, const double trial_times[], int ntests, ChartSink& sink) {
    sink.ClearSeries(SeriesId::Exact);
    sink.ClearSeries(SeriesId::Trials);
    for (int i = 0; i < exact_points; ++i) {
        sink.AddPoint(SeriesId::Exact, exact_times[i], s.exact_values[i], "", UseSeriesColor);
    }
    double x[kMaxSurvivalPoints];
    double y[kMaxSurvivalPoints];
    const int n = SurvivalCurve(trial_times, ntests, tmax, x, y);
    for (int i = 0; i < n; ++i) {
        sink.AddPoint(SeriesId::Trials, x[i], y[i], "", UseSeriesColor);
    }
}

}  // namespace engine
