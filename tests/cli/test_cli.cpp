// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli as a user starts it: repeatable seeded runs, the three output forms, network files
// and the options that override them, every pair of nodes, and bad input refused with one line.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_run.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/exact_reliability.h"
#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/conversions.h"
#include "files/document_schema.h"
#include "files/network_document.h"
#include "irventa/version.h"

namespace {

using engine::kNodes;

// One result of a run's JSON report.
double Result(const QJsonObject& top, const char* name) {
    return top.value(QStringLiteral("results")).toObject().value(QLatin1String(name)).toDouble();
}

double RelativeError(double value, double expected) {
    return std::abs(value - expected) / std::abs(expected);
}

files::NetworkDocument DefaultDocument() {
    const engine::Network network = engine::DefaultNetwork();
    files::NetworkDocument document;
    std::memcpy(document.connectivity, network.links, sizeof document.connectivity);
    std::memcpy(document.node_rates, network.node_rates, sizeof document.node_rates);
    document.link_rate = network.link_rate;
    return document;
}

void SetLink(files::NetworkDocument& document, int a, int b, int cell) {
    document.connectivity[a][b] = cell;
    document.connectivity[b][a] = cell;
}

// The default network is a tree, two chains crossing at node 2: every pair has exactly one
// path, which lasts until its first node or link fails, so its mean time is one over the sum
// of their rates. The path comes from a search of the tree, not from the engine.
double ClosedFormMean(int from, int to) {
    const engine::Network network = engine::DefaultNetwork();
    int parent[kNodes];
    std::fill(std::begin(parent), std::end(parent), -2);
    parent[from] = -1;
    std::vector<int> queue = {from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (int next = 0; next < kNodes; ++next) {
            if (network.links[queue[i]][next] == 1 && parent[next] == -2) {
                parent[next] = queue[i];
                queue.push_back(next);
            }
        }
    }
    double rate = 0;
    int nodes = 0;
    for (int node = to; node != -1; node = parent[node]) {
        rate += network.node_rates[node];
        ++nodes;
    }
    return 1 / (rate + (nodes - 1) * network.link_rate);
}

double ExactMean(int from, int to) {
    return engine::ExactReliability(engine::DefaultNetwork(), from, to).Mttf();
}

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void seededRunsRepeat();
    void jsonHoldsSettingsAndResults();
    void csvWithCurveHoldsAllSeries();
    void fileAndOverrides_data();
    void fileAndOverrides();
    void noRepair_data();
    void noRepair();
    void unseededRunPrintsItsSeed_data();
    void unseededRunPrintsItsSeed();
    void allPairsExact();
    void allPairsTrialsRepeatSingleRuns();
    void allPairsSameOnAnyThreads_data();
    void allPairsSameOnAnyThreads();
    void allPairsTextMarksTheWeakest();
    void allPairsWithoutPath();
    void outOfMemory();
    void badInput_data();
    void badInput();
    void helpAndVersion();

  private:
    QTemporaryDir dir_;
    QString network_;    // the default network plus the link 4-9, with settings of its own
    QString repairing_;  // the same network, its settings with repair on at 0.002
    QString cut_off_;    // the default network without the link 8-9: node 9 stands alone
    QString refused_;    // a JSON file that is no network
    // The default network's file as the program writes it, with one fault typed in by hand,
    // and the line and column of the fault.
    struct Spoilt {
        QString path;
        qsizetype line;
        qsizetype column;
    };
    // `from` replaced by `to`, whose byte `fault` is the fault.
    Spoilt Spoil(const char* name, const QByteArray& from, const QByteArray& to, qsizetype fault);
    Spoilt cell_2_;     // a cell of 2
    Spoilt twice_;      // the link rate given twice
    Spoilt zero_byte_;  // a zero byte
    files::NetworkDocument network_document_;
};

CliTest::Spoilt CliTest::Spoil(const char* name, const QByteArray& from, const QByteArray& to,
                               qsizetype fault) {
    QByteArray bytes = files::SerializeNetworkDocument(DefaultDocument());
    const qsizetype at = bytes.indexOf(from);
    bytes.replace(at, from.size(), to);
    const qsizetype fault_at = at + fault;
    const Spoilt spoilt{dir_.filePath(QString::fromLatin1(name)),
                        bytes.left(fault_at).count('\n') + 1,
                        fault_at - bytes.lastIndexOf('\n', fault_at - 1)};
    QFile file(spoilt.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("a spoilt file could not be written");
    }
    return spoilt;
}

