// SPDX-License-Identifier: GPL-3.0-or-later
// Version 2 of the network document: a network of any size read, written back bit for bit, the
// ten-node form kept as version 1, and what a reader refuses, each fault where it stands.
#include <cmath>
#include <cstring>
#include <limits>

#include <QTemporaryDir>
#include <QtTest>

#include "engine/graph.h"
#include "files/any_document.h"
#include "files/document_schema.h"
#include "files/file_access.h"
#include "files/graph_document.h"
#include "files/graph_document_schema.h"

class GraphDocumentTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readsWhatTheFormatSays();
    void writesBackBitForBit();
    void keepsTheTenNodeFormAsVersionOne();
    void refusesEachFaultWhereItStands_data();
    void refusesEachFaultWhereItStands();
    void refusesToSaveWhatItCouldNotRead();
};

namespace {

using files::AnyDocument;
using files::GraphDocument;

// The example of the file format, with a bit of everything a node and a link may hold.
constexpr char kExample[] = R"({"format": "irventa-network", "version": 2, "geographic": true,
 "nodes": [{"name": "Москва", "rate": 1e-05, "x": 37.62, "y": 55.75},
           {"rate": 2e-05, "repair_rate": 0.5},
           {"name": "\"Tver\" \\ 2", "rate": 0}],
 "links": [{"from": 0, "to": 1, "rate": 2e-07},
           {"from": 1, "to": 0, "rate": 0, "one_way": true},
           {"from": 1, "to": 2, "rate": 3e-07, "repair_rate": 0.25},
           {"from": 2, "to": 1, "rate": 3e-07}],
 "settings": {"start": 0, "end": 2, "trials": 6000, "bars": 30, "repair": false,
              "repair_rate": 0.001, "element_repair_rate": 0.125, "time_unit": "day"}})";

GraphDocument Parsed(const QByteArray& text) {
    const AnyDocument document = files::ParseAnyDocument(text, QStringLiteral("net.json"));
    if (!std::holds_alternative<GraphDocument>(document)) {
        qFatal("not a graph document");
    }
    return std::get<GraphDocument>(document);
}

}  // namespace

void GraphDocumentTest::readsWhatTheFormatSays() {
    const GraphDocument d = Parsed(kExample);
    const engine::Graph& g = d.graph;
    QVERIFY(d.geographic);
    QCOMPARE(g.NodeCount(), 3);
    QCOMPARE(d.names,
             (QStringList{QStringLiteral("Москва"), QString(), QStringLiteral("\"Tver\" \\ 2")}));
    QCOMPARE(g.node_rates, (std::vector<double>{1e-05, 2e-05, 0}));
    QCOMPARE(g.positions.size(), std::size_t{3});
    QCOMPARE(g.positions[0].x, 37.62);
    QCOMPARE(g.positions[0].y, 55.75);
    QVERIFY(!g.positions[1].Known() && std::isnan(g.positions[1].x));
    QCOMPARE(g.node_repair_rates, (std::vector<double>{0, 0.5, 0}));
    QCOMPARE(g.LinkCount(), 4);
    QCOMPARE(g.links[1].from, 1);
    QCOMPARE(g.links[1].to, 0);
    QVERIFY(g.links[1].one_way);
    QVERIFY(!g.links[0].one_way);
    QCOMPARE(g.links[2].repair_rate, 0.25);
    QCOMPARE(g.links[3].repair_rate, 0.0);
    QCOMPARE(d.settings.jstart, 0);
    QCOMPARE(d.settings.jend, 2);
    QCOMPARE(d.element_repair_rate, 0.125);
    QVERIFY(d.time_unit == files::TimeUnit::Day);
    // Nothing given, nothing made up.
    const GraphDocument plain = Parsed(R"({"format": "irventa-network", "version": 2,
        "nodes": [{"rate": 1}, {"rate": 2}], "links": [],
        "settings": {"start": 1, "end": 0, "trials": 1, "bars": 1, "repair": true,
                     "repair_rate": 0.005}})");
    QVERIFY(plain.names.isEmpty() && plain.graph.positions.empty() &&
            plain.graph.node_repair_rates.empty() && !plain.geographic);
    QVERIFY(plain.time_unit == files::TimeUnit::None);
    QCOMPARE(plain.element_repair_rate, 0.0);
}

