// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The modelling run's ChartSink over the main window's QCustomPlot chart.
#pragma once

#include <string>

#include "engine/model_run.h"
#include "ui/reliability_chart.h"

class ChartZoom;

/// Hands the points of a run to the bars, the curve, the exact curve and the trials' steps, and
/// keeps the bars 90 % as wide as the distance between them. A series that is hidden takes its
/// points all the same. Redrawing is queued, so a run's hundreds of points cost one repaint once
/// the event loop runs again.
class PlotChartSink final : public engine::ChartSink {
  public:
    /// `series` are those SetUpReliabilityChart made on `chart`; a run's time axis becomes the
    /// whole range of `zoom` when there is one.
    PlotChartSink(QCustomPlot& chart, const ReliabilitySeries& series, ChartZoom* zoom = nullptr);

    void ClearSeries(engine::SeriesId series) override;
    /// QCustomPlot keeps its range when asked for an empty one, so a maximum of 0 leaves the
    /// previous scale over the (then empty) chart.
    void SetBottomAxisMaximum(double value) override;
    /// Every point takes its series' colour: a run passes no other.
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override;

  private:
    QCPGraph& Line(engine::SeriesId series) const;

    QCustomPlot& chart_;
    ReliabilitySeries series_;
    ChartZoom* zoom_ = nullptr;
    double axis_maximum_ = 0;
    double last_bar_x_ = 0;
    bool has_bar_ = false;
};
