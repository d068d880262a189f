// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli --analysis as a user starts it, on networks whose answer is known by hand: the
// default network from 0 to 5 is one chain, every element a single point of failure; with a
// second link to node 5 (or to node 4) two chains in parallel follow a common one. The JSON and
// CSV forms are checked against those closed forms value by value, the text for its marks, and
// bad input is refused with one line.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_run.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"
#include "engine/run_settings.h"
#include "files/conversions.h"
#include "files/network_document.h"

namespace {

using engine::kNodes;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---- The closed forms ----

struct Part {
    QString name;  // as the tool names it: "node 3", "link 2-3"
    double rate;
};

// A connection made of a chain that every path crosses and, when there are any, parallel
// branches after it, each a chain of its own: it lasts while the common chain and at least one
// branch last. Every element fails on its own, so R(t) is a product of exponentials.
struct SeriesParallel {
    std::vector<Part> common;
    std::vector<std::vector<Part>> branches;
};

enum class Variant { AsIs, Perfect, Failed };

// The connection reduced to the sums of rates that decide it, with one element never failing or
// failed at 0.
struct Rates {
    bool lost = false;             // no path is left
    double common = 0;             // the common chain's total rate
    std::vector<double> branches;  // each surviving branch's total rate
    bool parallel = false;         // whether the connection had branches at all
};

Rates Reduce(const SeriesParallel& network, const QString& element = {},
             Variant variant = Variant::AsIs) {
    Rates rates;
    rates.parallel = !network.branches.empty();
    const auto rate = [&](const Part& part) {
        return part.name == element && variant == Variant::Perfect ? 0.0 : part.rate;
    };
    for (const Part& part : network.common) {
        rates.lost = rates.lost || (part.name == element && variant == Variant::Failed);
        rates.common += rate(part);
    }
    for (const std::vector<Part>& branch : network.branches) {
        double sum = 0;
        bool failed = false;
        for (const Part& part : branch) {
            failed = failed || (part.name == element && variant == Variant::Failed);
            sum += rate(part);
        }
        if (!failed) {
            rates.branches.push_back(sum);
        }
    }
    rates.lost = rates.lost || (rates.parallel && rates.branches.empty());
    return rates;
}

double Reliability(const Rates& r, double t) {
    if (r.lost) {
        return 0;
    }
    double all_branches_down = 1;
    for (const double branch : r.branches) {
        all_branches_down *= 1 - std::exp(-branch * t);
    }
    return std::exp(-r.common * t) * (r.parallel ? 1 - all_branches_down : 1);
}

// The integral of the reliability, by inclusion and exclusion over the surviving branches.
double Mttf(const Rates& r) {
    if (r.lost) {
        return 0;
    }
    if (!r.parallel) {
        return r.common > 0 ? 1 / r.common : kInfinity;
    }
    const std::size_t n = r.branches.size();
    double sum = 0;
    for (unsigned subset = 1; subset < (1u << n); ++subset) {
        double rate = r.common;
        int size = 0;
        for (std::size_t b = 0; b < n; ++b) {
            if (subset & (1u << b)) {
                rate += r.branches[b];
                ++size;
            }
        }
        if (rate == 0) {
            return kInfinity;
        }
        sum += (size % 2 == 1 ? 1 : -1) / rate;
    }
    return sum;
}

std::vector<Part> AllParts(const SeriesParallel& network) {
    std::vector<Part> parts = network.common;
    for (const std::vector<Part>& branch : network.branches) {
        parts.insert(parts.end(), branch.begin(), branch.end());
    }
    return parts;
}

double FailedBy(double rate, double t) {
    return 1 - std::exp(-rate * t);
}

// The minimal cuts of up to `order` elements: each element of the common chain alone, and, with
// two branches, one element of each; names sorted, with the probability that all have failed.
std::map<std::vector<QString>, double> Cuts(const SeriesParallel& network, double t, int order) {
    std::map<std::vector<QString>, double> cuts;
    for (const Part& part : network.common) {
        cuts[{part.name}] = FailedBy(part.rate, t);
    }
    if (network.branches.size() == 2 && order >= 2) {
        for (const Part& a : network.branches[0]) {
            for (const Part& b : network.branches[1]) {
                cuts[std::min(a.name, b.name) == a.name ? std::vector{a.name, b.name}
                                                        : std::vector{b.name, a.name}] =
                    FailedBy(a.rate, t) * FailedBy(b.rate, t);
            }
        }
    }
    return cuts;
}

bool Close(double value, double expected) {
    if (std::isinf(expected)) {
        return value == expected;
    }
    const double error = std::abs(value - expected);
    return error <= 1e-9 * std::abs(expected) || error <= 1e-12;
}

QString Node(int node) {
    return QStringLiteral("node %1").arg(node);
}

QString Link(int a, int b) {
    return QStringLiteral("link %1-%2").arg(std::min(a, b)).arg(std::max(a, b));
}

double NodeRate(int node) {
    return engine::DefaultNetwork().node_rates[node];
}

double LinkRate() {
    return engine::DefaultNetwork().link_rate;
}

// The nodes and the links between them along a chain of nodes, `from` and `to` left out when
// asked: the parts of one chain of a connection.
std::vector<Part> Chain(const std::vector<int>& nodes, bool first_node = true,
                        bool last_node = true) {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if ((i > 0 || first_node) && (i + 1 < nodes.size() || last_node)) {
            parts.push_back({Node(nodes[i]), NodeRate(nodes[i])});
        }
        if (i + 1 < nodes.size()) {
            parts.push_back({Link(nodes[i], nodes[i + 1]), LinkRate()});
        }
    }
    return parts;
}

