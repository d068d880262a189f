// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a run needs of a chart: a time axis from 0 and four series of points.
#pragma once

#include <string>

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

}  // namespace engine
