// SPDX-License-Identifier: GPL-3.0-or-later
// The title line of an exported chart: what it says for each kind of run, that an export after
// a run carries it above the plot, and that the chart on the screen gets its layout back.
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include "ui/chart_library.h"

#include "files/any_document.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "main_window_fixture.h"
#include "ui/chart_title.h"
#include "ui/outdated_results.h"
#include "ui/run_record.h"
#include "ui/window_document.h"

namespace {

// Pixels darker than the chart's background, its labels and its curves' colours: text in black.
int DarkPixels(const QImage& image, int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 60) {
                ++dark;
            }
        }
    }
    return dark;
}

}  // namespace

class TestChartTitle : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void titleSaysWhatRan_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        QTest::newRow("default network")
            << "" << false << false << russian
            << "Сеть по умолчанию: 2 → 7, Nmod = 6000, 05.03.2026 09:07";
        QTest::newRow("default network changed")
            << "" << true << false << russian
            << "Сеть по умолчанию (изменена): 2 → 7, Nmod = 6000, 05.03.2026 09:07";
        QTest::newRow("document with repair")
            << "ring.irventa.json" << false << true << russian
            << "ring.irventa.json: 2 → 7, Nmod = 6000, восстановление 0,0025, 05.03.2026 09:07";
        QTest::newRow("document changed, C numbers")
            << "ring.irventa.json" << true << true << QLocale::c()
            << "ring.irventa.json (изменена): 2 → 7, Nmod = 6000, восстановление 0.0025, "
               "05.03.2026 09:07";
    }

    void titleSaysWhatRan() {
        QFETCH(QString, document);
        QFETCH(bool, changed);
        QFETCH(bool, repair);
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        RunRecord run;
        run.state = ModelDocument().With(engine::RunSettings{2, 7, 6000, 30, repair, 0.0025});
        run.document_name = document;
        run.network_changed = changed;
        run.finished = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
        QCOMPARE(ChartTitle(run, locale), title);
    }

    // A network read from another program's file says so; the mission time comes in the
    // document's unit while its line is shown; dates are written as the window's language does.
    void titleSaysTheRatesSourceAndTheMissionTime() {
        files::GraphDocument backbone;
        backbone.graph.node_rates = {1e-4, 2e-4, 3e-4};
        backbone.graph.links = {{0, 1, 1e-5, false, 0}, {1, 2, 1e-5, false, 0}};
        backbone.names = {"Lyon", "Dijon", "Paris"};
        backbone.time_unit = files::TimeUnit::Hour;
        RunRecord run;
        run.state = ModelDocument(files::AnyDocument(backbone))
                        .With(engine::RunSettings{0, 2, 1000, 30, false, 0.0025});
        run.document_name = "backbone.graphml";
        run.imported = true;
        run.finished = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
        QCOMPARE(ChartTitle(run, QLocale::c(), 2000.5),
                 QString("импортирована из backbone.graphml: Lyon → Paris, Nmod = 1000, "
                         "t = 2000.5 ч, 05.03.2026 09:07"));
        QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        const QString english = ChartTitle(run, QLocale::c());
        QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::Russian));
        QCOMPARE(english, QString("imported from backbone.graphml: Lyon → Paris, Nmod = 1000, "
                                  "5 Mar 2026 09:07"));

        // The record learns it from the window's document, untitled and imported until saved.
        WindowDocument document;
        document.StartImported("/data/backbone.graphml", run.state);
        QVERIFY(document.Imported());
        QCOMPARE(document.ShownName(), QString("backbone.graphml"));
        document.Hold("/data/backbone.irventa.json", run.state);
        QVERIFY(!document.Imported());
    }

    // The record of a run knows whether its network is the document's, or the default one.
    void recordTellsAChangedNetwork() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.edit_ntests->setText("300");
        fixture.Run();
        QVERIFY(!w.LastRun()->network_changed);
        QCOMPARE(w.LastRun()->document_name, QString());
        ChangeNetwork(w, [](engine::Network& network) { network.node_rates[3] *= 2; });
        fixture.Run();
        QVERIFY(w.LastRun()->network_changed);

        QTemporaryDir dir;
        const QString path = dir.filePath("doubled.irventa.json");
        files::WriteNetworkDocument(path, files::DocumentOfTables({}));
        AnswerNextQuestion("Не сохранять");
        w.OpenFile(path);
        fixture.Run();
        QCOMPARE(w.LastRun()->document_name, QString("doubled.irventa.json"));
        QVERIFY(!w.LastRun()->network_changed);
        ChangeNetwork(w, [](engine::Network& network) { network.links[4][8] = 1; });
        fixture.Run();
        QVERIFY(w.LastRun()->network_changed);
    }

    void exportCarriesTheTitle() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        w.bgChart->replot();
        const QImage screen = w.bgChart->grab().toImage();
        const QString out = dir.filePath("chart.png");
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        const QImage exported(out);
        QVERIFY(!exported.isNull());

        // Twice the pixels of the screen: its top 14 pixels hold no black, the export's the
        // title's text.
        const int band = 14;
        QCOMPARE(DarkPixels(screen, 0, band), 0);
        QVERIFY2(DarkPixels(exported, 0, 2 * band) > 100,
                 qPrintable(QString::number(DarkPixels(exported, 0, 2 * band))));

        // The chart on the screen is laid out as before.
        QCOMPARE(w.bgChart->plotLayout()->rowCount(), 1);
        QCOMPARE(w.bgChart->plotLayout()->element(0, 0), w.bgChart->axisRect());
        w.bgChart->replot();
        QCOMPARE(w.bgChart->grab().toImage(), screen);
    }

    void noTitleWithoutARun() {
        QCustomPlot chart;
        chart.resize(300, 200);
        {
            const ExportTitle title(chart, std::nullopt);
            QCOMPARE(chart.plotLayout()->elementCount(), 1);
        }
        RunRecord run;
        {
            const ExportTitle title(chart, run);
            QCOMPARE(chart.plotLayout()->rowCount(), 2);
            auto* text = qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0));
            QVERIFY(text != nullptr);
            QCOMPARE(text->text(), ChartTitle(run, QLocale()));
        }
        QCOMPARE(chart.plotLayout()->rowCount(), 1);
        QCOMPARE(chart.plotLayout()->element(0, 0), chart.axisRect());
    }
};

QTEST_MAIN(TestChartTitle)
#include "test_chart_title.moc"