// ---- What the tool printed, from either form ----

struct ElementRow {
    double rate, birnbaum, criticality, if_perfect, if_failed, mttf_if_perfect, mttf_if_failed;
};
struct CutRow {
    std::vector<QString> elements;  // sorted
    double probability, share;
};
struct LinkRow {
    QString link;
    double mttf, gain, reliability;
};
struct Printed {
    double t = 0, reliability = 0, mttf = 0;
    std::vector<QString> element_order;
    std::map<QString, ElementRow> elements;
    std::vector<CutRow> cuts;
    std::vector<LinkRow> links;
};

// A number of JSON, infinity where null stands for a mean that is not finite.
double JsonMean(const QJsonValue& value) {
    return value.isNull() ? kInfinity : value.toDouble();
}

Printed FromJson(const QJsonObject& top) {
    Printed p;
    p.t = top["t"].toDouble();
    p.reliability = top["reliability"].toDouble();
    p.mttf = JsonMean(top["mttf"]);
    for (const QJsonValue& value : top["elements"].toArray()) {
        const QJsonObject e = value.toObject();
        const QString name = e["element"].toString();
        p.element_order.push_back(name);
        p.elements[name] = {e["rate"].toDouble(),
                            e["birnbaum"].toDouble(),
                            e["criticality"].toDouble(),
                            e["reliability_if_perfect"].toDouble(),
                            e["reliability_if_failed"].toDouble(),
                            JsonMean(e["mttf_if_perfect"]),
                            JsonMean(e["mttf_if_failed"])};
    }
    for (const QJsonValue& value : top["cuts"].toArray()) {
        const QJsonObject c = value.toObject();
        CutRow cut{{}, c["probability"].toDouble(), c["share"].toDouble()};
        for (const QJsonValue& element : c["elements"].toArray()) {
            cut.elements.push_back(element.toString());
        }
        std::sort(cut.elements.begin(), cut.elements.end());
        p.cuts.push_back(cut);
    }
    for (const QJsonValue& value : top["links"].toArray()) {
        const QJsonObject l = value.toObject();
        p.links.push_back({l["link"].toString(), JsonMean(l["mttf"]), JsonMean(l["gain"]),
                           l["reliability"].toDouble()});
    }
    return p;
}

double CsvNumber(const QByteArray& field) {
    if (field.isEmpty()) {
        return kInfinity;
    }
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok) {
        qFatal("not a number: '%s'", field.constData());
    }
    return value;
}

