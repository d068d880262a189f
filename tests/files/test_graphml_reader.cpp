// SPDX-License-Identifier: GPL-3.0-or-later
// GraphML files as networkx, yEd and the topology collections write them: what each key makes
// of a node or a link, the notes of what was left out or renamed, and every refusal with its
// file, line and fault.
#include <QtTest>

#include "files/graphml_reader.h"
#include "imported_text.h"

namespace {

using imported_text::GraphText;

// A file of one element a line, so that a case's line numbers can be read off it: line 1 is
// <graphml>, the keys follow, then <graph>, the body from line keys + 3 on, and the ends.
QByteArray GraphMl(const QStringList& keys, const QStringList& body,
                   const char* edge_default = "undirected") {
    QStringList lines;
    lines << R"(<graphml xmlns="http://graphml.graphdrawing.org/xmlns">)" << keys
          << QString(R"(<graph id="G" edgedefault="%1">)").arg(edge_default) << body << "</graph>"
          << "</graphml>";
    return lines.join('\n').toUtf8();
}

const QStringList kKeys = {R"(<key id="l" for="node" attr.name="label" attr.type="string"/>)",
                           R"(<key id="lon" for="node" attr.name="Longitude" attr.type="double"/>)",
                           R"(<key id="lat" for="node" attr.name="Latitude" attr.type="double"/>)",
                           R"(<key id="t" for="node" attr.name="type" attr.type="string"/>)",
                           R"(<key id="r" for="all" attr.name="rate" attr.type="double"/>)"};

QString Node(const char* id, const char* label) {
    return QString(R"(<node id="%1"><data key="l">%2</data></node>)").arg(id, label);
}

}  // namespace

class GraphMlReaderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

