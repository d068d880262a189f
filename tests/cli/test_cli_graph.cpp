// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli on networks beyond the ten-node form: a version-2 file in that form runs as its
// version-1 twin, byte for byte; any other runs the trials that need no paths, its ends found by
// index or name, and says how it got its values.
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "../engine/graph_every_state.h"
#include "cli_run.h"
#include "engine/graph.h"
#include "files/any_document.h"
#include "files/document_schema.h"
#include "files/graph_document.h"
#include "files/graph_document_schema.h"
#include "files/network_document.h"

namespace {

// The bridge of five links between A and D with a spur: parallel links A-B, a one-way link C->B
// that no path from A to D can take back, and every element at a rate of its own.
files::GraphDocument Bridge() {
    files::GraphDocument d;
    d.graph.node_rates = {1e-5, 2e-5, 3e-5, 1.5e-5, 4e-5};
    d.graph.links = {{0, 1, 1e-4, false}, {0, 1, 2e-4, false},   {0, 2, 3e-4, false},
                     {1, 2, 1e-4, false}, {1, 3, 2.5e-4, false}, {2, 3, 1.5e-4, false},
                     {2, 1, 5e-5, true},  {3, 4, 1e-4, false}};
    d.names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
               QStringLiteral("101")};
    d.settings.jstart = 0;
    d.settings.jend = 3;
    d.settings.ntests = 20000;
    return d;
}

// The simple paths from `start` to `end`, links told apart, by trying every one.
int SimplePaths(const engine::Graph& g, int start, int end) {
    std::vector<char> on(g.NodeCount(), 0);
    std::function<int(int)> walk = [&](int a) {
        if (a == end) {
            return 1;
        }
        int count = 0;
        on[a] = 1;
        for (const engine::GraphLink& link : g.links) {
            const int b = link.from == a                    ? link.to
                          : (link.to == a && !link.one_way) ? link.from
                                                            : -1;
            if (b >= 0 && !on[b]) {
                count += walk(b);
            }
        }
        on[a] = 0;
        return count;
    };
    return walk(start);
}

// A grid of nodes, corner to corner: more simple paths than the path table holds from 6 x 6 on.
files::GraphDocument Grid(int side) {
    files::GraphDocument d;
    d.graph.node_rates.assign(side * side, 1e-5);
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side) {
                d.graph.links.push_back({r * side + c, r * side + c + 1, 1e-6, false});
            }
            if (r + 1 < side) {
                d.graph.links.push_back({r * side + c, (r + 1) * side + c, 1e-6, false});
            }
        }
    }
    d.settings.jstart = 0;
    d.settings.jend = side * side - 1;
    d.settings.ntests = 2000;
    return d;
}

}  // namespace

class CliGraphTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void theTenNodeFormRunsAsItsVersionOneTwin_data();
    void theTenNodeFormRunsAsItsVersionOneTwin();
    void aGraphRunsItsTrialsAgainstTheExactMean();
    void theEndsByIndexOrName_data();
    void theEndsByIndexOrName();
    void sameBytesOnAnyThreads();
    void tooManyPathsLeaveTheCurveOut();
    void exactValuesLeftOutSayWhy_data();
    void exactValuesLeftOutSayWhy();
    void amongTerminals();
    void analysisOfAGraph();
    void allPairsOfAGraph();
    void terminalRefusals_data();
    void terminalRefusals();

  private:
    QString Write(const QString& name, const QByteArray& bytes);
    QTemporaryDir folder_;
    QString bridge_;
};

QString CliGraphTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void CliGraphTest::initTestCase() {
    QVERIFY(folder_.isValid());
    bridge_ = Write(QStringLiteral("bridge.irventa.json"), files::SerializeGraphDocument(Bridge()));
}

void CliGraphTest::theTenNodeFormRunsAsItsVersionOneTwin_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("text") << QStringList{};
    QTest::newRow("json with the curves") << QStringList{"--format", "json", "--curve"};
    QTest::newRow("csv with repair") << QStringList{"--format", "csv", "--repair", "0.002"};
    QTest::newRow("analysis") << QStringList{"--analysis", "--format", "json"};
    QTest::newRow("all pairs") << QStringList{"--all-pairs"};
}