void GraphDocumentTest::writesBackBitForBit() {
    GraphDocument d = Parsed(kExample);
    // Doubles that need every digit, a denormal and the largest rate.
    d.graph.node_rates[2] = 1.0 / 3;
    d.graph.links[0].rate = 1e30;
    d.graph.positions[2] = {-0.1 + 0.2, 1e-300};
    const QByteArray text = files::SerializeAnyDocument(d);
    const GraphDocument back = Parsed(text);
    QVERIFY(files::SameGraphDocument(back, d));
    QCOMPARE(files::SerializeAnyDocument(back), text);
    // And through a real file, all or nothing.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("backbone.irventa.json"));
    files::WriteAnyDocument(path, d);
    const AnyDocument read = files::ReadAnyDocument(path);
    QVERIFY(files::SameAnyDocument(read, AnyDocument(d)));
}

void GraphDocumentTest::keepsTheTenNodeFormAsVersionOne() {
    const files::NetworkDocument ten = files::DefaultNetworkDocument({});
    const QByteArray version_1 = files::SerializeNetworkDocument(ten);
    // Version 1 reads as it always has.
    const AnyDocument read = files::ParseAnyDocument(version_1, QStringLiteral("a.json"));
    QVERIFY(files::IsTenNode(read));
    QVERIFY(files::SameDocument(std::get<files::NetworkDocument>(read), ten));
    // The same network as a graph, written as version 2 by hand, comes back as the ten-node
    // form, which is written as version 1 byte for byte.
    GraphDocument as_graph = files::GraphDocumentOf(ten);
    const QByteArray version_2 = files::SerializeGraphDocument(as_graph);
    QVERIFY(version_2.contains("\"version\": 2"));
    const AnyDocument simplest = files::ParseAnyDocument(version_2, QStringLiteral("b.json"));
    QVERIFY(files::IsTenNode(simplest));
    QCOMPARE(files::SerializeAnyDocument(simplest), version_1);
    QCOMPARE(files::SerializeAnyDocument(as_graph), version_1);
    // A name, a place or a time unit is more than the matrix holds.
    as_graph.names = QStringList(10, QString());
    as_graph.names[3] = QStringLiteral("Пермь");
    QVERIFY(!files::IsTenNode(files::Simplest(as_graph)));
    QVERIFY(files::SerializeAnyDocument(as_graph).contains("\"version\": 2"));
    GraphDocument with_unit = files::GraphDocumentOf(ten);
    with_unit.time_unit = files::TimeUnit::Hour;
    QVERIFY(!files::IsTenNode(files::Simplest(with_unit)));
}