void GraphMlReaderTest::reads_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("labels, geographic places, rates, a node without a place")
        << GraphMl(kKeys, {R"(<node id="a"><data key="l">Berlin</data><data key="lon">13.4</data>)"
                           R"(<data key="lat">52.5</data><data key="r">1e-05</data></node>)",
                           R"(<node id="b"><data key="t">PoP</data><data key="l"> Paris </data>)"
                           R"(<data key="lon">2.35</data><data key="lat">48.86</data></node>)",
                           Node("c", "Wien"),
                           R"(<edge source="a" target="b"><data key="r">2e-07</data></edge>)",
                           R"(<edge source="b" target="c"><data key="r"> </data></edge>)"})
        << "geo Berlin@13.4,52.5:1e-05 Paris@2.35,48.86 Wien@? | 0-1:2e-07 1-2"
        << QStringList{"Узлов без координат: 1 из 3; их место неизвестно."};
    QTest::newRow("name, x and y, failure_rate in any case, a rate of 0")
        << GraphMl({R"(<key id="n" for="node" attr.name="Name"/>)",
                    R"(<key id="x" for="node" attr.name="X"/>)",
                    R"(<key id="y" for="node" attr.name="y"/>)",
                    R"(<key id="f" for="node" attr.name="FAILURE_RATE"/>)",
                    R"(<key id="e" for="edge" attr.name="failure_rate"/>)"},
                   {R"(<node id="1"><data key="n">A</data><data key="x">1</data>)"
                    R"(<data key="y">-2.5</data><data key="f">+0.5</data></node>)",
                    R"(<node id="2"><data key="n">B</data><data key="x">3</data>)"
                    R"(<data key="y">4</data></node>)",
                    R"(<edge source="1" target="2"><data key="e">-0</data></edge>)"})
        << "A@1,-2.5:0.5 B@3,4 | 0-1:0" << QStringList();
    QTest::newRow("a label wins over a name")
        << GraphMl({R"(<key id="n" for="node" attr.name="name"/>)",
                    R"(<key id="l" for="node" attr.name="label"/>)"},
                   {R"(<node id="a"><data key="n">name</data><data key="l">label</data></node>)",
                    R"(<node id="b"><data key="n">only a name</data></node>)",
                    R"(<edge source="a" target="b"/>)"})
        << "label only a name | 0-1" << QStringList();
    QTest::newRow("a directed graph: arcs both ways, an edge said two-way, parallel edges")
        << GraphMl({},
                   {R"(<node id="a"/>)", R"(<node id="b"/>)", R"(<node id="c"/>)",
                    R"(<edge source="a" target="b"/>)", R"(<edge source="b" target="a"/>)",
                    R"(<edge source="a" target="b" directed="false"/>)",
                    R"(<edge source="b" target="c"/>)", R"(<edge source="b" target="c"/>)"},
                   "directed")
        << "# # # | 0>1 1>0 0-1 1>2 1>2" << QStringList();
    QTest::newRow("an undirected graph with one directed edge")
        << GraphMl({}, {R"(<node id="a"/>)", R"(<node id="b"/>)", R"(<node id="c"/>)",
                        R"(<edge source="a" target="b"/>)",
                        R"(<edge source="c" target="b" directed="true"/>)"})
        << "# # # | 0-1 2>1" << QStringList();
    QTest::newRow("defaults of keys, for nodes and edges alike")
        << GraphMl({R"(<key id="l" for="node" attr.name="label"><default>Site</default></key>)",
                    R"(<key id="r" for="all" attr.name="rate"><default>3e-06</default></key>)"},
                   {R"(<node id="a"/>)", R"(<node id="b"/>)",
                    R"(<node id="c"><data key="l">Hub</data><data key="r">1e-05</data></node>)",
                    R"(<edge source="a" target="c"/>)",
                    R"(<edge source="b" target="c"><data key="r">0</data></edge>)"})
        << "Site:3e-06 Site (2):3e-06 Hub:1e-05 | 0-2:3e-06 1-2:0"
        << QStringList{
               "Повторяющиеся имена сделаны различными (переименовано узлов: 1), "
               "например «Site» → «Site (2)»."};
    QTest::newRow("edges before the nodes they join, numbered as the nodes are listed")
        << GraphMl({}, {R"(<edge source="c" target="a"/>)", R"(<node id="a"/>)",
                        R"(<node id="c"/>)", R"(<edge source="a" target="c"/>)"})
        << "# # | 1-0 0-1" << QStringList();
    QTest::newRow("ids that are numbers, with leading zeros, large, and not")
        << GraphMl({}, {R"(<node id="00"/>)", R"(<node id="0"/>)", R"(<node id="900000000"/>)",
                        R"(<node id="1e3"/>)", R"(<edge source="0" target="900000000"/>)",
                        R"(<edge source="1e3" target="00"/>)"})
        << "# # # # | 1-2 3-0" << QStringList();
    QTest::newRow("yEd: the node label and the centre of the node's box")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:y="http://www.yworks.com/xml/graphml">
  <key for="graphml" id="d0" yfiles.type="resources"/>
  <key attr.name="description" attr.type="string" for="node" id="d5"/>
  <key for="node" id="d6" yfiles.type="nodegraphics"/>
  <key for="edge" id="d10" yfiles.type="edgegraphics"/>
  <graph edgedefault="directed" id="G">
    <node id="n0">
      <data key="d6">
        <y:ShapeNode>
          <y:Geometry height="30.0" width="40.0" x="10.0" y="20.0"/>
          <y:Fill color="#FFCC00" transparent="false"/>
          <y:NodeLabel alignment="center" fontSize="12">Москва</y:NodeLabel>
          <y:Shape type="rectangle"/>
        </y:ShapeNode>
      </data>
    </node>
    <node id="n1">
      <data key="d5">no label</data>
      <data key="d6"><y:ShapeNode><y:Geometry height="30.0" width="30.0" x="100.0" y="0.0"/><y:NodeLabel/></y:ShapeNode></data>
    </node>
    <edge id="e0" source="n0" target="n1">
      <data key="d10"><y:PolyLineEdge><y:Arrows source="none" target="standard"/></y:PolyLineEdge></data>
    </edge>
  </graph>
  <data key="d0"><y:Resources/></data>
