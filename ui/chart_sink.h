/// @file
/// The modelling run's ChartSink over the main window's QCustomPlot chart.
#pragma once

#include <string>

#include "engine/model_run.h"

class LabelledBars;
class QCPGraph;
class QCustomPlot;

/// Hands the points of a run to the bar series and the curve, and keeps the bars 90 % as wide
/// as the distance between them. Redrawing is queued, so a run's hundreds of points cost one
/// repaint once the event loop runs again.
class PlotChartSink final : public engine::ChartSink {
  public:
    PlotChartSink(QCustomPlot& chart, LabelledBars& bars, QCPGraph& curve);

    void ClearSeries(engine::SeriesId series) override;
    /// QCustomPlot keeps its range when asked for an empty one, so a maximum of 0 leaves the
    /// previous scale over the (then empty) chart.
    void SetBottomAxisMaximum(double value) override;
    /// Every point takes its series' colour: a run passes no other.
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override;

  private:
    QCustomPlot& chart_;
    LabelledBars& bars_;
    QCPGraph& curve_;
    double axis_maximum_ = 0;
    double last_bar_x_ = 0;
    bool has_bar_ = false;
};