void GraphDocumentTest::refusesEachFaultWhereItStands_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray head = R"({"format": "irventa-network", "version": 2, )";
    const QByteArray settings =
        R"("settings": {"start": 0, "end": 1, "trials": 10, "bars": 3, "repair": false,
        "repair_rate": 0.001})";
    const QByteArray two = R"("nodes": [{"rate": 1e-5}, {"rate": 2e-5}], )";
    const QByteArray link = R"("links": [{"from": 0, "to": 1, "rate": 1e-7}], )";
    const auto row = [](const char* name, const QByteArray& text, const char* message) {
        QTest::newRow(name) << text << QString::fromUtf8(message);
    };
    row("a newer version", R"({"format": "irventa-network", "version": 3})",
        "Файл «net.json» записан более новой версией программы; эта версия не может его "
        "открыть.");
    row("no links", head + two + settings + "}", "Файл «net.json»: нет элемента «links».");
    row("an unknown member", head + two + link + settings + R"(, "colour": 1})",
        "Файл «net.json»: лишний элемент «colour».");
    row("one node", head + R"("nodes": [{"rate": 1}], "links": [], )" + settings + "}",
        "Файл «net.json»: в «nodes» должно быть от 2 до 16777216 узлов, а их 1.");
    row("a node without a rate",
        head + R"("nodes": [{"rate": 1}, {"name": "B"}], )" + link + settings + "}",
        "Файл «net.json»: нет элемента «nodes[1].rate».");
    row("a rate out of range",
        head + R"("nodes": [{"rate": 1}, {"rate": -2}], )" + link + settings + "}",
        "Файл «net.json»: элемент «nodes[1].rate» должен быть 0 или числом от 1e-30 до 1e30.");
    row("a node's unknown member",
        head + R"("nodes": [{"rate": 1, "colour": 2}, {"rate": 2}], )" + link + settings + "}",
        "Файл «net.json»: лишний элемент «nodes[0].colour».");
    row("x without y",
        head + R"("nodes": [{"rate": 1}, {"rate": 2, "x": 3}], )" + link + settings + "}",
        "Файл «net.json»: у узла «nodes[1]» задано «x» без «y»: место узла — оба числа или ни "
        "одного.");
    row("a place that is no number",
        head + R"("nodes": [{"rate": 1, "x": "3", "y": 4}, {"rate": 2}], )" + link + settings + "}",
        "Файл «net.json»: элемент «nodes[0].x» должен быть конечным числом.");
    row("an empty name",
        head + R"("nodes": [{"rate": 1, "name": ""}, {"rate": 2}], )" + link + settings + "}",
        "Файл «net.json»: элемент «nodes[0].name» должен быть непустой строкой не длиннее 200 "
        "знаков.");
    row("a name too long",
        head + R"("nodes": [{"rate": 1, "name": ")" + QByteArray(201, 'a') +
            R"("}, {"rate": 2}], )" + link + settings + "}",
        "Файл «net.json»: элемент «nodes[0].name» должен быть непустой строкой не длиннее 200 "
        "знаков.");
    row("a name twice",
        head + R"("nodes": [{"rate": 1, "name": "A"}, {"rate": 2}, {"rate": 3, "name": "A"}], )" +
            link + settings + "}",
        "Файл «net.json»: имя «A» узла «nodes[2]» уже носит узел «nodes[0]»; имена узлов "
        "должны различаться.");
    row("a link to no node",
        head + two + R"("links": [{"from": 0, "to": 2, "rate": 0}], )" + settings + "}",
        "Файл «net.json»: элемент «links[0].to» должен быть целым числом от 0 до 1.");
    row("a self-loop",
        head + two + R"("links": [{"from": 1, "to": 1, "rate": 0}], )" + settings + "}",
        "Файл «net.json»: связь «links[0]» соединяет узел с самим собой.");
    row("one way that is no switch",
        head + two + R"("links": [{"from": 0, "to": 1, "rate": 0, "one_way": 1}], )" + settings +
            "}",
        "Файл «net.json»: элемент «links[0].one_way» должен быть логическим значением true или "
        "false.");
    row("a link's repair rate",
        head + two + R"("links": [{"from": 0, "to": 1, "rate": 0, "repair_rate": 1e31}], )" +
            settings + "}",
        "Файл «net.json»: элемент «links[0].repair_rate» должен быть 0 или числом от 1e-30 до "
        "1e30.");
    row("an end beyond the nodes",
        head + two + link +
            R"("settings": {"start": 0, "end": 2, "trials": 10, "bars": 3, "repair": false,
            "repair_rate": 0.001}})",
        "Файл «net.json»: элемент «settings.end» должен быть целым числом от 0 до 1.");
    row("an unknown time unit",
        head + two + link +
            R"("settings": {"start": 0, "end": 1, "trials": 10, "bars": 3, "repair": false,
            "repair_rate": 0.001, "time_unit": "week"}})",
        "Файл «net.json»: элемент «settings.time_unit» должен быть одной из строк \"hour\", "
        "\"day\" или \"year\".");
    row("a member twice",
        head + two + link + settings + R"(, "geographic": true, "geographic": false})",
        "Файл «net.json»: элемент «geographic» задан дважды, второй раз в строке 2, столбце "
        "52.");
}

void GraphDocumentTest::refusesEachFaultWhereItStands() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    try {
        files::ParseAnyDocument(text, QStringLiteral("folder/net.json"));
    } catch (const files::DocumentError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
        return;
    }
    QFAIL("the document was read");
}

void GraphDocumentTest::refusesToSaveWhatItCouldNotRead() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("net.json"));
    GraphDocument d = Parsed(kExample);
    d.names[2] = d.names[0];
    try {
        files::WriteAnyDocument(path, d);
        QFAIL("saved");
    } catch (const files::DocumentError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Файл «net.json» не сохранён: имя «Москва» узла «nodes[2]» уже "
                                "носит узел «nodes[0]»; имена узлов должны различаться."));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(GraphDocumentTest)
#include "test_graph_document.moc"
