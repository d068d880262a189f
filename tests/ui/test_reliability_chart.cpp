// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on its own, about as large as the main window shows it and filled as a run fills it:
// bar labels that never overlap or leave the chart at any number of bars, outlines only on bars
// wide enough for them, the legend with its four entries and their tooltips, showing and hiding
// parts of the chart, and the look of the two newer series.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include <QFont>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QStringList>
#include <QToolTip>
#include <QtTest>
#include "ui/chart_library.h"

#include "engine/model_run.h"
#include "engine/run_settings.h"
#include "ui/chart_sink.h"
#include "ui/reliability_chart.h"
#include "ui/run_record.h"
#include "ui/trial_histogram.h"
#include "ui/window_document.h"

Q_DECLARE_METATYPE(ChartPart)

namespace {

using engine::SeriesId;

// The chart's size in the main window at its first size.
constexpr QSize kWindowChart(611, 240);
// The longest trial of a default run, which ends the time axis.
constexpr double kTmax = 22778;
constexpr int kTrials = 6000;

const QColor kViolet(128, 0, 255);

// The record a window takes of the run `model` holds, on the default network with its settings.
RunRecord RecordOf(const engine::ModelState& model) {
    return RecordRun(ModelDocument().With(engine::SettingsOf(model)), WindowDocument(), model, 0);
}

// The legend's entries and their tooltips, in their order.
const QStringList kLegendTexts = {"По независимым путям", "Точная", "По испытаниям", "Столбцы"};
const QString kCurveTip =
    "Пути отказывают независимо, интенсивность пути — сумма интенсивностей его узлов и связей; "
    "общие узлы и связи завышают надёжность";
const QString kExactTip =
    "Точная вероятность, что к моменту t от начала до конца остался путь (без восстановления; с "
    "ним не строится)";
const QString kTrialsTip =
    "Доля испытаний Монте-Карло, в которых к моменту t начало и конец ещё связаны";
const QString kBarsTip =
    "Кривая по независимым путям, взятая по разу на столбец; подпись столбца — его доля суммы "
    "высот "
    "всех столбцов, пересчитанная на Nmod";
const QString kHistogramTip =
    "Доля испытаний, закончившихся в промежутке столбца (испытание длиной Tmax — в последнем); "
    "подпись — их число";

// A chart set up as the main window sets up its own, in the window's font, shown offscreen.
struct Chart {
    explicit Chart(QSize size = kWindowChart) : series(SetUp(plot)), sink(plot, series) {
        plot.resize(size);
        plot.show();
    }

    static ReliabilitySeries SetUp(QCustomPlot& plot) {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(10);
        plot.setFont(font);
        return SetUpReliabilityChart(plot, QLocale(QLocale::Russian, QLocale::Russia));
    }

