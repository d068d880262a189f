/// @file
/// One whole modelling run, from the settings in the model state to the results and the chart,
/// which it reaches only through ChartSink.
#pragma once

#include <string>

#include "engine/network.h"

namespace engine {

enum class SeriesId { Bars, Curve };

/// The colour that makes a point take its series' own colour; a run passes no other.
inline constexpr int UseSeriesColor = 536870912;

/// What a run needs of a chart: a horizontal time axis from 0 and two series of points.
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

/// Lists the paths from `jstart` to `jend`, plays the trials, then draws the analytic reliability
/// curve (one minus the product over the paths of 1 - exp(-rate * t)) as a line and as `nbars`
/// bars labelled with their share of `ntests`. Settings outside the engine's bounds are refused
/// with SettingsError before anything changes; "Floating point division by zero" stops a run
/// whose bars cannot be formed (no bars, or no path). Errors pass to the caller.
void RunModel(ModelState& model, ChartSink& sink);

}  // namespace engine