void CliTest::initTestCase() {
    QVERIFY(dir_.isValid());
    network_document_ = DefaultDocument();
    SetLink(network_document_, 4, 9, 1);
    network_document_.settings = {1, 5, 700, 12, false, 0.002};
    network_ = dir_.filePath(QStringLiteral("ring.irventa.json"));
    files::WriteNetworkDocument(network_, network_document_);

    files::NetworkDocument repairing = network_document_;
    repairing.settings.repair = true;
    repairing_ = dir_.filePath(QStringLiteral("repairing.irventa.json"));
    files::WriteNetworkDocument(repairing_, repairing);

    files::NetworkDocument cut_off = DefaultDocument();
    SetLink(cut_off, 8, 9, 0);
    cut_off_ = dir_.filePath(QStringLiteral("cut.irventa.json"));
    files::WriteNetworkDocument(cut_off_, cut_off);

    refused_ = dir_.filePath(QStringLiteral("other.json"));
    QFile file(refused_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"something else\"}\n");

    cell_2_ = Spoil("cell.irventa.json", "[0, 1, 0,", "[0, 2, 0,", 4);
    twice_ =
        Spoil("twice.irventa.json", "\"link_rate\": ", "\"link_rate\": 5, \"link_rate\": ", 16);
    zero_byte_ = Spoil("zero.irventa.json", "\"version\"", QByteArray("\0\"version\"", 10), 0);
}

void CliTest::seededRunsRepeat() {
    const Outcome first = Run({"--seed", "7"});
    const Outcome again = Run({"--seed", "7"});
    QCOMPARE(first.status, 0);
    QCOMPARE(first.err, QByteArray());
    QVERIFY(first.out.contains("Tc "));
    QCOMPARE(again.out, first.out);

    const double tc7 = Result(Json(Run({"--seed", "7", "--format", "json"})), "Tc");
    const double tc8 = Result(Json(Run({"--seed", "8", "--format", "json"})), "Tc");
    QVERIFY(tc7 > 0 && tc8 > 0);
    QVERIFY(tc7 != tc8);

    // Both ends of the seed's range are seeds.
    for (const char* seed : {"0", "4294967295"}) {
        const QJsonObject top = Json(Run({"--seed", seed, "--trials", "10", "--format", "json"}));
        QCOMPARE(top["seed"].toInteger(), QByteArray(seed).toLongLong());
    }
}

void CliTest::jsonHoldsSettingsAndResults() {
    const Outcome outcome = Run({"--seed", "3", "--format", "json"});
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top.keys(), QStringList({"results", "seed", "settings"}));
    QCOMPARE(top["seed"].toInt(), 3);
    const QJsonObject settings = top["settings"].toObject();
    QCOMPARE(settings["start"].toInt(-1), 0);
    QCOMPARE(settings["end"].toInt(-1), 5);
    QCOMPARE(settings["trials"].toInt(-1), 6000);
    QCOMPARE(settings["bars"].toInt(-1), 30);
    QCOMPARE(settings["repair"], QJsonValue(false));
    QCOMPARE(settings["repair_rate"].toDouble(), 0.001);

    const QJsonObject results = top["results"].toObject();
    double rate = 5 * 2e-7;
    for (int node = 0; node <= 5; ++node) {
        rate += engine::DefaultNetwork().node_rates[node];
    }
    QVERIFY(RelativeError(results["Texact"].toDouble(), 1 / rate) < 1e-9);
    QCOMPARE(results["paths"].toInt(), 1);
    const double tc = results["Tc"].toDouble();
    const double half_width = results["Tc_ci"].toDouble();
    QVERIFY(results["Tmin"].toDouble() < tc && tc < results["Tmax"].toDouble());
    QVERIFY(half_width > 0 && std::abs(tc - 1 / rate) < 4 * half_width);
}

