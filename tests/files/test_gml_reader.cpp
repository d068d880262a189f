// SPDX-License-Identifier: GPL-3.0-or-later
// GML files as networkx, yEd and the topology collections write them: what each key makes of a
// node or a link, the words of the format (strings and their entities, comments, nested lists),
// the notes, and every refusal with its file, line and fault.
#include <QtTest>

#include "files/gml_reader.h"
#include "imported_text.h"

namespace {

using imported_text::GraphText;

// A graph of one key a line: "graph [" is line 1, the body follows from line 2 on.
QByteArray Gml(const QStringList& body) {
    return ("graph [\n" + body.join('\n') + "\n]\n").toUtf8();
}

const QStringList kTwoNodes = {"node [ id 0 ]", "node [ id 1 ]"};

}  // namespace

class GmlReaderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

void GmlReaderTest::reads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("as networkx writes it: labels, entities, places, rates")
        << QByteArray(R"(graph [
  node [
    id 0
    label "Berlin"
    Longitude 13.4
    Latitude 52.5
    rate 1e-05
  ]
  node [
    id 1
    label "K&#246;ln &amp; Bonn &#x2013; &quot;West&quot; &lt;&gt; &apos;&unknown; &#0;"
    Longitude 6.96
    Latitude 50.94
  ]
  node [
    id 2
    label "Wien"
  ]
  edge [
    source 0
    target 1
    rate 2e-07
  ]
  edge [
    source 1
    target 2
  ]
]
)")
        << "geo Berlin@13.4,52.5:1e-05 Köln & Bonn – \"West\" <> '&unknown; &#0;@6.96,50.94 Wien@? "
           "| "
           "0-1:2e-07 1-2"
        << QStringList{"Узлов без координат: 1 из 3; их место неизвестно."};
    QTest::newRow("directed: every edge one-way, an edge twice, arcs both ways")
        << Gml({"directed 1", "multigraph 1", kTwoNodes[0], kTwoNodes[1],
                "edge [ source 0 target 1 ]", "edge [ source 0 target 1 ]",
                "edge [ source 1 target 0 ]"})
        << "# # | 0>1 0>1 1>0" << QStringList();
    QTest::newRow("an edge twice in a graph that is no multigraph")
        << Gml({"directed 0", kTwoNodes[0], kTwoNodes[1], "edge [ source 1 target 0 ]",
                "edge [ source 0 target 1 ]"})
        << "# # | 1-0 0-1" << QStringList();
    QTest::newRow("as yEd writes it: keys outside the graph, graphics, string ids")
        << QByteArray(R"(Creator	"yFiles"
Version	"2.16"
graph
[
	hierarchic	1
	label	""
	directed	1
	node
	[
		id	"n7"
		label	"A"
		graphics
		[
			x	10.5
			y	-20.0
			w	30.0
			h	30.0
			type	"ellipse"
		]
		LabelGraphics [ text "A" fontSize 12 ]
	]
	node [ id "n3" label "B" graphics [ x 1 ] ]
	edge [ source "n7" target "n3" graphics [ fill "#000000" targetArrow "standard" ] ]
]
)") << "A@10.5,-20 B@? | 0>1"
        << QStringList{"Узлов без координат: 1 из 2; их место неизвестно."};
    QTest::newRow("name, x and y, failure_rate and keys in any case, comments")
        << Gml({"# a comment, even with [ in it",
                "node [ ID 5 NAME \"five\" X 1 Y 2 "
                "FAILURE_RATE 0.25 ]",
                "node [ id 6 label \"six\" name \"not this\" x -1.5 y 2e1 rate \"3e-6\" ]",
                "edge [ source 5 target 6 failure_rate 0 # a comment after a value", "]"})
        << "five@1,2:0.25 six@-1.5,20:3e-06 | 0-1:0" << QStringList();
    QTest::newRow("lists and values of keys it has no use for, at any depth")
        << Gml({"data [ a [ b [ c 1 ] d \"]\" ] e -INF f NAN ]", kTwoNodes[0],
                "node [ id 1 Internal 1 Country \"Italy\" coords [ x 1 y [ z 3 ] ] ]",
                "edge [ source 0 target 1 LinkSpeed \"10\" LinkSpeedRaw 1e10 id \"e1\" ]"})
        << "# # | 0-1" << QStringList();
    QTest::newRow("edges before their nodes, numbered as the nodes are listed")
        << Gml({"edge [ source 9 target 4 ]", "node [ id 4 ]", "node [ id 9 ]"}) << "# # | 1-0"
        << QStringList();
    QTest::newRow("UTF-8 labels, and ISO 8859-1 ones when they are not UTF-8")
        << QByteArray(
               "graph [\nnode [ id 0 label \"Z\xC3\xBCrich\" ]\n"
               "node [ id 1 label \"M\xFC"
               "nchen\" ]\nedge [ source 0 target 1 ]\n]\n")
        << "Zürich München | 0-1" << QStringList();
    QTest::newRow("a self-loop is left out, only the first graph is read")
        << QByteArray(
               "graph [ node [ id 0 ] node [ id 1 ]\n"
               "edge [ source 1 target 1 ] edge [ source 0 target 1 ] ]\n"
               "graph [ node [ id 0 ] node [ id 0 ] ]\n")
        << "# # | 0-1"
        << QStringList{"В файле графов: 2; прочитан только первый.",
                       "Пропущено петель (связей узла с самим собой): 1; первая — в строке 2."};
}

