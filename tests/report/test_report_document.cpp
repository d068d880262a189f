// SPDX-License-Identifier: GPL-3.0-or-later
// The report as a reader gets it: A4 pages of text and lines, no picture of pixels, whose
// tables say what the engine worked out for the run and the analysis; written all or nothing.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/diagram_source.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"
#include "files/any_document.h"
#include "files/file_access.h"
#include "files/run_report.h"
#include "report/report_building.h"
#include "report/report_document.h"
#include "report_pdf.h"

namespace {

constexpr unsigned kSeed = 42;
constexpr double kMissionTime = 2000;

// The default network with a second path, 5-9, run from 0 to 5 as the tool runs it.
report::ReportContent TenNodeContent() {
    report::ReportContent content;
    content.name = QStringLiteral("default-plus-5-9.irventa.json");
    content.document =
        files::ReadAnyDocument(QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json"));
    const auto& ten = std::get<files::NetworkDocument>(content.document);
    const engine::Network network = files::NetworkOf(ten);
    const auto model = std::make_unique<engine::ModelState>();
    engine::ApplySettings(*model, ten.settings);
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(kSeed);
    engine::RunModel(runner, network, *model, recorder);
    content.run = files::ReportOf(*model, kSeed);
    content.run.series = recorder.Series();
    content.analysis = engine::AnalyseReliability(network, ten.settings.jstart, ten.settings.jend,
                                                  kMissionTime, 3, 1);
    content.numbers = QLocale::c();
    return content;
}

// A chain of four named cities with their places on the globe, in hours: whatever fails
// disconnects, so the exact mean is 1 over the sum of every rate.
files::GraphDocument Chain() {
    files::GraphDocument document;
    document.graph.node_rates = {1e-4, 2e-4, 3e-4, 4e-4};
    document.graph.links = {{0, 1, 1e-5, false, 0}, {1, 2, 2e-5, false, 0}, {2, 3, 3e-5, true, 0}};
    document.graph.positions = {{2.35, 48.86}, {4.9, 52.37}, {13.4, 52.52}, {16.37, 48.21}};
    document.graph.node_repair_rates = {0.1, 0, 0, 0};
    document.names = {QStringLiteral("Paris"), QStringLiteral("Amsterdam"),
                      QStringLiteral("Berlin"), QStringLiteral("Wien")};
    document.geographic = true;
    document.time_unit = files::TimeUnit::Hour;
    document.settings = {0, 3, 2000, 20, false, 0.001};
    return document;
}

report::ReportContent ChainContent() {
    report::ReportContent content;
    content.name = QStringLiteral("chain.irventa.json");
    const files::GraphDocument chain = Chain();
    content.document = chain;
    engine::GraphRunSettings settings;
    settings.run = chain.settings;
    settings.seed = kSeed;
    const engine::GraphReliability exact(chain.graph, 0, 3);
    const engine::DiagramSource source(exact);
    files::SeriesRecorder recorder;
    const engine::GraphRun run =
        engine::RunGraph(chain.graph, settings, recorder, nullptr, &source);
    content.run = files::ReportOf(run, kSeed);
    content.run.series = recorder.Series();
    content.run.method->diagram = exact.Exact();
    content.run.method->frontier_width = exact.Size().frontier_width;
    content.run.method->diagram_nodes = exact.Size().nodes;
    content.run.method->diagram_bytes = exact.Size().bytes;
    content.analysis_left_out = report::AnalysisLeftOut::AnyNetwork;
    report::AvailabilityResults availability;
    availability.availability = 0.25;
    availability.unavailability = 0.75;
    availability.failure_frequency = 0.00125;
    availability.why_no_up_down = QStringLiteral("нет");
    availability.mttff = 1234.5;
    availability.mttff_method = QStringLiteral("цепь Маркова");
    availability.downtime_per_year = 6570;
    content.availability = availability;
    files::DesignComparison comparison;
    comparison.t = 100;
    comparison.designs = {
        {QStringLiteral("chain"), 0, 3, QStringLiteral("diagram"), 1000.0, 0.9, std::nullopt},
        {QStringLiteral("ring"), 0, 3, QStringLiteral("diagram"), 1500.0, 0.95, std::nullopt}};
    content.comparison = comparison;
    content.numbers = QLocale::c();
    return content;
}

// The message an exception of type Error carries when `action` throws it.
template <typename Error, typename Action>
QString MessageOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return QString::fromUtf8(error.what());
    }
    qFatal("nothing was thrown");
}