void CliGraphTest::theTenNodeFormRunsAsItsVersionOneTwin() {
    QFETCH(QStringList, options);
    files::NetworkDocument ten = files::DefaultNetworkDocument({});
    ten.connectivity[5][9] = ten.connectivity[9][5] = 1;
    ten.connectivity[3][6] = 1;  // one way, with a link element
    const QString one =
        Write(QStringLiteral("one.irventa.json"), files::SerializeNetworkDocument(ten));
    const QString two = Write(QStringLiteral("two.irventa.json"),
                              files::SerializeGraphDocument(files::GraphDocumentOf(ten)));
    const QStringList seeded = options + QStringList{"--seed", "17"};
    const Outcome from_one = Run(QStringList{one} + seeded);
    const Outcome from_two = Run(QStringList{two} + seeded);
    QCOMPARE(from_one.status, 0);
    QCOMPARE(from_two.err, QByteArray());
    QCOMPARE(from_two.out, from_one.out);
}

void CliGraphTest::aGraphRunsItsTrialsAgainstTheExactMean() {
    const Outcome outcome = Run({bridge_, "--seed", "5", "--format", "json"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top["exact"].toString(), QStringLiteral("diagram"));
    QVERIFY(top["frontier_width"].toInt() >= 1);
    QVERIFY(!top.contains("exact_left_out"));
    const QJsonObject results = top["results"].toObject();
    const files::GraphDocument bridge = Bridge();
    QCOMPARE(results["paths"].toInt(), SimplePaths(bridge.graph, 0, 3));
    // The exact mean is the mean over every state, and the trials' lies within four of its
    // standard errors of it.
    const double exact =
        static_cast<double>(engine_test::GraphEveryState(bridge.graph, 0, 3).MttfByFailureOrder());
    QVERIFY2(std::abs(results["Texact"].toDouble() - exact) < 1e-9 * exact,
             qPrintable(QString::number(results["Texact"].toDouble(), 'g', 17)));
    const double tc = results["Tc"].toDouble();
    const double half_width = results["Tc_ci"].toDouble();
    QVERIFY2(std::abs(tc - exact) < 4 * half_width / 1.96,
             qPrintable(QStringLiteral("Tc %1, exact %2").arg(tc).arg(exact)));
    // A seeded run repeats.
    QCOMPARE(Run({bridge_, "--seed", "5", "--format", "json"}).out, outcome.out);
}

void CliGraphTest::theEndsByIndexOrName_data() {
    QTest::addColumn<QStringList>("ends");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("indexes") << QStringList{"--from", "1", "--to", "2"} << 0 << 1 << 2 << QString();
    QTest::newRow("names") << QStringList{"--from", "B", "--to", "D"} << 0 << 1 << 3 << QString();
    QTest::newRow("a name that is a number")
        << QStringList{"--to", "=101"} << 0 << 0 << 4 << QString();
    QTest::newRow("the number is an index")
        << QStringList{"--from", "4", "--to", "0"} << 0 << 4 << 0 << QString();
    QTest::newRow("no such name") << QStringList{"--from", "Z"} << 2 << 0 << 0
                                  << QStringLiteral(
                                         "irventa-cli: 'Z' is neither the index nor "
                                         "the name of a node of the network\n");
    QTest::newRow("no such name after =")
        << QStringList{"--from", "=7"} << 2 << 0 << 0
        << QStringLiteral("irventa-cli: '=7': the network has no node named '7'\n");
    QTest::newRow("an index beyond the nodes")
        << QStringList{"--to", "5"} << 2 << 0 << 0
        << QStringLiteral("irventa-cli: --to: the node number must be from 0 to 4\n");
}

void CliGraphTest::theEndsByIndexOrName() {
    QFETCH(QStringList, ends);
    QFETCH(int, status);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, refusal);
    const Outcome outcome =
        Run(QStringList{bridge_, "--format", "json", "--trials", "10", "--lang", "en"} + ends);
    QCOMPARE(outcome.status, status);
    if (status != 0) {
        QCOMPARE(QString::fromUtf8(outcome.err), refusal);
        QCOMPARE(outcome.out, QByteArray());
        return;
    }
    const QJsonObject settings = Json(outcome)["settings"].toObject();
    QCOMPARE(settings["start"].toInt(), start);
    QCOMPARE(settings["end"].toInt(), end);
}

