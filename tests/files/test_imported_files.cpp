// SPDX-License-Identifier: GPL-3.0-or-later
// Imported networks in real files: the format an extension or a name says, the files networkx
// writes read back to the graph it was given, the GML and GraphML forms of one network read to
// one graph whatever order they list its links in, and the files refused before they are read.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "files/gml_reader.h"
#include "files/graphml_reader.h"
#include "files/imported_network.h"
#include "imported_text.h"

namespace {

using files::ImportFormat;
using imported_text::GraphText;
using imported_text::UnorderedGraphText;

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Debian's python3, where its python3-networkx lands, else the first on the path.
QString PythonWithNetworkx() {
    for (const QString& python : {QString("/usr/bin/python3"), QString("python3")}) {
        QProcess process;
        process.start(python, {"-c", "import networkx"});
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0) {
            return python;
        }
    }
    return {};
}

// A multigraph of named places with rates on some of its elements and parallel edges, and a
// directed graph with planar places and arcs both ways, each as GraphML and GML.
constexpr char kWriteGraphs[] = R"(
import sys
import networkx as nx

folder = sys.argv[1]
places = nx.MultiGraph()
places.add_node("Berlin", label="Berlin", Longitude=13.405, Latitude=52.52, rate=1e-05)
places.add_node("Köln", label="Köln", Longitude=6.96, Latitude=50.94)
places.add_node("Wien", label="Wien")
places.add_edge("Berlin", "Köln", rate=2e-07)
places.add_edge("Berlin", "Köln")
places.add_edge("Köln", "Wien", failure_rate=0.0)
nx.write_graphml(places, folder + "/places.graphml")
nx.write_gml(places, folder + "/places.gml")

arcs = nx.DiGraph()
arcs.add_node(1, x=0.0, y=1.5)
arcs.add_node(2, x=3.0, y=4.0)
arcs.add_node(3)
arcs.add_edge(1, 2)
arcs.add_edge(2, 1, rate=1e-06)
arcs.add_edge(2, 3)
nx.write_graphml(arcs, folder + "/arcs.graphml")
nx.write_gml(arcs, folder + "/arcs.gml")
)";

// One network in both forms: the GraphML lists its links in one order, named one way, the GML
// in another.
constexpr char kRingGraphMl[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml>
  <key id="d0" for="node" attr.name="label" attr.type="string"/>
  <key id="d1" for="node" attr.name="Longitude" attr.type="double"/>
  <key id="d2" for="node" attr.name="Latitude" attr.type="double"/>
  <key id="d3" for="edge" attr.name="rate" attr.type="double"/>
  <graph edgedefault="undirected">
    <node id="0"><data key="d0">Praha</data><data key="d1">14.42</data><data key="d2">50.09</data></node>
    <node id="1"><data key="d0">Brno</data><data key="d1">16.61</data><data key="d2">49.2</data></node>
    <node id="2"><data key="d0">Ostrava</data><data key="d1">18.26</data><data key="d2">49.83</data></node>
    <node id="3"><data key="d0">Plzen</data></node>
    <edge source="0" target="1"><data key="d3">1e-07</data></edge>
    <edge source="1" target="2"/>
    <edge source="2" target="0"/>
    <edge source="0" target="3"/>
    <edge source="1" target="2" directed="true"/>
  </graph>
</graphml>
)";
constexpr char kRingGml[] = R"(graph [
  node [ id 0 label "Praha" Longitude 14.42 Latitude 50.09 ]
  node [ id 1 label "Brno" Longitude 16.61 Latitude 49.2 ]
  node [ id 2 label "Ostrava" Longitude 18.26 Latitude 49.83 ]
  node [ id 3 label "Plzen" ]
  edge [ source 3 target 0 ]
  edge [ source 0 target 2 ]
  edge [ source 2 target 1 ]
  edge [ source 1 target 0 rate 1e-07 ]
]
)";

}  // namespace

class ImportedFilesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void formatOfPath_data();
    void formatOfPath();
    void formatNamed();
    void readsWhatNetworkxWrites();
    void bothFormsOfOneNetwork();
    void importsEveryFormatFromItsPath();
    void refusedFiles();
};

void ImportedFilesTest::formatOfPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");  // -1 for none
    QTest::newRow("graphml") << "/a/net.graphml" << int(ImportFormat::GraphMl);
    QTest::newRow("GraphML in capitals") << "NET.GRAPHML" << int(ImportFormat::GraphMl);
    QTest::newRow("gml") << "zoo/Geant2011.gml" << int(ImportFormat::Gml);
    QTest::newRow("csv") << "links.csv" << int(ImportFormat::EdgeList);
    QTest::newRow("tsv") << "links.TSV" << int(ImportFormat::EdgeList);
    QTest::newRow("txt") << "links.txt" << int(ImportFormat::EdgeList);
    QTest::newRow("a network document") << "net.irventa.json" << -1;
    QTest::newRow("xml") << "net.xml" << -1;
    QTest::newRow("no extension") << "graphml" << -1;
}

void ImportedFilesTest::formatOfPath() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<ImportFormat> found = files::ImportFormatOfPath(path);
    QCOMPARE(found ? int(*found) : -1, format);
}

