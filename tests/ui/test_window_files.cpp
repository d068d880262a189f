// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's network files as a user meets them: opening, changing, saving and opening
// again; a file it refuses; the question about unsaved changes and its three answers, with a file
// and without; a file dropped on the window, and no document at all while a run works; the chart
// and the results written out, with the seed that repeats the run.
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include "ui/chart_library.h"

#include <sys/stat.h>

#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/network_document.h"
#include "files/number_text.h"
#include "files/run_report.h"
#include "main_window_fixture.h"
#include "ui/outdated_results.h"
#include "ui/recent_files.h"
#include "ui/reliability_chart.h"

namespace {

// A network that is not the default one: the link 5-9 more, other rates, other settings.
files::NetworkDocument OtherNetwork() {
    files::NetworkDocument document;
    for (auto [a, b] : {std::pair{0, 1},
                        {1, 2},
                        {2, 3},
                        {2, 6},
                        {2, 8},
                        {3, 4},
                        {4, 5},
                        {6, 7},
                        {8, 9},
                        {5, 9}}) {
        document.connectivity[a][b] = document.connectivity[b][a] = 1;
    }
    for (int k = 0; k < engine::kNodes; ++k) {
        document.node_rates[k] = 1e-4 * (k + 1);
    }
    document.link_rate = 3e-6;
    document.settings = {7, 9, 800, 12, true, 0.002};
    return document;
}

bool TablesHold(const files::NetworkDocument& d) {
    return std::memcmp(engine::connectivity, d.connectivity, sizeof d.connectivity) == 0 &&
           std::memcmp(engine::jfr, d.node_rates, sizeof d.node_rates) == 0 &&
           engine::frtie == d.link_rate;
}

QStringList Fields(const TForm1& w) {
    return {w.edit_jstart->text(),       w.edit_jend->text(),
            w.edit_ntests->text(),       w.edit_nbars->text(),
            w.edit_repair_speed->text(), w.CheckBox1->isChecked() ? "on" : "off"};
}

QStringList Results(const TForm1& w) {
    return {w.text_Tc->text(), w.text_Tmin->text(), w.text_Tmax->text(), w.text_Texact->text()};
}

}  // namespace