void CliTest::csvWithCurveHoldsAllSeries() {
    const Outcome outcome = Run({"--seed", "3", "--format", "csv", "--curve", "--bars", "12"});
    QCOMPARE(outcome.status, 0);
    QList<QByteArray> lines = outcome.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.value(0), QByteArray("kind,name,time,value"));
    QVERIFY(lines.contains("setting,bars,,12"));
    QVERIFY(lines.contains("setting,seed,,3"));
    QVERIFY(lines.contains("result,paths,,1"));
    std::map<QByteArray, int> points;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        QCOMPARE(fields.size(), 4);
        if (fields[0] == "series") {
            ++points[fields[1]];
        }
    }
    QCOMPARE(points.size(), std::size_t{4});
    QCOMPARE(points["bars"], 12);
    for (const char* name : {"curve", "exact", "trials"}) {
        QVERIFY2(points[name] > 12, name);
    }
}

void CliTest::fileAndOverrides_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("whole");  // start, end, trials, bars
    QTest::addColumn<bool>("repair");
    QTest::addColumn<double>("repair_rate");
    // The file's settings, then each overridden; the ring through 4-9 gives two paths to 5 or
    // to 4 from either start.
    QTest::newRow("the file's settings")
        << QStringList() << QList<int>{1, 5, 700, 12} << false << 0.002;
    QTest::newRow("overridden") << QStringList{"--from", "0",      "--to", "4",        "--trials",
                                               "900",    "--bars", "20",   "--repair", "0.003"}
                                << QList<int>{0, 4, 900, 20} << true << 0.003;
}

void CliTest::fileAndOverrides() {
    QFETCH(QStringList, options);
    QFETCH(QList<int>, whole);
    QFETCH(bool, repair);
    QFETCH(double, repair_rate);
    const Outcome outcome =
        Run(QStringList{network_, "--seed", "11", "--format", "json"} + options);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    const QJsonObject settings = top["settings"].toObject();
    QCOMPARE(settings["start"].toInt(-1), whole[0]);
    QCOMPARE(settings["end"].toInt(-1), whole[1]);
    QCOMPARE(settings["trials"].toInt(-1), whole[2]);
    QCOMPARE(settings["bars"].toInt(-1), whole[3]);
    QCOMPARE(settings["repair"], QJsonValue(repair));
    QCOMPARE(settings["repair_rate"].toDouble(), repair_rate);
    const QJsonObject results = top["results"].toObject();
    QCOMPARE(results["paths"].toInt(), 2);
    if (repair) {
        QVERIFY(results["Texact"].isNull());
    } else {
        const files::NetworkDocument& d = network_document_;
        const double expected =
            engine::ExactReliability(d.connectivity, d.node_rates, d.link_rate, whole[0], whole[1])
                .Mttf();
        QCOMPARE(results["Texact"].toDouble(), expected);
    }
}

void CliTest::noRepair_data() {
    QTest::addColumn<bool>("file_repairs");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("repair");
    QTest::newRow("the file's repair") << true << QStringList() << true;
    QTest::newRow("switched off") << true << QStringList{"--no-repair"} << false;
    QTest::newRow("already off") << false << QStringList{"--no-repair"} << false;
}

// --no-repair runs a file that repairs as if it did not: the exact mean comes back, Trep and
// Kr are 0, and the rate stays the file's.
void CliTest::noRepair() {
    QFETCH(bool, file_repairs);
    QFETCH(QStringList, options);
    QFETCH(bool, repair);
    const Outcome outcome =
        Run(QStringList{file_repairs ? repairing_ : network_, "--seed", "4", "--format", "json"} +
            options);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    const QJsonObject settings = top["settings"].toObject();
    QCOMPARE(settings["repair"], QJsonValue(repair));
    QCOMPARE(settings["repair_rate"].toDouble(), 0.002);
    const QJsonObject results = top["results"].toObject();
    if (repair) {
        QVERIFY(results["Texact"].isNull());
        QVERIFY(results["Trep"].toDouble() > 0);
        QVERIFY(results["Kr"].toDouble() > 0 && results["Kr"].toDouble() < 1);
    } else {
        const files::NetworkDocument& d = network_document_;
        QCOMPARE(results["Texact"].toDouble(),
                 engine::ExactReliability(d.connectivity, d.node_rates, d.link_rate, 1, 5).Mttf());
        QCOMPARE(results["Trep"].toDouble(), 0.0);
        QCOMPARE(results["Kr"].toDouble(), 0.0);
    }
}

