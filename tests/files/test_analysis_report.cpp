// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis export of an analysis made up by hand: the CSV's four tables row by row as its
// form says, shares and gains worked out by hand, an infinite mean left empty, every digit of a
// double kept, and the JSON with the same values.
#include <bit>
#include <cstdint>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "engine/failure_elements.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"

namespace {

using engine::FailureElement;
using engine::kLinkElement;
using engine::kNodeElement;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

FailureElement Node(int node, double rate) {
    return {kNodeElement, node, 0, rate};
}

FailureElement Link(int j, int k, double rate) {
    return {kLinkElement, j, k, rate};
}

// Two nodes in series with the parallel links 3-2 and 7-2: made-up values whose shortest forms
// are known, not an analysis the engine would make.
engine::ReliabilityAnalysis MadeUp() {
    engine::ReliabilityAnalysis a;
    a.t = 1000;
    a.reliability = 0.1 + 0.2;  // 0.30000000000000004: all seventeen digits must survive
    a.mttf = 200;
    a.elements = {
        {Node(2, 6.77718e-05), 0.5, 0, 0.5, 0.25, kInfinity, 0},
        {Link(3, 2, 2e-07), 0.375, 0.125, 0.25, 1.5e-05, 1e+30, 12.5},
    };
    a.cuts = {
        {{Node(2, 6.77718e-05)}, 0.75},
        {{Link(3, 2, 2e-07), Link(7, 2, 2e-07), Node(0, 1), Node(9, 1)}, 0.25},
    };
    a.links = {{9, 5, 300, 0.5}, {1, 0, 150, 0.375}, {8, 4, kInfinity, 1}};
    return a;
}

QList<QByteArray> Lines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || !lines.back().isEmpty()) {
        qFatal("the text does not end with a line feed");
    }
    lines.pop_back();
    return lines;
}

QJsonObject Json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qFatal("no JSON object: %s", qPrintable(error.errorString()));
    }
    return document.object();
}

bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

const QByteArray kImportanceHeader =
    "importance,element,rate,birnbaum,criticality,reliability_if_perfect,reliability_if_failed,"
    "mttf_if_perfect,mttf_if_failed";
const QByteArray kCutsHeader =
    "cuts,order,probability,share,element_1,element_2,element_3,element_4";

}  // namespace

class AnalysisReportTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void elementNames_data();
    void elementNames();
    void csvHoldsTheFourTables();
    void csvOfAnEmptyAnalysis();
    void csvWithoutProbabilityHasNoShare();
    void jsonHoldsTheSameValues();
};

void AnalysisReportTest::elementNames_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::newRow("node 0") << int{kNodeElement} << 0 << 0 << "node 0";
    QTest::newRow("node 9") << int{kNodeElement} << 9 << 0 << "node 9";
    QTest::newRow("link 5-9") << int{kLinkElement} << 9 << 5 << "link 5-9";
    QTest::newRow("link 0-1") << int{kLinkElement} << 1 << 0 << "link 0-1";
}

void AnalysisReportTest::elementNames() {
    QFETCH(int, kind);
    QFETCH(int, j);
    QFETCH(int, k);
    QFETCH(QString, name);
    QCOMPARE(files::ElementName({static_cast<std::uint8_t>(kind), j, k, 0.5}), name);
}

void AnalysisReportTest::csvHoldsTheFourTables() {
    // The shares are 0.75 and 0.25 of their sum 1; the gains 300 / 200 - 1 and 150 / 200 - 1.
    const QList<QByteArray> expected = {
        "summary,t,reliability,mttf",
        "summary,1000,0.30000000000000004,200",
        kImportanceHeader,
        "importance,node 2,6.77718e-05,0.5,0.25,0.5,0,,0",
        "importance,link 2-3,2e-07,0.25,1.5e-05,0.375,0.125,1e+30,12.5",
        kCutsHeader,
        "cuts,1,0.75,0.75,node 2,,,",
        "cuts,4,0.25,0.25,link 2-3,link 2-7,node 0,node 9",
        "links,link,mttf,gain,reliability",
        "links,link 5-9,300,0.5,0.5",
        "links,link 0-1,150,-0.25,0.375",
        "links,link 4-8,,,1",
    };
    QCOMPARE(Lines(files::AnalysisCsv(MadeUp())), expected);
}

void AnalysisReportTest::csvOfAnEmptyAnalysis() {
    // Every pair joined, no cut within the order: the tables keep their headers.
    engine::ReliabilityAnalysis a;
    a.t = 0;
    a.reliability = 1;
    a.mttf = kInfinity;
    const QList<QByteArray> expected = {
        "summary,t,reliability,mttf",       "summary,0,1,", kImportanceHeader, kCutsHeader,
        "links,link,mttf,gain,reliability",
    };
    QCOMPARE(Lines(files::AnalysisCsv(a)), expected);
}

