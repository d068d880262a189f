// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The readout under the mouse: the time and every drawn series' value there, in a box beside a
/// mark on each series.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QString>

#include "ui/chart_library.h"
#include "ui/chart_readings.h"

/// Follows the mouse over the chart's plot: at the time under it, a box with the time and what
/// `readings` say of every drawn series there, each series marked where its value stands, and
/// a thin line down the time. Off the plot, or with nothing to read, none of it shows.
class ChartReadout : public QObject {
    Q_OBJECT

  public:
    /// `time_text` writes a time as the box shows it ("t = 1234,5 ч").
    ChartReadout(QCustomPlot& chart, const ChartReadings& readings,
                 std::function<QString(double)> time_text);

    /// Reads at the time under `pixel`, as a move of the mouse there does.
    void ShowAt(QPoint pixel);
    void Hide();

    bool Shown() const;
    /// The time and the values the box shows, as of the last move.
    double Time() const { return time_; }
    const std::vector<ReadValue>& Values() const { return values_; }
    QString Text() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followMouse(QMouseEvent* event);

    QCustomPlot& chart_;
    const ChartReadings& readings_;
    std::function<QString(double)> time_text_;
    QCPItemText* box_ = nullptr;
    QCPItemStraightLine* line_ = nullptr;
    std::vector<QCPItemTracer*> marks_;
    double time_ = 0;
    std::vector<ReadValue> values_;
};

/// The layer over everything else the readout and the mission time's line are drawn on.
QCPLayer* ReadingLayer(QCustomPlot& chart);