</graphml>
)") << "Москва@30,35 #@115,15 | 0>1"
        << QStringList();

    QTest::newRow("self-loops are left out")
        << GraphMl({},
                   {R"(<node id="a"/>)", R"(<node id="b"/>)", R"(<edge source="a" target="a"/>)",
                    R"(<edge source="a" target="b"/>)", R"(<edge source="b" target="b"/>)"})
        << "# # | 0-1"
        << QStringList{"Пропущено петель (связей узла с самим собой): 2; первая — в строке 5."};
    QTest::newRow("only the first of several graphs")
        << QByteArray(
               "<graphml>\n<graph><node id=\"a\"/><node id=\"b\"/></graph>\n"
               "<graph><node id=\"c\"/><node id=\"c\"/></graph>\n</graphml>\n")
        << "# # |" << QStringList{"В файле графов: 2; прочитан только первый."};
    QTest::newRow("blank and repeated labels")
        << GraphMl(kKeys, {Node("a", "Berlin"), Node("b", "Berlin"), Node("c", "Berlin (2)"),
                           Node("d", "  "), R"(<node id="e"/>)", Node("f", "Berlin")})
        << "Berlin Berlin (3) Berlin (2) # # Berlin (4) |"
        << QStringList{"Узлов с пустым именем: 1; вместо имени у них показан номер.",
                       "Повторяющиеся имена сделаны различными (переименовано узлов: 2), "
                       "например «Berlin» → «Berlin (3)»."};
}

void GraphMlReaderTest::reads() {
    QFETCH(QByteArray, file);
    QFETCH(QString, graph);
    QFETCH(QStringList, notes);
    const files::ImportedNetwork network = files::ParseGraphMl(file, "/some/folder/net.graphml");
    QCOMPARE(GraphText(network.document), graph);
    QCOMPARE(network.notes, notes);
    // The run goes from the first node to the last.
    QCOMPARE(network.document.settings.jstart, 0);
    QCOMPARE(network.document.settings.jend, network.document.graph.NodeCount() - 1);
}

