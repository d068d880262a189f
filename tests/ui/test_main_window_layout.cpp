// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fixed layout holds its captions and results in the fonts this machine has,
// no control covers another, the bar labels stay on the chart, and the analysis window shows its
// figures whole. With IRVENTA_SCREENSHOT_DIR set, the windows are also saved there as PNGs
// (scripts/screenshots).
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include "ui/chart_library.h"

#include "engine/network.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/analysis_window.h"
#include "ui/reliability_chart.h"

Q_DECLARE_METATYPE(files::Language)

namespace {

void CheckTopGroupFits(const TForm1& w) {
    QList<QWidget*> shown;
    for (QWidget* child : w.GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            shown.append(child);
        }
    }
    const QRect inside = w.GroupBox1->contentsRect();
    for (QWidget* child : shown) {
        const QString name = child->objectName();
        QVERIFY2(inside.contains(child->geometry()), qPrintable(name + " leaves its group"));
        for (QWidget* other : shown) {
            QVERIFY2(other == child || !other->geometry().intersects(child->geometry()),
                     qPrintable(name + " covers " + other->objectName()));
        }
        layout_checks::CheckTextFits(child);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

}  // namespace

class TestMainWindowLayout : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { files::SpeakLanguage(files::Speaker::Window, files::Language::Russian); }