void AnalysisReportTest::csvWithoutProbabilityHasNoShare() {
    // At t = 0 nothing has failed: every cut's probability is 0, and so is its share.
    engine::ReliabilityAnalysis a = MadeUp();
    a.t = 0;
    a.cuts[0].probability = 0;
    a.cuts[1].probability = 0;
    const QList<QByteArray> lines = Lines(files::AnalysisCsv(a));
    QVERIFY(lines.contains("cuts,1,0,0,node 2,,,"));
    QVERIFY(lines.contains("cuts,4,0,0,link 2-3,link 2-7,node 0,node 9"));
    QCOMPARE(files::CutShares(a), (std::vector<double>{0, 0}));
}

void AnalysisReportTest::jsonHoldsTheSameValues() {
    const engine::ReliabilityAnalysis a = MadeUp();
    const QJsonObject top = Json(files::AnalysisJson(a));
    QCOMPARE(top.keys(), QStringList({"cuts", "elements", "links", "mttf", "reliability", "t"}));
    QCOMPARE(top["t"].toDouble(kNaN), 1000.0);
    QVERIFY(Same(top["reliability"].toDouble(kNaN), 0.1 + 0.2));
    QCOMPARE(top["mttf"].toDouble(kNaN), 200.0);

    const QJsonArray elements = top["elements"].toArray();
    QCOMPARE(elements.size(), 2);
    const QJsonObject node = elements[0].toObject();
    QCOMPARE(node.size(), 9);
    QCOMPARE(node["element"].toString(), QStringLiteral("node 2"));
    QCOMPARE(node["rate"].toDouble(kNaN), 6.77718e-05);
    QCOMPARE(node["birnbaum"].toDouble(kNaN), 0.5);
    QCOMPARE(node["criticality"].toDouble(kNaN), 0.25);
    QCOMPARE(node["reliability_if_perfect"].toDouble(kNaN), 0.5);
    QCOMPARE(node["reliability_if_failed"].toDouble(kNaN), 0.0);
    QVERIFY(node["mttf_if_perfect"].isNull());
    QCOMPARE(node["mttf_if_failed"].toDouble(kNaN), 0.0);
    // Node 2 is a cut of its own; the link, in a cut of four, is not, and says so too.
    QCOMPARE(node["single_point"], QJsonValue(true));
    const QJsonObject link = elements[1].toObject();
    QCOMPARE(link.size(), 9);
    QCOMPARE(link["single_point"], QJsonValue(false));
    QCOMPARE(link["element"].toString(), QStringLiteral("link 2-3"));
    QCOMPARE(link["criticality"].toDouble(kNaN), 1.5e-05);
    QCOMPARE(link["mttf_if_perfect"].toDouble(kNaN), 1e30);
    QCOMPARE(link["mttf_if_failed"].toDouble(kNaN), 12.5);

    const QJsonArray cuts = top["cuts"].toArray();
    QCOMPARE(cuts.size(), 2);
    QCOMPARE(cuts[0].toObject()["elements"].toArray(), QJsonArray({"node 2"}));
    QCOMPARE(cuts[0].toObject()["probability"].toDouble(kNaN), 0.75);
    QCOMPARE(cuts[0].toObject()["share"].toDouble(kNaN), 0.75);
    QCOMPARE(cuts[1].toObject()["elements"].toArray(),
             QJsonArray({"link 2-3", "link 2-7", "node 0", "node 9"}));
    QCOMPARE(cuts[1].toObject()["share"].toDouble(kNaN), 0.25);

    const QJsonArray links = top["links"].toArray();
    QCOMPARE(links.size(), 3);
    QCOMPARE(links[0].toObject()["link"].toString(), QStringLiteral("link 5-9"));
    QCOMPARE(links[0].toObject()["mttf"].toDouble(kNaN), 300.0);
    QCOMPARE(links[0].toObject()["gain"].toDouble(kNaN), 0.5);
    QCOMPARE(links[1].toObject()["gain"].toDouble(kNaN), -0.25);
    QVERIFY(links[2].toObject()["mttf"].isNull());
    QVERIFY(links[2].toObject()["gain"].isNull());
    QCOMPARE(links[1].toObject()["reliability"].toDouble(kNaN), 0.375);
    QCOMPARE(links[2].toObject()["reliability"].toDouble(kNaN), 1.0);

    // Empty lists stay lists.
    engine::ReliabilityAnalysis empty;
    empty.t = 0;
    empty.reliability = 1;
    empty.mttf = 5;
    const QJsonObject bare = Json(files::AnalysisJson(empty));
    for (const char* list : {"elements", "cuts", "links"}) {
        QVERIFY2(bare[QLatin1String(list)].isArray(), list);
        QVERIFY(bare[QLatin1String(list)].toArray().isEmpty());
    }
}

QTEST_GUILESS_MAIN(AnalysisReportTest)
#include "test_analysis_report.moc"
