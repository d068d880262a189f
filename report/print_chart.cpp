// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/print_chart.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPicture>
#include <QSharedPointer>

#include "report/chart_library.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

constexpr double kBarWidthShare = 0.9;  // as the window's bars stand

const QColor kInk(0, 0, 0);
const QColor kGrid(205, 205, 205);

// Dark enough to print on any printer, apart enough to tell in colour, and told apart by their
// strokes in grey: the exact curve solid and heaviest, the independent paths dashed, the trials
// in steps.
struct SeriesLook {
    engine::SeriesId id;
    const char* name;
    QPen pen;
    int legend_place;
};

QString ChartText(const char* text) {
    return QCoreApplication::translate("ReliabilityChart", text);
}

QFont PixelFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

void SetUpAxis(QCPAxis& axis, const QFont& font, const QString& title) {
    axis.setLabel(title);
    axis.setLabelFont(font);
    axis.setTickLabelFont(font);
    axis.setLabelColor(kInk);
    axis.setTickLabelColor(kInk);
    axis.setBasePen(QPen(kInk, 1));
    axis.setTickPen(QPen(kInk, 1));
    axis.setSubTickPen(QPen(kInk, 1));
    axis.grid()->setPen(QPen(kGrid, 0.6, Qt::SolidLine));
    axis.grid()->setZeroLinePen(Qt::NoPen);
}

const files::ReportSeries* Find(const std::vector<files::ReportSeries>& series,
                                engine::SeriesId id) {
    const QString name = files::SeriesName(id);
    const auto found = std::find_if(series.begin(), series.end(),
                                    [&](const files::ReportSeries& s) { return s.name == name; });
    return found == series.end() ? nullptr : &*found;
}

double LatestTime(const std::vector<files::ReportSeries>& series) {
    double latest = 0;
    for (const files::ReportSeries& s : series) {
        for (const files::ReportPoint& point : s.points) {
            if (std::isfinite(point.x)) {
                latest = std::max(latest, point.x);
            }
        }
    }
    return latest;
}

QCPAbstractPlottable* AddBars(QCustomPlot& chart, const files::ReportSeries& bars,
                              double time_end) {
    auto* plot = new QCPBars(chart.xAxis, chart.yAxis);
    plot->setName(ChartText(QT_TRANSLATE_NOOP("ReliabilityChart", "Столбцы")));
    plot->setPen(QPen(QColor(80, 80, 80), 0.6));
    plot->setBrush(QColor(228, 228, 228));
    plot->setWidthType(QCPBars::wtPlotCoords);
    // Bars stand one spacing apart; a lone one spans the axis, as in the window.
    const double spacing = bars.points.size() > 1 ? bars.points[1].x - bars.points[0].x : time_end;
    if (spacing > 0) {
        plot->setWidth(kBarWidthShare * spacing);
    }
    for (const files::ReportPoint& point : bars.points) {
        plot->addData(point.x, point.y);
    }
    return plot;
}

QCPAbstractPlottable* AddLine(QCustomPlot& chart, const files::ReportSeries& line,
                              const QString& name, const QPen& pen, QCPGraph::LineStyle style) {
    QCPGraph* graph = chart.addGraph(chart.xAxis, chart.yAxis);
    graph->setName(name);
    graph->setPen(pen);
    graph->setLineStyle(style);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAntialiased(true);
    for (const files::ReportPoint& point : line.points) {
        graph->addData(point.x, point.y);
    }
    return graph;
}

}  // namespace

PrintChartOptions PrintOptionsOf(const files::RunReport& run, const files::AnyDocument& document,
                                 const QLocale& numbers) {
    PrintChartOptions options;
    options.numbers = numbers;
    options.unit = TimeUnitOf(document);
    if (run.Tmax > 0) {
        options.time_end = run.Tmax;
    }
    return options;
}

