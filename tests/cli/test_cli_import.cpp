// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli on other programs' files: read by their extension or as asked, rates filled where
// the file has none (from the links' lengths among them), every note said on standard error, and
// the network saved as a document that runs as the file did.
#include <cmath>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_run.h"
#include "files/any_document.h"

class CliImportTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void runsAsItsSavedDocument();
    void anEdgeListWithItsNodes();
    void refusals_data();
    void refusals();

  private:
    QString Write(const QString& name, const QByteArray& bytes);
    QTemporaryDir folder_;
    QString cities_;
};

namespace {

// Three cities with their places, one node without, a self-loop the reader leaves out.
constexpr char kCities[] = R"(graph [
  node [ id 0 label "Berlin" Longitude 13.40 Latitude 52.52 ]
  node [ id 1 label "Hamburg" Longitude 9.99 Latitude 53.55 ]
  node [ id 2 label "Munich" Longitude 11.58 Latitude 48.14 ]
  node [ id 3 label "Berlin" ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 0 ]
  edge [ source 2 target 3 ]
  edge [ source 3 target 3 ]
]
)";

// The great-circle distance by the spherical law of cosines, apart from the reader's haversine.
double Kilometres(double lon1, double lat1, double lon2, double lat2) {
    const long double to_radians = 3.14159265358979323846264338327950288L / 180;
    const long double a = lat1 * to_radians;
    const long double b = lat2 * to_radians;
    const long double d = (lon2 - lon1) * to_radians;
    return static_cast<double>(
        6371 * std::acos(std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(d)));
}

}  // namespace

QString CliImportTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void CliImportTest::initTestCase() {
    QVERIFY(folder_.isValid());
    cities_ = Write(QStringLiteral("cities.gml"), kCities);
}

void CliImportTest::runsAsItsSavedDocument() {
    const QString saved = folder_.filePath(QStringLiteral("cities.irventa.json"));
    const QStringList run = {"--seed", "4", "--format", "json", "--lang", "en"};
    const Outcome imported = Run(QStringList{cities_, "--link-rate-per-km", "1e-7", "--node-rate",
                                             "2e-5", "--link-rate", "3e-7", "--save-as", saved} +
                                 run);
    QCOMPARE(imported.status, 0);
    // Every note, none of them a refusal: the self-loop, the name made unique, the place not
    // known, the rates taken.
    const QString notes = QString::fromUtf8(imported.err);
    QVERIFY2(notes.contains(QStringLiteral("Self-loops")), qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("“Berlin (2)”")), qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("2e-05")), qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("1e-07 per km")), qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("3e-07")), qPrintable(notes));
    QCOMPARE(notes.count(QLatin1Char('\n')), 6);

    // The document saved holds the rates the run took: a link by its length, one with an end
    // without a place at --link-rate, every node at --node-rate.
    const files::AnyDocument document = files::ReadAnyDocument(saved);
    QVERIFY(!files::IsTenNode(document));
    const files::GraphDocument& graph = std::get<files::GraphDocument>(document);
    QVERIFY(graph.geographic);
    QCOMPARE(graph.names.value(3), QStringLiteral("Berlin (2)"));
    QCOMPARE(graph.graph.LinkCount(), 4);
    const double berlin_hamburg = 1e-7 * Kilometres(13.40, 52.52, 9.99, 53.55);
    QVERIFY(std::abs(graph.graph.links[0].rate - berlin_hamburg) < 1e-9 * berlin_hamburg);
    QCOMPARE(graph.graph.links[3].rate, 3e-7);
    for (double rate : graph.graph.node_rates) {
        QCOMPARE(rate, 2e-5);
    }
    // Run again from the document, it gives the same bytes, and says nothing more.
    const Outcome again = Run(QStringList{saved} + run);
    QCOMPARE(again.err, QByteArray());
    QCOMPARE(again.out, imported.out);
}

void CliImportTest::anEdgeListWithItsNodes() {
    // Read as csv although the name says nothing of it, the nodes' file giving names and rates,
    // the end given by name.
    const QString links = Write(QStringLiteral("links.dat"),
                                "from;to;rate\nA;B;1e-6\nB;C;2e-6\nA;C;3e-6\nC;D;4e-6\n");
    const QString nodes =
        Write(QStringLiteral("nodes.csv"), "name,rate\nA,1e-5\nB,2e-5\nC,3e-5\nD,4e-5\n");
    const Outcome outcome = Run({links, "--input-format", "csv", "--nodes", nodes, "--to", "C",
                                 "--seed", "1", "--format", "json"});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    const QJsonObject top = Json(outcome);
    QCOMPARE(top["settings"].toObject()["end"].toInt(), 2);
    QCOMPARE(top["results"].toObject()["paths"].toInt(), 2);
}

void CliImportTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString document = QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json");
    QTest::newRow("rates for a document")
        << QStringList{document, "--node-rate", "1e-5"}
        << QStringLiteral(
               "--nodes, --node-rate, --link-rate and --link-rate-per-km belong to a "
               "file of another program: a network document gives every rate itself");
    QTest::newRow("an unknown format") << QStringList{document, "--input-format", "xml"}
                                       << QStringLiteral(
                                              "'xml' is not a valid input format: "
                                              "graphml, gml or csv");
    QTest::newRow("nodes for a graph")
        << QStringList{QStringLiteral("%cities%"), "--nodes", "x.csv"}
        << QStringLiteral("--nodes belongs to an edge list (csv)");
    QTest::newRow("a rate out of range")
        << QStringList{QStringLiteral("%cities%"), "--node-rate", "1e31"} << QStringLiteral("node");
}

void CliImportTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.replaceInStrings(QStringLiteral("%cities%"), cities_);
    const Outcome outcome = Run(arguments + QStringList{"--lang", "en"});
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
}

QTEST_GUILESS_MAIN(CliImportTest)
#include "test_cli_import.moc"