void CliTest::unseededRunPrintsItsSeed_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("seed");  // where the output says the seed, as a pattern
    QTest::newRow("text") << QStringList() << R"(^seed +(\d+)$)";
    QTest::newRow("json") << QStringList{"--format", "json"} << R"(^ *"seed": (\d+),$)";
    QTest::newRow("csv") << QStringList{"--format", "csv", "--curve"} << R"(^setting,seed,,(\d+)$)";
    QTest::newRow("all pairs, text")
        << QStringList{"--all-pairs", "--trials", "50"} << R"(^Tc of 50 trials, seed (\d+), )";
    QTest::newRow("all pairs, json")
        << QStringList{"--all-pairs", "--trials", "50", "--format", "json"}
        << R"(^ *"seed": (\d+),$)";
    QTest::newRow("all pairs, csv")
        << QStringList{"--all-pairs", "--trials", "50", "--format", "csv"} << R"(^seed,(\d+),,$)";
}

// A run without --seed says which seed it drew from, the calendar time of its start, and the
// same run with that seed prints the very same.
void CliTest::unseededRunPrintsItsSeed() {
    QFETCH(QStringList, options);
    QFETCH(QString, seed);
    const QStringList run = QStringList{"--trials", "300"} + options;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const Outcome first = Run(run);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(first.err, QByteArray());
    QCOMPARE(first.status, 0);
    const QRegularExpression pattern(seed, QRegularExpression::MultilineOption);
    const QRegularExpressionMatchIterator matches =
        pattern.globalMatch(QString::fromUtf8(first.out));
    QStringList found;
    for (QRegularExpressionMatchIterator it = matches; it.hasNext();) {
        found.append(it.next().captured(1));
    }
    QCOMPARE(found.size(), 1);
    const qint64 drawn = found[0].toLongLong();
    QVERIFY2(before <= drawn && drawn <= after, qPrintable(found[0]));

    const Outcome again = Run(run + QStringList{"--seed", found[0]});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, first.out);
}

void CliTest::allPairsExact() {
    const Outcome outcome = Run({"--all-pairs", "--format", "json", "--from", "3", "--to", "3"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top.keys(), QStringList({"exact", "weakest"}));
    const QJsonArray exact = top["exact"].toArray();
    QCOMPARE(exact.size(), kNodes);
    double least = std::numeric_limits<double>::infinity();
    for (int from = 0; from < kNodes; ++from) {
        const QJsonArray row = exact[from].toArray();
        QCOMPARE(row.size(), kNodes);
        for (int to = 0; to < kNodes; ++to) {
            if (from == to) {
                QVERIFY(row[to].isNull());
                continue;
            }
            const double mean = ClosedFormMean(from, to);
            QVERIFY2(RelativeError(row[to].toDouble(), mean) < 1e-9,
                     qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
            least = std::min(least, mean);
        }
    }
    for (const auto& [from, to] :
         std::vector<std::pair<int, int>>{{0, 5}, {5, 7}, {9, 3}, {6, 1}}) {
        QCOMPARE(exact[from].toArray()[to].toDouble(), ExactMean(from, to));
    }
    // The pair with the most to fail; it and its reverse have the same mean, to rounding.
    const QJsonArray weakest = top["weakest"].toArray();
    QCOMPARE(weakest.size(), 2);
    const int from = weakest[0].toInt();
    const int to = weakest[1].toInt();
    QVERIFY(from != to);
    QVERIFY(RelativeError(ClosedFormMean(from, to), least) < 1e-12);
    const std::set<int> ends = {from, to};
    QCOMPARE(ends, (std::set<int>{5, 7}));
}

void CliTest::allPairsTrialsRepeatSingleRuns() {
    const QStringList trials = {"--trials", "300", "--seed", "5", "--format", "json"};
    const QJsonObject top = Json(Run(QStringList{"--all-pairs"} + trials));
    QCOMPARE(top.keys(), QStringList({"exact", "seed", "trials", "weakest"}));
    QCOMPARE(top["seed"].toInt(), 5);
    const QJsonArray table = top["trials"].toArray();
    QCOMPARE(table.size(), kNodes);
    for (int node = 0; node < kNodes; ++node) {
        QVERIFY(table[node].toArray()[node].isNull());
    }
    // Each pair is seeded afresh, so it gives what a run of that pair alone gives.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, 5}, {7, 9}, {4, 2}}) {
        const QJsonObject single = Json(Run(
            QStringList{"--from", QString::number(from), "--to", QString::number(to)} + trials));
        QCOMPARE(table[from].toArray()[to].toDouble(), Result(single, "Tc"));
    }
}

void CliTest::allPairsSameOnAnyThreads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("exact, text") << QStringList{network_};
    QTest::newRow("trials with repair, csv")
        << QStringList{repairing_, "--trials", "400", "--seed", "11", "--format", "csv"};
    QTest::newRow("trials, some pairs refused, json")
        << QStringList{cut_off_, "--trials", "300", "--seed", "3", "--format", "json"};
}