    void captionsAndResultsFit_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("trials");
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        QTest::newRow("C, fresh") << QLocale::c() << false << QString();
        QTest::newRow("Russian, fresh") << russian << false << QString();
        // Fifteen significant digits in every result.
        QTest::newRow("Russian, after a run") << russian << false << "6000";
        // One trial: no spread to give Tc an interval.
        QTest::newRow("C, one trial") << QLocale::c() << false << "1";
        QTest::newRow("English, fresh") << QLocale::c() << true << QString();
        QTest::newRow("English, after a run") << QLocale::c() << true << "6000";
        // The language changes the words, never the numbers' format.
        QTest::newRow("English words, Russian numbers") << russian << true << "6000";
    }

    void captionsAndResultsFit() {
        QFETCH(QLocale, locale);
        QFETCH(bool, english);
        QFETCH(QString, trials);
        if (english) {
            QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        }
        MainWindowFixture fixture(locale);
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (!trials.isEmpty()) {
            w.CheckBox1->setChecked(true);
            w.edit_ntests->setText(trials);
            fixture.Run();
            QCOMPARE(fixture.messages, QStringList());
        }
        CheckTopGroupFits(w);
        // The widest interval the field shows before the number turns to an exponent.
        w.text_Tc_ci->setText(QStringLiteral("Tc ± 999999 (95 %)"));
        CheckTopGroupFits(w);
    }

    void barLabelsStayOnChart_data() {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("second_path");
        QTest::addColumn<QString>("bars");
        QTest::addColumn<QString>("file");
        QTest::newRow("repair off") << false << false << "30"
                                    << "main-window.png";
        QTest::newRow("repair on") << true << false << "30"
                                   << "main-window-repair.png";
        // Two paths that share nodes 0, 1, 2 and 5: the three curves part.
        QTest::newRow("a second path") << false << true << "30"
                                       << "main-window-curves.png";
        QTest::newRow("999 bars") << false << true << "999"
                                  << "main-window-999-bars.png";
        QTest::newRow("in English") << true << false << "30"
                                    << "main-window-en.png";
    }

    void barLabelsStayOnChart() {
        QFETCH(bool, repair);
        QFETCH(bool, second_path);
        QFETCH(QString, bars);
        QFETCH(QString, file);
        // The English window as an English system shows it, with its numbers.
        const bool english = file.endsWith(QLatin1String("-en.png"));
        if (english) {
            QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        }
        MainWindowFixture fixture(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                          : QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.CheckBox1->setChecked(repair);
        if (second_path) {
            AddLink(w, 5, 9);
        }
        w.edit_nbars->setText(bars);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        w.bgChart->replot();

        // The bar at time 0 has height 1: its label needs the room above the plot.
        QVERIFY(!w.Series1->LabelBox(0).isEmpty());
        const QRectF chart = w.bgChart->rect();
        for (int k = 0; k < w.Series1->Labels().size(); ++k) {
            const QRectF box = w.Series1->LabelBox(k);
            QVERIFY2(box.isEmpty() || chart.contains(box), qPrintable(QString::number(k)));
        }
        layout_checks::SaveScreenshot(&w, file);
    }

    // Results marked as out of date after a change, with the note whole inside the chart; and
    // the trials' histogram in the place of the bars, its labels on the chart.
    void outdatedAndHistogram_data() {
        QTest::addColumn<bool>("histogram");
        QTest::addColumn<QString>("file");
        QTest::newRow("out of date") << false << "main-window-outdated.png";
        QTest::newRow("histogram") << true << "main-window-histogram.png";
    }

    void outdatedAndHistogram() {
        QFETCH(bool, histogram);
        QFETCH(QString, file);
        // The default network with the link 5-9, opened as a user would open it.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("link-5-9.irventa.json");
        files::NetworkDocument network = files::DefaultNetworkDocument({});
        network.connectivity[5][9] = network.connectivity[9][5] = 1;
        files::WriteNetworkDocument(path, network);
        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OpenFile(path);
        if (histogram) {
            w.TrialHistogramItem->trigger();
        }
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        if (histogram) {
            w.bgChart->replot();
            QVERIFY(!w.Series5->LabelBox(0).isEmpty());
            const QRectF chart = w.bgChart->rect();
            for (int k = 0; k < w.Series5->Labels().size(); ++k) {
                const QRectF box = w.Series5->LabelBox(k);
                QVERIFY2(box.isEmpty() || chart.contains(box), qPrintable(QString::number(k)));
            }
        } else {
            w.edit_nbars->setText("40");
            auto* veil = w.bgChart->findChild<QWidget*>("outdatedNote");
            QVERIFY(veil != nullptr && veil->isVisible());
            QCOMPARE(veil->geometry(), w.bgChart->rect());
            const QFontMetrics metrics(w.bgChart->font());
            QVERIFY(metrics.horizontalAdvance(veil->accessibleName()) < w.bgChart->width() / 2);
        }
        QCoreApplication::processEvents();
        layout_checks::SaveScreenshot(&w, file);
    }

    // A network opened from a file shows in the picture; leaving it changed asks first.
    void openedNetworkAndTheQuestionOnLeaving() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("ring.irventa.json");
        files::NetworkDocument ring;
        for (int a = 0; a < engine::kNodes; ++a) {
            const int b = (a + 1) % engine::kNodes;
            ring.connectivity[a][b] = ring.connectivity[b][a] = 1;
            ring.node_rates[a] = 5e-5 + 1e-6 * a;
        }
        ring.connectivity[2][7] = ring.connectivity[7][2] = 1;
        ring.connectivity[0][4] = 1;  // one way
        ring.link_rate = 2e-6;
        ring.settings = {0, 5, 6000, 30, false, 0.001};
        files::WriteNetworkDocument(path, ring);

        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OpenFile(path);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        CheckTopGroupFits(w);
        layout_checks::SaveScreenshot(&w, "main-window-document.png");

        w.edit_ntests->setText("8000");
        QVERIFY(w.isWindowModified());
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            asked = true;
            CheckFitsItsBox(box);
            layout_checks::SaveScreenshot(box, "save-changes-prompt.png");
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == "Отмена") {
                    button->click();
                }
            }
        });
        w.N3->trigger();
        QVERIFY(asked);
        QVERIFY(w.isVisible());
    }

    // The analysis window of the default network plus 5-9 after a run, the most critical
    // element picked: its figures fit their places and its tables show every column whole at the
    // size it opens with; the main window's picture takes the colours of the analysis.
    void analysisWindowFits_data() {
        QTest::addColumn<files::Language>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Russian") << files::Language::Russian << QString();
        QTest::newRow("English") << files::Language::English << "-en";
    }

    void analysisWindowFits() {
        QFETCH(files::Language, language);
        QFETCH(QString, suffix);
        QVERIFY(files::SpeakLanguage(files::Speaker::Window, language));
        MainWindowFixture fixture(language == files::Language::English
                                      ? QLocale(QLocale::English, QLocale::UnitedStates)
                                      : QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AddLink(w, 9, 5);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        w.AnalysisItem->trigger();
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        auto* elements = analysis->findChild<QTableView*>("elementsTable");
        elements->selectRow(0);
        layout_checks::SaveScreenshot(analysis, "analysis-window" + suffix + ".png");
        if (suffix.isEmpty()) {
            layout_checks::SaveScreenshot(&w, "main-window-analysis.png");
        }
        for (QLabel* label : analysis->findChildren<QLabel*>()) {
            if (label->isVisibleTo(analysis) && !label->wordWrap()) {
                layout_checks::CheckTextFits(label);
            }
        }
        // Each tab's table whole at the size the window opens with; the new links shown too.
        auto* tabs = analysis->findChild<QTabWidget*>("tabs");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            auto* table = tabs->currentWidget()->findChild<QTableView*>();
            QVERIFY(table != nullptr);
            if (tabs->currentWidget()->objectName() == "linksTab") {
                table->selectRow(0);
                if (suffix.isEmpty()) {
                    layout_checks::SaveScreenshot(analysis, "analysis-window-links.png");
                }
            }
            CheckTableWhole(table);
        }
    }

  private:
    // Every column of `table` shown whole: none scrolls sideways, and the last, which stretches
    // over what is left, is given no less than it needs.
    static void CheckTableWhole(QTableView* table) {
        table->viewport()->update();
        QCoreApplication::processEvents();
        const QHeaderView* header = table->horizontalHeader();
        QVERIFY2(header->length() <= table->viewport()->width(),
                 qPrintable(table->objectName() + " needs to scroll sideways"));
        const auto* view = static_cast<const QAbstractItemView*>(table);
        for (int c = 0; c < header->count(); ++c) {
            QVERIFY2(
                header->sectionSize(c) >=
                    std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c)),
                qPrintable(QStringLiteral("%1 column %2 is cut").arg(table->objectName()).arg(c)));
        }
    }

    static void CheckFitsItsBox(QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            layout_checks::CheckTextFits(button);
        }
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