void GmlReaderTest::reads() {
    QFETCH(QByteArray, file);
    QFETCH(QString, graph);
    QFETCH(QStringList, notes);
    const files::ImportedNetwork network = files::ParseGml(file, "/some/folder/net.gml");
    QCOMPARE(GraphText(network.document), graph);
    QCOMPARE(network.notes, notes);
}

void GmlReaderTest::refuses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const auto with = [](const QString& extra) { return Gml({kTwoNodes[0], kTwoNodes[1], extra}); };
    QTest::newRow("empty") << QByteArray("\n\t\n") << "Файл «net.gml» пуст.";
    QTest::newRow("no graph") << QByteArray("Creator \"me\"\nnetwork [ node [ id 0 ] ]\n")
                              << "Файл «net.gml»: в файле нет графа (списка «graph [ … ]»).";
    QTest::newRow("a list left open")
        << QByteArray("graph [\nnode [ id 0 ]\nnode [\nid 1\n")
        << "Файл «net.gml», строка 3: список, открытый в этой строке, не закрыт знаком «]».";
    QTest::newRow("a list left open in a value passed over")
        << QByteArray("graph [\nnode [ id 0 ]\ndata [ a [\nb 1 ]\n")
        << "Файл «net.gml», строка 3: список, открытый в этой строке, не закрыт знаком «]».";
    QTest::newRow("a closing bracket too many")
        << QByteArray("graph [ node [ id 0 ] node [ id 1 ] ]\n]\n")
        << "Файл «net.gml», строка 2: лишний знак «]».";
    QTest::newRow("a number where a key should be")
        << with("5 node [ id 2 ]") << "Файл «net.gml», строка 4: ожидался ключ, а не «5».";
    QTest::newRow("a key without a value")
        << with("node [ id ]") << "Файл «net.gml», строка 4: у ключа «id» нет значения.";
    QTest::newRow("a key followed by a key")
        << with("node [ label id 2 ]") << "Файл «net.gml», строка 4: у ключа «label» нет значения.";
    QTest::newRow("a quote left open") << with("node [ id 2 label \"Berlin ]\n]\n")
                                       << "Файл «net.gml», строка 4: кавычка не закрыта.";
    QTest::newRow("a character that begins no word")
        << with("node [ id 2 ] ; edge [ source 0 target 1 ]")
        << "Файл «net.gml», строка 4: знак «;» здесь не к месту.";
    QTest::newRow("a node without an id")
        << with("node [\nlabel \"x\" ]") << "Файл «net.gml», строка 4: у узла нет ключа «id».";
    QTest::newRow("an id twice") << Gml({"node [ id 0 ]", "node [ id 1 ]", "node [", "id 0", "]"})
                                 << "Файл «net.gml», строка 5: узел с id «0» уже есть в строке 2.";
    QTest::newRow("an edge without a source")
        << with("edge [ target 1 ]") << "Файл «net.gml», строка 4: у связи нет ключа «source».";
    QTest::newRow("an edge to no node")
        << with("edge [ source 0 target 7 ]")
        << "Файл «net.gml», строка 4: связь ведёт к узлу с id «7», которого нет в графе.";
    QTest::newRow("a list for a label")
        << with("node [ id 2 label [ text \"x\" ] ]")
        << "Файл «net.gml», строка 4: значение ключа «label» должно быть числом или строкой, а "
           "не списком.";
    QTest::newRow("a node's rate that is no number")
        << with("node [ id 2\nrate \"high\" ]")
        << "Файл «net.gml», строка 5: интенсивность отказов узла с id «2» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «high».";
    QTest::newRow("an edge's rate of INF")
        << with("edge [ source 0 target 1 rate +INF ]")
        << "Файл «net.gml», строка 4: интенсивность отказов связи «0» – «1» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «+INF».";
    QTest::newRow("a negative rate")
        << with("edge [ source 1 target 0 failure_rate -0.5 ]")
        << "Файл «net.gml», строка 4: интенсивность отказов связи «1» – «0» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «-0.5».";
    QTest::newRow("a latitude that is no number")
        << with("node [ id 2 Latitude \"north\" ]")
        << "Файл «net.gml», строка 4: координата «Latitude» узла «2» должна быть числом, а не "
           "«north».";
    QTest::newRow("a latitude past the pole")
        << with("node [ id 2 Latitude -91 ]")
        << "Файл «net.gml», строка 4: широта узла «2» должна быть числом от -90 до 90, а не "
           "«-91».";
    QTest::newRow("directed neither 0 nor 1")
        << Gml({"directed 2", kTwoNodes[0], kTwoNodes[1]})
        << "Файл «net.gml», строка 2: значение ключа «directed» должно быть 0 или 1, а не «2».";
    QTest::newRow("one node") << Gml({kTwoNodes[0]})
                              << "Файл «net.gml»: узлов в графе: 1, а нужно не меньше 2.";
}

void GmlReaderTest::refuses() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QCOMPARE(imported_text::RefusalOf([&] { files::ParseGml(file, "folder/net.gml"); }), message);
}

QTEST_GUILESS_MAIN(GmlReaderTest)
#include "test_gml_reader.moc"
