// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli --compare: designs side by side, each by its own exact method between its own
// ends, checked against closed forms, in every form alike; and what it refuses.
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_run.h"
#include "files/graph_document.h"
#include "files/graph_document_schema.h"

// Runs the command-line program through Run on design files in a temporary folder and compares its
// exit status, output and error text with values worked out here. initTestCase writes the chain
// and the two-route design once and keeps their paths; the other tests read those files, so they
// depend on it having passed. The expected numbers come from the rate constants and Routes
// functions below, which must change together with the networks they describe. Tests with a _data
// twin run once per row of its table, with names or placeholders in the rows turned into paths
// inside the test.
class CliCompareTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void valuesAndDifferencesInEveryForm();
    void availabilityOfARepairedDesign();
    void whyADesignHasNoExactValues_data();
    void whyADesignHasNoExactValues();
    void refusals_data();
    void refusals();

  private:
    // Owns every file the tests write; the folder and its contents go when the test object is
    // destroyed.
    QTemporaryDir folder_;
    QString chain_;
    QString routes_;
};

namespace {

// The default network's chain 0-1-2-3-4-5: every element must work, so R(t) = exp(-rate t) and
// Texact = 1 / rate, rate the sum of its six nodes' rates and five links'.
constexpr double kChainRate =
    6.77718e-05 + 6.64203e-05 + 7.14221e-05 + 7.27992e-05 + 8.6483e-05 + 6.0123e-05 + 5 * 2e-07;

// Two routes that share only their ends: a through one node, b through two.
constexpr double kEnds = 1e-5 + 2e-5;
// Elements in series fail at the sum of their rates: node 1 and links 0-1 and 1-4 give 3.03e-4.
constexpr double kRouteA = 3e-4 + 1e-6 + 2e-6;
// Nodes 2 and 3 with links 0-2, 2-3 and 3-4, 3.12e-4 in all.
constexpr double kRouteB = 1e-4 + 2e-4 + 3e-6 + 4e-6 + 5e-6;

files::GraphDocument Routes() {
    files::GraphDocument d;
    // Indexed by node, not grouped by route: nodes 0 and 4 are the ends in kEnds, node 1 is in
    // kRouteA, nodes 2 and 3 are in kRouteB. A rate changed here must change in its constant too.
    d.graph.node_rates = {1e-5, 3e-4, 1e-4, 2e-4, 2e-5};
    d.graph.links = {{0, 1, 1e-6, false},
                     {1, 4, 2e-6, false},
                     {0, 2, 3e-6, false},
                     {2, 3, 4e-6, false},
                     {3, 4, 5e-6, false}};
    d.settings.jstart = 0;
    d.settings.jend = 4;
    return d;
}

// Both ends must work and at least one route with them. The product form holds because the routes
// have no element in common. At t = 3000 it is 0.914 * (1 - 0.597 * 0.608), about 0.582.
double RoutesAt(double t) {
    return std::exp(-kEnds * t) * (1 - (1 - std::exp(-kRouteA * t)) * (1 - std::exp(-kRouteB * t)));
}

// The integral of RoutesAt from 0 to infinity. Multiplied out, it is three exponentials, each
// adding 1 / rate: 3003.0 + 2924.0 - 1550.4, about 4376.6.
double RoutesMean() {
    return 1 / (kEnds + kRouteA) + 1 / (kEnds + kRouteB) - 1 / (kEnds + kRouteA + kRouteB);
}

// Relative to the expected value, with a tiny absolute part so that an expected 0 does not demand
// an exact match.
bool Close(double value, double expected) {
    return std::abs(value - expected) <= 1e-9 * std::abs(expected) + 1e-15;
}

}  // namespace