QString Written(const QTemporaryDir& folder, const report::ReportContent& content) {
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    report::WriteReport(path, content);
    return path;
}

}  // namespace

class ReportDocumentTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void isVectorA4();
    void tablesHoldTheRunsValues();
    void tablesHoldTheAnalysisValues();
    void networkBeyondTenNodesWithItsUnitAndParts();
    void headingsStayWithWhatTheyHead();
    void failedWriteLeavesNoFile();
    void repairRatesBringTheAvailability_data();
    void repairRatesBringTheAvailability();
    void availabilityWithoutSteadyStateSaysWhy();
};

void ReportDocumentTest::isVectorA4() {
    QTemporaryDir folder;
    const QString pdf = Written(folder, TenNodeContent());
    QCOMPARE(PdfPageSize(pdf), QStringLiteral("595 x 842"));
    QVERIFY(PdfPages(pdf) >= 2);
    // The picture and the chart are lines and text: no image in the file, and the chart's
    // titles read as text.
    QCOMPARE(PdfImages(pdf), 0);
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Вероятность связи")));
    QVERIFY(text.contains(QStringLiteral("По испытаниям")));
}

void ReportDocumentTest::tablesHoldTheRunsValues() {
    QTemporaryDir folder;
    const report::ReportContent content = TenNodeContent();
    const QString text = PdfText(Written(folder, content));
    QVERIFY(text.contains(QStringLiteral("Надёжность связи: default-plus-5-9.irventa.json")));

    const QString texact = RowOf(text, QStringLiteral("Tточн"));
    QVERIFY2(!texact.isEmpty(), qPrintable(text));
    QVERIFY(SameToSixDigits(NumbersOf(texact, QStringLiteral("Tточн")).at(0), content.run.Texact));
    // Tc with its interval, to three digits.
    const std::vector<double> tc =
        NumbersOf(RowOf(text, QStringLiteral("Tc")), QStringLiteral("Tc"));
    QVERIFY(tc.size() >= 2);
    QVERIFY(SameToSixDigits(tc[0], content.run.Tc));
    QVERIFY(std::abs(tc[1] - content.run.Tc_ci) <= 0.005 * content.run.Tc_ci);
    // Node 3's rate, every digit, as the document holds it.
    const auto& ten = std::get<files::NetworkDocument>(content.document);
    const std::vector<double> node =
        NumbersOf(RowOf(text, QStringLiteral("3")), QStringLiteral("3"));
    QCOMPARE(node.size(), std::size_t{1});
    QCOMPARE(node[0], ten.node_rates[3]);
    QVERIFY(text.contains(QStringLiteral("Начальное значение генератора")));
    QVERIFY(RowOf(text, QStringLiteral("Начальное значение генератора"))
                .endsWith(QStringLiteral("42")));
}