// The CSV's tables by their first field; each table's first row is its header.
std::map<QByteArray, QList<QList<QByteArray>>> CsvTables(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || !lines.back().isEmpty()) {
        qFatal("the CSV does not end with a line feed");
    }
    lines.pop_back();
    std::map<QByteArray, QList<QList<QByteArray>>> tables;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(',');
        tables[fields[0]].push_back(fields.mid(1));
    }
    return tables;
}

}  // namespace

class CliAnalysisTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void json_data();
    void json();
    void csv_data();
    void csv();
    void text_data();
    void text();
    void sameOnAnyThreads_data();
    void sameOnAnyThreads();
    void badInput_data();
    void badInput();
    void negativeZeroTimeIsZero();
    void candidateLinksOfTheTenNodeNetwork();

  private:
    // One network, the options that pick the analysis, and its closed form.
    struct Case {
        QStringList arguments;
        SeriesParallel network;
        double t;
        int order;
        int links;  // pairs of nodes without a cell set either way
        // The best link to add and the connection it makes, when known by hand.
        std::optional<std::pair<QString, SeriesParallel>> best;
        QString useless;  // a link that adds no path between the two ends, when there is one
    };
    void cases_data();
    Case CaseOfRow() const;
    void Check(const Case& c, const Printed& p) const;

    QTemporaryDir dir_;
    QString plus_5_9_;  // the default network plus 5-9, its own ends 3 and 7
    QString plus_4_9_;  // the default network plus 4-9, its own ends 1 and 5
    QString cut_off_;   // the default network without 8-9
    std::map<QString, Case> cases_;
};

namespace {

files::NetworkDocument DefaultWith(int a, int b, int cell, engine::RunSettings settings) {
    files::NetworkDocument d = files::DocumentOf(engine::DefaultNetwork(), settings);
    d.connectivity[a][b] = cell;
    d.connectivity[b][a] = cell;
    return d;
}

}  // namespace

void CliAnalysisTest::initTestCase() {
    QVERIFY(dir_.isValid());
    plus_5_9_ = dir_.filePath(QStringLiteral("plus-5-9.irventa.json"));
    files::WriteNetworkDocument(plus_5_9_, DefaultWith(5, 9, 1, {3, 7, 6000, 30, false, 0.001}));
    plus_4_9_ = dir_.filePath(QStringLiteral("plus-4-9.irventa.json"));
    files::WriteNetworkDocument(plus_4_9_, DefaultWith(4, 9, 1, {1, 5, 6000, 30, false, 0.001}));
    cut_off_ = dir_.filePath(QStringLiteral("cut.irventa.json"));
    files::WriteNetworkDocument(cut_off_, DefaultWith(8, 9, 0, {}));

    // 0 -> 5 in the default network: the chain 0-1-2-3-4-5, eleven elements in series. The link
    // 0-5 leaves only the two ends in series, before the link itself beside the chain between.
    const SeriesParallel chain{Chain({0, 1, 2, 3, 4, 5}), {}};
    const SeriesParallel bypassed{
        {{Node(0), NodeRate(0)}, {Node(5), NodeRate(5)}},
        {{{Link(0, 5), LinkRate()}}, Chain({0, 1, 2, 3, 4, 5}, false, false)}};
    // With 5-9: 0-1-2, then 3-4 or 8-9 side by side, then 5.
    std::vector<Part> common_5_9 = Chain({0, 1, 2}, true, true);
    common_5_9.push_back({Node(5), NodeRate(5)});
    const SeriesParallel two_ways_5{
        common_5_9, {Chain({2, 3, 4, 5}, false, false), Chain({2, 8, 9, 5}, false, false)}};
    // With 4-9, from 1: 1-2, then 3 or 8-9 side by side, then 4-5.
    std::vector<Part> common_4_9 = Chain({1, 2});
    for (const Part& part : Chain({4, 5})) {
        common_4_9.push_back(part);
    }
    const SeriesParallel two_ways_4{
        common_4_9, {Chain({2, 3, 4}, false, false), Chain({2, 8, 9, 4}, false, false)}};

    const QStringList plus_5_9_from_0 = {plus_5_9_, "--from", "0", "--to", "5"};
    cases_ = {
        {"default network", {{}, chain, 20000, 3, 36, {{Link(0, 5), bypassed}}, Link(7, 9)}},
        {"default at 1000, single cuts",
         {{"--time", "1000", "--cut-order", "1"},
          chain,
          1000,
          1,
          36,
          {{Link(0, 5), bypassed}},
          Link(7, 9)}},
        {"default at 0", {{"--time", "0"}, chain, 0, 3, 36, {{Link(0, 5), bypassed}}, Link(6, 9)}},
        {"5-9 over the file's ends", {plus_5_9_from_0, two_ways_5, 20000, 3, 35, {}, {}}},
        {"5-9 at 5000, order 4",
         {plus_5_9_from_0 + QStringList{"--time", "5000", "--cut-order", "4"},
          two_ways_5,
          5000,
          4,
          35,
          {},
          {}}},
        {"5-9, single cuts",
         {plus_5_9_from_0 + QStringList{"--cut-order", "1"}, two_ways_5, 20000, 1, 35, {}, {}}},
        // The file the README's example runs on, with its options.
        {"the README's example",
         {{QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json"), "--time", "2000",
           "--cut-order", "2"},
          two_ways_5,
          2000,
          2,
          35,
          {},
          {}}},
        {"4-9 with the file's ends",
         {{plus_4_9_, "--time", "5e4"}, two_ways_4, 5e4, 3, 35, {}, {}}},
    };
}

