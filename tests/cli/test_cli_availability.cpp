// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli --availability: the model of independent repair, checked against closed forms of
// one link and of two side by side, its trials within their intervals, A(t), the method of the
// mean time to the first disconnection, and what it refuses.
#include <cmath>

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_run.h"
#include "files/graph_document.h"
#include "files/graph_document_schema.h"

class CliAvailabilityTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void oneLinkInClosedForm();
    void twoLinksSideBySide();
    void trialsAndCurve();
    void manyElementsTakeTheTrials();
    void seedPrintedWhereTrialsDrawOnIt();
    void valuesInLineWhateverTheNotes();
    void refusals_data();
    void refusals();

  private:
    QString Write(const QString& name, const files::GraphDocument& document);
    QTemporaryDir folder_;
};

namespace {

constexpr double kLambda = 2e-3;
constexpr double kMu = 0.05;

// Two nodes that never fail, joined by `links` links, each failing at kLambda and repaired at
// kMu (its own rate, or the default given on the command line).
files::GraphDocument Links(int links, bool own_rates) {
    files::GraphDocument d;
    d.graph.node_rates = {0, 0};
    for (int l = 0; l < links; ++l) {
        d.graph.links.push_back({0, 1, kLambda, false, own_rates ? kMu : 0});
    }
    d.settings.jstart = 0;
    d.settings.jend = 1;
    return d;
}

bool Close(double value, double expected) {
    return std::abs(value - expected) <= 1e-9 * std::abs(expected);
}

}  // namespace

QString CliAvailabilityTest::Write(const QString& name, const files::GraphDocument& document) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write");
    }
    file.write(files::SerializeGraphDocument(document));
    return path;
}

void CliAvailabilityTest::initTestCase() {
    QVERIFY(folder_.isValid());
}

