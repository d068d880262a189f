// SPDX-License-Identifier: GPL-3.0-or-later
// The report's figures on their own: the chart's print theme with the run's series, and the
// network's picture, its places projected as a map projects them and its marks where they go.
#include <cmath>
#include <numbers>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "engine/graph.h"
#include "files/graph_document.h"
#include "files/network_document.h"
#include "report/chart_library.h"
#include "report/network_figure.h"
#include "report/print_chart.h"

namespace {

// Bars ten apart and three lines, as a run of 30 time units would report them; the exact one
// empty, as with repair.
std::vector<files::ReportSeries> RunSeries(bool exact) {
    std::vector<files::ReportSeries> series = {
        {QStringLiteral("bars"), {{5, 0.9}, {15, 0.6}, {25, 0.3}}},
        {QStringLiteral("curve"), {{0, 1}, {15, 0.6}, {30, 0.2}}},
        {QStringLiteral("exact"), {}},
        {QStringLiteral("trials"), {{0, 1}, {12, 0.5}, {30, 0}}},
    };
    if (exact) {
        series[2].points = {{0, 1}, {15, 0.55}, {30, 0.25}};
    }
    return series;
}

QStringList LegendNames(QCustomPlot& chart) {
    QStringList names;
    for (int i = 0; i < chart.legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(chart.legend->item(i));
        names.push_back(item != nullptr ? item->plottable()->name() : QString());
    }
    return names;
}

}  // namespace

class ReportFiguresTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void chartHasTheRunsSeriesInThePrintTheme();
    void chartLeavesOutWhatHasNoPoints();
    void geographicPlacesAreProjected();
    void unknownPlacesAreLaidOutAmongTheKnown();
    void tenNodeFigureIsTheWindowsDrawing();
    void pictureMarksTheStart();
};

void ReportFiguresTest::chartHasTheRunsSeriesInThePrintTheme() {
    QCustomPlot chart;
    report::PrintChartOptions options;
    options.unit = files::TimeUnit::Hour;
    options.time_end = 32;
    report::SetUpPrintChart(chart, RunSeries(true), options);
    QCOMPARE(chart.xAxis->label(), QStringLiteral("Время, ч"));
    QCOMPARE(chart.yAxis->label(), QStringLiteral("Вероятность связи"));
    QCOMPARE(chart.xAxis->range().lower, 0.0);
    QCOMPARE(chart.xAxis->range().upper, 32.0);
    QCOMPARE(chart.plottableCount(), 4);
    // In the window's order, each with the points the run gave it.
    QCOMPARE(LegendNames(chart),
             (QStringList{QStringLiteral("По независимым путям"), QStringLiteral("Точная"),
                          QStringLiteral("По испытаниям"), QStringLiteral("Столбцы")}));
    const auto* bars = qobject_cast<QCPBars*>(chart.plottable(0));
    QVERIFY(bars != nullptr);
    QCOMPARE(bars->data()->size(), 3);
    QCOMPARE(bars->width(), 9.0);
    QCOMPARE(chart.graphCount(), 3);
    QCOMPARE(chart.graph(2)->name(), QStringLiteral("По испытаниям"));
    QCOMPARE(chart.graph(2)->lineStyle(), QCPGraph::lsStepLeft);
    QCOMPARE((chart.graph(2)->data()->constBegin() + 1)->key, 12.0);
    // White from top to bottom, where the window's chart runs from grey to pink.
    const QImage image = chart.toPixmap(400, 300).toImage();
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 298), QPoint(398, 1), QPoint(398, 298)}) {
        QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
    }
}

void ReportFiguresTest::chartLeavesOutWhatHasNoPoints() {
    QCustomPlot chart;
    report::SetUpPrintChart(chart, RunSeries(false), {});
    QCOMPARE(chart.plottableCount(), 3);
    QVERIFY(!LegendNames(chart).contains(QStringLiteral("Точная")));
    // Without an end of its own, the axis runs to the latest time.
    QCOMPARE(chart.xAxis->range().upper, 30.0);
    QCustomPlot empty;
    report::SetUpPrintChart(empty, {}, {});
    QCOMPARE(empty.plottableCount(), 0);
    QVERIFY(!empty.legend->visible());
}