void CliGraphTest::sameBytesOnAnyThreads() {
    const QStringList run = {bridge_, "--seed", "9", "--format", "csv", "--curve"};
    const Outcome one = Run(run + QStringList{"--threads", "1"});
    QCOMPARE(one.status, 0);
    QCOMPARE(Run(run + QStringList{"--threads", "3"}).out, one.out);
    QCOMPARE(Run(run).out, one.out);
}

void CliGraphTest::tooManyPathsLeaveTheCurveOut() {
    // 8 x 8 corner to corner: far more simple paths than the table holds.
    const QString grid =
        Write(QStringLiteral("grid.irventa.json"), files::SerializeGraphDocument(Grid(8)));
    // The exact method has nothing to do with the paths, and takes a second here.
    const Outcome outcome =
        Run({grid, "--seed", "2", "--format", "json", "--curve", "--exact", "off"});
    QCOMPARE(outcome.err, QByteArray());
    const QJsonObject top = Json(outcome);
    QVERIFY(!top["paths_left_out"].toString().isEmpty());
    QVERIFY(top["results"].toObject()["paths"].isNull());
    const QJsonObject series = top["series"].toObject();
    QCOMPARE(series["bars"].toArray().size(), 0);
    QCOMPARE(series["curve"].toArray().size(), 0);
    QVERIFY(series["trials"].toArray().size() > 100);
    const Outcome csv = Run({grid, "--seed", "2", "--format", "csv", "--exact", "off"});
    QVERIFY(csv.out.contains("\nresult,paths,,\n"));
    QVERIFY(csv.out.contains("\nmethod,paths_left_out,,too_many\n") ||
            csv.out.contains("\nmethod,paths_left_out,,too_long\n"));
}

void CliGraphTest::exactValuesLeftOutSayWhy_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("width");
    QTest::newRow("switched off") << QStringList{"--exact", "off"} << QStringLiteral("off")
                                  << QStringLiteral("the exact method is switched off") << false;
    QTest::newRow("with repair") << QStringList{"--repair", "0.001"} << QStringLiteral("repair")
                                 << QStringLiteral("only without repair") << false;
    QTest::newRow("past its memory")
        << QStringList{"--exact-memory", "1048576"} << QStringLiteral("memory")
        << QStringLiteral("did not fit into 1 MB of memory: frontier width ") << true;
}

void CliGraphTest::exactValuesLeftOutSayWhy() {
    QFETCH(QStringList, options);
    QFETCH(QString, code);
    QFETCH(QString, words);
    QFETCH(bool, width);
    // 8 x 8 corner to corner, nodes failing: far more than a megabyte of diagram.
    const QString grid =
        Write(QStringLiteral("grid8.irventa.json"), files::SerializeGraphDocument(Grid(8)));
    const QStringList run = QStringList{grid, "--seed", "2", "--lang", "en"} + options;
    const QJsonObject top = Json(Run(run + QStringList{"--format", "json", "--curve"}));
    QCOMPARE(top["exact"].toString(), QStringLiteral("none"));
    QVERIFY2(top["exact_left_out"].toString().contains(words),
             qPrintable(top["exact_left_out"].toString()));
    QCOMPARE(top["frontier_width"].isNull(), !width);
    QVERIFY(top["results"].toObject()["Texact"].isNull());
    QCOMPARE(top["series"].toObject()["exact"].toArray().size(), 0);
    QVERIFY(top["series"].toObject()["trials"].toArray().size() > 100);
    const Outcome csv = Run(run + QStringList{"--format", "csv"});
    QVERIFY(csv.out.contains("\nmethod,exact,,none\n"));
    QVERIFY(csv.out.contains(QByteArray("\nmethod,exact_left_out,,") + code.toUtf8() + '\n'));
}