void CliAnalysisTest::cases_data() {
    QTest::addColumn<QString>("name");
    for (const auto& [name, c] : cases_) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

CliAnalysisTest::Case CliAnalysisTest::CaseOfRow() const {
    QFETCH(QString, name);
    return cases_.at(name);
}

void CliAnalysisTest::Check(const Case& c, const Printed& p) const {
    const Rates as_is = Reduce(c.network);
    const double reliability = Reliability(as_is, c.t);
    const double mttf = Mttf(as_is);
    QCOMPARE(p.t, c.t);
    QVERIFY2(Close(p.reliability, reliability),
             qPrintable(QString::number(p.reliability, 'g', 17)));
    QVERIFY2(Close(p.mttf, mttf), qPrintable(QString::number(p.mttf, 'g', 17)));

    // Every element once, each with its own variants worked out.
    const std::vector<Part> parts = AllParts(c.network);
    QCOMPARE(p.element_order.size(), parts.size());
    QCOMPARE(p.elements.size(), parts.size());
    for (const Part& part : parts) {
        QVERIFY2(p.elements.count(part.name), qPrintable(part.name));
        const ElementRow& e = p.elements.at(part.name);
        const Rates perfect = Reduce(c.network, part.name, Variant::Perfect);
        const Rates failed = Reduce(c.network, part.name, Variant::Failed);
        const double if_perfect = Reliability(perfect, c.t);
        const double if_failed = Reliability(failed, c.t);
        const double birnbaum = if_perfect - if_failed;
        const double criticality =
            reliability == 1 ? 0 : birnbaum * FailedBy(part.rate, c.t) / (1 - reliability);
        const QByteArray what = part.name.toUtf8();
        QCOMPARE(e.rate, part.rate);
        QVERIFY2(Close(e.if_perfect, if_perfect), what);
        QVERIFY2(Close(e.if_failed, if_failed), what);
        QVERIFY2(Close(e.birnbaum, birnbaum), what);
        QVERIFY2(Close(e.criticality, criticality), what);
        QVERIFY2(Close(e.mttf_if_perfect, Mttf(perfect)), what);
        QVERIFY2(Close(e.mttf_if_failed, Mttf(failed)), what);
    }

    // A chain from 0 up has its nodes in the order of its one path, then its links by their
    // higher-numbered end; every element is a cut of its own, the likeliest first and equals in
    // the list's order.
    if (c.network.branches.empty()) {
        std::vector<Part> listed;
        for (const bool nodes : {true, false}) {
            for (const Part& part : c.network.common) {
                if (part.name.startsWith(QStringLiteral("node")) == nodes) {
                    listed.push_back(part);
                }
            }
        }
        std::vector<QString> names;
        for (const Part& part : listed) {
            names.push_back(part.name);
        }
        QCOMPARE(p.element_order, names);
        std::stable_sort(listed.begin(), listed.end(), [&](const Part& a, const Part& b) {
            return FailedBy(a.rate, c.t) > FailedBy(b.rate, c.t);
        });
        QCOMPARE(p.cuts.size(), listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            QCOMPARE(p.cuts[i].elements, std::vector<QString>{listed[i].name});
        }
    }

    // The cuts as worked out, by size and then the most likely first, their shares of the sum.
    const std::map<std::vector<QString>, double> cuts = Cuts(c.network, c.t, c.order);
    double sum = 0;
    for (const auto& [elements, probability] : cuts) {
        sum += probability;
    }
    QCOMPARE(p.cuts.size(), cuts.size());
    for (std::size_t i = 0; i < p.cuts.size(); ++i) {
        const CutRow& cut = p.cuts[i];
        const QByteArray what = QStringList(cut.elements.begin(), cut.elements.end())
                                    .join(QStringLiteral(", "))
                                    .toUtf8();
        QVERIFY2(cuts.count(cut.elements), what);
        QVERIFY2(Close(cut.probability, cuts.at(cut.elements)), what);
        QVERIFY2(Close(cut.share, sum > 0 ? cuts.at(cut.elements) / sum : 0), what);
        if (i > 0) {
            const CutRow& before = p.cuts[i - 1];
            QVERIFY2(before.elements.size() < cut.elements.size() ||
                         (before.elements.size() == cut.elements.size() &&
                          before.probability >= cut.probability),
                     what);
        }
    }

    // One suggestion a pair, the longest mean first; the gain is over the mean worked out.
    QCOMPARE(static_cast<int>(p.links.size()), c.links);
    std::set<QString> names;
    for (std::size_t i = 0; i < p.links.size(); ++i) {
        const LinkRow& link = p.links[i];
        names.insert(link.link);
        QVERIFY2(i == 0 || p.links[i - 1].mttf >= link.mttf, qPrintable(link.link));
        QVERIFY2(Close(link.gain, link.mttf / mttf - 1), qPrintable(link.link));
        QVERIFY2(link.mttf >= mttf * (1 - 1e-9), qPrintable(link.link));
        QVERIFY2(link.reliability >= p.reliability && link.reliability <= 1, qPrintable(link.link));
        if (link.link == c.useless) {
            QVERIFY(Close(link.mttf, mttf));
            QVERIFY(Close(link.reliability, p.reliability));
        }
    }
    QCOMPARE(static_cast<int>(names.size()), c.links);
    if (!c.useless.isEmpty()) {
        QVERIFY(names.count(c.useless));
    }
    if (c.best) {
        QCOMPARE(p.links.front().link, c.best->first);
        QVERIFY(Close(p.links.front().mttf, Mttf(Reduce(c.best->second))));
        QVERIFY(Close(p.links.front().reliability, Reliability(Reduce(c.best->second), c.t)));
    }
}

void CliAnalysisTest::json_data() {
    cases_data();
}

void CliAnalysisTest::json() {
    const Case c = CaseOfRow();
    const Outcome outcome = Run(QStringList{"--analysis", "--format", "json"} + c.arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top.keys(), QStringList({"cuts", "elements", "links", "mttf", "reliability", "t"}));
    Check(c, FromJson(top));
    // Every element says whether it is a single point of failure: those of the common chain.
    std::set<QString> single;
    for (const QJsonValue& value : top["elements"].toArray()) {
        const QJsonValue mark = value.toObject()["single_point"];
        QVERIFY(mark.isBool());
        if (mark.toBool()) {
            single.insert(value.toObject()["element"].toString());
        }
    }
    std::set<QString> common;
    for (const Part& part : c.network.common) {
        common.insert(part.name);
    }
    QCOMPARE(single, common);
}

void CliAnalysisTest::sameOnAnyThreads_data() {
    cases_data();
}

void CliAnalysisTest::sameOnAnyThreads() {
    const Case c = CaseOfRow();
    const QStringList arguments = QStringList{"--analysis", "--format", "json"} + c.arguments;
    const Outcome one = Run(arguments + QStringList{"--threads", "1"});
    QCOMPARE(one.status, 0);
    QCOMPARE(Json(one).keys(),
             QStringList({"cuts", "elements", "links", "mttf", "reliability", "t"}));
    for (const char* threads : {"3", "8"}) {
        const Outcome many = Run(arguments + QStringList{"--threads", threads});
        QCOMPARE(many.status, 0);
        QCOMPARE(many.out, one.out);
    }
}

void CliAnalysisTest::csv_data() {
    cases_data();
}

void CliAnalysisTest::csv() {
    const Case c = CaseOfRow();
    const Outcome outcome = Run(QStringList{"--analysis", "--format", "csv"} + c.arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    auto tables = CsvTables(outcome.out);
    QCOMPARE(tables.size(), std::size_t{4});
    using Fields = QList<QByteArray>;
    QCOMPARE(tables["summary"].value(0), (Fields{"t", "reliability", "mttf"}));
    QCOMPARE(tables["importance"].value(0),
             (Fields{"element", "rate", "birnbaum", "criticality", "reliability_if_perfect",
                     "reliability_if_failed", "mttf_if_perfect", "mttf_if_failed"}));
    QCOMPARE(tables["cuts"].value(0), (Fields{"order", "probability", "share", "element_1",
                                              "element_2", "element_3", "element_4"}));
    QCOMPARE(tables["links"].value(0), (Fields{"link", "mttf", "gain", "reliability"}));

    Printed p;
    const auto& summary = tables["summary"];
    QCOMPARE(summary.size(), 2);
    QCOMPARE(summary[1].size(), 3);
    p.t = CsvNumber(summary[1][0]);
    p.reliability = CsvNumber(summary[1][1]);
    p.mttf = CsvNumber(summary[1][2]);
    for (const Fields& row : tables["importance"].mid(1)) {
        QCOMPARE(row.size(), 8);
        const QString name = QString::fromUtf8(row[0]);
        p.element_order.push_back(name);
        p.elements[name] = {CsvNumber(row[1]), CsvNumber(row[2]), CsvNumber(row[3]),
                            CsvNumber(row[4]), CsvNumber(row[5]), CsvNumber(row[6]),
                            CsvNumber(row[7])};
    }
    for (const Fields& row : tables["cuts"].mid(1)) {
        QCOMPARE(row.size(), 7);
        CutRow cut{{}, CsvNumber(row[1]), CsvNumber(row[2])};
        for (const QByteArray& element : row.mid(3)) {
            if (!element.isEmpty()) {
                QCOMPARE(static_cast<qsizetype>(cut.elements.size()), row.indexOf(element) - 3);
                cut.elements.push_back(QString::fromUtf8(element));
            }
        }
        QCOMPARE(row[0].toInt(), static_cast<int>(cut.elements.size()));
        std::sort(cut.elements.begin(), cut.elements.end());
        p.cuts.push_back(cut);
    }
    for (const Fields& row : tables["links"].mid(1)) {
        QCOMPARE(row.size(), 4);
        p.links.push_back(
            {QString::fromUtf8(row[0]), CsvNumber(row[1]), CsvNumber(row[2]), CsvNumber(row[3])});
    }
    Check(c, p);
}

void CliAnalysisTest::text_data() {
    cases_data();
}

void CliAnalysisTest::text() {
    const Case c = CaseOfRow();
    const Outcome outcome = Run(QStringList{"--analysis"} + c.arguments);
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QStringList lines = QString::fromUtf8(outcome.out).split(QLatin1Char('\n'));
    const Rates as_is = Reduce(c.network);
    const auto line_of = [&](const QString& name) {
        return QStringLiteral("%1  %2").arg(name).arg(QString::number(Mttf(as_is), 'g', 6));
    };
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.simplified() == line_of(QStringLiteral("Texact")).simplified();
    }));
    // Each element has a row, marked when it alone disconnects: the common chain's elements.
    std::set<QString> marked;
    int rows = 0;
    for (const QString& line : lines) {
        for (const Part& part : AllParts(c.network)) {
            if (line.startsWith(part.name + QLatin1Char(' ')) ||
                line.startsWith(part.name + QLatin1Char('*'))) {
                // The tables of cuts and links name elements too; only the first table's rows
                // have eight columns.
                if (line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() == 9) {
                    ++rows;
                    if (line.startsWith(part.name + QLatin1Char('*'))) {
                        marked.insert(part.name);
                    }
                }
            }
        }
    }
    QCOMPARE(rows, static_cast<int>(AllParts(c.network).size()));
    std::set<QString> common;
    for (const Part& part : c.network.common) {
        common.insert(part.name);
    }
    QCOMPARE(marked, common);
    QVERIFY(lines.contains(
        QStringLiteral("Minimal cuts of up to %1 elements, failed by t:").arg(c.order)));
}

