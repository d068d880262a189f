#include "ui/chart_sink.h"

#include <qcustomplot.h>
#include <QString>

#include "ui/reliability_chart.h"

namespace {

constexpr double kBarWidthShare = 0.9;

}  // namespace

PlotChartSink::PlotChartSink(QCustomPlot& chart, LabelledBars& bars, QCPGraph& curve)
    : chart_(chart), bars_(bars), curve_(curve), axis_maximum_(chart.xAxis->range().upper) {}

void PlotChartSink::ClearSeries(engine::SeriesId series) {
    if (series == engine::SeriesId::Bars) {
        bars_.ClearBars();
        has_bar_ = false;
    } else {
        curve_.data()->clear();
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartSink::SetBottomAxisMaximum(double value) {
    axis_maximum_ = value;
    chart_.xAxis->setRange(0, value);
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

void PlotChartSink::AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                             int /*colour*/) {
    if (series == engine::SeriesId::Bars) {
        // Bars stand one bar width apart; until a second one shows the width, a lone bar spans
        // the whole axis, as it does when it is the only one.
        const double spacing = has_bar_ ? x - last_bar_x_ : axis_maximum_;
        if (spacing > 0) {
            bars_.setWidth(kBarWidthShare * spacing);
        }
        last_bar_x_ = x;
        has_bar_ = true;
        bars_.AddBar(x, y, QString::fromStdString(label));
    } else {
        curve_.addData(x, y);
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
