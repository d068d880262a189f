// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps from one start to the next, each start played by a new window: its place
// and size, the "Вид" choices, the analysis window's time and order of cuts, and a kept value it
// would refuse, the last folder, the recent files and a missing one dropped, and where the file
// dialogs start. All of it in the test's own settings folder.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "ui/chart_library.h"

#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/analysis_window.h"
#include "ui/file_dialogs.h"
#include "ui/kept_settings.h"
#include "ui/recent_files.h"

namespace {

// The window the program's next start would show, with the settings the last one left.
std::unique_ptr<TForm1> NextStart() {
    return std::make_unique<TForm1>();
}

QStringList MenuTexts(const TForm1& w) {
    QStringList texts;
    for (QAction* item : w.Recent().Menu()->actions()) {
        texts << item->text();
    }
    return texts;
}

}  // namespace

Q_DECLARE_METATYPE(FileQuestion)

class TestKeptSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }

    // Never the user's own settings: the test's folder, and standard paths in test mode.
    void settingsOfTheTestsOwn() {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        const QString file = kept_settings::Open()->fileName();
        const QString home = QDir::homePath();
        QVERIFY2(!file.startsWith(home + "/.config"), qPrintable(file));
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(xdg.isEmpty() || !file.startsWith(xdg), qPrintable(file));
        QVERIFY2(file.startsWith(QDir::tempPath()), qPrintable(file));
    }

    void placeAndSizeKept() {
        QRect kept;
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(800, 520);
            w.move(40, 60);
            QTRY_COMPARE(w.size(), QSize(800, 520));
            kept = w.geometry();
            QVERIFY(w.close());
        }
        const auto next = NextStart();
        next->show();
        QVERIFY(QTest::qWaitForWindowExposed(next.get()));
        QCOMPARE(next->geometry(), kept);
    }

    void firstStartAtTheFirstSize() {
        MainWindowFixture fixture;
        QCOMPARE(fixture.window().size(), QSize(617, 401));
    }

    void viewChoicesKept() {
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            w.N8->trigger();                  // the exact curve off
            w.TrialHistogramItem->trigger();  // the histogram on
        }
        const auto next = NextStart();
        QVERIFY(!next->N8->isChecked() && !next->Series4->visible());
        QVERIFY(next->N9->isChecked() && next->N10->isChecked());
        QVERIFY(next->TrialHistogramItem->isChecked());
        QVERIFY(next->Series5->Chosen() && !next->Series1->Chosen());
        next->N8->trigger();
        next->TrialHistogramItem->trigger();
        const auto third = NextStart();
        QVERIFY(third->N8->isChecked() && third->Series4->visible());
        QVERIFY(!third->TrialHistogramItem->isChecked() && third->Series1->Chosen());
    }

    // The settings file is the user's to edit: a kept value the window would refuse typed is
    // read as no value, and the default stands in its place, the analysis shown, not refused;
    // one it accepts is read as kept.
    void refusedKeptValuesGiveWayToDefaults_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown_time");
        QTest::addColumn<int>("shown_order");
        QTest::addColumn<bool>("exact_shown");
        QTest::newRow("accepted") << "5000.5"
                                  << "2"
                                  << "false"
                                  << "5000.5" << 2 << false;
        QTest::newRow("no number") << "nan"
                                   << "x"
                                   << "maybe"
                                   << "20000" << 3 << true;
        QTest::newRow("infinite") << "inf"
                                  << "2.5"
                                  << "1"
                                  << "20000" << 3 << true;
        QTest::newRow("beyond a double") << "1e400"
                                         << "7"
                                         << ""
                                         << "20000" << 3 << true;
        QTest::newRow("negative") << "-5"
                                  << "0"
                                  << "yes"
                                  << "20000" << 3 << true;
        QTest::newRow("words") << "soon"
                               << "-1"
                               << "off"
                               << "20000" << 3 << true;
    }

    void refusedKeptValuesGiveWayToDefaults() {
        QFETCH(QString, time);
        QFETCH(QString, order);
        QFETCH(QString, choice);
        QFETCH(QString, shown_time);
        QFETCH(int, shown_order);
        QFETCH(bool, exact_shown);
        {
            const auto settings = kept_settings::Open();
            settings->clear();
            settings->setValue("analysis/t", time);
            settings->setValue("analysis/cut_order", order);
            settings->setValue("view/N8", choice);
        }
        MainWindowFixture fixture(QLocale::c(), true);
        TForm1& w = fixture.window();
        QCOMPARE(w.N8->isChecked(), exact_shown);
        w.show();
        w.AnalysisItem->trigger();
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        QCOMPARE(analysis->findChild<QLineEdit*>("timeEdit")->text(), shown_time);
        QCOMPARE(analysis->findChild<QSpinBox*>("cutOrderBox")->value(), shown_order);
        QVERIFY(analysis->Analysis().has_value());
        QCOMPARE(analysis->Analysis()->t, shown_time.toDouble());
        QCOMPARE(fixture.messages, QStringList());
    }

    // What the window would refuse is never kept: the last time it accepted stays.
    void refusedTimeNotKept() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        w.AnalysisItem->trigger();
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        auto* time = analysis->findChild<QLineEdit*>("timeEdit");
        time->setText("1500");
        for (const char* refused : {"-1", "1e400", "12x"}) {
            time->setText(refused);
        }
        QCOMPARE(kept_settings::Open()->value("analysis/t").toString(), QString("1500"));
        QCOMPARE(kept_settings::AnalysisTime(), 1500.0);
    }

    // Opened and saved files, most recent first, each once, eight at most, kept for the next
    // start; one chosen from the menu opens.
    void recentFiles() {
        QStringList paths;
        for (int k = 0; k < 10; ++k) {
            paths << dir_.filePath(QStringLiteral("net%1.irventa.json").arg(k));
            files::NetworkDocument document = files::DocumentOfTables({});
            document.settings.ntests = 100 + k;
            files::WriteNetworkDocument(paths.back(), document);
        }
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            QVERIFY(!w.Recent().Menu()->isEnabled());
            QCOMPARE(w.Recent().Menu()->title(), QString("Недавние файлы"));
            w.OpenFile(paths[0]);
            w.OpenFile(paths[1]);
            w.OpenFile(paths[0]);
            QCOMPARE(w.Recent().Paths(), (QStringList{paths[0], paths[1]}));
            QCOMPARE(MenuTexts(w), (QStringList{"&1 net0.irventa.json", "&2 net1.irventa.json"}));
            QCOMPARE(w.Recent().Menu()->actions().value(1)->toolTip(), paths[1]);
            // Saved as another file: that one comes first.
            const QString saved = dir_.filePath("saved.irventa.json");
            w.SetFileChooser([&](FileQuestion) { return saved; });
            w.N13->trigger();
            QCOMPARE(w.Recent().Paths().value(0), saved);
            for (int k = 2; k < 10; ++k) {
                w.OpenFile(paths[k]);
            }
            QCOMPARE(fixture.messages, QStringList());
            QCOMPARE(w.Recent().Paths().size(), RecentFiles::kMost);
            QCOMPARE(w.Recent().Paths().value(0), paths[9]);
            QCOMPARE(w.Recent().Paths().value(7), paths[2]);
            // The menu lies in "Файл" right after "Открыть…".
            const QList<QAction*> file_menu = w.N1->actions();
            QCOMPARE(file_menu.indexOf(w.Recent().Menu()->menuAction()),
                     file_menu.indexOf(w.N11) + 1);
        }
        const auto next = NextStart();
        QCOMPARE(next->Recent().Paths().size(), RecentFiles::kMost);
        QCOMPARE(next->Recent().Paths().value(0), paths[9]);
        QStringList messages;
        const ErrorBoxRecorder previous = SetErrorBoxRecorder(
            [&](const QString&, const QString& message) { messages << message; });
        next->Recent().Menu()->actions().value(4)->trigger();
        SetErrorBoxRecorder(previous);
        QCOMPARE(messages, QStringList());
        QCOMPARE(next->windowFilePath(), paths[5]);
        QCOMPARE(next->edit_ntests->text(), QString("105"));
        QCOMPARE(next->Recent().Paths().value(0), paths[5]);
    }

    // A file gone since is dropped when chosen, with a message, and nothing else changes.
    void missingRecentFileDropped() {
        const QString gone = dir_.filePath("gone.irventa.json");
        const QString kept = dir_.filePath("kept.irventa.json");
        files::WriteNetworkDocument(gone, files::DocumentOfTables({}));
        files::WriteNetworkDocument(kept, files::DocumentOfTables({}));
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.OpenFile(gone);
        w.OpenFile(kept);
        QVERIFY(QFile::remove(gone));
        w.edit_ntests->setText("777");
        w.Recent().Menu()->actions().value(1)->trigger();
        QCOMPARE(fixture.messages,
                 QStringList{QStringLiteral("Файл «%1» не найден; он убран из недавних файлов.")
                                 .arg(QDir::toNativeSeparators(gone))});
        QCOMPARE(w.Recent().Paths(), QStringList{kept});
        QCOMPARE(w.windowFilePath(), kept);
        QCOMPARE(w.edit_ntests->text(), QString("777"));
        QCOMPARE(NextStart()->Recent().Paths(), QStringList{kept});
    }

    void lastFolderKept() {
        QDir(dir_.path()).mkdir("sub");
        const QString path = dir_.filePath("sub/a.irventa.json");
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            QCOMPARE(kept_settings::LastFolder(), QString());
            w.SetFileChooser([&](FileQuestion) { return path; });
            w.N13->trigger();
            QCOMPARE(fixture.messages, QStringList());
        }
        QCOMPARE(kept_settings::LastFolder(), dir_.filePath("sub"));
    }

    void dialogsStart_data() {
        QTest::addColumn<FileQuestion>("question");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("start");
        const QString doc = "/data/nets/ring.irventa.json";
        QTest::newRow("open, nothing yet") << FileQuestion::Open << ""
                                           << ""
                                           << "";
        QTest::newRow("open") << FileQuestion::Open << doc << "/home/u/other"
                              << "/home/u/other";
        QTest::newRow("open, no last folder") << FileQuestion::Open << doc << ""
                                              << "/data/nets";
        QTest::newRow("save") << FileQuestion::Save << doc << "/home/u/other" << doc;
        QTest::newRow("save, no document") << FileQuestion::Save << ""
                                           << "/home/u/other"
                                           << "/home/u/other";
        QTest::newRow("chart") << FileQuestion::ExportChart << doc << "/home/u/other"
                               << "/data/nets/ring.png";
        QTest::newRow("results") << FileQuestion::ExportResults << doc << "/home/u/other"
                                 << "/data/nets/ring.csv";
        QTest::newRow("results, other ending")
            << FileQuestion::ExportResults << "/data/nets/ring.json"
            << ""
            << "/data/nets/ring.csv";
        QTest::newRow("analysis") << FileQuestion::ExportAnalysis << doc << "/home/u/other"
                                  << "/data/nets/ring-analysis.csv";
        QTest::newRow("analysis, no document") << FileQuestion::ExportAnalysis << ""
                                               << "/home/u/other"
                                               << "/home/u/other";
        QTest::newRow("chart, no document") << FileQuestion::ExportChart << ""
                                            << "/home/u/other"
                                            << "/home/u/other";
    }

    void dialogsStart() {
        QFETCH(FileQuestion, question);
        QFETCH(QString, document);
        QFETCH(QString, last);
        QFETCH(QString, start);
        QCOMPARE(StartingPlace(question, document, last), start);
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestKeptSettings)
#include "test_kept_settings.moc"