void ImportedFilesTest::formatNamed() {
    QCOMPARE(files::ImportFormatNamed("graphml"), ImportFormat::GraphMl);
    QCOMPARE(files::ImportFormatNamed("GML"), ImportFormat::Gml);
    QCOMPARE(files::ImportFormatNamed("csv"), ImportFormat::EdgeList);
    QVERIFY(!files::ImportFormatNamed("tsv"));
    QVERIFY(!files::ImportFormatNamed(""));
}

void ImportedFilesTest::readsWhatNetworkxWrites() {
    const QString python = PythonWithNetworkx();
    if (python.isEmpty()) {
        QFAIL("needs python3 with networkx: scripts/deps installs Debian's python3-networkx");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess process;
    process.start(python, {"-c", kWriteGraphs, dir.path()});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

    const QString places =
        "geo Berlin@13.405,52.52:1e-05 Köln@6.96,50.94 Wien@? | 0-1:2e-07 0-1 1-2:0";
    const QStringList unplaced = {"Узлов без координат: 1 из 3; их место неизвестно."};
    for (const char* name : {"places.graphml", "places.gml"}) {
        const QString path = dir.filePath(name);
        const files::ImportedNetwork network =
            files::ImportNetwork(path, *files::ImportFormatOfPath(path));
        QCOMPARE(GraphText(network.document), places);
        QCOMPARE(network.notes, unplaced);
    }
    // GraphML keeps networkx's node keys as ids only; GML writes them as labels.
    QCOMPARE(
        GraphText(
            files::ImportNetwork(dir.filePath("arcs.graphml"), ImportFormat::GraphMl).document),
        "#@0,1.5 #@3,4 #@? | 0>1 1>0:1e-06 1>2");
    QCOMPARE(GraphText(files::ImportNetwork(dir.filePath("arcs.gml"), ImportFormat::Gml).document),
             "1@0,1.5 2@3,4 3@? | 0>1 1>0:1e-06 1>2");
}

void ImportedFilesTest::bothFormsOfOneNetwork() {
    const files::ImportedNetwork graphml = files::ParseGraphMl(kRingGraphMl, "ring.graphml");
    const files::ImportedNetwork gml = files::ParseGml(kRingGml, "ring.gml");
    const QString ring =
        "geo Praha@14.42,50.09 Brno@16.61,49.2 Ostrava@18.26,49.83 Plzen@? | 0-1:1e-07 0-2 0-3 1-2";
    // The GraphML has one arc more, which the GML cannot say in an undirected graph.
    files::GraphDocument without_arc = graphml.document;
    QCOMPARE(without_arc.graph.links.back().one_way, true);
    without_arc.graph.links.pop_back();
    QCOMPARE(UnorderedGraphText(without_arc), ring);
    QCOMPARE(UnorderedGraphText(gml.document), ring);
    QVERIFY(GraphText(gml.document) != GraphText(without_arc));
    QCOMPARE(gml.notes, graphml.notes);
}

void ImportedFilesTest::importsEveryFormatFromItsPath() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteAll(dir.filePath("ring.graphml"), kRingGraphMl));
    QVERIFY(WriteAll(dir.filePath("ring.gml"), kRingGml));
    QVERIFY(WriteAll(dir.filePath("links.tsv"), "from\tto\nPraha\tBrno\nBrno\tPlzen\n"));
    QVERIFY(WriteAll(dir.filePath("nodes.csv"), "name,rate\nPlzen,1e-5\nBrno,\nPraha,\n"));
    QCOMPARE(files::ImportNetwork(dir.filePath("ring.graphml"), ImportFormat::GraphMl)
                 .document.graph.LinkCount(),
             5);
    QCOMPARE(files::ImportNetwork(dir.filePath("ring.gml"), ImportFormat::Gml)
                 .document.graph.LinkCount(),
             4);
    QCOMPARE(
        GraphText(files::ImportNetwork(dir.filePath("links.tsv"), ImportFormat::EdgeList).document),
        "Praha Brno Plzen | 0-1 1-2");
    QCOMPARE(GraphText(files::ImportNetwork(dir.filePath("links.tsv"), ImportFormat::EdgeList,
                                            dir.filePath("nodes.csv"))
                           .document),
             "Plzen:1e-05 Brno Praha | 2-1 1-0");
}

void ImportedFilesTest::refusedFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString big = dir.filePath("big.graphml");
    {
        // A sparse file: its size is all that is looked at.
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(files::kMaxImportBytes + 1));
    }
    QCOMPARE(imported_text::RefusalOf([&] { files::ImportNetwork(big, ImportFormat::GraphMl); }),
             "Файл «big.graphml» слишком велик: он больше 256 МБ.");
    QCOMPARE(imported_text::RefusalOf(
                 [&] { files::ImportNetwork(dir.filePath("none.gml"), ImportFormat::Gml); }),
             "Файл «none.gml» не найден.");
    QCOMPARE(imported_text::RefusalOf([&] { files::ImportNetwork(dir.path(), ImportFormat::Gml); }),
             QString("Файл «%1» не открыт: это папка.").arg(QDir(dir.path()).dirName()));
    QVERIFY(WriteAll(dir.filePath("links.csv"), "from,to\na,b\n"));
    QCOMPARE(imported_text::RefusalOf([&] {
                 files::ImportNetwork(dir.filePath("links.csv"), ImportFormat::EdgeList,
                                      dir.filePath("nodes.csv"));
             }),
             "Файл «nodes.csv» не найден.");
}

QTEST_GUILESS_MAIN(ImportedFilesTest)
#include "test_imported_files.moc"