void CliAvailabilityTest::oneLinkInClosedForm() {
    const QString one = Write(QStringLiteral("one.irventa.json"), Links(1, true));
    const Outcome outcome = Run({one, "--availability", "--time-unit", "hour", "--format", "json"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    const double a = kMu / (kLambda + kMu);
    QVERIFY(Close(top["availability"].toDouble(), a));
    QVERIFY(Close(top["unavailability"].toDouble(), kLambda / (kLambda + kMu)));
    QVERIFY(Close(top["failure_frequency"].toDouble(), kLambda * kMu / (kLambda + kMu)));
    QVERIFY(Close(top["mean_up_time"].toDouble(), 1 / kLambda));
    QVERIFY(Close(top["mean_down_time"].toDouble(), 1 / kMu));
    QVERIFY(Close(top["mttff"].toDouble(), 1 / kLambda));
    QCOMPARE(top["mttff_method"].toString(), QStringLiteral("markov_chain"));
    QVERIFY(Close(top["downtime_per_year"].toDouble(), kLambda / (kLambda + kMu) * 365.25 * 24));
    const QJsonArray elements = top["elements"].toArray();
    QCOMPARE(elements.size(), 1);
    QCOMPARE(elements[0].toObject()["link_index"].toInt(), 0);
    QVERIFY(Close(elements[0].toObject()["availability_importance"].toDouble(), 1));
    QVERIFY(Close(elements[0].toObject()["failure_share"].toDouble(), 1));
}

void CliAvailabilityTest::twoLinksSideBySide() {
    // The repair rate given on the command line to links without one of their own.
    const QString two = Write(QStringLiteral("two.irventa.json"), Links(2, false));
    const QJsonObject top = Json(Run({two, "--availability", "--element-repair-rate",
                                      QString::number(kMu), "--format", "json"}));
    const double u = kLambda / (kLambda + kMu);
    QVERIFY(Close(top["unavailability"].toDouble(), u * u));
    QVERIFY(Close(top["availability"].toDouble(), 1 - u * u));
    // Apart when both are down: each of the two repairs ends such a state, at 2 mu together.
    const double nu = u * u * 2 * kMu;
    QVERIFY(Close(top["failure_frequency"].toDouble(), nu));
    QVERIFY(Close(top["mean_down_time"].toDouble(), 1 / (2 * kMu)));
    QVERIFY(Close(top["mean_up_time"].toDouble(), (1 - u * u) / nu));
    // A pair side by side with repair: (3 lambda + mu) / (2 lambda^2).
    QVERIFY(Close(top["mttff"].toDouble(), (3 * kLambda + kMu) / (2 * kLambda * kLambda)));
    QCOMPARE(top["element_repair_rate"].toDouble(), kMu);
    // The CSV holds the same settings the JSON does.
    const Outcome csv = Run({two, "--availability", "--element-repair-rate", QString::number(kMu),
                             "--time-unit", "day", "--format", "csv"});
    QVERIFY2(csv.out.startsWith("availability,name,value\navailability,element_repair_rate,0.05\n"
                                "availability,time_unit,day\navailability,availability,"),
             csv.out.constData());
}

void CliAvailabilityTest::trialsAndCurve() {
    const QString two = Write(QStringLiteral("two-own.irventa.json"), Links(2, true));
    const QJsonObject top = Json(Run(
        {two, "--availability", "--trials", "400", "--seed", "3", "--curve", "--format", "json"}));
    const QJsonObject trials = top["trials"].toObject();
    QCOMPARE(trials["histories"].toInt(), 400);
    // Each estimate within four of its standard errors of the exact value.
    for (const char* name : {"availability", "failure_frequency", "mttff"}) {
        const QJsonObject estimate = trials[name].toObject();
        const double half = (estimate["high"].toDouble() - estimate["low"].toDouble()) / 2;
        QVERIFY2(std::abs(estimate["value"].toDouble() - top[name].toDouble()) < 4 * half / 1.96,
                 name);
    }
    // A(t) from 1 at the start towards the steady state, as each link's own availability
    // mu / s + lambda / s exp(-s t) makes it, s = lambda + mu.
    const QJsonArray curve = top["series"].toObject()["availability"].toArray();
    QCOMPARE(curve.size(), 1000);
    QCOMPARE(curve[0].toArray()[1].toDouble(), 1.0);
    for (const int i : {1, 100, 999}) {
        const double t = curve[i].toArray()[0].toDouble();
        const double s = kLambda + kMu;
        const double down = kLambda / s * (1 - std::exp(-s * t));
        QVERIFY(Close(curve[i].toArray()[1].toDouble(), 1 - down * down));
    }
    // The CSV holds the same tables.
    const Outcome csv =
        Run({two, "--availability", "--trials", "400", "--seed", "3", "--format", "csv"});
    QVERIFY(csv.out.startsWith(
        "availability,name,value\navailability,element_repair_rate,0\navailability,seed,3\n"));
    QVERIFY(csv.out.contains("\navailability,availability,"));
    QVERIFY(csv.out.contains("\nelements,link 0-1,,0,0.002,0.05,"));
    QVERIFY(csv.out.contains("\ntrials,availability,"));
}

void CliAvailabilityTest::manyElementsTakeTheTrials() {
    // Sixteen links side by side: more elements than the chain takes.
    const QString many = Write(QStringLiteral("many.irventa.json"), Links(16, true));
    const QJsonObject top =
        Json(Run({many, "--availability", "--seed", "1", "--horizon", "1e5", "--format", "json"}));
    QCOMPARE(top["mttff_method"].toString(), QStringLiteral("trials"));
    QVERIFY(!top["mttff_note"].toString().isEmpty());
    QVERIFY(top.contains("mttff_censored"));
    const double u = kLambda / (kLambda + kMu);
    QVERIFY(Close(top["unavailability"].toDouble(), std::pow(u, 16)));
}

void CliAvailabilityTest::seedPrintedWhereTrialsDrawOnIt() {
    // Without --seed the trials draw from the calendar time: the seed printed repeats them, in
    // every form.
    const QString many = Write(QStringLiteral("seeded.irventa.json"), Links(16, true));
    const QStringList asked = {many, "--availability", "--horizon", "1e5", "--lang", "en"};
    const Outcome first = Run(asked + QStringList{"--format", "json"});
    QCOMPARE(first.status, 0);
    const QJsonObject top = Json(first);
    QVERIFY(top.contains("seed"));
    const QString seed = QString::number(top["seed"].toInteger());
    const Outcome again = Run(asked + QStringList{"--format", "json", "--seed", seed});
    QCOMPARE(again.out, first.out);
    const Outcome text = Run(asked + QStringList{"--seed", seed});
    QVERIFY2(QRegularExpression(QStringLiteral("\\nseed +") + seed + QStringLiteral("\\n"))
                 .match(QString::fromUtf8(text.out))
                 .hasMatch(),
             text.out.constData());
    const Outcome csv = Run(asked + QStringList{"--format", "csv", "--seed", seed});
    QVERIFY(csv.out.contains("\navailability,seed," + seed.toUtf8() + '\n'));
    // Where nothing is drawn, as by the chain without trials, there is no seed to give.
    const QString one = Write(QStringLiteral("unseeded.irventa.json"), Links(1, true));
    QVERIFY(!Json(Run({one, "--availability", "--format", "json"})).contains("seed"));
}

void CliAvailabilityTest::valuesInLineWhateverTheNotes() {
    // Sixteen elements matter there: the MTTFF comes by trials, with the longest note of all.
    const Outcome outcome =
        Run({QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json"), "--availability",
             "--time-unit", "hour", "--seed", "1", "--lang", "en"});
    QCOMPARE(outcome.status, 0);
    const QStringList lines = QString::fromUtf8(outcome.out).split(QLatin1Char('\n'));
    // A name, a value after two spaces or more, and a note after two more.
    const QRegularExpression row(QStringLiteral("^(\\S.*?)  +(\\S+)(  \\S.*)?$"));
    qsizetype end = -1;
    int rows = 0;
    for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i, ++rows) {
        const QRegularExpressionMatch match = row.match(lines[i]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
        if (end < 0) {
            end = match.capturedEnd(2);
        }
        QVERIFY2(match.capturedEnd(2) == end, qPrintable(lines[i]));
    }
    QCOMPARE(rows, 9);
    QVERIFY(outcome.out.contains("MTTFF"));
    QVERIFY(outcome.out.contains("(trials: 16 elements matter"));
}

void CliAvailabilityTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("a horizon of 0") << QStringList{"--availability", "--horizon", "0"}
                                    << QStringLiteral("--horizon must be a finite time above 0");
    QTest::newRow("an unknown unit") << QStringList{"--availability", "--time-unit", "week"}
                                     << QStringLiteral("'week' is not a valid --time-unit");
    QTest::newRow("a repair rate without the model")
        << QStringList{"--element-repair-rate", "0.1"}
        << QStringLiteral("are options of --availability");
    QTest::newRow("with the analysis")
        << QStringList{"--availability", "--analysis"} << QStringLiteral("cannot be combined");
}

void CliAvailabilityTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QString one = Write(QStringLiteral("refused.irventa.json"), Links(1, true));
    const Outcome outcome = Run(QStringList{one, "--lang", "en"} + arguments);
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
}

QTEST_GUILESS_MAIN(CliAvailabilityTest)
#include "test_cli_availability.moc"