void CliAnalysisTest::badInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");  // empty: any one line will do
    // The file layer's refusals in the Russian they are written in, naming the tool's options.
    QTest::newRow("cut order 5") << QStringList{"--lang", "ru", "--analysis", "--cut-order", "5"}
                                 << QStringLiteral("--cut-order: допускается от 1 до 4");
    QTest::newRow("cut order 0") << QStringList{"--lang", "ru", "--analysis", "--cut-order", "0"}
                                 << QStringLiteral("--cut-order: допускается от 1 до 4");
    QTest::newRow("time -1") << QStringList{"--lang", "ru", "--analysis", "--time", "-1"}
                             << QStringLiteral("--time: допускается конечное число не меньше 0");
    QTest::newRow("time -1 in English")
        << QStringList{"--lang", "en", "--analysis", "--time", "-1"}
        << QStringLiteral("--time: must be a finite number not less than 0");
    QTest::newRow("time 1e400") << QStringList{"--analysis", "--time", "1e400"}
                                << MessageOf<ConversionError>(
                                       [] { StrToFloat(QStringLiteral("1e400"), QLocale::c()); });
    // Too small for a double is refused as too large is, not taken for 0, as in a file.
    QTest::newRow("time 1e-400") << QStringList{"--analysis", "--time", "1e-400"}
                                 << QStringLiteral("'1e-400' is not a valid floating point value");
    QTest::newRow("time 1e-400 in Russian")
        << QStringList{"--lang", "ru", "--analysis", "--time", "1e-400"}
        << QStringLiteral("«1e-400» не является допустимым вещественным числом");
    QTest::newRow("time x") << QStringList{"--analysis", "--time", "x"}
                            << MessageOf<ConversionError>(
                                   [] { StrToFloat(QStringLiteral("x"), QLocale::c()); });
    QTest::newRow("cut order 2.5")
        << QStringList{"--analysis", "--cut-order", "2.5"}
        << MessageOf<ConversionError>([] { StrToInt(QStringLiteral("2.5"), QLocale::c()); });
    QTest::newRow("same ends") << QStringList{"--lang", "ru",   "--analysis", "--from",
                                              "4",      "--to", "4"}
                               << QStringLiteral("Начало и конец пути совпадают");
    QTest::newRow("no path") << QStringList{"--lang", "ru", cut_off_, "--analysis", "--to", "9"}
                             << QStringLiteral("Между узлами 0 и 9 нет пути");
    QTest::newRow("time without the analysis") << QStringList{"--time", "100"} << QString();
    QTest::newRow("cut order without the analysis") << QStringList{"--cut-order", "2"} << QString();
    QTest::newRow("with all pairs") << QStringList{"--analysis", "--all-pairs"} << QString();
    // The ten-node network holds one link between two nodes, and needs no diagram.
    QTest::newRow("a candidate already joined")
        << QStringList{"--lang", "en", "--analysis", "--candidate-link", "1-0"}
        << QStringLiteral(
               "--candidate-link 1-0: these nodes are joined already, and the "
               "ten-node network holds one link between two nodes");
    QTest::newRow("a candidate past the nodes")
        << QStringList{"--lang", "en", "--analysis", "--candidate-link", "0-10"}
        << QStringLiteral("--candidate-link 0-10: two different nodes from 0 to 9");
    for (const QStringList& exact : {QStringList{"--exact", "off"}, QStringList{"--exact", "on"},
                                     QStringList{"--exact-memory", "2000000"}}) {
        QTest::newRow(qPrintable(exact.join(' ')))
            << QStringList{"--lang", "en", "--analysis"} + exact
            << QStringLiteral(
                   "--exact and --exact-memory apply to networks beyond ten nodes and "
                   "one link rate: the ten-node network is analysed by its own exact "
                   "method");
    }
}