void CliTest::allPairsSameOnAnyThreads() {
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("--all-pairs"));
    const Outcome one = Run(arguments + QStringList{"--threads", "1"});
    QCOMPARE(one.status, 0);
    QVERIFY(!one.out.isEmpty());
    // Two, five and twelve threads, whatever the cores; without the option, one for each core.
    for (const QStringList& threads : {QStringList{"--threads", "2"}, QStringList{"--threads", "5"},
                                       QStringList{"--threads", "12"}, QStringList{}}) {
        const Outcome many = Run(arguments + threads);
        QCOMPARE(many.status, 0);
        QCOMPARE(many.out, one.out);
    }
}

void CliTest::allPairsTextMarksTheWeakest() {
    const QJsonArray weakest = Json(Run({"--all-pairs", "--format", "json"}))["weakest"].toArray();
    const Outcome outcome = Run({"--all-pairs"});
    QCOMPARE(outcome.status, 0);
    const QStringList lines = QString::fromUtf8(outcome.out).split(QLatin1Char('\n'));
    // Ten rows of ten cells each after the row's node, one cell marked.
    QStringList marked;
    int rows = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() != kNodes + 1 || cells[0] != QString::number(rows)) {
            continue;
        }
        QCOMPARE(cells[rows + 1], QStringLiteral("—"));
        for (int to = 0; to < kNodes; ++to) {
            if (cells[to + 1].endsWith(QLatin1Char('*'))) {
                marked.push_back(QStringLiteral("%1 %2").arg(rows).arg(to));
            }
        }
        ++rows;
    }
    QCOMPARE(rows, kNodes);
    const int from = weakest[0].toInt();
    const int to = weakest[1].toInt();
    QCOMPARE(marked, QStringList{QStringLiteral("%1 %2").arg(from).arg(to)});
    QVERIFY(lines.contains(QStringLiteral("Weakest pair (*): from %1 to %2, exact mean %3")
                               .arg(from)
                               .arg(to)
                               .arg(QString::number(ExactMean(from, to), 'g', 6))));
}

void CliTest::allPairsWithoutPath() {
    const Outcome outcome = Run({cut_off_, "--all-pairs", "--format", "csv"});
    QCOMPARE(outcome.status, 0);
    QList<QByteArray> lines = outcome.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    QCOMPARE(lines.takeFirst(), QByteArray("from,to,exact,trials"));
    QCOMPARE(lines.size(), kNodes * (kNodes - 1) + 1);
    // Without 8-9 the weakest pair is still 5 and 7, which 9 does not lie on.
    const QByteArray last = lines.takeLast();
    QVERIFY2(last == "weakest,5,7," || last == "weakest,7,5,", last.constData());
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        QCOMPARE(fields.size(), 4);
        QVERIFY(fields[3].isEmpty());
        const bool alone = fields[0] == "9" || fields[1] == "9";
        QVERIFY2(fields[2].isEmpty() == alone, line.constData());
    }
}

