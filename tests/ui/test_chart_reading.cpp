// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the main window's chart, as a user does it with the mouse: the wheel zooms the time
// axis about the mouse and a drag pans it within the run's range, a double click or "Весь
// график" shows it whole, and none of it touches a point of the series; the readout under the
// mouse against the engines at the time hovered; the mission time's line; the unreliability
// view on its logarithmic axis against the exact complement and the Wilson interval; the axes'
// titles with a time unit.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>
#include "ui/chart_library.h"

#include "engine/exact_reliability.h"
#include "engine/graph_reliability.h"
#include "engine/network.h"
#include "files/conversions.h"
#include "files/network_document.h"
#include "graph_networks.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/analysis_window.h"
#include "ui/chart_reading.h"
#include "ui/exact_curve.h"
#include "ui/reliability_chart.h"
#include "ui/series_reading.h"

namespace {

void Wheel(QCustomPlot& chart, QPoint at, int steps) {
    QWheelEvent event(QPointF(at), QPointF(chart.mapToGlobal(at)), QPoint(), QPoint(0, 120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

void Mouse(QCustomPlot& chart, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
           Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(chart.mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

void Drag(QCustomPlot& chart, QPoint from, QPoint to) {
    Mouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(chart, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The pixel of time `t` halfway down the plot.
QPoint PixelAt(const QCustomPlot& chart, double t) {
    return {static_cast<int>(std::lround(chart.xAxis->coordToPixel(t))),
            chart.axisRect()->rect().center().y()};
}

// Shows the window and lays its chart out, as the first painting does.
void Show(TForm1& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
}

engine::Network DefaultNetwork() {
    return files::NetworkOf(*ModelDocument().TenNode());
}

// The share of `times` beyond `t`, counted.
double ShareBeyond(const std::vector<double>& times, double t) {
    const auto beyond = std::count_if(times.begin(), times.end(), [t](double x) { return x > t; });
    return static_cast<double>(beyond) / static_cast<double>(times.size());
}

// The Wilson score interval at 1.96 standard deviations, from its closed form.
std::pair<double, double> Wilson(double share, double n) {
    const double z = 1.96;
    const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
    const double half =
        z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    return {centre - half, centre + half};
}

std::vector<files::ReportSeries> AllSeries(const TForm1& w) {
    return ChartSeries(w.ChartParts());
}

bool SamePoints(const std::vector<files::ReportSeries>& a,
                const std::vector<files::ReportSeries>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t s = 0; s < a.size(); ++s) {
        if (a[s].points.size() != b[s].points.size()) {
            return false;
        }
        for (std::size_t p = 0; p < a[s].points.size(); ++p) {
            if (a[s].points[p].x != b[s].points[p].x || a[s].points[p].y != b[s].points[p].y) {
                return false;
            }
        }
    }
    return true;
}

const ReadValue* Named(const std::vector<ReadValue>& values, const QString& name) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const ReadValue& v) { return v.name == name; });
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

class TestChartReading : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The wheel scales the time shown about the time under the mouse, a drag moves the time
    // under the press to the release, neither goes beyond the run's range nor touches the
    // probability axis or a point, and a double click or "Весь график" shows the whole again.
    void zoomPanAndReset() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        Show(w);
        fixture.Run();
        QCustomPlot& chart = *w.bgChart;
        chart.replot(QCustomPlot::rpImmediateRefresh);
        const double tmax = w.Model().Tmax;
        QCOMPARE(chart.xAxis->range(), QCPRange(0, tmax));
        const std::vector<files::ReportSeries> before = AllSeries(w);
        const QCPRange probability = chart.yAxis->range();

        const double held = tmax / 4;
        const QPoint at = PixelAt(chart, held);
        const double under = chart.xAxis->pixelToCoord(at.x());
        Wheel(chart, at, 1);
        QVERIFY(std::abs(chart.xAxis->range().size() - ChartZoom::kWheelFactor * tmax) <
                1e-9 * tmax);
        QVERIFY(std::abs(chart.xAxis->pixelToCoord(at.x()) - under) < 1e-9 * tmax);
        Wheel(chart, at, 2);
        const double zoomed = std::pow(ChartZoom::kWheelFactor, 3) * tmax;
        QVERIFY(std::abs(chart.xAxis->range().size() - zoomed) < 1e-9 * tmax);
        QVERIFY(w.Reading().Zoom().Zoomed());

        // Panned to the right by dragging left: the time under the press is under the release.
        chart.replot(QCustomPlot::rpImmediateRefresh);
        const QPoint from = PixelAt(chart, held);
        const QPoint to = from - QPoint(40, 0);
        const double pressed = chart.xAxis->pixelToCoord(from.x());
        Drag(chart, from, to);
        QVERIFY(std::abs(chart.xAxis->pixelToCoord(to.x()) - pressed) < 1e-9 * tmax);
        QVERIFY(std::abs(chart.xAxis->range().size() - zoomed) < 1e-9 * tmax);
        QCOMPARE(chart.yAxis->range(), probability);

        // Dragged far to the right, it stops at 0 with its width.
        Drag(chart, PixelAt(chart, chart.xAxis->range().lower), PixelAt(chart, tmax * 2));
        QCOMPARE(chart.xAxis->range().lower, 0.0);
        QVERIFY(std::abs(chart.xAxis->range().size() - zoomed) < 1e-9 * tmax);

        Mouse(chart, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(chart.xAxis->range(), QCPRange(0, tmax));
        QVERIFY(!w.Reading().Zoom().Zoomed());

        // Zoomed out beyond the run, it shows the run.
        Wheel(chart, at, 2);
        Wheel(chart, at, -10);
        QCOMPARE(chart.xAxis->range(), QCPRange(0, tmax));

        // Into fractions of a unit: labels with decimals, no two the same.
        for (int step = 0; step < 60 && chart.xAxis->range().size() > 3; ++step) {
            Wheel(chart, at, 1);
        }
        QVERIFY(chart.xAxis->range().size() <= 3);
        QVERIFY(chart.xAxis->range().size() >= tmax * ChartZoom::kNarrowest * (1 - 1e-9));
        chart.replot(QCustomPlot::rpImmediateRefresh);
        const QVector<QString> labels = chart.xAxis->tickVectorLabels();
        QVERIFY(labels.size() >= 2);
        QVERIFY(std::all_of(labels.begin(), labels.end(),
                            [](const QString& label) { return label.contains('.'); }));
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());

        w.WholeChartItem->trigger();
        QCOMPARE(chart.xAxis->range(), QCPRange(0, tmax));
        chart.replot(QCustomPlot::rpImmediateRefresh);
        for (const QString& label : chart.xAxis->tickVectorLabels()) {
            QVERIFY2(!label.contains('.'), qPrintable(label));
        }
        QVERIFY(SamePoints(AllSeries(w), before));
        QCOMPARE(w.Series1->Labels().size(), w.Model().nbars);

        // The next run sets the whole range anew, however the last was zoomed.
        Wheel(chart, at, 3);
        fixture.Run(2);
        QCOMPARE(chart.xAxis->range(), QCPRange(0, w.Model().Tmax));
    }

    // Under the mouse: the time there, the exact value by the ten-node engine at that time,
    // the trials' share counted from the run's own times with its interval, the curve and the
    // bar; gone off the plot and when the mouse leaves.
    void readoutOfTheTenNodeRun() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        Show(w);
        fixture.Run();
        QCustomPlot& chart = *w.bgChart;
        chart.replot(QCustomPlot::rpImmediateRefresh);
        ChartReadout& readout = w.Reading().Readout();
        QVERIFY(!readout.Shown());
        const engine::ExactReliability exact(DefaultNetwork(), 0, 5);
        const std::vector<double>& times = w.LastRun()->trial_times;

        for (const double share : {0.013, 0.2, 0.61}) {
            const QPoint at = PixelAt(chart, w.Model().Tmax * share);
            Mouse(chart, QEvent::MouseMove, at);
            QVERIFY(readout.Shown());
            const double t = chart.xAxis->pixelToCoord(at.x());
            QCOMPARE(readout.Time(), t);
            const std::vector<ReadValue>& values = readout.Values();
            const ReadValue* exact_value = Named(values, "Точная");
            QVERIFY(exact_value != nullptr);
            QCOMPARE(exact_value->value, exact.At(t));
            QCOMPARE(exact_value->how, QString("расчёт"));
            const ReadValue* trials = Named(values, "По испытаниям");
            QVERIFY(trials != nullptr);
            QCOMPARE(trials->value, ShareBeyond(times, t));
            const auto [low, high] = Wilson(trials->value, static_cast<double>(times.size()));
            QVERIFY(std::abs(*trials->low - low) < 1e-12);
            QVERIFY(std::abs(*trials->high - high) < 1e-12);
            // The violet line between the two points about t.
            const std::vector<files::ReportPoint> curve = PointsOf(*w.Series2);
            const auto after =
                std::upper_bound(curve.begin(), curve.end(), t,
                                 [](double x, const files::ReportPoint& p) { return x < p.x; });
            const files::ReportPoint a = *(after - 1);
            const files::ReportPoint b = *after;
            const ReadValue* line = Named(values, "По независимым путям");
            QVERIFY(line != nullptr);
            QVERIFY(std::abs(line->value - (a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x))) < 1e-12);
            // The bar the time falls in, by its width of Tmax / bars.
            const ReadValue* bar = Named(values, "Столбцы");
            QVERIFY(bar != nullptr);
            const double width = w.Model().Tmax / w.Model().nbars;
            const auto index = static_cast<int>(std::floor(t / width + 0.5));
            QCOMPARE(bar->value, (w.Series1->data()->constBegin() + index)->value);
            QVERIFY(readout.Text().startsWith("t = " + ShortFloatToStr(t, QLocale(), 6) + "\n"));
            QVERIFY(readout.Text().contains("Точная: " + ShortFloatToStr(exact.At(t), QLocale()) +
                                            " (расчёт)"));
        }
        // A hidden series is not read.
        w.N8->trigger();
        Mouse(chart, QEvent::MouseMove, PixelAt(chart, w.Model().Tmax / 3));
        QVERIFY(Named(readout.Values(), "Точная") == nullptr);
        w.N8->trigger();

        Mouse(chart, QEvent::MouseMove, QPoint(2, 2));
        QVERIFY(!readout.Shown());
        Mouse(chart, QEvent::MouseMove, PixelAt(chart, w.Model().Tmax / 3));
        QVERIFY(readout.Shown());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
        QVERIFY(!readout.Shown());

        // With repair there is no exact curve to read.
        w.CheckBox1->setChecked(true);
        fixture.Run();
        chart.replot(QCustomPlot::rpImmediateRefresh);
        Mouse(chart, QEvent::MouseMove, PixelAt(chart, w.Model().Tmax / 3));
        QVERIFY(readout.Shown());
        QVERIFY(Named(readout.Values(), "Точная") == nullptr);
        QVERIFY(Named(readout.Values(), "По испытаниям") != nullptr);
    }

    // Beyond the ten-node form the run keeps its diagram, which the readout evaluates.
    void readoutOfAGraphRun() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        const files::GraphDocument document =
            graph_networks::DocumentOf(graph_networks::ChordedRing(12), 0, 6);
        w.Network().Open(ModelDocument(files::AnyDocument(document)));
        Show(w);
        fixture.Run();
        QVERIFY(w.LastRun()->exact_diagram != nullptr);
        QCustomPlot& chart = *w.bgChart;
        chart.replot(QCustomPlot::rpImmediateRefresh);
        const engine::GraphReliability exact(document.graph, 0, 6);
        const QPoint at = PixelAt(chart, w.LastRun()->results.Tmax * 0.37);
        Mouse(chart, QEvent::MouseMove, at);
        const double t = chart.xAxis->pixelToCoord(at.x());
        const ReadValue* value = Named(w.Reading().Readout().Values(), "Точная");
        QVERIFY(value != nullptr);
        QCOMPARE(value->value, exact.At(t));
        QCOMPARE(value->how, QString("расчёт"));
    }

