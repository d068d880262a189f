// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_reading.h"

#include <optional>

#include "ui/chart_axes.h"
#include "ui/network_model.h"
#include "ui/unreliability_view.h"

namespace {

files::TimeUnit UnitOf(const ModelDocument& document) {
    return document.Graph() != nullptr ? document.Graph()->time_unit : files::TimeUnit::None;
}

}  // namespace

ChartReading::ChartReading(QCustomPlot& chart, const ReliabilitySeries& series,
                           const NetworkModel& model)
    : QObject(&chart), chart_(chart), series_(series), model_(model) {
    zoom_ = new ChartZoom(chart);
    readings_ = new ChartReadings(model, series, this);
    const auto time_text = [this](double t) { return TimeText(t); };
    // The readout last, so that its box is drawn over the line's heading.
    mission_ = std::make_unique<MissionLine>(chart, *readings_, time_text);
    readout_ = new ChartReadout(chart, *readings_, time_text);

    connect(readings_, &ChartReadings::changed, this, &ChartReading::fillUnreliability);
    connect(readings_, &ChartReadings::changed, this, &ChartReading::showMission);
    connect(zoom_, &ChartZoom::rangeChanged, this, &ChartReading::showMission);
    connect(&model, &NetworkModel::missionTimeChanged, this, &ChartReading::showMission);
    connect(&model, &NetworkModel::changed, this, &ChartReading::titleAxes);
    connect(&model, &NetworkModel::runCompleted, this, &ChartReading::titleAxes);
}

ChartReading::~ChartReading() = default;

files::TimeUnit ChartReading::Unit() const {
    const std::optional<RunRecord>& run = model_.LastRun();
    return UnitOf(run ? run->state : model_.Document());
}

QString ChartReading::TimeText(double t) const {
    return ChartTimeText(t, Unit());
}

void ChartReading::ShowUnreliability(bool on) {
    readings_->SetUnreliability(on);
    ::ShowUnreliability(chart_, series_, on);
    titleAxes();
}

void ChartReading::MarkMissionTime(bool marked) {
    mission_marked_ = marked;
    showMission();
}

void ChartReading::showMission() {
    mission_->Show(mission_marked_ ? std::optional(model_.MissionTime()) : std::nullopt);
}

void ChartReading::titleAxes() {
    const QString time = chart_.xAxis->label();
    const QString value = chart_.yAxis->label();
    TitleChartAxes(chart_, Unit(), UnreliabilityShown());
    if (time != chart_.xAxis->label() || value != chart_.yAxis->label()) {
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }
}

void ChartReading::fillUnreliability() {
    const std::optional<RunRecord>& run = model_.LastRun();
    FillUnreliability(series_, readings_->Exact(),
                      run ? static_cast<int>(run->trial_times.size()) : 0);
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
