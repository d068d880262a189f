// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_sink.h"

#include <QString>
#include "ui/chart_library.h"
#include "ui/chart_zoom.h"

namespace {

constexpr double kBarWidthShare = 0.9;

}  // namespace

PlotChartSink::PlotChartSink(QCustomPlot& chart, const ReliabilitySeries& series, ChartZoom* zoom)
    : chart_(chart), series_(series), zoom_(zoom), axis_maximum_(chart.xAxis->range().upper) {}

QCPGraph& PlotChartSink::Line(engine::SeriesId series) const {
    switch (series) {
        case engine::SeriesId::Exact:
            return *series_.exact;
        case engine::SeriesId::Trials:
            return *series_.trials;
        case engine::SeriesId::Bars:
        case engine::SeriesId::Curve:
            break;
    }
    return *series_.curve;
}

void PlotChartSink::ClearSeries(engine::SeriesId series) {
    if (series == engine::SeriesId::Bars) {
        series_.bars->ClearBars();
        has_bar_ = false;
    } else {
        Line(series).data()->clear();
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartSink::SetBottomAxisMaximum(double value) {
    axis_maximum_ = value;
    if (zoom_ != nullptr) {
        zoom_->SetWhole(value);
    } else {
        chart_.xAxis->setRange(0, value);
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartSink::AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                             int /*colour*/) {
    if (series == engine::SeriesId::Bars) {
        // Bars stand one bar width apart; until a second one shows the width, a lone bar spans
        // the whole axis, as it does when it is the only one.
        const double spacing = has_bar_ ? x - last_bar_x_ : axis_maximum_;
        if (spacing > 0) {
            series_.bars->setWidth(kBarWidthShare * spacing);
        }
        last_bar_x_ = x;
        has_bar_ = true;
        series_.bars->AddBar(x, y, QString::fromStdString(label));
    } else {
        Line(series).addData(x, y);
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