    // Without an engine, the exact curve is read on the straight line between its points, and
    // says so; beyond its points it has nothing to say.
    void exactCurveBetweenPoints() {
        RunRecord run;
        run.state = ModelDocument(
            files::AnyDocument(graph_networks::DocumentOf(graph_networks::ChordedRing(8), 0, 4)));
        QVERIFY(!ExactCurve::Of(run, {}).has_value());
        const std::optional<ExactCurve> curve = ExactCurve::Of(run, {{0, 1}, {10, 0.5}, {30, 0.1}});
        QVERIFY(curve.has_value());
        QCOMPARE(curve->From(), ExactCurve::Source::Points);
        QCOMPARE(curve->At(4)->reliability, 0.8);
        QCOMPARE(curve->At(20)->reliability, 0.3);
        QCOMPARE(curve->At(20)->unreliability, 0.7);
        QVERIFY(!curve->At(31).has_value());
        QVERIFY(!curve->At(-1).has_value());
        engine::RunSettings repaired = run.state.Settings();
        repaired.repair = true;
        run.state = run.state.With(repaired);
        QVERIFY(!ExactCurve::Of(run, {{0, 1}, {10, 0.5}}).has_value());
    }

    // The mission time's line: at the model's mission time, with R(t) by the engine and the
    // trials' share in its heading, while "Время миссии" is on or the analysis window is open,
    // and following the time typed there.
    void missionTimeLine() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        Show(w);
        fixture.Run();
        const MissionLine& line = w.Reading().Mission();
        QVERIFY(!line.Shown());
        w.MissionTimeItem->setChecked(true);
        QVERIFY(line.Shown());
        QCOMPARE(line.Time(), 20000.0);
        const engine::ExactReliability exact(DefaultNetwork(), 0, 5);
        const QLocale c = QLocale::c();
        QVERIFY2(line.Text().contains(ShortFloatToStr(exact.At(20000), c, 4) + " точно"),
                 qPrintable(line.Text()));
        QVERIFY(line.Text().contains(
            ShortFloatToStr(ShareBeyond(w.LastRun()->trial_times, 20000), c, 4) +
            " по испытаниям"));
        w.Network().SetMissionTime(1500);
        QCOMPARE(line.Time(), 1500.0);
        QVERIFY(line.Text().contains(ShortFloatToStr(exact.At(1500), c, 4) + " точно"));
        w.Network().SetMissionTime(-1);  // refused, as the analysis refuses it
        QCOMPARE(line.Time(), 1500.0);
        // Panned away from the line, its heading goes with it.
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY(line.HeadingShown());
        w.bgChart->xAxis->setRange(5000, 10000);
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY(line.Shown());
        QVERIFY(!line.HeadingShown());
        w.WholeChartItem->trigger();
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        QVERIFY(line.HeadingShown());
        w.MissionTimeItem->setChecked(false);
        QVERIFY(!line.Shown());

