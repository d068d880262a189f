// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli --report as a user runs it, on a machine with no display: the PDF it writes holds
// the run and the analysis the engine works out for the same network, seed and time, nothing is
// printed, and a report that cannot be written leaves no file.
#include <algorithm>
#include <memory>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "../report/report_pdf.h"
#include "cli_run.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"
#include "files/any_document.h"
#include "files/network_document.h"
#include "files/run_report.h"

namespace {

const QString kPlus59 = QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json");

// No display of any kind, and a platform asked for that would need one: the tool must make its
// own for the report. No folder for a session's files either, which Qt would remark on.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

}  // namespace

class CliReportTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void writesTheRunAndItsAnalysisWithoutADisplay();
    void otherModesNeedNoDisplay();
    void networkBeyondTenNodesHasItsAnalysis();
    void repairedNetworkHasItsAvailability();
    void failedWriteLeavesNoFile();
    void refusals_data();
    void refusals();

  private:
    QTemporaryDir dir_;
};

void CliReportTest::writesTheRunAndItsAnalysisWithoutADisplay() {
    const QString pdf = dir_.filePath(QStringLiteral("plus-5-9.pdf"));
    const Outcome outcome = Run(
        {kPlus59, "--report", pdf, "--time", "2000", "--seed", "42", "--lang", "ru"}, NoDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(PdfPageSize(pdf), QStringLiteral("595 x 842"));
    QCOMPARE(PdfImages(pdf), 0);

    // The same run and analysis, by the engine.
    const files::NetworkDocument document = files::ReadNetworkDocument(kPlus59);
    const engine::Network network = files::NetworkOf(document);
    const auto model = std::make_unique<engine::ModelState>();
    engine::ApplySettings(*model, document.settings);
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(42);
    engine::RunModel(runner, network, *model, recorder);
    const files::RunReport run = files::ReportOf(*model, 42);
    const engine::ReliabilityAnalysis analysis = engine::AnalyseReliability(
        network, document.settings.jstart, document.settings.jend, 2000, 3, 1);

    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Надёжность связи: default-plus-5-9.irventa.json")));
    const QString tc = RowOf(text, QStringLiteral("Tc"));
    QVERIFY2(SameToSixDigits(NumbersOf(tc, QStringLiteral("Tc")).at(0), run.Tc), qPrintable(tc));
    const QString texact = RowOf(text, QStringLiteral("Tточн"));
    QVERIFY2(SameToSixDigits(NumbersOf(texact, QStringLiteral("Tточн")).at(0), run.Texact),
             qPrintable(texact));
    QCOMPARE(NumbersOf(RowOf(text, QStringLiteral("8")), QStringLiteral("8")),
             std::vector<double>{document.node_rates[8]});
    // The likeliest cut heads its table: a single node, with its chance of failing by t.
    const auto likeliest = std::max_element(
        analysis.cuts.begin(), analysis.cuts.end(),
        [](const auto& a, const auto& b) { return a.probability < b.probability; });
    QCOMPARE(likeliest->elements.size(), std::size_t{1});
    const QString name = files::ElementName(likeliest->elements[0]);
    const QString cut = RowOf(text, name + QStringLiteral("  "));
    const std::vector<double> figures = NumbersOf(cut, name);
    QVERIFY2(figures.size() >= 2, qPrintable(cut));
    QCOMPARE(figures[0], 1.0);
    QVERIFY(SameToSixDigits(figures[1], likeliest->probability));
    QVERIFY(text.contains(QStringLiteral("самых вероятных из %1").arg(analysis.cuts.size())));

    // --report=OUT is the same option.
    const QString again = dir_.filePath(QStringLiteral("again.pdf"));
    QCOMPARE(Run({kPlus59, "--report=" + again, "--seed", "42"}, NoDisplay()).status, 0);
    QVERIFY(QFileInfo(again).size() > 0);
}

void CliReportTest::otherModesNeedNoDisplay() {
    // On Qt Core alone, no platform is ever loaded: the one asked for would fail here.
    const Outcome outcome = Run({kPlus59, "--seed", "42", "--format", "json"}, NoDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    QVERIFY(Json(outcome).contains(QStringLiteral("results")));
}

void CliReportTest::networkBeyondTenNodesHasItsAnalysis() {
    files::GraphDocument chain;
    chain.graph.node_rates = {1e-4, 2e-4, 3e-4};
    chain.graph.links = {{0, 1, 1e-5, false, 0}, {1, 2, 2e-5, false, 0}};
    chain.names = {QStringLiteral("Nord"), QStringLiteral("Mitte"), QStringLiteral("Süd")};
    chain.settings = {0, 2, 1000, 10, false, 0.001};
    chain.time_unit = files::TimeUnit::Day;
    const QString file = dir_.filePath(QStringLiteral("chain.irventa.json"));
    files::WriteAnyDocument(file, chain);
    const QString pdf = dir_.filePath(QStringLiteral("chain.pdf"));
    const Outcome outcome =
        Run({file, "--report", pdf, "--time", "100", "--lang", "en"}, NoDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    const QString text = PdfText(pdf);
    // The analysis at t by the engines for any network: R(100) of a chain is exp(-rate 100).
    const double rate = 1e-4 + 2e-4 + 3e-4 + 1e-5 + 2e-5;
    const QString analysis =
        QStringLiteral("Exact and without repair, from node Nord to node Süd: R(t) = %1,")
            .arg(std::exp(-rate * 100), 0, 'g', 6);
    QVERIFY2(text.contains(analysis), qPrintable(text));
    // In the tool's English, with the document's unit.
    QVERIFY(text.contains(QStringLiteral("Connection reliability: chain.irventa.json")));
    QVERIFY(text.contains(QStringLiteral("Time, d")));
    const QString texact = RowOf(text, QStringLiteral("Texact, d"));
    QVERIFY2(SameToSixDigits(NumbersOf(texact, QStringLiteral("Texact, d")).at(0),
                             1 / (1e-4 + 2e-4 + 3e-4 + 1e-5 + 2e-5)),
             qPrintable(texact));
    QVERIFY(RowOf(text, QStringLiteral("Mitte")).contains(QStringLiteral("Süd")));
    // Nothing repairs its elements: no part of the model of independent repair.
    QVERIFY(!text.contains(QStringLiteral("Availability")));
}

void CliReportTest::repairedNetworkHasItsAvailability() {
    // Three nodes and two links in a row, each repaired on its own: whatever fails parts the
    // ends, so the connection is up while all five are, A = prod mu / (lambda + mu), it is lost
    // at nu = A sum lambda, up for 1 / sum lambda at a time and, from all up, first lost after
    // as long.
    files::GraphDocument chain;
    chain.graph.node_rates = {1e-3, 2e-3, 3e-3};
    chain.graph.links = {{0, 1, 1e-2, false, 0.5}, {1, 2, 2e-2, false, 0}};
    chain.settings = {0, 2, 1000, 10, false, 0.001};
    chain.element_repair_rate = 0.1;
    chain.time_unit = files::TimeUnit::Hour;
    const QString file = dir_.filePath(QStringLiteral("repaired.irventa.json"));
    files::WriteAnyDocument(file, chain);
    const QString pdf = dir_.filePath(QStringLiteral("repaired.pdf"));
    const Outcome outcome =
        Run({file, "--report", pdf, "--time", "10", "--lang", "ru"}, NoDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    const QString text = PdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Готовность при независимом восстановлении")),
             qPrintable(text));
    const double failures[] = {1e-3, 2e-3, 3e-3, 1e-2, 2e-2};
    const double repairs[] = {0.1, 0.1, 0.1, 0.5, 0.1};
    double a = 1;
    double sum = 0;
    for (int e = 0; e < 5; ++e) {
        a *= repairs[e] / (failures[e] + repairs[e]);
        sum += failures[e];
    }
    const auto value = [&](const QString& label) {
        const QString row = RowOf(text, label);
        const std::vector<double> numbers = NumbersOf(row, label);
        return numbers.empty() ? std::nan("") : numbers.front();
    };
    QVERIFY(SameToSixDigits(value(QStringLiteral("Готовность A")), a));
    QVERIFY(SameToSixDigits(value(QStringLiteral("Неготовность U")), 1 - a));
    QVERIFY(SameToSixDigits(value(QStringLiteral("Частота разрывов связи ν, 1/ч")), a * sum));
    QVERIFY(SameToSixDigits(value(QStringLiteral("Среднее время работы, ч")), 1 / sum));
    QVERIFY(
        SameToSixDigits(value(QStringLiteral("Среднее время простоя, ч")), (1 - a) / (a * sum)));
    const QString mttff = RowOf(text, QStringLiteral("Среднее время до первого разрыва, ч"));
    QVERIFY2(mttff.contains(QStringLiteral("цепи Маркова")), qPrintable(mttff));
    QVERIFY(SameToSixDigits(value(QStringLiteral("Среднее время до первого разрыва, ч")), 1 / sum));
    QVERIFY(SameToSixDigits(value(QStringLiteral("Время простоя за год, ч")), (1 - a) * 8766));
}

void CliReportTest::failedWriteLeavesNoFile() {
    const QString missing = dir_.filePath(QStringLiteral("missing/report.pdf"));
    const Outcome outcome = Run({"--report", missing, "--lang", "ru"}, NoDisplay());
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err),
             QStringLiteral("irventa-cli: Файл «report.pdf» не сохранён: нет папки «missing».\n"));
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("missing"))));
    // A folder in the way stays a folder, and nothing is left beside it.
    QTemporaryDir folder;
    const QString taken = folder.filePath(QStringLiteral("taken.pdf"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    QCOMPARE(Run({"--report", taken}, NoDisplay()).status, 2);
    QVERIFY(QFileInfo(taken).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("taken.pdf")});
}

void CliReportTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString combined = QStringLiteral(
        "--report is the report of one run: it goes with none of --analysis, --all-pairs, "
        "--compare, --availability, --format and --curve");
    QTest::newRow("with a format") << QStringList{"--format", "json"} << combined;
    QTest::newRow("with the curve") << QStringList{"--curve"} << combined;
    QTest::newRow("with the analysis") << QStringList{"--analysis"} << combined;
    QTest::newRow("with all pairs") << QStringList{"--all-pairs"} << combined;
    QTest::newRow("a time below 0") << QStringList{"--time", "-1"}
                                    << QStringLiteral(
                                           "--time: must be a finite number not less "
                                           "than 0");
    QTest::newRow("a cut order of 5")
        << QStringList{"--cut-order", "5"} << QStringLiteral("--cut-order: must be from 1 to 4");
}

void CliReportTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString pdf = dir_.filePath(QStringLiteral("refused.pdf"));
    const Outcome outcome =
        Run(QStringList{"--report", pdf, "--lang", "en"} + arguments, NoDisplay());
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    const QString err = QString::fromUtf8(outcome.err);
    QVERIFY2(err.startsWith(QStringLiteral("irventa-cli: ") + message), qPrintable(err));
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_GUILESS_MAIN(CliReportTest)
#include "test_cli_report.moc"