void CliCompareTest::initTestCase() {
    QVERIFY(folder_.isValid());
    // The default network itself is the first design: its ends 0 and 5, the chain.
    chain_ = folder_.filePath(QStringLiteral("chain.irventa.json"));
    // No input file is named, so the default network is what gets saved; one trial keeps the run
    // short.
    const Outcome saved = Run({"--save-as", chain_, "--trials", "1"});
    QCOMPARE(saved.status, 0);
    // The comma in the name is deliberate: the CSV test needs a name that has to be quoted.
    routes_ = folder_.filePath(QStringLiteral("routes, two.irventa.json"));
    QFile file(routes_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it leaves scope here, before another test reads it.
    file.write(files::SerializeGraphDocument(Routes()));
}

void CliCompareTest::valuesAndDifferencesInEveryForm() {
    const double t = 3000;
    const Outcome json = Run({"--compare", chain_, routes_, "--time", "3000", "--format", "json"});
    QCOMPARE(json.err, QByteArray());
    QCOMPARE(json.status, 0);
    const QJsonObject top = Json(json);
    QCOMPARE(top["t"].toDouble(), t);
    const QJsonArray designs = top["designs"].toArray();
    QCOMPARE(designs.size(), 2);
    const QJsonObject chain = designs[0].toObject();
    const QJsonObject routes = designs[1].toObject();
    QCOMPARE(chain["method"].toString(), QStringLiteral("counts"));
    QCOMPARE(routes["method"].toString(), QStringLiteral("diagram"));
    QCOMPARE(routes["design"].toString(), QStringLiteral("routes, two.irventa.json"));
    QCOMPARE(routes["end"].toInt(), 4);
    QVERIFY(Close(chain["Texact"].toDouble(), 1 / kChainRate));
    QVERIFY(Close(chain["reliability"].toDouble(), std::exp(-kChainRate * t)));
    QVERIFY(Close(routes["Texact"].toDouble(), RoutesMean()));
    QVERIFY(Close(routes["reliability"].toDouble(), RoutesAt(t)));
    // Differences are the design's value minus the first design's: here about 4376.6 - 2347.3 =
    // 2029.3.
    QVERIFY(Close(routes["Texact_difference"].toDouble(), RoutesMean() - 1 / kChainRate));
    QVERIFY(Close(routes["reliability_difference"].toDouble(),
                  RoutesAt(t) - std::exp(-kChainRate * t)));
    QCOMPARE(chain["Texact_difference"].toDouble(), 0.0);

    // The CSV holds the same numbers, the name with its comma quoted.
    const Outcome csv = Run({"--compare", chain_, routes_, "--time", "3000", "--format", "csv"});
    // Trimmed first, since the final newline would otherwise add an empty fifth line. The designs
    // are the last two lines, in the order given.
    const QList<QByteArray> lines = csv.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QByteArray("t,3000"));
    QVERIFY(lines[3].startsWith("\"routes, two.irventa.json\",0,4,diagram,"));
    const QList<QByteArray> fields = lines[3].split(',');
    // This plain split also cuts the quoted name at its comma, so ten columns give eleven pieces
    // and Texact, the fifth column, is at index 5.
    QCOMPARE(fields.size(), 11);
    // Compared without tolerance: the CSV must print enough digits to read back as the same double
    // as the JSON.
    QCOMPARE(fields[5].toDouble(), routes["Texact"].toDouble());

    // The text rows name both, the first without a difference of its own.
    const QString text = QString::fromUtf8(
        Run({"--compare", chain_, routes_, "--time", "3000", "--lang", "en"}).out);
    QVERIFY2(text.contains(QStringLiteral("chain.irventa.json")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("0 → 4")), qPrintable(text));
}

void CliCompareTest::availabilityOfARepairedDesign() {
    // One link between nodes that never fail, repaired at the document's rate for its elements.
    files::GraphDocument link;
    link.graph.node_rates = {0, 0};
    link.graph.links = {{0, 1, 2e-3, false}};
    link.settings.jend = 1;
    // The link has no repair rate of its own, so this one applies, and A = 0.05 / (0.002 + 0.05),
    // about 0.961538.
    link.element_repair_rate = 0.05;
    const QString repaired = folder_.filePath(QStringLiteral("repaired.irventa.json"));
    QFile file(repaired);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(files::SerializeGraphDocument(link));
    // Closed explicitly because the program reads the file within this same function; buffered
    // bytes might not be on disk yet.
    file.close();
    const QJsonArray designs =
        Json(Run({"--compare", chain_, repaired, "--format", "json"}))["designs"].toArray();
    // The chain has no repair rate, so its availability is null rather than a number, which leaves
    // the second design nothing to be subtracted from.
    QVERIFY(designs[0].toObject()["availability"].isNull());
    QVERIFY(Close(designs[1].toObject()["availability"].toDouble(), 0.05 / (2e-3 + 0.05)));
    QVERIFY(designs[1].toObject()["availability_difference"].isNull());
    // The text table gives the repaired design its A to six digits, and no difference to the
    // design without repair.
    const QStringList lines =
        QString::fromUtf8(Run({"--compare", chain_, repaired}).out).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n')));
    QVERIFY2(lines[1].contains(" A ") && lines[1].trimmed().endsWith("ΔA"), qPrintable(lines[1]));
    const QStringList last = lines[3].split(' ', Qt::SkipEmptyParts);
    // Counted from the end of the row, so the columns before A do not matter. Six digits,
    // 0.961538, lie within 5e-7 of the exact value, inside the 1e-6 allowed.
    QVERIFY2(last.size() >= 2 && std::abs(last[last.size() - 2].toDouble() - 0.05 / 0.052) < 1e-6,
             qPrintable(lines[3]));
    QCOMPARE(last.back(), QString("—"));
}