namespace {

// The tool run with no more than `bytes` of address space, as a machine short of memory runs it.
Outcome RunInMemory(const QStringList& arguments, rlim_t bytes) {
    QProcess process;
    process.setChildProcessModifier([bytes] {
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(QStringLiteral(IRVENTA_CLI), arguments);
    if (!process.waitForFinished(120000)) {
        qFatal("irventa-cli did not finish");
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

// Short of memory, the tool says so in a line of its own language and exits with 1, whatever
// part of the run found no room. Every pair's trials take a run's storage, some tens of
// megabytes: a limit a little above what the tool needs to start leaves no room for them.
void CliTest::outOfMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
#endif
    // The least address space, to a megabyte, in which the tool starts and prints its version.
    constexpr rlim_t kMegabyte = 1 << 20;
    rlim_t enough = 4096 * kMegabyte;
    if (RunInMemory({"--version"}, enough).status != 0) {
        QSKIP("the tool does not start even in 4 GB of address space");
    }
    rlim_t too_little = 0;
    while (enough - too_little > kMegabyte) {
        const rlim_t middle = too_little + (enough - too_little) / 2;
        (RunInMemory({"--version"}, middle).status == 0 ? enough : too_little) = middle;
    }
    const QStringList pairs = {"--all-pairs", "--trials", "10", "--threads", "1", "--seed", "1"};
    QCOMPARE(Run(pairs).status, 0);
    for (const auto& [lang, message] :
         {std::pair{"en", "irventa-cli: not enough memory for this run\n"},
          std::pair{"ru", "irventa-cli: не хватает памяти для этого запуска\n"}}) {
        const Outcome outcome =
            RunInMemory(pairs + QStringList{"--lang", lang}, enough + 8 * kMegabyte);
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(QString::fromUtf8(outcome.err), QString::fromUtf8(message));
    }
}

void CliTest::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // empty: any one line will do
    const QString missing = dir_.filePath(QStringLiteral("missing.irventa.json"));

    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("no value") << QStringList{"--trials"}
                              << QStringLiteral("Missing value after '--trials'.");
    QTest::newRow("trials x") << QStringList{"--trials", "x"}
                              << MessageOf<ConversionError>([] { StrToInt("x", QLocale::c()); });
    QTest::newRow("rate with a comma")
        << QStringList{"--repair", "0,002"}
        << MessageOf<ConversionError>([] { StrToFloat("0,002", QLocale::c()); });
    // The file layer's refusals in the Russian they are written in, naming the tool's options.
    QTest::newRow("trials 0") << QStringList{"--lang", "ru", "--trials", "0"}
                              << QStringLiteral("--trials: допускается от 1 до 1000000 испытаний");
    QTest::newRow("trials 0 in English")
        << QStringList{"--lang", "en", "--trials", "0"}
        << QStringLiteral("--trials: from 1 to 1000000 trials are allowed");
    QTest::newRow("node 10") << QStringList{"--lang", "ru", "--to", "10"}
                             << QStringLiteral("--to: номер узла должен быть от 0 до 9");
    QTest::newRow("node -1 in English")
        << QStringList{"--lang", "en", "--from", "-1"}
        << QStringLiteral("--from: the node number must be from 0 to 9");
    QTest::newRow("same nodes") << QStringList{"--lang", "ru", "--from", "5", "--to", "5"}
                                << QStringLiteral("Начало и конец пути совпадают");
    QTest::newRow("repair 1.5") << QStringList{"--lang", "ru", "--repair", "1.5"}
                                << QStringLiteral("--repair: допускается от 0.0001 до 0.005");
    // Too small for a double is refused as too large is, not taken for 0.
    QTest::newRow("repair 1e-400")
        << QStringList{"--repair", "1e-400"}
        << QStringLiteral("'1e-400' is not a valid floating point value");
    QTest::newRow("bars 0 for all pairs")
        << QStringList{"--lang", "ru", "--all-pairs", "--bars", "0"}
        << QStringLiteral("--bars: допускается от 1 до 999");
    QTest::newRow("missing file") << QStringList{"--lang", "ru", missing}
                                  << MessageOf<files::DocumentError>(
                                         [&] { files::ReadNetworkDocument(missing); });
    QTest::newRow("refused file") << QStringList{"--lang", "ru", refused_}
                                  << MessageOf<files::DocumentError>(
                                         [&] { files::ReadNetworkDocument(refused_); });
    QTest::newRow("no path") << QStringList{"--lang", "ru", cut_off_, "--to", "9"}
                             << QStringLiteral("Между узлами 0 и 9 нет пути");
    // Faults typed into a file, told where they stand.
    QTest::newRow("a cell of 2")
        << QStringList{"--lang", "ru", cell_2_.path}
        << QStringLiteral(
               "Файл «cell.irventa.json»: элемент «connectivity[0][1]» должен быть 0 "
               "или 1 (строка 0, столбец 1 матрицы связей).");
    QTest::newRow("a member given twice")
        << QStringList{"--lang", "ru", twice_.path}
        << QStringLiteral(
               "Файл «twice.irventa.json»: элемент «link_rate» задан дважды, второй "
               "раз в строке %1, столбце %2.")
               .arg(twice_.line)
               .arg(twice_.column);
    QTest::newRow("a zero byte")
        << QStringList{"--lang", "ru", zero_byte_.path}
        << QStringLiteral(
               "Файл «zero.irventa.json» не читается как JSON: строка %1, столбец %2 "
               "— нулевой байт, которого в тексте JSON быть не может.")
               .arg(zero_byte_.line)
               .arg(zero_byte_.column);
    QTest::newRow("a member given twice, in English")
        << QStringList{"--lang", "en", twice_.path}
        << QStringLiteral(
               "File “twice.irventa.json”: member “link_rate” is given twice, the "
               "second time at line %1, column %2.")
               .arg(twice_.line)
               .arg(twice_.column);
    QTest::newRow("seed x") << QStringList{"--seed", "x"} << QString();
    QTest::newRow("seed -1") << QStringList{"--seed", "-1"} << QString();
    QTest::newRow("seed 2^32") << QStringList{"--seed", "4294967296"} << QString();
    QTest::newRow("format xml") << QStringList{"--format", "xml"} << QString();
    QTest::newRow("repair and no repair")
        << QStringList{"--repair", "0.002", "--no-repair"}
        << QStringLiteral("--repair and --no-repair cannot be given together");
    QTest::newRow("two files") << QStringList{network_, cut_off_} << QString();
    QTest::newRow("threads 0") << QStringList{"--all-pairs", "--threads", "0"}
                               << QStringLiteral("--threads must be 1 or more");
    QTest::newRow("threads for one run")
        << QStringList{"--threads", "2"}
        << QStringLiteral(
               "--threads is an option of --all-pairs, --analysis, --report and the runs of "
               "networks beyond ten nodes and one link rate");
    // Nothing that could block: a pipe nobody writes to is refused at once.
    const QString pipe = dir_.filePath(QStringLiteral("pipe.irventa.json"));
    if (!QFileInfo::exists(pipe)) {
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    }
    QTest::newRow("named pipe") << QStringList{"--lang", "ru", pipe}
                                << QStringLiteral(
                                       "Файл «pipe.irventa.json» не открыт: это "
                                       "именованный канал, а не файл.");
    QTest::newRow("empty file name")
        << QStringList{"--lang", "ru", QString()} << QStringLiteral("Имя файла не задано.");
}

void CliTest::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Outcome outcome = Run(arguments);
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    const QString err = QString::fromUtf8(outcome.err);
    QVERIFY2(err.startsWith(QStringLiteral("irventa-cli: ")), qPrintable(err));
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    if (!message.isEmpty()) {
        QCOMPARE(err, QStringLiteral("irventa-cli: ") + message + QLatin1Char('\n'));
    }
}

void CliTest::helpAndVersion() {
    const Outcome help = Run({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    for (const char* option : {"--from", "--to", "--trials", "--bars", "--repair", "--no-repair",
                               "--seed", "--format", "--curve", "--all-pairs", "--analysis",
                               "--time", "--cut-order", "--threads", "--lang", "FILE"}) {
        QVERIFY2(help.out.contains(option), option);
    }
    const Outcome version = Run({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.err, QByteArray());
    QCOMPARE(version.out, QByteArray("irventa-cli ") + kIrventaVersion + '\n');
}

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