void ReportDocumentTest::tablesHoldTheAnalysisValues() {
    QTemporaryDir folder;
    const report::ReportContent content = TenNodeContent();
    const QString text = PdfText(Written(folder, content));
    const engine::ReliabilityAnalysis& analysis = *content.analysis;
    // The most critical element heads its table, with its row of the engine's figures.
    const auto top = std::max_element(
        analysis.elements.begin(), analysis.elements.end(),
        [](const auto& a, const auto& b) { return a.criticality < b.criticality; });
    const QString name = files::ElementName(top->element);
    const std::vector<double> row = NumbersOf(RowOf(text, name), name);
    QCOMPARE(row.size(), std::size_t{7});
    const double expected[] = {top->element.rate,          top->birnbaum,
                               top->criticality,           top->reliability_if_perfect,
                               top->reliability_if_failed, top->mttf_if_perfect,
                               top->mttf_if_failed};
    for (std::size_t i = 0; i < row.size(); ++i) {
        QVERIFY2(SameToSixDigits(row[i], expected[i]), qPrintable(RowOf(text, name)));
    }
    QVERIFY(text.contains(
        QStringLiteral("R(t) = %1").arg(QString::number(analysis.reliability, 'g', 6))));
    QVERIFY(text.contains(QStringLiteral("при t = 2000")));
    // The top 20 of each table, with the count of all.
    QVERIFY(text.contains(QStringLiteral("самых вероятных из %1").arg(analysis.cuts.size())));
    QVERIFY(text.contains(QStringLiteral("%1 с наибольшим Tточн из %2")
                              .arg(std::min<std::size_t>(20, analysis.links.size()))
                              .arg(analysis.links.size())));
}

void ReportDocumentTest::networkBeyondTenNodesWithItsUnitAndParts() {
    QTemporaryDir folder;
    const report::ReportContent content = ChainContent();
    const QString pdf = Written(folder, content);
    QCOMPARE(PdfImages(pdf), 0);
    const QString text = PdfText(pdf);
    // Every element fails on the one path: the mean is 1 over the sum of all rates.
    const double sum = 1e-4 + 2e-4 + 3e-4 + 4e-4 + 1e-5 + 2e-5 + 3e-5;
    const QString texact = RowOf(text, QStringLiteral("Tточн, ч"));
    QVERIFY2(!texact.isEmpty(), qPrintable(text));
    QVERIFY(SameToSixDigits(NumbersOf(texact, QStringLiteral("Tточн, ч")).at(0), 1 / sum));
    QVERIFY(text.contains(QStringLiteral("Время, ч")));
    QVERIFY(text.contains(QStringLiteral("Интенсивность отказов, 1/ч")));
    QVERIFY(text.contains(QStringLiteral("диаграмма решений")));
    // Names in the tables and in the picture, the link one way.
    const QString link = RowOf(text, QStringLiteral("Berlin"));
    QVERIFY2(link.contains(QStringLiteral("Wien")) && link.contains(QStringLiteral("да")),
             qPrintable(link));
    QVERIFY(text.contains(QStringLiteral("Анализ сетей вне десятиузловой формы")));
    QVERIFY(SameToSixDigits(
        NumbersOf(RowOf(text, QStringLiteral("Готовность A")), QStringLiteral("Готовность A"))
            .at(0),
        0.25));
    QVERIFY(RowOf(text, QStringLiteral("Среднее время до первого разрыва, ч"))
                .contains(QStringLiteral("1234.5 (цепь Маркова)")));
    QVERIFY(text.contains(QStringLiteral("Время простоя за год, ч")));
    QVERIFY(text.contains(QStringLiteral("Сравнение вариантов при t = 100 ч")));
    const std::vector<double> ring =
        NumbersOf(RowOf(text, QStringLiteral("ring")), QStringLiteral("ring"));
    // start, end, Texact, R, and the differences from the first.
    const std::vector<double> expected = {0, 3, 1500, 0.95, 500, 0.95 - 0.9};
    QCOMPARE(ring.size(), expected.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        QVERIFY(SameToSixDigits(ring[i], expected[i]));
    }
}

void ReportDocumentTest::headingsStayWithWhatTheyHead() {
    QTemporaryDir folder;
    for (const report::ReportContent& content : {TenNodeContent(), ChainContent()}) {
        const QStringList pages = PdfText(Written(folder, content)).split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 2);
        for (const QString& page : pages) {
            QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // The foot line, then what the page ends with.
            if (lines.size() < 2) {
                continue;
            }
            const QString last = lines[lines.size() - 2].trimmed();
            for (const char* heading :
                 {"Сеть", "Узлы", "Связи", "Прогон", "Настройки", "Результаты", "График",
                  "Анализ при t", "Значимость", "Минимальные сечения", "Новые связи",
                  "Готовность при", "Сравнение вариантов"}) {
                QVERIFY2(!last.startsWith(QString::fromUtf8(heading)), qPrintable(page));
            }
        }
    }
}