void CliGraphTest::amongTerminals() {
    const files::GraphDocument bridge = Bridge();
    // Three terminals, one of them by name: the exact mean is the mean over every state of the
    // graph with its one-way link turned two-way, as more than two terminals need.
    files::GraphDocument two_way = bridge;
    two_way.graph.links[6].one_way = false;
    const QString file =
        Write(QStringLiteral("two-way.irventa.json"), files::SerializeGraphDocument(two_way));
    const QJsonObject three = Json(Run({file, "--terminal", "A", "--terminal", "2", "--terminal",
                                        "=101", "--seed", "3", "--format", "json"}));
    QCOMPARE(three["terminals"].toArray(), QJsonArray({0, 2, 4}));
    QVERIFY(three["results"].toObject()["paths"].isNull());
    const double exact =
        static_cast<double>(engine_test::GraphEveryState(two_way.graph, std::vector<int>{0, 2, 4})
                                .MttfByFailureOrder());
    QVERIFY(std::abs(three["results"].toObject()["Texact"].toDouble() - exact) < 1e-9 * exact);

    // Two terminals are the two ends, to the byte but for the terminals named.
    const QJsonObject ends =
        Json(Run({bridge_, "--from", "B", "--to", "D", "--seed", "3", "--format", "json"}));
    const QJsonObject pair = Json(
        Run({bridge_, "--terminal", "B", "--terminal", "D", "--seed", "3", "--format", "json"}));
    QCOMPARE(pair["results"], ends["results"]);
    QCOMPARE(pair["terminals"].toArray(), QJsonArray({1, 3}));
    // The text names the terminals in the place of the ends, which play no part; the lines
    // after them are the two ends' own.
    const QStringList ends_text =
        QString::fromUtf8(
            Run({bridge_, "--from", "B", "--to", "D", "--seed", "3", "--lang", "en"}).out)
            .split(QLatin1Char('\n'));
    const QStringList pair_text =
        QString::fromUtf8(
            Run({bridge_, "--terminal", "B", "--terminal", "D", "--seed", "3", "--lang", "en"}).out)
            .split(QLatin1Char('\n'));
    QVERIFY2(ends_text[0].startsWith("start ") && ends_text[1].startsWith("end "),
             qPrintable(ends_text.join('\n')));
    QCOMPARE(pair_text[0].simplified(), QStringLiteral("terminals B, D"));
    QCOMPARE(pair_text.size(), ends_text.size() - 1);
    for (qsizetype i = 1; i < pair_text.size(); ++i) {
        QCOMPARE(pair_text[i].simplified(), ends_text[i + 1].simplified());
    }

    // Every node of a ring of four links with nodes that never fail: connected while at most
    // one link is down.
    files::GraphDocument ring;
    ring.graph.node_rates.assign(4, 0);
    const double rates[] = {1e-4, 2e-4, 3e-4, 4e-4};
    for (int n = 0; n < 4; ++n) {
        ring.graph.links.push_back({n, (n + 1) % 4, rates[n], false});
    }
    ring.settings.jend = 2;
    const QString ring_file =
        Write(QStringLiteral("ring.irventa.json"), files::SerializeGraphDocument(ring));
    const QJsonObject all =
        Json(Run({ring_file, "--all-terminal", "--seed", "1", "--format", "json"}));
    QCOMPARE(all["terminals"].toArray(), QJsonArray({0, 1, 2, 3}));
    // The mean of the second failure's time among four links: the integral of the chance that at
    // most one has failed.
    double mean = 1 / (rates[0] + rates[1] + rates[2] + rates[3]);
    for (double r : rates) {
        mean += 1 / (rates[0] + rates[1] + rates[2] + rates[3] - r) -
                1 / (rates[0] + rates[1] + rates[2] + rates[3]);
    }
    QVERIFY(std::abs(all["results"].toObject()["Texact"].toDouble() - mean) < 1e-9 * mean);
}