void CliCompareTest::whyADesignHasNoExactValues_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("switched off") << "routes" << QStringList{"--exact", "off"}
                                  << QStringLiteral("the exact method is switched off");
    // 1048576 bytes is 1024 * 1024, the 1 MB that the message names.
    QTest::newRow("past the memory")
        << "backbone" << QStringList{"--exact-memory", "1048576"}
        << QStringLiteral("the decision diagram did not fit into 1 MB of memory");
}

void CliCompareTest::whyADesignHasNoExactValues() {
    QFETCH(QString, design);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    // Any design value other than "routes" selects the backbone network.
    const QString file =
        design == "routes" ? routes_ : QStringLiteral(IRVENTA_DOCS "/europe-backbone.graphml");
    const Outcome outcome = Run(QStringList{"--compare", chain_, file, "--lang", "en"} + arguments);
    // A design without exact values is still a successful comparison; the reason is printed in the
    // text, not raised as an error.
    QCOMPARE(outcome.status, 0);
    const QString text = QString::fromUtf8(outcome.out);
    const QString name = QFileInfo(file).fileName();
    QVERIFY2(text.contains(name + QStringLiteral(": no exact values: ") + reason),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("given up")), qPrintable(text));
    // The ten-node design keeps its own exact method, which neither option touches.
    QVERIFY2(!text.contains(QStringLiteral("chain.irventa.json: no exact values")),
             qPrintable(text));
}

void CliCompareTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("one file") << QStringList{"--compare", "%chain%"}
                              << QStringLiteral("--compare takes two FILEs or more");
    QTest::newRow("with the analysis")
        << QStringList{"--compare", "--analysis", "%chain%", "%routes%"}
        << QStringLiteral(
               "--analysis, --all-pairs, --compare and --availability cannot be combined");
    QTest::newRow("a time below 0")
        << QStringList{"--compare", "%chain%", "%routes%", "--time", "-1"}
        << QStringLiteral("--time:");
    QTest::newRow("saving the designs")
        << QStringList{"--compare", "%chain%", "%routes%", "--save-as", "%saved%"}
        << QStringLiteral("--save-as writes the one network read, and does not go with --compare");
    // --from and --to take the place of each file's own ends; node 4 exists in both designs, so
    // the refusal is about the equal ends and not a missing node.
    QTest::newRow("the same ends")
        << QStringList{"--compare", "%chain%", "%routes%", "--from", "4", "--to", "4"}
        << QStringLiteral("The start and end nodes are the same");
}

void CliCompareTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Replaces the placeholder wherever it stands in the list; rows without it are left as they
    // are.
    arguments.replaceInStrings(QStringLiteral("%chain%"), chain_);
    arguments.replaceInStrings(QStringLiteral("%routes%"), routes_);
    const QString saved = folder_.filePath(QStringLiteral("saved.irventa.json"));
    arguments.replaceInStrings(QStringLiteral("%saved%"), saved);
    const Outcome outcome = Run(arguments + QStringList{"--lang", "en"});
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    // A refusal must come before anything is written, so the --save-as target may not appear even
    // though a valid path was given.
    QVERIFY(!QFile::exists(saved));
    QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(CliCompareTest)
#include "test_cli_compare.moc"
