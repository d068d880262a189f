// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unreliability_view.h"

#include <cmath>

#include <QSharedPointer>

#include "engine/trial_share.h"
#include "ui/chart_library.h"
#include "ui/chart_tickers.h"
#include "ui/series_reading.h"

namespace {

// Where the band's lower edge goes where it is 0: below the axis, which then cuts it off.
constexpr double kBelowAxis = kLeastUnreliability / 10;
// The early times of the exact curve: from this share of its last time, so many.
constexpr double kLeastTimeShare = 1e-12;
constexpr int kEarlyTimes = 240;

void Fill(QCPGraph& graph, const QVector<double>& keys, const QVector<double>& values) {
    graph.setData(keys, values, true);
}

}  // namespace

void FillUnreliability(const ReliabilitySeries& series, const std::optional<ExactCurve>& exact,
                       int trials) {
    const UnreliabilityGraphs& u = series.unreliability;
    QVector<double> keys;
    QVector<double> values;
    for (const files::ReportPoint& p : PointsOf(*series.curve)) {
        if (1 - p.y > 0) {
            keys.append(p.x);
            values.append(1 - p.y);
        }
    }
    Fill(*u.curve, keys, values);

    keys.clear();
    values.clear();
    if (exact) {
        const std::vector<files::ReportPoint> points = PointsOf(*series.exact);
        std::vector<double> times;
        // Near 0 the unreliability falls as fast as the time: where the engine can say it,
        // times in a geometric sequence up to the first point show it falling down the axis,
        // however far the time axis is zoomed in.
        if (exact->From() == ExactCurve::Source::Engine && points.size() > 1) {
            const double first = points[1].x;
            const double least = points.back().x * kLeastTimeShare;
            for (int i = 0; i < kEarlyTimes && least < first; ++i) {
                times.push_back(least *
                                std::pow(first / least, static_cast<double>(i) / kEarlyTimes));
            }
        }
        for (const files::ReportPoint& p : points) {
            times.push_back(p.x);
        }
        const std::vector<std::optional<ExactValue>> at = exact->AtTimes(times);
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (at[i] && at[i]->unreliability > 0) {
                keys.append(times[i]);
                values.append(at[i]->unreliability);
            }
        }
    }
    Fill(*u.exact, keys, values);

    keys.clear();
    values.clear();
    QVector<double> band_keys;
    QVector<double> lows;
    QVector<double> highs;
    if (trials > 0) {
        for (const files::ReportPoint& p : PointsOf(*series.trials)) {
            // The share is a count of the trials over their number, which gives the count back.
            const auto connected = static_cast<int>(std::lround(p.y * trials));
            const engine::ShareInterval share = engine::WilsonInterval(connected, trials);
            band_keys.append(p.x);
            lows.append(1 - share.high > 0 ? 1 - share.high : kBelowAxis);
            highs.append(1 - share.low);
            if (connected < trials) {
                keys.append(p.x);
                values.append(1 - p.y);
            }
        }
    }
    Fill(*u.trials, keys, values);
    Fill(*u.band_low, band_keys, lows);
    Fill(*u.band_high, band_keys, highs);
}

void ShowUnreliability(QCustomPlot& chart, const ReliabilitySeries& series, bool on) {
    for (const QString& layer : {kKeptLayer, kReliabilityLayer}) {
        chart.layer(layer)->setVisible(!on);
    }
    for (const QString& layer : {kKeptUnreliabilityLayer, kUnreliabilityLayer}) {
        chart.layer(layer)->setVisible(on);
    }
    if (QCPLayer* labels = series.bars->LabelLayer()) {
        labels->setVisible(!on && series.curve->visible());
    }
    QCPAxis& axis = *chart.yAxis;
    if (on) {
        axis.setScaleType(QCPAxis::stLogarithmic);
        axis.setTicker(QSharedPointer<UnreliabilityTicker>::create());
        axis.setRange(kLeastUnreliability, 1);
    } else {
        axis.setScaleType(QCPAxis::stLinear);
        axis.setTicker(TenthsTicker::Make());
        axis.setRange(0, 1);
    }
    chart.axisRect()->insetLayout()->setInsetAlignment(
        0, Qt::AlignRight | (on ? Qt::AlignBottom : Qt::AlignTop));
    chart.replot(QCustomPlot::rpQueuedReplot);
}
