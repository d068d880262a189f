// SPDX-License-Identifier: GPL-3.0-or-later
// Results that no longer hold, as a user meets them: any change of the network, the nodes or a
// setting after a run greys the results and veils the chart with a note, going back to what the
// run ran on takes the mark away whatever made the change, the next run clears it, and
// exporting marked results asks first.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "ui/chart_library.h"

#include "engine/network.h"
#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/outdated_results.h"

namespace {

QList<QLabel*> ResultFields(const TForm1& w) {
    return {w.text_Tc, w.text_Tmin,   w.text_Tmax, w.text_Trep,
            w.text_Kr, w.text_Texact, w.text_Tc_ci};
}

QWidget* Veil(const TForm1& w) {
    return w.bgChart->findChild<QWidget*>(QStringLiteral("outdatedNote"));
}

// What the user sees of the mark: the veil over the chart, and every result field greyed, its
// description saying so. Fails the test where the two disagree.
bool Marked(const TForm1& w) {
    const bool veiled = Veil(w) != nullptr && Veil(w)->isVisible();
    const QColor grey = w.palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor normal = w.palette().color(QPalette::Active, QPalette::WindowText);
    for (QLabel* field : ResultFields(w)) {
        const QColor shown = field->palette().color(QPalette::Active, QPalette::WindowText);
        const bool greyed = shown == grey && shown != normal;
        const bool said = field->accessibleDescription().contains(OutdatedResults::Note());
        if (greyed != veiled || said != veiled ||
            (!veiled && (shown != normal || field->accessibleDescription() != field->text()))) {
            qWarning("%s disagrees with the veil", qPrintable(field->objectName()));
            return !veiled;
        }
    }
    return veiled && w.Outdated().IsOutdated();
}

}  // namespace

class TestOutdatedResults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void markSetAndUndone_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("start") << "start";
        QTest::newRow("end") << "end";
        QTest::newRow("trials") << "trials";
        QTest::newRow("bars") << "bars";
        QTest::newRow("repair box") << "repair";
        QTest::newRow("repair rate") << "rate";
        QTest::newRow("a field without a number") << "letters";
        QTest::newRow("a link in the tables dialog") << "tables";
        QTest::newRow("another document opened") << "document";
    }

    // Each change marks the results; going back, by the same road, to what the run ran on
    // takes the mark away without a run.
    void markSetAndUndone() {
        QFETCH(QString, change);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("500");
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(!Marked(w));
        const QStringList results = {w.text_Tc->text(), w.text_Tmax->text()};

        using Step = std::function<void()>;
        Step forth;
        Step back;
        const auto edit = [](QLineEdit* field, const QString& changed) {
            const QString was = field->text();
            return std::pair<Step, Step>{[field, changed] { field->setText(changed); },
                                         [field, was] { field->setText(was); }};
        };
        std::pair<Step, Step> steps;
        if (change == "start") {
            steps = edit(w.edit_jstart, "1");
        } else if (change == "end") {
            steps = edit(w.edit_jend, "4");
        } else if (change == "trials") {
            steps = edit(w.edit_ntests, "501");
        } else if (change == "bars") {
            steps = edit(w.edit_nbars, "31");
        } else if (change == "rate") {
            steps = edit(w.edit_repair_speed, "0.002");
        } else if (change == "letters") {
            steps = edit(w.edit_nbars, "3x");
        } else if (change == "repair") {
            steps = {[&w] { QTest::mouseClick(w.CheckBox1, Qt::LeftButton); },
                     [&w] { QTest::mouseClick(w.CheckBox1, Qt::LeftButton); }};
        } else if (change == "tables") {
            steps = {[&w] {
                         ApplyInTablesDialog(w, {{5, 9, "1"}});
                     },
                     [&w] {
                         ApplyInTablesDialog(w, {{5, 9, "0"}});
                     }};
        } else {
            // The run's state saved, another network opened, and the saved one opened again.
            const QString ran = dir.filePath("ran.irventa.json");
            const QString other = dir.filePath("other.irventa.json");
            files::NetworkDocument changed = files::DocumentOfTables(engine::RunSettings{});
            changed.settings.ntests = 500;
            files::WriteNetworkDocument(ran, changed);
            changed.connectivity[3][7] = changed.connectivity[7][3] = 1;
            files::WriteNetworkDocument(other, changed);
            // The untitled network changed for the run: leaving it asks first.
            steps = {[&w, other] {
                         AnswerNextQuestion("Не сохранять");
                         w.OpenFile(other);
                     },
                     [&w, ran] { w.OpenFile(ran); }};
        }
        std::tie(forth, back) = steps;

        forth();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(Marked(w));
        QCOMPARE(QStringList({w.text_Tc->text(), w.text_Tmax->text()}), results);
        back();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(!Marked(w));
        QVERIFY(!w.Outdated().IsOutdated());
    }

    void nothingToMarkBeforeARun() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("700");
        AddLink(w, 5, 9);
        QVERIFY(!Marked(w));
        QVERIFY(!w.LastRun().has_value());
    }

    // The next run takes the mark away with results of its own; a refused one leaves it.
    void theNextRunClearsTheMark() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("500");
        fixture.Run();
        const double tc = w.Model().Tc;
        w.edit_jend->setText("0");  // the same node at both ends: refused
        fixture.Run();
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(Marked(w));
        QCOMPARE(w.Model().Tc, tc);
        w.edit_jend->setText("9");
        fixture.Run();
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(!Marked(w));
        QVERIFY(w.Model().Tc != tc);
        QCOMPARE(w.LastRun()->state.Settings().jend, 9);
    }

    void exportAsksFirst_data() {
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("chart, exported") << true << "Экспортировать" << true;
        QTest::newRow("chart, not") << true << "Отмена" << false;
        QTest::newRow("results, exported") << false << "Экспортировать" << true;
        QTest::newRow("results, not") << false << "Отмена" << false;
    }

    void exportAsksFirst() {
        QFETCH(bool, chart);
        QFETCH(QString, answer);
        QFETCH(bool, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("400");
        fixture.Run();
        const QString out = dir.filePath(chart ? "chart.png" : "results.csv");
        int chosen = 0;
        w.SetFileChooser([&](FileQuestion) {
            ++chosen;
            return out;
        });
        QAction* item = chart ? w.N14 : w.N15;

        // Current results go out without a question.
        QString asked;
        item->trigger();
        QCOMPARE(asked, QString());
        QVERIFY(QFile::remove(out));

        w.edit_ntests->setText("401");
        AnswerNextQuestion(answer, &asked);
        item->trigger();
        QCOMPARE(asked, QString("Экспортировать устаревшие результаты?"));
        QCOMPARE(QFile::exists(out), written);
        QCOMPARE(chosen, written ? 2 : 1);
        QCOMPARE(fixture.messages, QStringList());
    }
};

QTEST_MAIN(TestOutdatedResults)
#include "test_outdated_results.moc"
