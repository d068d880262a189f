// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The analysis' mission time as a line down the chart, with the run's R(t) beside it.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "ui/chart_library.h"
#include "ui/chart_readings.h"

/// A dashed line down the plot at the mission time t, headed by "t = …" and the exact and the
/// trials' values there as `readings` give them; hidden until shown.
class MissionLine {
  public:
    /// `time_text` writes a time as the heading shows it.
    MissionLine(QCustomPlot& chart, const ChartReadings& readings,
                std::function<QString(double)> time_text);

    /// At `t`, or hidden with none.
    void Show(std::optional<double> t);
    bool Shown() const;
    /// Whether its heading is drawn: while shown and its time is on the axis, as of the last
    /// layout.
    bool HeadingShown() const;
    /// The heading as it was last written.
    QString Text() const;
    /// The time it stands at; meaningful while shown.
    double Time() const { return t_; }

  private:
    void place();

    QCustomPlot& chart_;
    const ChartReadings& readings_;
    std::function<QString(double)> time_text_;
    QCPItemStraightLine* line_ = nullptr;
    QCPItemText* heading_ = nullptr;
    double t_ = 0;
};