void CliAnalysisTest::badInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    for (const char* format : {"text", "json", "csv"}) {
        const Outcome outcome = Run(arguments + QStringList{"--format", format});
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QByteArray());
        const QString err = QString::fromUtf8(outcome.err);
        QVERIFY2(err.startsWith(QStringLiteral("irventa-cli: ")), qPrintable(err));
        QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1,
                 qPrintable(err));
        if (!message.isEmpty()) {
            QCOMPARE(err, QStringLiteral("irventa-cli: ") + message + QLatin1Char('\n'));
        }
    }
}

// A time of -0 is the time 0, and every output says 0: no -0 for t, a chance or a criticality.
void CliAnalysisTest::negativeZeroTimeIsZero() {
    // -0 as a number of its own, not the minus of an exponent.
    const QRegularExpression negative_zero(QStringLiteral("(^|[^0-9eE.])-0([^0-9.eE]|$)"));
    const Outcome json = Run({"--analysis", "--time", "-0", "--format", "json"});
    QCOMPARE(json.status, 0);
    QVERIFY(json.out.contains("\n    \"t\": 0,\n"));
    QVERIFY2(!QString::fromUtf8(json.out).contains(negative_zero), json.out.constData());
    const Outcome csv = Run({"--analysis", "--time", "-0", "--format", "csv"});
    QCOMPARE(csv.status, 0);
    QVERIFY(csv.out.contains("\nsummary,0,1,"));
    QVERIFY2(!QString::fromUtf8(csv.out).contains(negative_zero), csv.out.constData());
}