void SetUpPrintChart(QCustomPlot& chart, const std::vector<files::ReportSeries>& series,
                     const PrintChartOptions& options) {
    QLocale numbers = options.numbers;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    chart.setLocale(numbers);
    chart.setInteractions(QCP::Interactions());
    chart.setAutoAddPlottableToLegend(false);
    chart.setBackground(Qt::white);
    chart.axisRect()->setBackground(Qt::NoBrush);
    const QFont font = PixelFont(options.font_pixels);

    QCPAxis& time = *chart.xAxis;
    QCPAxis& probability = *chart.yAxis;
    SetUpAxis(time, font,
              WithUnit(ChartText(QT_TRANSLATE_NOOP("ReliabilityChart", "Время")), options.unit));
    SetUpAxis(probability, font,
              ChartText(QT_TRANSLATE_NOOP("ReliabilityChart", "Вероятность связи")));
    const double time_end = options.time_end.value_or(LatestTime(series));
    time.setRange(0, time_end > 0 ? time_end : 1);
    auto tenths = QSharedPointer<QCPAxisTickerFixed>::create();
    tenths->setTickStep(0.2);
    tenths->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    probability.setTicker(tenths);
    // A little above 1, so that a curve along 1 stays clear of the frame.
    probability.setRange(0, 1.03);
    for (QCPAxis* frame : {chart.xAxis2, chart.yAxis2}) {
        frame->setVisible(true);
        frame->setTicks(false);
        frame->setTickLabels(false);
        frame->setBasePen(QPen(kInk, 1));
    }

    QCPLegend& legend = *chart.legend;
    legend.setVisible(true);
    legend.setFont(font);
    legend.setTextColor(kInk);
    legend.setBrush(Qt::white);
    legend.setBorderPen(QPen(kInk, 0.6));
    legend.setIconSize(options.font_pixels * 2, options.font_pixels);
    chart.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    // Drawn in this order, as in the window: the trials' thin steps last, over the exact line
    // they follow, so that both show; listed in the legend in the window's order.
    QCPAbstractPlottable* drawn[4] = {};
    if (const files::ReportSeries* bars = Find(series, engine::SeriesId::Bars);
        bars != nullptr && !bars->points.empty()) {
        drawn[3] = AddBars(chart, *bars, time_end);
    }
    const SeriesLook lines[] = {
        {engine::SeriesId::Curve, QT_TRANSLATE_NOOP("ReliabilityChart", "По независимым путям"),
         QPen(QColor(80, 30, 130), 1.5, Qt::DashLine), 0},
        {engine::SeriesId::Exact, QT_TRANSLATE_NOOP("ReliabilityChart", "Точная"), QPen(kInk, 1.8),
         1},
        {engine::SeriesId::Trials, QT_TRANSLATE_NOOP("ReliabilityChart", "По испытаниям"),
         QPen(QColor(200, 70, 0), 0.9), 2},
    };
    for (const SeriesLook& look : lines) {
        const files::ReportSeries* line = Find(series, look.id);
        if (line != nullptr && !line->points.empty()) {
            drawn[look.legend_place] = AddLine(
                chart, *line, ChartText(look.name), look.pen,
                look.id == engine::SeriesId::Trials ? QCPGraph::lsStepLeft : QCPGraph::lsLine);
        }
    }
    for (QCPAbstractPlottable* plottable : drawn) {
        if (plottable != nullptr) {
            legend.addItem(new QCPPlottableLegendItem(&legend, plottable));
        }
    }
    legend.setVisible(legend.itemCount() > 0);
}

void PaintChart(QCustomPlot& chart, QPainter& painter, const QRectF& target, QSize size) {
    // Recorded as drawing commands and played into the target, so that the painter's device,
    // a PDF, gets lines and text rather than pixels.
    QPicture picture;
    {
        QCPPainter recorder;
        if (!recorder.begin(&picture)) {
            return;
        }
        recorder.setMode(QCPPainter::pmVectorized);
        recorder.setMode(QCPPainter::pmNoCaching);
        chart.toPainter(&recorder, size.width(), size.height());
        recorder.end();
    }
    // A picture plays itself scaled from its own resolution to the device's, which the scale
    // to the target takes back.
    const QPaintDevice* device = painter.device();
    const double x_resolution = static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX();
    const double y_resolution = static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(x_resolution * target.width() / size.width(),
                  y_resolution * target.height() / size.height());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

}  // namespace report