void ReportFiguresTest::geographicPlacesAreProjected() {
    engine::Graph graph;
    graph.node_rates = {1, 1, 1};
    graph.links = {{0, 1, 1, false, 0}, {1, 2, 1, false, 0}};
    graph.positions = {{0, 60}, {10, 60}, {10, 0}};
    // The longitude shrinks by the cosine of the mean latitude, 40°; north is up.
    const double scale = std::cos(40 * std::numbers::pi / 180);
    const std::vector<QPointF> places = report::PlanePlaces(graph, true);
    QCOMPARE(places.size(), std::size_t{3});
    const QPointF expected[] = {{0, -60}, {10 * scale, -60}, {10 * scale, 0}};
    for (std::size_t n = 0; n < 3; ++n) {
        QVERIFY(std::abs(places[n].x() - expected[n].x()) < 1e-12);
        QCOMPARE(places[n].y(), expected[n].y());
    }
    // Planar places are drawn as they are, y downwards.
    const std::vector<QPointF> planar = report::PlanePlaces(graph, false);
    QCOMPARE(planar[2], QPointF(10, 0));
    QCOMPARE(planar[0], QPointF(0, 60));
}

void ReportFiguresTest::unknownPlacesAreLaidOutAmongTheKnown() {
    engine::Graph graph;
    graph.node_rates = {1, 1, 1, 1};
    graph.links = {{0, 1, 1, false, 0}, {1, 2, 1, false, 0}, {2, 3, 1, false, 0}};
    const double unknown = std::nan("");
    graph.positions = {{0, 0}, {unknown, unknown}, {unknown, unknown}, {30, 0}};
    const std::vector<QPointF> places = report::PlanePlaces(graph, false);
    QCOMPARE(places[0], QPointF(0, 0));
    QCOMPARE(places[3], QPointF(30, 0));
    for (std::size_t n : {1, 2}) {
        QVERIFY(std::isfinite(places[n].x()) && std::isfinite(places[n].y()));
        QVERIFY(places[n] != places[0] && places[n] != places[3]);
    }
    QVERIFY(places[1] != places[2]);
}

void ReportFiguresTest::tenNodeFigureIsTheWindowsDrawing() {
    files::NetworkDocument document = files::DefaultNetworkDocument({});
    // A lone arc from a lower node to a higher one fails only with its nodes.
    document.connectivity[3][7] = 1;
    const report::NetworkFigure figure = report::FigureOf(document, {0, 5});
    QVERIFY(figure.numbered);
    QCOMPARE(figure.nodes.size(), std::size_t{10});
    QCOMPARE(figure.nodes[0].at, QPointF(64, 11));
    QCOMPARE(figure.nodes[9].at, QPointF(116, 59));
    QCOMPARE(figure.nodes[7].label, QStringLiteral("7"));
    QVERIFY(figure.nodes[0].start && figure.nodes[0].end);
    QVERIFY(!figure.nodes[5].start && figure.nodes[5].end);
    QVERIFY(!figure.nodes[3].end);
    const auto lone = std::find_if(figure.links.begin(), figure.links.end(),
                                   [](const auto& l) { return l.from == 3 && l.to == 7; });
    QVERIFY(lone != figure.links.end());
    QVERIFY(lone->one_way && !lone->can_fail);
    QCOMPARE(report::FigureBounds(figure), QRectF(0, 0, 128, 142));
}

void ReportFiguresTest::pictureMarksTheStart() {
    const report::NetworkFigure figure =
        report::FigureOf(files::DefaultNetworkDocument({}), {0, 5});
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        report::PaintNetworkFigure(painter, QRectF(0, 0, 400, 400), figure);
    }
    // The window's 128 x 142 drawing scaled to the height and centred: a node's centre c lands
    // at 200 + s (c - (64, 71)), its circle 8 s wide.
    const double s = 400.0 / 142;
    const auto inside = [&](int node) {
        const QPointF c = figure.nodes[static_cast<std::size_t>(node)].at;
        // Beside the digit, within the circle.
        return QPoint(qRound(200 + s * (c.x() - 64) + 5.5 * s), qRound(200 + s * (c.y() - 71)));
    };
    QCOMPARE(image.pixelColor(inside(0)), QColor(200, 200, 200));
    QCOMPARE(image.pixelColor(inside(3)), QColor(Qt::white));
    // Beside the drawing nothing is painted.
    QCOMPARE(image.pixelColor(5, 200).alpha(), 0);
}

QTEST_MAIN(ReportFiguresTest)
#include "test_report_figures.moc"