void ReportDocumentTest::failedWriteLeavesNoFile() {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing/report.pdf"));
    const QString message =
        MessageOf<files::DocumentError>([&] { report::WriteReport(missing, TenNodeContent()); });
    QVERIFY2(message.contains(QStringLiteral("«report.pdf» не сохранён")), qPrintable(message));
    QVERIFY(!QFile::exists(missing));
    // A folder in the file's place stays a folder, with nothing beside it.
    const QString taken = folder.filePath(QStringLiteral("taken.pdf"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    QVERIFY_THROWS_EXCEPTION(files::DocumentError, report::WriteReport(taken, TenNodeContent()));
    QVERIFY(QFileInfo(taken).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{QStringLiteral("taken.pdf")}));
}

// Whatever repairs an element brings the availability into the report; nothing else does.
void ReportDocumentTest::repairRatesBringTheAvailability_data() {
    QTest::addColumn<double>("element_rate");
    QTest::addColumn<double>("node_rate");
    QTest::addColumn<double>("link_rate");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("every element's") << 0.1 << 0.0 << 0.0 << true;
    QTest::newRow("a node's own") << 0.0 << 0.2 << 0.0 << true;
    QTest::newRow("a link's own") << 0.0 << 0.0 << 0.3 << true;
}

void ReportDocumentTest::repairRatesBringTheAvailability() {
    QFETCH(double, element_rate);
    QFETCH(double, node_rate);
    QFETCH(double, link_rate);
    QFETCH(bool, repaired);
    files::GraphDocument chain = Chain();
    chain.graph.node_repair_rates = {0, node_rate, 0, 0};
    chain.graph.links[1].repair_rate = link_rate;
    chain.element_repair_rate = element_rate;
    report::ReportAsk ask;
    ask.document = chain;
    ask.run.settings = chain.settings;
    ask.t = 100;
    const report::ReportContent content = report::BuildReportContent(ask);
    QCOMPARE(report::GivesRepairRates(ask.document), repaired);
    QCOMPARE(content.availability.has_value(), repaired);
    // Without repair the chain holds while nothing on it fails.
    const double sum = 1e-4 + 2e-4 + 3e-4 + 4e-4 + 1e-5 + 2e-5 + 3e-5;
    QVERIFY(content.analysis.has_value());
    QVERIFY(std::abs(content.analysis->reliability - std::exp(-sum * 100)) < 1e-12);
    if (repaired) {
        // Up while all seven are, each up for repair / (failure + repair) of the time.
        const std::vector<double> failures = {1e-4, 2e-4, 3e-4, 4e-4, 1e-5, 2e-5, 3e-5};
        const std::vector<double> repairs = {
            element_rate, node_rate > 0 ? node_rate : element_rate, element_rate, element_rate,
            element_rate, link_rate > 0 ? link_rate : element_rate, element_rate};
        double a = 1;
        for (std::size_t e = 0; e < failures.size(); ++e) {
            a *= repairs[e] / (failures[e] + repairs[e]);
        }
        QVERIFY(std::abs(content.availability->availability - a) < 1e-12);
    }
}

// A steady state the diagram gave up on: the report says why and shows no figure in its place.
void ReportDocumentTest::availabilityWithoutSteadyStateSaysWhy() {
    QTemporaryDir folder;
    report::ReportContent content = ChainContent();
    content.availability->why_no_steady_state = QStringLiteral("диаграмма больше 2 ГБ");
    const QString text = PdfText(Written(folder, content));
    QVERIFY2(
        text.simplified().contains(QStringLiteral("Точных значений нет: диаграмма больше 2 ГБ.")),
        qPrintable(text));
    QCOMPARE(RowOf(text, QStringLiteral("Готовность A")).simplified(),
             QStringLiteral("Готовность A —"));
}

QTEST_MAIN(ReportDocumentTest)
#include "test_report_document.moc"
