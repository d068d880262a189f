// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chart's time axis zoomed with the wheel and panned by dragging, by QCustomPlot's own
/// interactions, within the run's range.
#pragma once

#include <QObject>

#include "ui/chart_library.h"

/// Gives the chart's time axis QCustomPlot's wheel zoom (about the mouse) and drag (the time
/// under the mouse follows it); the probability axis stays as it is. The time axis never leaves
/// the run's range, 0 to the run's end, nor shows less than a millionth of it; a double click
/// shows the whole range again. Zooming moves the axis only: the series and the bars keep their
/// points.
class ChartZoom : public QObject {
    Q_OBJECT

  public:
    /// The factor one step of the wheel scales the time shown by.
    static constexpr double kWheelFactor = 0.8;
    /// The narrowest share of the run's range the axis shows.
    static constexpr double kNarrowest = 1e-6;

    /// Takes the chart's time axis as it is for the whole range.
    explicit ChartZoom(QCustomPlot& chart);

    /// The run's range, 0 to `upper`, which the axis then shows whole: what a run sets.
    void SetWhole(double upper);
    /// The whole of the run's range again: the double click and "Весь график".
    void ShowWhole();
    /// The run's range.
    const QCPRange& Whole() const { return whole_; }
    /// Whether less than the whole range is shown.
    bool Zoomed() const;

  Q_SIGNALS:
    /// The time axis shows another range, by the user's hand or the run's.
    void rangeChanged();

  private:
    void keepWithinWhole(const QCPRange& range);

    QCustomPlot& chart_;
    QCPRange whole_;
};
