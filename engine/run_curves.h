// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The curves every run draws, on the ten-node network or on a graph: the curve of independent
/// paths and its bars from the paths' failure rates, the exact curve and the trials' own curve.
#pragma once

#include <functional>

#include "engine/network.h"
#include "engine/run_chart.h"
#include "engine/run_scratch.h"

namespace engine {

/// The times of a run's curve from 0 below `tmax`, five sub-steps a bar of `nbars`, into
/// `s.curve_times`; returns how many. The time grows by repeated addition, so rounding decides
/// whether there are 5 * nbars or 5 * nbars + 1.
int CurveTimes(RunScratch& s, double tmax, int nbars);

/// Works out, before the chart hears of it, the curve of independent paths over the first
/// `npaths` rates of `s.path_rates` at the `sub_steps` times of CurveTimes, and with `repair`
/// the bars' own values, into the scratch's products. `tick` hears the work done.
void ComputePathsCurve(RunScratch& s, int npaths, int sub_steps, bool repair,
                       const std::function<void(long long)>& tick);

/// Clears the bars and the curve and lets the time axis end at `tmax`: how every run's chart
/// begins, and all a run without the curve of independent paths draws of it.
void StartChart(ChartSink& sink, double tmax);

/// StartChart, then the curve ComputePathsCurve worked out and the `nbars` bars of width
/// tmax / nbars, each labelled with its share of the bars' sum scaled to `ntests`. The bars'
/// heights go into `bar_values`, with the one more a last sub-step may add.
void DrawPathsCurve(const RunScratch& s, int sub_steps, double tmax, int nbars, int ntests,
                    bool repair, double bar_values[kBarEntries], ChartSink& sink);

/// The times the exact curve is drawn at, into `times`: the curve's `sub_steps` times of
/// CurveTimes or, beyond the points a line shows, evenly spaced times from 0 below `tmax`.
/// Returns how many; their values go into `s.exact_values`, before the chart hears of them.
int ExactCurveTimes(RunScratch& s, int sub_steps, double tmax, const double*& times);

/// Clears the exact and the trials' curves, then draws the exact curve, the first `exact_points`
/// of ExactCurveTimes' `exact_times` with their values in `s.exact_values` (none without an
/// exact method), then the share of the `ntests` trial times still connected (series Trials).
void DrawExactAndTrials(const RunScratch& s, const double exact_times[], int exact_points,
                        double tmax, const double trial_times[], int ntests, ChartSink& sink);

}  // namespace engine
