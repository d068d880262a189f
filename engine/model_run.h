// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One whole modelling run, from the settings in the model state to the results and the chart,
/// which it reaches only through ChartSink.
#pragma once

#include <string>

#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/run_progress.h"

namespace engine {

/// The bars and the curve that go back to the first version of the chart, then the exact
/// curve and the trials' own curve.
enum class SeriesId { Bars, Curve, Exact, Trials };

/// The colour that makes a point take its series' own colour; a run passes no other.
inline constexpr int UseSeriesColor = 536870912;

/// What a run needs of a chart: a horizontal time axis from 0 and four series of points.
class ChartSink {
  public:
    virtual ~ChartSink() = default;
    virtual void ClearSeries(SeriesId series) = 0;
    /// `value` is never negative; the axis starts at 0.
    virtual void SetBottomAxisMaximum(double value) = 0;
    /// Points of each series arrive in ascending order of x.
    virtual void AddPoint(SeriesId series, double x, double y, const std::string& label,
                          int colour) = 0;
};

/// Lists the paths of `network` from `jstart` to `jend`, plays the trials, then draws the analytic
/// reliability curve (one minus the product over the paths of 1 - exp(-rate * t)) as a line and as
/// `nbars` bars labelled with their share of `ntests`; then, without repair, the exact reliability
/// (series Exact) with the exact mean time to disconnection in Texact, and the share of trials
/// still connected (series Trials).
///
/// Settings and networks a run cannot model are refused with SettingsError before any result
/// or the chart changes: settings outside CheckRunSettings and networks CheckModellableNetwork
/// refuses (a rate out of range, no path, a path that cannot fail or fails more slowly than
/// kLeastTotalRate). `progress`, when given, hears how far the trials and then the curve are and
/// may stop the run with RunStopped, which leaves the results and the chart as they were.
/// Errors pass to the caller. Everything the run works in beside `model` is the runner's.
void RunModel(ModelRunner& runner, const Network& network, ModelState& model, ChartSink& sink,
              RunProgress* progress = nullptr);
/// The same on the process's network, in the process's runner: the window's run.
void RunModel(ModelState& model, ChartSink& sink, RunProgress* progress = nullptr);

}  // namespace engine