class TestWindowFiles : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath("other.irventa.json");
        files::WriteNetworkDocument(path_, OtherNetwork());
    }

    void openFillsTablesAndFieldsAndRunsNothing() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        QCOMPARE(w.windowTitle(), QString("Ирвента"));
        const QStringList results = Results(w);
        w.SetFileChooser(
            [this](FileQuestion q) { return q == FileQuestion::Open ? path_ : QString(); });
        w.N11->trigger();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(TablesHold(OtherNetwork()));
        QCOMPARE(Fields(w), QStringList({"7", "9", "800", "12", "0.002", "on"}));
        QVERIFY(w.Model().repair);
        QCOMPARE(Results(w), results);
        QCOMPARE(w.windowFilePath(), path_);
        QVERIFY(w.windowTitle().startsWith("other.irventa.json"));
        QVERIFY(!w.isWindowModified());
        // The picture shows the opened network: its marks moved to 7 and 9, the link 5-9 on it.
        QVERIFY(w.Image1->toolTip().contains("10 связей"));
    }

    void changeSaveAndOpenAgain() {
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            w.OpenFile(path_);
            w.edit_ntests->setText("900");
            QVERIFY(w.isWindowModified());
            w.edit_ntests->setText("800");
            QVERIFY(!w.isWindowModified());  // back as it was saved
            w.edit_ntests->setText("900");
            ChangeNetwork(w, [](engine::Network& n) { n.node_rates[4] = 0.25; });
            w.N12->trigger();
            QCOMPARE(fixture.messages, QStringList());
            QVERIFY(!w.isWindowModified());
        }
        const files::NetworkDocument saved = files::ReadNetworkDocument(path_);
        QCOMPARE(saved.settings.ntests, 900);
        QCOMPARE(saved.node_rates[4], 0.25);

        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.OpenFile(path_);
        QCOMPARE(w.edit_ntests->text(), QString("900"));
        QCOMPARE(engine::jfr[4], 0.25);
    }

    void saveWithoutADocumentAsksWhere() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        const QString fresh = dir_.filePath("fresh.irventa.json");
        QList<FileQuestion> asked;
        w.SetFileChooser([&](FileQuestion q) {
            asked << q;
            return fresh;
        });
        w.N12->trigger();
        QCOMPARE(asked, QList<FileQuestion>{FileQuestion::Save});
        QCOMPARE(fixture.messages, QStringList());
        const files::NetworkDocument saved = files::ReadNetworkDocument(fresh);
        QVERIFY(TablesHold(saved));
        QCOMPARE(saved.settings.ntests, 6000);
        QCOMPARE(saved.settings.nbars, 30);
        QCOMPARE(saved.settings.repair_speed, 0.001);
        QCOMPARE(w.windowFilePath(), fresh);
    }

    void refusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{\n  \"format\": ")
                                  << "Файл «bad.irventa.json» не читается как JSON";
        QTest::newRow("not a network") << QByteArray("{\"format\": \"picture\"}")
                                       << "Файл «bad.irventa.json» не является файлом сети";
        // A pipe nobody writes to: refused at once instead of hanging the window.
        QTest::newRow("named pipe")
            << QByteArray() << "Файл «bad.irventa.json» не открыт: это именованный канал";
    }

    void refusedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString bad = dir_.filePath("bad.irventa.json");
        QFile::remove(bad);
        if (bytes.isEmpty()) {
            QVERIFY(::mkfifo(QFile::encodeName(bad).constData(), 0600) == 0);
        } else {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
        }

        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.OpenFile(path_);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(!w.isWindowModified());
        const QStringList fields = Fields(w);
        const QStringList results = Results(w);
        const int curve = w.Series2->dataCount();
        const QString title = w.windowTitle();

        w.OpenFile(bad);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages[0].startsWith(message), qPrintable(fixture.messages[0]));
        QVERIFY(TablesHold(OtherNetwork()));
        QCOMPARE(Fields(w), fields);
        QCOMPARE(Results(w), results);
        QCOMPARE(w.Series2->dataCount(), curve);
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(w.windowFilePath(), path_);
    }

    // A save that fails says so and loses nothing: the document stays as it was, changed.
    void failedSaveKeepsTheChange() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.OpenFile(path_);
        w.edit_ntests->setText("900");
        w.SetFileChooser([this](FileQuestion) { return dir_.filePath("no/such.json"); });
        w.N13->trigger();
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages[0].contains("не сохранён"), qPrintable(fixture.messages[0]));
        QVERIFY(w.isWindowModified());
        QCOMPARE(w.windowFilePath(), path_);
        QCOMPARE(files::ReadNetworkDocument(path_).settings.ntests, 800);
    }

    void promptAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saved_trials");
        QTest::addColumn<bool>("still_changed");
        QTest::newRow("save") << "Сохранить" << true << 900 << false;
        QTest::newRow("discard") << "Не сохранять" << true << 800 << true;
        QTest::newRow("cancel") << "Отмена" << false << 800 << true;
    }

    void promptAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(int, saved_trials);
        QFETCH(bool, still_changed);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OpenFile(path_);
        w.edit_ntests->setText("900");
        QString asked;
        AnswerNextQuestion(answer, &asked);
        w.N3->trigger();
        QCOMPARE(asked, QString("Сохранить изменения?"));
        QCOMPARE(w.isVisible(), !closed);
        QCOMPARE(files::ReadNetworkDocument(path_).settings.ntests, saved_trials);
        QCOMPARE(w.isWindowModified(), still_changed);
        QCOMPARE(fixture.messages, QStringList());
    }

    // An untitled window asks about its changes as a titled one does: "Сохранить" asks where,
    // and backing out of that keeps the window. A run changes no document: leaving after one
    // asks nothing.
    void untitledDocumentAsksOnClose_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("nothing changed") << "" << false << "" << true;
        QTest::newRow("a run") << "run" << false << "" << true;
        QTest::newRow("a rate, not saved") << "rate" << false << "Не сохранять" << true;
        QTest::newRow("a link, cancelled") << "link" << false << "Отмена" << false;
        QTest::newRow("the start, saved as") << "start" << true << "Сохранить" << true;
        QTest::newRow("the trials, saved as") << "trials" << true << "Сохранить" << true;
        QTest::newRow("saved, but no file chosen") << "trials" << false << "Сохранить" << false;
    }

    void untitledDocumentAsksOnClose() {
        QFETCH(QString, change);
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QFETCH(bool, closed);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString fresh = dir_.filePath("untitled.irventa.json");
        QFile::remove(fresh);
        QList<FileQuestion> asked_where;
        w.SetFileChooser([&](FileQuestion q) {
            asked_where << q;
            return chosen ? fresh : QString();
        });
        if (change == "run") {
            w.edit_ntests->setText("300");
            fixture.Run();
            w.edit_ntests->setText("6000");
        } else if (change == "rate") {
            ChangeNetwork(w, [](engine::Network& n) { n.node_rates[2] = 0.5; });
        } else if (change == "link") {
            QVERIFY(ApplyInTablesDialog(w, {{5, 9, "1"}}));
        } else if (change == "start") {
            w.edit_jstart->setText("1");
        } else if (change == "trials") {
            w.edit_ntests->setText("900");
        }
        QString asked;
        if (!answer.isEmpty()) {
            AnswerNextQuestion(answer, &asked);
        }
        w.N3->trigger();
        QCOMPARE(asked, answer.isEmpty() ? QString() : QString("Сохранить изменения?"));
        QCOMPARE(!w.isVisible(), closed);
        QCOMPARE(asked_where, answer == "Сохранить" ? QList<FileQuestion>{FileQuestion::Save}
                                                    : QList<FileQuestion>{});
        QCOMPARE(QFile::exists(fresh), chosen);
        if (chosen) {
            const files::NetworkDocument saved = files::ReadNetworkDocument(fresh);
            QVERIFY(TablesHold(saved));
            QCOMPARE(saved.settings.jstart, w.edit_jstart->text().toInt());
            QCOMPARE(saved.settings.ntests, w.edit_ntests->text().toInt());
            QCOMPARE(w.windowFilePath(), fresh);
        }
        QCOMPARE(fixture.messages, QStringList());
        if (!chosen) {
            // The caption of an untitled window is the program's name, changed or not.
            QCOMPARE(w.windowTitle(), QString("Ирвента"));
        }
    }

    void fileDroppedOnTheWindowOpens() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path_)});
        const QPoint at = w.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &drop);
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(TablesHold(OtherNetwork()));
        QCOMPARE(w.windowFilePath(), path_);
    }

    // While a run works a file dragged over the window cannot land, and neither a drop, a
    // recent file nor a caller opens a document under it: the run's results are shown for the
    // network they came from, and hold for it.
    void noDocumentOpensDuringARun() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString plain = dir_.filePath("plain.irventa.json");
        files::WriteNetworkDocument(plain, files::DocumentOfTables({}));
        w.OpenFile(path_);
        w.OpenFile(plain);
        QCOMPARE(w.Recent().Paths().value(1), QFileInfo(path_).absoluteFilePath());
        const files::NetworkDocument ran = files::ReadNetworkDocument(plain);
        w.SetFileChooser([this](FileQuestion) { return path_; });

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path_)});
        const QPoint at = w.rect().center();
        int reading = 0;
        bool entered = true;
        bool moved = true;
        bool dropped = true;
        w.SetRunClock([&]() -> qint64 {
            // The first reading is the run's start; the next come from its reports.
            if (++reading == 2) {
                QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&w, &enter);
                entered = enter.isAccepted();
                QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&w, &move);
                moved = move.isAccepted();
                QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&w, &drop);
                dropped = drop.isAccepted();
                w.Recent().Menu()->actions().value(1)->trigger();
                w.OpenFile(path_);
                w.N11->trigger();
            }
            return 0;
        });
        fixture.Run();
        QVERIFY(reading > 2);
        QVERIFY(!entered);
        QVERIFY(!moved);
        QVERIFY(!dropped);
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(TablesHold(ran));
        QCOMPARE(w.windowFilePath(), plain);
        QCOMPARE(w.edit_jend->text(), QString("5"));
        QVERIFY(!w.Outdated().IsOutdated());
        QCOMPARE(w.LastRun()->document_name, QString("plain.irventa.json"));

        // Once the run is over the window takes a drop again.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
    }

    void chartExports_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "chart.png";
        QTest::newRow("PDF") << "chart.pdf";
    }

    void chartExports() {
        QFETCH(QString, name);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        const QString out = dir_.filePath(name);
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        if (name.endsWith(".png")) {
            const QImage image(out);
            QVERIFY(!image.isNull());
            QVERIFY(image.width() >= w.bgChart->width() && image.height() >= w.bgChart->height());
        } else {
            QFile pdf(out);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
    }

    // A write that fails halfway, as on a full disk: the message names the file and the cause,
    // and the file that was there stays as it was, for both exports.
    void failedExportsLeaveTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("PNG") << "chart.png"
                             << "График не сохранён в файл «chart.png»: ";
        QTest::newRow("PDF") << "chart.pdf"
                             << "График не сохранён в файл «chart.pdf»: ";
        QTest::newRow("CSV") << "results.csv"
                             << "Результаты не сохранены в файл «results.csv»: ";
    }

    void failedExportsLeaveTheOldFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        const QString out = dir_.filePath(name);
        const QByteArray old_bytes = "the export of another day\n";
        QFile old_file(out);
        QVERIFY(old_file.open(QIODevice::WriteOnly) && old_file.write(old_bytes) > 0);
        old_file.close();
        int written = 0;
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.SetWriteStep([&](QFileDevice& file, const QByteArray& bytes) {
            written = static_cast<int>(bytes.size());
            file.write(bytes.left(bytes.size() / 2));
            return false;
        });
        (name.endsWith(".csv") ? w.N15 : w.N14)->trigger();
        QVERIFY(written > 100);  // the whole image or table was made
        QCOMPARE(fixture.messages.size(), 1);
        const QString shown = fixture.messages.front();
        QVERIFY2(shown.startsWith(message) && shown.endsWith('.') &&
                     !shown.mid(message.size()).contains(QRegularExpression("[A-Za-z]")),
                 qPrintable(shown));
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old_bytes);
    }

    // The CSV holds the settings and results of the last run as the window shows them and every
    // point of every series on the chart.
    // A run refused after the last one leaves its settings in the model state beside the old
    // results; the export keeps to the run that made them.
    void resultsExportKeepsToTheLastCompletedRun() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.edit_ntests->setText("400");
        fixture.Run();
        const double tc = w.Model().Tc;
        // A rate out of range, which the run refuses once it has taken the fields in.
        w.edit_ntests->setText("500");
        const double rate = engine::jfr[3];
        ChangeNetwork(w, [](engine::Network& n) { n.node_rates[3] = 1e31; });
        fixture.Run();
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(w.Model().ntests, 500);
        ChangeNetwork(w, [rate](engine::Network& n) { n.node_rates[3] = rate; });
        w.edit_ntests->setText("400");
        const QString out = dir_.filePath("kept.csv");
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.N15->trigger();
        QCOMPARE(fixture.messages.size(), 1);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        QVERIFY2(csv.contains("\nsetting,trials,,400\n"), csv.constData());
        QVERIFY(csv.contains("\nresult,Tc,," + files::NumberText(tc) + "\n"));
    }

    void resultsExport() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.edit_ntests->setText("400");
        fixture.Run();
        const QString out = dir_.filePath("results.csv");
        w.SetFileChooser(
            [&](FileQuestion q) { return q == FileQuestion::ExportResults ? out : QString(); });
        w.N15->trigger();
        QCOMPARE(fixture.messages, QStringList());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.front(), QByteArray("kind,name,time,value"));
        QMap<QByteArray, int> points;
        QMap<QByteArray, QByteArray> values;
        for (const QByteArray& line : lines.mid(1)) {
            if (line.isEmpty()) {
                continue;
            }
            const QList<QByteArray> cells = line.split(',');
            QCOMPARE(cells.size(), 4);
            if (cells[0] == "series") {
                ++points[cells[1]];
            } else {
                values[cells[0] + '.' + cells[1]] = cells[3];
            }
        }
        QCOMPARE(values["setting.trials"], QByteArray("400"));
        QCOMPARE(values["result.Tc"].toDouble(), w.Model().Tc);
        QCOMPARE(values["result.Kr"].toDouble(), 0.0);  // as the window shows it without repair
        QCOMPARE(points["bars"], w.Series1->dataCount());
        QCOMPARE(points["curve"], w.Series2->dataCount());
        QCOMPARE(points["trials"], w.Series3->dataCount());
        QCOMPARE(points["exact"], w.Series4->dataCount());
        QVERIFY(points["exact"] > 0 && points["trials"] > 0);
    }

    // A run seeds itself from the calendar time, or from the seed after the last one within a
    // second, and says which: the export's seed row and the result fields' tips. The tool's run
    // from that seed on the same network gives the very same settings and results.
    void runsRecordTheirSeed() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.OpenFile(path_);
        const files::NetworkDocument document = files::ReadNetworkDocument(path_);
        const QString out = dir_.filePath("seeded.csv");
        w.SetFileChooser([&](FileQuestion) { return out; });
        QList<unsigned> seeds;
        const auto export_rows = [&] {
            w.N15->trigger();
            QFile file(out);
            file.open(QIODevice::ReadOnly);
            QList<QByteArray> rows;
            for (const QByteArray& row : file.readAll().split('\n')) {
                if (row.startsWith("setting,") || row.startsWith("result,")) {
                    rows << row;
                }
            }
            return rows;
        };
        const unsigned before = static_cast<unsigned>(std::time(nullptr));
        for (int run = 0; run < 2; ++run) {
            QTest::mouseClick(w.btnModeling, Qt::LeftButton);
            QCOMPARE(fixture.messages, QStringList());
            const QList<QByteArray> rows = export_rows();
            const QByteArray seed_row = rows.value(6);
            QVERIFY2(seed_row.startsWith("setting,seed,,"), seed_row.constData());
            seeds << seed_row.mid(14).toUInt();
            const QString repeat = QStringLiteral("irventa-cli --seed %1 ").arg(seeds.last());
            for (QLabel* field :
                 {w.text_Tc, w.text_Tc_ci, w.text_Tmin, w.text_Tmax, w.text_Trep, w.text_Kr}) {
                QVERIFY2(field->toolTip().contains(repeat), qPrintable(field->toolTip()));
            }

            auto model = std::make_unique<engine::ModelState>();
            engine::ApplySettings(*model, document.settings);
            files::SeriesRecorder recorder;
            engine::ModelRunner runner(seeds.last());
            engine::RunModel(runner, files::NetworkOf(document), *model, recorder);
            QList<QByteArray> tool;
            for (const QByteArray& row :
                 files::ReportCsv(files::ReportOf(*model, seeds.last())).split('\n')) {
                if (row.startsWith("setting,") || row.startsWith("result,")) {
                    tool << row;
                }
            }
            QCOMPARE(rows, tool);
        }
        QVERIFY(seeds[0] >= before && seeds[0] <= static_cast<unsigned>(std::time(nullptr)));
        QVERIFY(seeds[1] > seeds[0]);
        QVERIFY(!w.text_Texact->toolTip().contains("--seed"));
    }

  private:
    QTemporaryDir dir_;
    QString path_;
};

QTEST_MAIN(TestWindowFiles)
#include "test_window_files.moc"