void CliGraphTest::analysisOfAGraph() {
    const files::GraphDocument bridge = Bridge();
    const engine_test::GraphEveryState states(bridge.graph, 0, 3);
    const double t = 3000;
    const Outcome outcome = Run({bridge_, "--analysis", "--time", "3000", "--cut-order", "4",
                                 "--format", "json", "--candidate-link", "0-3"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top["exact"].toString(), QStringLiteral("diagram"));
    QCOMPARE(top["links_chosen"].toString(), QStringLiteral("asked_pairs"));
    QVERIFY(std::abs(top["reliability"].toDouble() - static_cast<double>(states.At(t))) < 1e-12);
    // Every element that can fail, each by its index in the document's lists, its failure alone
    // parting the ends exactly when every state without it does; the node of the spur, 4, is no
    // element of the connection.
    const int nodes = bridge.graph.NodeCount();
    const QJsonArray elements = top["elements"].toArray();
    std::set<int> node_indexes;
    for (const QJsonValue& value : elements) {
        const QJsonObject e = value.toObject();
        const int element =
            e.contains("node_index") ? e["node_index"].toInt() : nodes + e["link_index"].toInt();
        if (e.contains("node_index")) {
            node_indexes.insert(e["node_index"].toInt());
        }
        const bool single = !states.ConnectedWithout(std::uint64_t{1} << element);
        QCOMPARE(e["single_point"].toBool(), single);
        const double perfect = static_cast<double>(states.At(t, element, true));
        QVERIFY(std::abs(e["reliability_if_perfect"].toDouble() - perfect) < 1e-12);
    }
    QCOMPARE(node_indexes, (std::set<int>{0, 1, 2, 3}));
    // The cuts of up to four elements are those of every state.
    QCOMPARE(top["cuts"].toArray().size(), static_cast<qsizetype>(states.MinimalCuts(4).size()));
    QCOMPARE(top["cuts_found"].toInt(), static_cast<int>(states.MinimalCuts(4).size()));
    QCOMPARE(top["links"].toArray().size(), 1);
    QCOMPARE(top["links"].toArray()[0].toObject()["link"].toString(), QStringLiteral("link 0-3"));

    // CSV: the importance table's columns for a document's elements, and the method's table.
    const Outcome csv = Run({bridge_, "--analysis", "--format", "csv"});
    QVERIFY(csv.out.contains("mttf_if_failed,node_index,link_index,single_point\n"));
    QVERIFY(csv.out.contains("\nimportance,node 0,1e-05,"));
    QVERIFY(csv.out.contains("\nmethod,exact,diagram\n"));
    QVERIFY(csv.out.contains("\nmethod,links_chosen,every_absent_pair\n"));
    // A candidate that is no pair of nodes is refused.
    const Outcome bad = Run({bridge_, "--analysis", "--candidate-link", "1-9", "--lang", "en"});
    QCOMPARE(bad.status, 2);
    QVERIFY(bad.err.contains("--candidate-link 1-9"));
}

void CliGraphTest::allPairsOfAGraph() {
    // Each pair's exact mean and Tc are those of a single run of that pair, to the bit.
    const QJsonObject table =
        Json(Run({bridge_, "--all-pairs", "--trials", "300", "--seed", "8", "--format", "json"}));
    const QJsonArray exact = table["exact"].toArray();
    const QJsonArray trials = table["trials"].toArray();
    QCOMPARE(exact.size(), 5);
    QVERIFY(exact[2].toArray()[2].isNull());
    for (const auto& [from, to] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{4, 1}}) {
        const QJsonObject one =
            Json(Run({bridge_, "--from", QString::number(from), "--to", QString::number(to),
                      "--trials", "300", "--seed", "8", "--format", "json"}))["results"]
                .toObject();
        QCOMPARE(exact[from].toArray()[to].toDouble(), one["Texact"].toDouble());
        QCOMPARE(trials[from].toArray()[to].toDouble(), one["Tc"].toDouble());
    }
    // Past 200 nodes the table is refused.
    const QString big =
        Write(QStringLiteral("big.irventa.json"), files::SerializeGraphDocument(Grid(15)));
    const Outcome refused = Run({big, "--all-pairs", "--lang", "en"});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.out, QByteArray());
    QCOMPARE(refused.err,
             QByteArray("irventa-cli: --all-pairs takes networks of at most 200 nodes; this one "
                        "has 225\n"));
}

void CliGraphTest::terminalRefusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("one way among three")
        << QStringList{"--terminal", "A", "--terminal", "B", "--terminal", "C"}
        << QStringLiteral("one-way links allows only two terminals");
    QTest::newRow("a terminal twice") << QStringList{"--terminal", "A", "--terminal", "0"}
                                      << QStringLiteral("Node 0 is given as a terminal twice");
    QTest::newRow("one terminal")
        << QStringList{"--terminal", "A"}
        << QStringLiteral("irventa-cli: --terminal: at least 2 terminals are needed\n");
    QTest::newRow("with --from") << QStringList{"--terminal", "A", "--from", "B"}
                                 << QStringLiteral("take the place of --from and --to");
}

void CliGraphTest::terminalRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Outcome outcome = Run(QStringList{bridge_, "--lang", "en"} + arguments);
    QCOMPARE(outcome.status, 2);
    QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
}

QTEST_GUILESS_MAIN(CliGraphTest)
#include "test_cli_graph.moc"
