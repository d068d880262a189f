// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_zoom.h"

#include <algorithm>

#include "ui/chart_tickers.h"

ChartZoom::ChartZoom(QCustomPlot& chart)
    : QObject(&chart), chart_(chart), whole_(chart.xAxis->range()) {
    chart.setInteractions(QCP::iRangeZoom | QCP::iRangeDrag);
    QCPAxisRect& plot = *chart.axisRect();
    plot.setRangeDrag(Qt::Horizontal);
    plot.setRangeZoom(Qt::Horizontal);
    plot.setRangeDragAxes(chart.xAxis, nullptr);
    plot.setRangeZoomAxes(chart.xAxis, nullptr);
    plot.setRangeZoomFactor(kWheelFactor, 1);
    connect(chart.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            &ChartZoom::keepWithinWhole);
    connect(&chart, &QCustomPlot::mouseDoubleClick, this, &ChartZoom::ShowWhole);
}

void ChartZoom::SetWhole(double upper) {
    // An empty range leaves the axis as it was, as QCustomPlot does with it.
    if (upper > 0) {
        whole_ = QCPRange(0, upper);
    }
    ShowWhole();
}

void ChartZoom::ShowWhole() {
    chart_.xAxis->setRange(whole_);
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

bool ChartZoom::Zoomed() const {
    const QCPRange& shown = chart_.xAxis->range();
    return shown.lower > whole_.lower || shown.upper < whole_.upper;
}

void ChartZoom::keepWithinWhole(const QCPRange& range) {
    const double whole = whole_.size();
    QCPRange kept = range;
    if (range.size() > whole) {
        kept = whole_;
    } else if (range.size() < whole * kNarrowest) {
        const double size = whole * kNarrowest;
        kept = QCPRange(range.center() - size / 2, range.center() + size / 2);
    }
    // Slid back inside the whole, its end on the whole's end, so that it is kept as it is when
    // it comes back here.
    if (kept.lower < whole_.lower) {
        kept = QCPRange(whole_.lower, whole_.lower + kept.size());
    } else if (kept.upper > whole_.upper) {
        kept = QCPRange(whole_.upper - kept.size(), whole_.upper);
    }
    if (kept != range) {
        chart_.xAxis->setRange(kept);  // comes back here, with nothing left to change
        return;
    }
    if (const auto ticker = chart_.xAxis->ticker().dynamicCast<TimeTicker>()) {
        ticker->SetFractions(Zoomed());
    }
    Q_EMIT rangeChanged();
}