// The new links asked for, and those alone, with the values worked out by hand: 0-5 leaves only
// the ends in series with the link beside the chain, 7-9 adds no path between 0 and 5.
void CliAnalysisTest::candidateLinksOfTheTenNodeNetwork() {
    const Outcome outcome = Run({"--analysis", "--format", "json", "--candidate-link", "7-9",
                                 "--candidate-link", "0-5", "--candidate-link", "9-7"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const Printed p = FromJson(Json(outcome));
    QCOMPARE(p.links.size(), std::size_t{2});
    const SeriesParallel chain{Chain({0, 1, 2, 3, 4, 5}), {}};
    const SeriesParallel bypassed{
        {{Node(0), NodeRate(0)}, {Node(5), NodeRate(5)}},
        {{{Link(0, 5), LinkRate()}}, Chain({0, 1, 2, 3, 4, 5}, false, false)}};
    QCOMPARE(p.links[0].link, Link(0, 5));
    QVERIFY(Close(p.links[0].mttf, Mttf(Reduce(bypassed))));
    QVERIFY(Close(p.links[0].reliability, Reliability(Reduce(bypassed), 20000)));
    QCOMPARE(p.links[1].link, Link(7, 9));
    QVERIFY(Close(p.links[1].mttf, Mttf(Reduce(chain))));
    // Without it the analysis is the one it always was, every pair without a link tried.
    const Outcome all = Run({"--analysis", "--format", "json"});
    QCOMPARE(FromJson(Json(all)).links.size(), std::size_t{36});
}

QTEST_GUILESS_MAIN(CliAnalysisTest)
#include "test_cli_analysis.moc"