        w.showAnalysisWindow();
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        QTRY_VERIFY(line.Shown());
        auto* time = analysis->findChild<QLineEdit*>("timeEdit");
        time->setText("7000");
        QTRY_COMPARE(line.Time(), 7000.0);
        QCOMPARE(w.Network().MissionTime(), 7000.0);
        analysis->close();
        QTRY_VERIFY(!line.Shown());
    }

    // 1 - R on a logarithmic axis from 1e-12 to 1: the exact complement at the exact curve's
    // times, the trials only where some trial has ended, their Wilson band at each step; the
    // legend below on the right; and back, the chart as it was, pixel for pixel.
    void unreliabilityView() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        Show(w);
        // A second path, so that the exact curve starts small.
        ChangeNetwork(w, [](engine::Network& n) { n.links[9][5] = n.links[5][9] = 1; });
        fixture.Run();
        QCustomPlot& chart = *w.bgChart;
        chart.replot(QCustomPlot::rpImmediateRefresh);
        const QImage linear = chart.toPixmap().toImage();

        w.UnreliabilityItem->setChecked(true);
        chart.replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(chart.yAxis->scaleType(), QCPAxis::stLogarithmic);
        QCOMPARE(chart.yAxis->range(), QCPRange(1e-12, 1));
        QCOMPARE(chart.yAxis->label(), QString("Вероятность разрыва связи, 1 − R"));
        const UnreliabilityGraphs& u = w.ChartParts().unreliability;
        engine::Network network = DefaultNetwork();
        network.links[9][5] = network.links[5][9] = 1;
        const engine::ExactReliability exact(network, 0, 5);
        const std::vector<files::ReportPoint> exact_points = PointsOf(*u.exact);
        // Every point of the exact curve but t = 0, and before them times down to where the
        // unreliability has fallen far down the axis.
        const std::vector<files::ReportPoint> linear_points = PointsOf(*w.Series4);
        QVERIFY(exact_points.size() > linear_points.size());
        const std::size_t early = exact_points.size() - (linear_points.size() - 1);
        for (std::size_t i = 1; i < linear_points.size(); ++i) {
            QCOMPARE(exact_points[early + i - 1].x, linear_points[i].x);
        }
        QVERIFY(exact_points[early - 1].x < linear_points[1].x);
        QVERIFY(exact_points.front().y < 1e-9);
        for (const files::ReportPoint& p : exact_points) {
            QVERIFY(std::abs(p.y - (1 - exact.At(p.x))) < 1e-15);
        }
        QVERIFY(std::is_sorted(exact_points.begin(), exact_points.end(),
                               [](const auto& a, const auto& b) { return a.y < b.y; }));

        const std::vector<double>& times = w.LastRun()->trial_times;
        const double n = static_cast<double>(times.size());
        const std::vector<files::ReportPoint> trials = PointsOf(*w.Series3);
        const std::vector<files::ReportPoint> drawn = PointsOf(*u.trials);
        const std::vector<files::ReportPoint> lows = PointsOf(*u.band_low);
        const std::vector<files::ReportPoint> highs = PointsOf(*u.band_high);
        QCOMPARE(lows.size(), trials.size());
        QCOMPARE(highs.size(), trials.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i < trials.size(); ++i) {
            const auto [low, high] = Wilson(trials[i].y, n);
            QVERIFY(std::abs(highs[i].y - (1 - low)) < 1e-12);
            QVERIFY(1 - high > 0 ? std::abs(lows[i].y - (1 - high)) < 1e-12 : lows[i].y < 1e-12);
            if (trials[i].y < 1) {
                QVERIFY(next < drawn.size());
                QCOMPARE(drawn[next].x, trials[i].x);
                QCOMPARE(drawn[next].y, 1 - trials[i].y);
                ++next;
            }
        }
        QCOMPARE(next, drawn.size());
        QCOMPARE(chart.axisRect()->insetLayout()->insetAlignment(0),
                 Qt::AlignRight | Qt::AlignBottom);
        QStringList legend;
        for (int i = 0; i < chart.legend->itemCount(); ++i) {
            legend.append(
                static_cast<QCPPlottableLegendItem*>(chart.legend->item(i))->plottable()->name());
        }
        QCOMPARE(legend, QStringList({"По независимым путям", "Точная", "По испытаниям",
                                      "Интервал испытаний 95 %"}));
        // The readout and the line read 1 - R.
        Mouse(chart, QEvent::MouseMove, PixelAt(chart, w.Model().Tmax / 5));
        const double t = w.Reading().Readout().Time();
        QVERIFY(std::abs(Named(w.Reading().Readout().Values(), "Точная")->value -
                         (1 - exact.At(t))) < 1e-15);
        QVERIFY(Named(w.Reading().Readout().Values(), "Столбцы") == nullptr);

        w.UnreliabilityItem->setChecked(false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
        chart.replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(chart.yAxis->range(), QCPRange(0, 1));
        QVERIFY(chart.toPixmap().toImage() == linear);
    }

    // The axes say the time unit of a network that has one.
    void axisTitles() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        QCOMPARE(w.bgChart->xAxis->label(), QString("Время"));
        QCOMPARE(w.bgChart->yAxis->label(), QString("Вероятность"));
        files::GraphDocument document =
            graph_networks::DocumentOf(graph_networks::ChordedRing(12), 0, 6);
        document.time_unit = files::TimeUnit::Hour;
        w.Network().Open(ModelDocument(files::AnyDocument(document)));
        QCOMPARE(w.bgChart->xAxis->label(), QString("Время, ч"));
        QCOMPARE(w.bgChart->yAxis->label(), QString("Вероятность связи"));
        fixture.Run();
        const QPoint at = PixelAt(*w.bgChart, 1000);
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        Mouse(*w.bgChart, QEvent::MouseMove, at);
        QVERIFY(w.Reading().Readout().Text().section('\n', 0, 0).endsWith(" ч"));
        w.UnreliabilityItem->setChecked(true);
        QCOMPARE(w.bgChart->yAxis->label(), QString("Вероятность разрыва связи, 1 − R"));
        // The run's unit stays until another run, whatever is opened.
        w.Network().Open(ModelDocument());
        QCOMPARE(w.bgChart->xAxis->label(), QString("Время, ч"));
    }

    // The pictures of the README (scripts/screenshots): the readout over a zoomed chart, and the
    // unreliability view of the network with the link 5-9 in its first time units.
    void screenshots() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        Show(w);
        fixture.Run();
        QCustomPlot& chart = *w.bgChart;
        chart.replot(QCustomPlot::rpImmediateRefresh);
        Wheel(chart, PixelAt(chart, 5000), 5);
        chart.replot(QCustomPlot::rpImmediateRefresh);
        Mouse(chart, QEvent::MouseMove, PixelAt(chart, 7500) - QPoint(0, 40));
        QVERIFY(w.Reading().Readout().Shown());
        chart.replot(QCustomPlot::rpImmediateRefresh);
        layout_checks::SaveScreenshot(&w, "main-window-readout.png");

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
        ChangeNetwork(w, [](engine::Network& n) { n.links[9][5] = n.links[5][9] = 1; });
        fixture.Run();
        w.UnreliabilityItem->setChecked(true);
        chart.replot(QCustomPlot::rpImmediateRefresh);
        // The first hours, where the unreliability is small.
        Wheel(chart, PixelAt(chart, 0), 44);
        chart.replot(QCustomPlot::rpImmediateRefresh);
        layout_checks::SaveScreenshot(&w, "main-window-unreliability.png");
    }
};

QTEST_MAIN(TestChartReading)
#include "test_chart_reading.moc"
