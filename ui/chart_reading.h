// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What makes the main window's chart a tool to read: its zoom, the readout under the mouse,
/// the mission time's line, the unreliability view and the axes' titles, following the network
/// model.
#pragma once

#include <memory>

#include <QObject>

#include "files/graph_document.h"
#include "ui/chart_readings.h"
#include "ui/chart_readout.h"
#include "ui/chart_zoom.h"
#include "ui/mission_line.h"
#include "ui/reliability_chart.h"

class NetworkModel;

/// Sets the reading of `chart`, whose series `series` are, up over the last run of `model`; the
/// chart and the model outlive it. The time unit the axes, the readout and the line speak of is
/// the last run's network's, or before a run the document's.
class ChartReading : public QObject {
    Q_OBJECT

  public:
    ChartReading(QCustomPlot& chart, const ReliabilitySeries& series, const NetworkModel& model);
    ~ChartReading() override;

    ChartZoom& Zoom() { return *zoom_; }
    ChartReadings& Readings() { return *readings_; }
    const ChartReadings& Readings() const { return *readings_; }
    ChartReadout& Readout() { return *readout_; }
    const MissionLine& Mission() const { return *mission_; }

    /// 1 - R on a logarithmic axis, or the reliabilities as before.
    void ShowUnreliability(bool on);
    bool UnreliabilityShown() const { return readings_->Unreliability(); }
    /// Whether the mission time is marked: while the analysis is shown or the user asks for it.
    void MarkMissionTime(bool marked);

    files::TimeUnit Unit() const;

  private:
    void showMission();
    void titleAxes();
    void fillUnreliability();
    QString TimeText(double t) const;

    QCustomPlot& chart_;
    ReliabilitySeries series_;
    const NetworkModel& model_;
    ChartZoom* zoom_ = nullptr;
    ChartReadings* readings_ = nullptr;
    ChartReadout* readout_ = nullptr;
    std::unique_ptr<MissionLine> mission_;
    bool mission_marked_ = false;
};