    QCustomPlot plot;
    ReliabilitySeries series;
    PlotChartSink sink;
};

// Bars over [0, kTmax) as a run lays them: heights falling from 1 like exp(-k * decay) for bar
// k, each labelled with its share of 6000 trials, and the curve through them, five points a bar.
void FillBars(PlotChartSink& sink, int bars, double decay) {
    sink.ClearSeries(SeriesId::Bars);
    sink.ClearSeries(SeriesId::Curve);
    sink.SetBottomAxisMaximum(kTmax);
    const double width = kTmax / bars;
    for (int i = 0; i < 5 * bars; ++i) {
        const double time = i * width / 5;
        sink.AddPoint(SeriesId::Curve, time, std::exp(-decay * time / width), "", 0);
    }
    double sum = 0;
    for (int k = 0; k < bars; ++k) {
        sum += std::exp(-decay * k);
    }
    for (int k = 0; k < bars; ++k) {
        const double height = std::exp(-decay * k);
        const int share = static_cast<int>(kTrials * height / sum);
        sink.AddPoint(SeriesId::Bars, k * width, height, std::to_string(share), 0);
    }
}

// The exact curve and the trials' steps near a curve that falls like exp(-t / 2000).
void FillLines(PlotChartSink& sink) {
    sink.ClearSeries(SeriesId::Exact);
    sink.ClearSeries(SeriesId::Trials);
    for (int i = 0; i <= 1000; ++i) {
        const double time = kTmax * i / 1000;
        sink.AddPoint(SeriesId::Exact, time, std::exp(-time / 2000), "", 0);
    }
    for (int i = 0; i < 200; ++i) {
        const double time = -1900 * std::log(1 - i / 200.0);
        sink.AddPoint(SeriesId::Trials, time, 1 - i / 200.0, "", 0);
    }
}

QStringList LegendTexts(const QCustomPlot& plot) {
    QStringList texts;
    for (int i = 0; i < plot.legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(plot.legend->item(i));
        texts.append(item != nullptr ? item->plottable()->name() : QStringLiteral("?"));
    }
    return texts;
}

QVector<QRectF> DrawnLabels(const LabelledBars& bars) {
    QVector<QRectF> boxes;
    for (int k = 0; k < bars.Labels().size(); ++k) {
        if (!bars.LabelBox(k).isEmpty()) {
            boxes.append(bars.LabelBox(k));
        }
    }
    return boxes;
}

double Distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Pixels of the plot area within `tolerance` of `colour`, leaving out the bands along the left
// and the bottom edge where the black tick marks reach in, and the legend's place.
int PixelsNear(QCustomPlot& plot, const QColor& colour, double tolerance) {
    const QImage image = plot.toPixmap().toImage();
    const QRect area = plot.axisRect()->rect().adjusted(8, 0, 0, -8);
    const QRect legend = plot.legend->outerRect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!legend.contains(x, y) && Distance(image.pixelColor(x, y), colour) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

class ReliabilityChartTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void labelsFit_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bars");
        QTest::addColumn<double>("decay");
        QTest::addColumn<int>("least_drawn");
        QTest::addColumn<int>("most_drawn");
        // A default run's bars: every label but a few on the steep part has room.
        QTest::newRow("30 bars") << kWindowChart << 30 << 1.0 / 8 << 20 << 30;
        QTest::newRow("30 bars, narrow chart") << QSize(300, 240) << 30 << 1.0 / 8 << 8 << 25;
        QTest::newRow("200 bars") << kWindowChart << 200 << 1.0 / 8 << 20 << 100;
        // The labels that stood in one solid band: most go, a readable row stays.
        QTest::newRow("999 bars, steep") << kWindowChart << 999 << 1.0 / 8 << 20 << 100;
        QTest::newRow("999 bars, gentle") << kWindowChart << 999 << 30.0 / 999 / 8 << 20 << 100;
        QTest::newRow("1 bar") << kWindowChart << 1 << 1.0 / 8 << 1 << 1;
    }

    void labelsFit() {
        QFETCH(QSize, size);
        QFETCH(int, bars);
        QFETCH(double, decay);
        QFETCH(int, least_drawn);
        QFETCH(int, most_drawn);
        Chart chart(size);
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, bars, decay);
        FillLines(chart.sink);
        chart.plot.replot();