void GraphMlReaderTest::refuses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const auto nodes = [](const QString& extra) {
        return QStringList{R"(<node id="a"/>)", R"(<node id="b"/>)", extra};
    };
    QTest::newRow("empty") << QByteArray(" \n") << "Файл «net.graphml» пуст.";
    QTest::newRow("not XML") << QByteArray("{\"format\": 1}")
                             << "Файл «net.graphml»: это не файл GraphML.";
    QTest::newRow("other XML") << QByteArray("<svg/>")
                               << "Файл «net.graphml»: это не файл GraphML.";
    QTest::newRow("no graph") << QByteArray("<graphml>\n<key id=\"k\"/>\n</graphml>")
                              << "Файл «net.graphml»: в файле нет графа.";
    QTest::newRow("broken XML")
        << GraphMl({}, nodes(R"(<edge source="a" target="b">)"))
        << "Файл «net.graphml», строка 6: ошибка XML: Opening and ending tag mismatch.";
    QTest::newRow("a graph in a node")
        << GraphMl({}, nodes(R"(<node id="c"><graph><node id="d"/></graph></node>)"))
        << "Файл «net.graphml», строка 5: граф внутри узла или связи: вложенные графы не "
           "поддерживаются.";
    QTest::newRow("a hyperedge")
        << GraphMl({}, nodes(R"(<hyperedge><endpoint node="a"/><endpoint node="b"/></hyperedge>)"))
        << "Файл «net.graphml», строка 5: гиперсвязь (hyperedge): такие связи не поддерживаются.";
    QTest::newRow("a node without an id")
        << GraphMl({}, nodes("<node/>"))
        << "Файл «net.graphml», строка 5: у узла нет атрибута «id».";
    QTest::newRow("a node listed twice")
        << GraphMl({}, nodes(R"(<node id="b"/>)"))
        << "Файл «net.graphml», строка 5: узел «b» уже есть в строке 4.";
    QTest::newRow("an edge without a target")
        << GraphMl({}, nodes(R"(<edge source="a"/>)"))
        << "Файл «net.graphml», строка 5: у связи нет атрибута «target».";
    QTest::newRow("an edge to no node")
        << GraphMl({}, nodes(R"(<edge source="a" target="z"/>)"))
        << "Файл «net.graphml», строка 5: связь ведёт к узлу «z», которого нет в графе.";
    QTest::newRow("a node's rate that is no number")
        << GraphMl(kKeys, nodes(R"(<node id="c"><data key="r">fast</data></node>)"))
        << "Файл «net.graphml», строка 10: интенсивность отказов узла «c» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «fast».";
    QTest::newRow("a negative rate of an edge")
        << GraphMl(kKeys, nodes(R"(<edge source="a" target="b"><data key="r">-1e-7</data></edge>)"))
        << "Файл «net.graphml», строка 10: интенсивность отказов связи «a» – «b» должна быть 0 "
           "или числом от 1e-30 до 1e30, а не «-1e-7».";
    QTest::newRow("an edge's rate above the range")
        << GraphMl(kKeys, nodes(R"(<edge source="b" target="a"><data key="r">2e30</data></edge>)"))
        << "Файл «net.graphml», строка 10: интенсивность отказов связи «b» – «a» должна быть 0 "
           "или числом от 1e-30 до 1e30, а не «2e30».";
    QTest::newRow("a rate below the range, and one too small for a double")
        << GraphMl(kKeys, {R"(<node id="a"><data key="r">1e-31</data></node>)",
                           R"(<node id="b"><data key="r">1e-400</data></node>)"})
        << "Файл «net.graphml», строка 8: интенсивность отказов узла «a» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «1e-31».";
    QTest::newRow("a key's default rate that is no rate")
        << GraphMl({R"(<key id="r" for="edge" attr.name="rate"><default>nan</default></key>)"},
                   nodes(R"(<edge source="a" target="b"/>)"))
        << "Файл «net.graphml», строка 6: интенсивность отказов связи «a» – «b» должна быть 0 "
           "или числом от 1e-30 до 1e30, а не «nan».";
    QTest::newRow("a longitude that is no number")
        << GraphMl(kKeys, nodes(R"(<node id="c"><data key="lon">east</data></node>)"))
        << "Файл «net.graphml», строка 10: координата «Longitude» узла «c» должна быть числом, "
           "а не «east».";
    QTest::newRow("a latitude past the pole")
        << GraphMl(kKeys, nodes(R"(<node id="c"><data key="lat">90.5</data></node>)"))
        << "Файл «net.graphml», строка 10: широта узла «c» должна быть числом от -90 до 90, а "
           "не «90.5».";
    QTest::newRow("an edgedefault of neither kind")
        << GraphMl({}, nodes(""), "mixed")
        << "Файл «net.graphml», строка 2: атрибут «edgedefault» должен быть «directed» или "
           "«undirected», а не «mixed».";
    QTest::newRow("a directed attribute that is no truth value")
        << GraphMl({}, nodes(R"(<edge source="a" target="b" directed="yes"/>)"))
        << "Файл «net.graphml», строка 5: атрибут «directed» должен быть «true» или «false», а "
           "не «yes».";
    QTest::newRow("one node") << GraphMl({}, {R"(<node id="a"/>)"})
                              << "Файл «net.graphml»: узлов в графе: 1, а нужно не меньше 2.";
    QTest::newRow("a control character in a quoted text")
        << GraphMl({}, nodes(R"(<edge source="a" target="b&#9;c"/>)"))
        << "Файл «net.graphml», строка 5: связь ведёт к узлу «b\u2409c», которого нет в графе.";
}

void GraphMlReaderTest::refuses() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QCOMPARE(imported_text::RefusalOf([&] { files::ParseGraphMl(file, "folder/net.graphml"); }),
             message);
}

QTEST_GUILESS_MAIN(GraphMlReaderTest)
#include "test_graphml_reader.moc"