        const LabelledBars& labelled = *chart.series.bars;
        QCOMPARE(labelled.Labels().size(), bars);
        QVERIFY(!labelled.LabelBox(0).isEmpty());
        const QVector<QRectF> boxes = DrawnLabels(labelled);
        QVERIFY2(boxes.size() >= least_drawn && boxes.size() <= most_drawn,
                 qPrintable(QString::number(boxes.size())));
        const QRectF viewport = chart.plot.viewport();
        const QRectF legend = chart.plot.legend->outerRect();
        for (int i = 0; i < boxes.size(); ++i) {
            const QString box = QStringLiteral("label %1").arg(i);
            QVERIFY2(viewport.contains(boxes[i]), qPrintable(box + " leaves the chart"));
            QVERIFY2(!boxes[i].intersects(legend), qPrintable(box + " is under the legend"));
            // With at least a pixel of the chart between any two of them.
            const QRectF apart = boxes[i].adjusted(-1, -1, 1, 1);
            for (int j = i + 1; j < boxes.size(); ++j) {
                QVERIFY2(!apart.intersects(boxes[j]),
                         qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j)));
            }
        }
    }

    void steepPartClearsStems_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("second_drawn");
        // The second bar's label stands right of the stem of the first and low enough.
        QTest::newRow("window") << kWindowChart << true;
        // Bars a third as wide as their labels: a label would reach over the stems before it.
        QTest::newRow("narrow chart") << QSize(300, 240) << false;
    }

    // The labels on the steep part of a default run's bars stand one under the other, each
    // drawn label clear of the stems that hold the ones before it.
    void steepPartClearsStems() {
        QFETCH(QSize, size);
        QFETCH(bool, second_drawn);
        Chart chart(size);
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        chart.plot.replot();
        const LabelledBars& bars = *chart.series.bars;
        QCOMPARE(!bars.LabelBox(1).isEmpty(), second_drawn);
        QVERIFY(DrawnLabels(bars).size() > 5);
        for (int k = 0; k < 30; ++k) {
            const QRectF box = bars.LabelBox(k);
            if (box.isEmpty()) {
                continue;
            }
            // The stem runs from the box down to the top of its bar.
            const double top = chart.plot.yAxis->coordToPixel(std::exp(-k / 8.0));
            const QRectF stem(box.center().x() - 0.5, box.bottom(), 1, top - box.bottom());
            for (int other = k + 1; other < 30; ++other) {
                QVERIFY2(!bars.LabelBox(other).intersects(stem),
                         qPrintable(QStringLiteral("label %1 crosses stem %2").arg(other).arg(k)));
            }
        }
    }

    // A label that would stand above the chart is left out, and the next one still drawn.
    void labelsOffTheChartLeftOut() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        chart.sink.SetBottomAxisMaximum(300);
        chart.sink.AddPoint(SeriesId::Bars, 0, 1.5, "7", 0);
        chart.sink.AddPoint(SeriesId::Bars, 100, 0.5, "5", 0);
        chart.sink.AddPoint(SeriesId::Bars, 200, 0.2, "2", 0);
        chart.plot.replot();
        const LabelledBars& bars = *chart.series.bars;
        QVERIFY(bars.LabelBox(0).isEmpty());
        QVERIFY(!bars.LabelBox(1).isEmpty() && !bars.LabelBox(2).isEmpty());
        QVERIFY(QRectF(chart.plot.viewport()).contains(bars.LabelBox(1)));
    }

    void outlines_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("30 bars") << kWindowChart << 30 << true;
        QTest::newRow("100 bars") << kWindowChart << 100 << true;
        QTest::newRow("100 bars, narrow chart") << QSize(300, 240) << 100 << false;
        QTest::newRow("200 bars") << kWindowChart << 200 << false;
        QTest::newRow("999 bars") << kWindowChart << 999 << false;
    }

    void outlines() {
        QFETCH(QSize, size);
        QFETCH(int, bars);
        QFETCH(bool, outlined);
        Chart chart(size);
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, bars, 1.0 / 8);
        // Only the bars: nothing else on the plot is black.
        chart.series.curve->setVisible(false);
        chart.plot.replot();

        QCOMPARE(chart.series.bars->OutlinesShown(), outlined);
        const int black = PixelsNear(chart.plot, Qt::black, 60);
        QVERIFY2(outlined ? black > 300 : black == 0, qPrintable(QString::number(black)));
        // Leaving the outline out while drawing keeps the bars' own pen.
        QCOMPARE(chart.series.bars->pen(), QPen(Qt::black));
    }

    // The same bars lose their outline when the chart shrinks and get it back when it grows.
    void outlinesFollowResizing() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 100, 1.0 / 8);
        chart.plot.replot();
        QVERIFY(chart.series.bars->OutlinesShown());
        chart.plot.resize(300, 240);
        chart.plot.replot();
        QVERIFY(!chart.series.bars->OutlinesShown());
        chart.plot.resize(kWindowChart);
        chart.plot.replot();
        QVERIFY(chart.series.bars->OutlinesShown());
    }

    void legend() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        chart.plot.replot();

        const QCPLegend& legend = *chart.plot.legend;
        QVERIFY(legend.realVisibility());
        QCOMPARE(LegendTexts(chart.plot), kLegendTexts);
        QCOMPARE(legend.font().pixelSize(), 9);
        QVERIFY(legend.brush().color().alpha() > 0 && legend.brush().color().alpha() < 255);
        QCOMPARE(legend.brush().color().rgb(), QColor(Qt::white).rgb());
        QVERIFY(legend.borderPen().widthF() <= 1);
        QCOMPARE(legend.borderPen().color().saturation(), 0);
        // Inside the plot, in its top right corner, a few pixels from both edges.
        const QRect plot = chart.plot.axisRect()->rect();
        const QRect box = legend.outerRect();
        QVERIFY(plot.contains(box));
        QVERIFY2(plot.right() - box.right() <= 8 && box.top() - plot.top() <= 8,
                 qPrintable(QStringLiteral("%1, %2").arg(box.right()).arg(box.top())));
        QVERIFY(box.width() < plot.width() / 2 && box.height() < plot.height() / 2);
        // The labels stay over the legend, as over everything else.
        QVERIFY(chart.series.bars->LabelLayer()->index() > legend.layer()->index());
    }

    void toolTips_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("tip");
        QTest::newRow("curve") << 0 << kCurveTip;
        QTest::newRow("exact") << 1 << kExactTip;
        QTest::newRow("trials") << 2 << kTrialsTip;
        QTest::newRow("bars") << 3 << kBarsTip;
    }

    void toolTips() {
        QFETCH(int, entry);
        QFETCH(QString, tip);
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        chart.plot.replot();

        const QRect item = chart.plot.legend->item(entry)->outerRect();
        QCOMPARE(LegendToolTipAt(chart.plot, item.center()), tip);
        QCOMPARE(LegendToolTipAt(chart.plot, item.topLeft() + QPoint(1, 1)), tip);
        QVERIFY(!tip.contains('\n'));

        // As the mouse rests on the entry.
        QHelpEvent hover(QEvent::ToolTip, item.center(), chart.plot.mapToGlobal(item.center()));
        QCoreApplication::sendEvent(&chart.plot, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    void noToolTipOffTheLegend() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        chart.plot.replot();
        const QRect box = chart.plot.legend->outerRect();
        QCOMPARE(LegendToolTipAt(chart.plot, chart.plot.axisRect()->rect().center()), QString());
        QCOMPARE(LegendToolTipAt(chart.plot, box.bottomLeft() + QPoint(0, 3)), QString());
        QCOMPARE(LegendToolTipAt(chart.plot, box.topLeft() - QPoint(3, 0)), QString());

        const QPoint middle = chart.plot.axisRect()->rect().center();
        QHelpEvent hover(QEvent::ToolTip, middle, chart.plot.mapToGlobal(middle));
        QCoreApplication::sendEvent(&chart.plot, &hover);
        QVERIFY(!QToolTip::isVisible());

        // A hidden entry's place goes to the next one, and so does its tip.
        ShowChartPart(chart.series, ChartPart::Exact, false);
        chart.plot.replot();
        const QRect second = chart.plot.legend->item(1)->outerRect();
        QCOMPARE(LegendToolTipAt(chart.plot, second.center()), kTrialsTip);
    }

    void showAndHide_data() {
        QTest::addColumn<ChartPart>("part");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("exact") << ChartPart::Exact
                               << QStringList{"По независимым путям", "По испытаниям", "Столбцы"}
                               << QColor();
        QTest::newRow("trials") << ChartPart::Trials
                                << QStringList{"По независимым путям", "Точная", "Столбцы"}
                                << QColor(220, 70, 0);
        QTest::newRow("independent paths")
            << ChartPart::IndependentPaths << QStringList{"Точная", "По испытаниям"} << kViolet;
    }

    void showAndHide() {
        QFETCH(ChartPart, part);
        QFETCH(QStringList, left);
        QFETCH(QColor, colour);
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        chart.plot.replot();
        const ReliabilitySeries& series = chart.series;
        const int shown_pixels = colour.isValid() ? PixelsNear(chart.plot, colour, 40) : 0;
        QVERIFY(!colour.isValid() || shown_pixels > 50);

        ShowChartPart(series, part, false);
        chart.plot.replot();
        const bool paths = part == ChartPart::IndependentPaths;
        QCOMPARE(series.exact->visible(), part != ChartPart::Exact);
        QCOMPARE(series.trials->visible(), part != ChartPart::Trials);
        QCOMPARE(series.curve->visible(), !paths);
        QCOMPARE(series.bars->visible(), !paths);
        QCOMPARE(series.bars->LabelLayer()->visible(), !paths);
        QCOMPARE(series.bars->LabelBox(0).isEmpty(), paths);
        QCOMPARE(LegendTexts(chart.plot), left);
        if (colour.isValid()) {
            QCOMPARE(PixelsNear(chart.plot, colour, 40), 0);
        }
        // Hiding twice changes nothing.
        ShowChartPart(series, part, false);
        QCOMPARE(LegendTexts(chart.plot), left);

        ShowChartPart(series, part, true);
        chart.plot.replot();
        QVERIFY(series.exact->visible() && series.trials->visible() && series.curve->visible());
        QVERIFY(series.bars->visible() && series.bars->LabelLayer()->visible());
        QVERIFY(!series.bars->LabelBox(0).isEmpty());
        QCOMPARE(LegendTexts(chart.plot), kLegendTexts);
        QCOMPARE(series.exact->data()->size(), 1001);
        QCOMPARE(series.trials->data()->size(), 200);
        QCOMPARE(series.curve->data()->size(), 150);
        QCOMPARE(series.bars->data()->size(), 30);
        if (colour.isValid()) {
            QCOMPARE(PixelsNear(chart.plot, colour, 40), shown_pixels);
        }
    }

    void everythingHidden() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        for (ChartPart part : {ChartPart::Exact, ChartPart::Trials, ChartPart::IndependentPaths}) {
            ShowChartPart(chart.series, part, false);
        }
        chart.plot.replot();
        QVERIFY(!chart.plot.legend->visible());
        QCOMPARE(
            LegendToolTipAt(chart.plot, chart.plot.axisRect()->rect().topRight() + QPoint(-20, 20)),
            QString());
        ShowChartPart(chart.series, ChartPart::Trials, true);
        chart.plot.replot();
        QVERIFY(chart.plot.legend->visible());
        QCOMPARE(LegendTexts(chart.plot), QStringList{"По испытаниям"});
    }

    // A series without points is not drawn and not listed, as the exact curve with repair; the
    // legend follows a run as it fills the series.
    void legendListsWhatIsDrawn() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        chart.plot.replot();
        QVERIFY(!chart.plot.legend->visible());
        FillBars(chart.sink, 30, 1.0 / 8);
        chart.sink.ClearSeries(SeriesId::Exact);
        chart.sink.AddPoint(SeriesId::Trials, 0, 1, "", 0);
        chart.plot.replot();
        QCOMPARE(LegendTexts(chart.plot),
                 (QStringList{"По независимым путям", "По испытаниям", "Столбцы"}));
        FillLines(chart.sink);
        chart.plot.replot();
        QCOMPARE(LegendTexts(chart.plot), kLegendTexts);
        chart.sink.ClearSeries(SeriesId::Exact);
        chart.plot.replot();
        QCOMPARE(LegendTexts(chart.plot),
                 (QStringList{"По независимым путям", "По испытаниям", "Столбцы"}));
    }

    // Ten trials over four bars of a time axis to 100, as a run's record takes them from its
    // model state: bar k over [25k, 25k + 25), the trial that ended at 100 counted in the last
    // one.
    void histogramBars() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 4, 1.0 / 2);
        chart.sink.SetBottomAxisMaximum(100);
        const auto model = std::make_unique<engine::ModelState>();
        model->nbars = 4;
        model->ntests = 10;
        model->Tmax = 100;
        const int counts[] = {4, 3, 2, 0, 1};
        std::copy(std::begin(counts), std::end(counts), model->bar_counts);
        FillTrialHistogram(*chart.series.histogram, RecordOf(*model));

        const LabelledBars& histogram = *chart.series.histogram;
        QVector<QPointF> bars;
        for (auto it = histogram.data()->constBegin(); it != histogram.data()->constEnd(); ++it) {
            bars.append({it->key, it->value});
        }
        QCOMPARE(bars, (QVector<QPointF>{{12.5, 0.4}, {37.5, 0.3}, {62.5, 0.2}, {87.5, 0.1}}));
        QCOMPARE(histogram.Labels(), (QVector<QString>{"4", "3", "2", "1"}));
        QCOMPARE(histogram.width(), 22.5);
        // Not shown until chosen, and not listed.
        chart.plot.replot();
        QVERIFY(!histogram.visible());
        QVERIFY(histogram.LabelBox(0).isEmpty());
        QVERIFY(!LegendTexts(chart.plot).contains("Гистограмма испытаний"));
    }

    void histogramInTheBarsPlace() {
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        const auto model = std::make_unique<engine::ModelState>();
        model->nbars = 30;
        model->ntests = kTrials;
        model->Tmax = kTmax;
        for (int k = 0; k < 30; ++k) {
            model->bar_counts[k] = 200;
        }
        FillTrialHistogram(*chart.series.histogram, RecordOf(*model));
        const ReliabilitySeries& series = chart.series;
        const QStringList with_histogram = {"По независимым путям", "Точная", "По испытаниям",
                                            "Гистограмма испытаний"};

        ShowChartPart(series, ChartPart::TrialHistogram, true);
        chart.plot.replot();
        QVERIFY(series.histogram->visible() && !series.bars->visible());
        QCOMPARE(LegendTexts(chart.plot), with_histogram);
        QCOMPARE(LegendToolTipAt(chart.plot, chart.plot.legend->item(3)->outerRect().center()),
                 kHistogramTip);
        QVERIFY(!series.histogram->LabelBox(0).isEmpty());
        QVERIFY(series.bars->LabelBox(0).isEmpty());

        // Hidden and shown with the curve, the choice kept.
        ShowChartPart(series, ChartPart::IndependentPaths, false);
        chart.plot.replot();
        QVERIFY(!series.histogram->visible() && !series.bars->visible());
        QVERIFY(series.histogram->LabelBox(0).isEmpty());
        QCOMPARE(LegendTexts(chart.plot), (QStringList{"Точная", "По испытаниям"}));
        ShowChartPart(series, ChartPart::IndependentPaths, true);
        chart.plot.replot();
        QVERIFY(series.histogram->visible() && !series.bars->visible());
        QCOMPARE(LegendTexts(chart.plot), with_histogram);

        // Chosen away, the curve's bars come back with their own points.
        ShowChartPart(series, ChartPart::TrialHistogram, false);
        chart.plot.replot();
        QVERIFY(!series.histogram->visible() && series.bars->visible());
        QCOMPARE(LegendTexts(chart.plot), kLegendTexts);
        QCOMPARE(series.bars->data()->size(), 30);
        QCOMPARE(series.bars->data()->constBegin()->value, 1.0);
    }

    void runWhileHidden_data() {
        QTest::addColumn<ChartPart>("part");
        QTest::newRow("exact") << ChartPart::Exact;
        QTest::newRow("trials") << ChartPart::Trials;
        QTest::newRow("independent paths") << ChartPart::IndependentPaths;
    }

    // A run made while a part is hidden fills it all the same; showing it shows that run.
    void runWhileHidden() {
        QFETCH(ChartPart, part);
        Chart chart;
        QVERIFY(QTest::qWaitForWindowExposed(&chart.plot));
        FillBars(chart.sink, 30, 1.0 / 8);
        FillLines(chart.sink);
        ShowChartPart(chart.series, part, false);

        PlotChartSink& sink = chart.sink;
        for (SeriesId id : {SeriesId::Bars, SeriesId::Curve, SeriesId::Exact, SeriesId::Trials}) {
            sink.ClearSeries(id);
        }
        sink.SetBottomAxisMaximum(300);
        for (int i = 0; i < 3; ++i) {
            sink.AddPoint(SeriesId::Bars, 100 * i, 0.8 - 0.3 * i, std::to_string(40 - 10 * i), 0);
            sink.AddPoint(SeriesId::Curve, 100 * i, 0.9 - 0.3 * i, "", 0);
            sink.AddPoint(SeriesId::Exact, 100 * i, 0.7 - 0.3 * i, "", 0);
            sink.AddPoint(SeriesId::Trials, 100 * i, 0.6 - 0.2 * i, "", 0);
        }
        ShowChartPart(chart.series, part, true);
        chart.plot.replot();

        const auto points = [](const auto& plottable) {
            QVector<QPointF> list;
            for (auto it = plottable.data()->constBegin(); it != plottable.data()->constEnd();
                 ++it) {
                list.append({it->key, it->value});
            }
            return list;
        };
        QCOMPARE(points(*chart.series.bars), (QVector<QPointF>{{0, 0.8}, {100, 0.5}, {200, 0.2}}));
        QCOMPARE(points(*chart.series.curve), (QVector<QPointF>{{0, 0.9}, {100, 0.6}, {200, 0.3}}));
        QCOMPARE(points(*chart.series.exact), (QVector<QPointF>{{0, 0.7}, {100, 0.4}, {200, 0.1}}));
        QCOMPARE(points(*chart.series.trials),
                 (QVector<QPointF>{{0, 0.6}, {100, 0.4}, {200, 0.2}}));
        QCOMPARE(chart.series.bars->Labels(), (QVector<QString>{"40", "30", "20"}));
        QVERIFY(chart.series.exact->visible() && chart.series.trials->visible());
        QVERIFY(chart.series.bars->visible() && chart.series.curve->visible());
        for (int k = 0; k < 3; ++k) {
            QVERIFY2(!chart.series.bars->LabelBox(k).isEmpty(), qPrintable(QString::number(k)));
        }
        QCOMPARE(LegendTexts(chart.plot), kLegendTexts);
    }

    void seriesStyles() {
        Chart chart;
        const ReliabilitySeries& series = chart.series;
        // What was there before stays as it was.
        QCOMPARE(series.curve->pen(), QPen(kViolet, 3));
        QCOMPARE(series.curve->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(series.bars->pen(), QPen(Qt::black));

        const QPen exact = series.exact->pen();
        QCOMPARE(exact.widthF(), 2.0);
        QCOMPARE(exact.style(), Qt::SolidLine);
        QVERIFY2(exact.color().lightness() < 80, qPrintable(exact.color().name()));
        QCOMPARE(series.exact->lineStyle(), QCPGraph::lsLine);
        QVERIFY(series.exact->scatterStyle().isNone());
        QVERIFY(series.exact->antialiased());

        const QPen trials = series.trials->pen();
        QVERIFY(trials.widthF() <= 1);
        QCOMPARE(trials.style(), Qt::SolidLine);
        QCOMPARE(series.trials->lineStyle(), QCPGraph::lsStepLeft);
        QVERIFY(series.trials->scatterStyle().isNone());

        // Apart from each other, from the violet curve, the green bars, the labels' blue and
        // both ends of the background.
        const QColor others[] = {kViolet,           QColor(0, 255, 0),     QColor(0, 128, 255),
                                 QColor(Qt::white), QColor(192, 192, 192), QColor(255, 128, 255)};
        QVERIFY(Distance(exact.color(), trials.color()) > 100);
        for (const QColor& other : others) {
            QVERIFY2(Distance(exact.color(), other) > 100, qPrintable(other.name()));
            QVERIFY2(Distance(trials.color(), other) > 100, qPrintable(other.name()));
        }

        // Drawn in this order on one layer: bars, the violet curve, the exact line, the trials.
        const QList<QCPLayerable*> drawn = chart.plot.layer(kReliabilityLayer)->children();
        const qsizetype bars = drawn.indexOf(series.bars);
        const qsizetype curve = drawn.indexOf(series.curve);
        const qsizetype steps = drawn.indexOf(series.trials);
        const qsizetype line = drawn.indexOf(series.exact);
        QVERIFY2(
            0 <= bars && bars < curve && curve < line && line < steps,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(bars).arg(curve).arg(steps).arg(line)));
    }
};

QTEST_MAIN(ReliabilityChartTest)
#include "test_reliability_chart.moc"
