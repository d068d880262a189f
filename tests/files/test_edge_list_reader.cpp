// SPDX-License-Identifier: GPL-3.0-or-later
// Edge lists as spreadsheets write them: the three delimiters, quoted fields, a nodes file with
// rates and places, the notes, and every refusal with its file, line and fault.
#include <QtTest>

#include "files/edge_list_reader.h"
#include "imported_text.h"

class EdgeListReaderTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

void EdgeListReaderTest::reads_data() {
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<QByteArray>("nodes");  // empty for no nodes file
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("commas, a byte-order mark, columns in any case and order, quoted fields")
        << QByteArray(
               "\xEF\xBB\xBFTo, From ,Capacity,Rate,One_Way\r\n"
               "\"Berlin, Mitte\",Paris,10,2e-07,\r\n"
               "Wien,\"Berlin, Mitte\",,,1\r\n"
               "\r\n"
               ",,,,\r\n"
               " \"Say \"\"hi\"\"\" , Wien ,5,0,TRUE\r\n"
               "\"Two\nlines\",Paris,,, no\r\n"
               "Paris,Wien,,,да")
        << QByteArray()
        << "Paris Berlin, Mitte Wien Say \"hi\" Two\nlines | 0-1:2e-07 1>2 2>3:0 0-4 2>0"
        << QStringList();
    QTest::newRow("semicolons and decimal commas")
        << QByteArray("from;to;rate;one_way\na;b;1,5e-07;0\nb;c;0,25;false\nc;a;;нет\n")
        << QByteArray() << "a b c | 0-1:1.5e-07 1-2:0.25 2-0" << QStringList();
    QTest::newRow("quoted fields between semicolons, as spreadsheets write them")
        << QByteArray("\"from\";\"to\";\"rate\"\r\n\"a\";\"b;c\";\"2,5E-07\"\r\n") << QByteArray()
        << "a b;c | 0-1:2.5e-07" << QStringList();
    QTest::newRow("tabs, source and target, failure_rate")
        << QByteArray("source\ttarget\tfailure_rate\nx\ty\t3e-6\ny\tz\t\n") << QByteArray()
        << "x y z | 0-1:3e-06 1-2" << QStringList();
    QTest::newRow("a nodes file: rates, geographic places, a node on no link")
        << QByteArray("from,to\nParis,Berlin\n")
        << QByteArray(
               "Name,Rate,Longitude,Latitude,Country\nBerlin,1e-05,13.4,52.5,DE\n"
               "Paris,,2.35,48.86,FR\nRoma,,,,IT\n")
        << "geo Berlin@13.4,52.5:1e-05 Paris@2.35,48.86 Roma@? | 1-0"
        << QStringList{"Узлов без координат: 1 из 3; их место неизвестно."};
    QTest::newRow("a nodes file with semicolons, x and y, lon and lat left blank")
        << QByteArray("from,to,rate\nA,B,0\n")
        << QByteArray("name;x;y;lon;lat;failure_rate\nA;0;0;;;0,5\nB;3,5;-4;;;\n")
        << "A@0,0:0.5 B@3.5,-4 | 0-1:0" << QStringList();
    QTest::newRow("a self-loop is left out")
        << QByteArray("from,to\na,b\nb,b\n") << QByteArray() << "a b | 0-1"
        << QStringList{"Пропущено петель (связей узла с самим собой): 1; первая — в строке 3."};
}

void EdgeListReaderTest::reads() {
    QFETCH(QByteArray, links);
    QFETCH(QByteArray, nodes);
    QFETCH(QString, graph);
    QFETCH(QStringList, notes);
    const files::ImportedNetwork network = files::ParseEdgeList(
        links, "/data/links.csv", nodes, nodes.isEmpty() ? QString() : "/data/nodes.csv");
    QCOMPARE(imported_text::GraphText(network.document), graph);
    QCOMPARE(network.notes, notes);
}

void EdgeListReaderTest::refuses_data() {
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<QByteArray>("nodes");  // "-" for no nodes file
    QTest::addColumn<QString>("message");

    const QByteArray none = "-";
    const QByteArray nodes = "name\na\nb\n";
    QTest::newRow("empty") << QByteArray("\r\n") << none << "Файл «links.csv» пуст.";
    QTest::newRow("an empty nodes file")
        << QByteArray("from,to\na,b\n") << QByteArray() << "Файл «nodes.csv» пуст.";
    QTest::newRow("UTF-16") << QByteArray(
                                   "\xFF\xFE"
                                   "f\0r\0o\0m\0",
                                   10)
                            << none
                            << "Файл «links.csv»: текст не в кодировке UTF-8: похоже, он записан "
                               "в UTF-16 или UTF-32. Сохраните его в UTF-8.";
    QTest::newRow("not UTF-8") << QByteArray("from,to\n\xC0\xAF,b\n") << none
                               << "Файл «links.csv», строка 2: текст не в кодировке UTF-8. "
                                  "Сохраните файл в UTF-8.";
    QTest::newRow("no from and to in the header")
        << QByteArray("a,b\nx,y\n") << none
        << "Файл «links.csv»: в первой строке нет столбцов «from» и «to».";
    QTest::newRow("no name in the nodes file's header")
        << QByteArray("from,to\na,b\n") << QByteArray("id,rate\na,0\n")
        << "Файл «nodes.csv»: в первой строке нет столбца «name».";
    QTest::newRow("more fields than columns")
        << QByteArray("from,to\na,b\nb,c,d\n") << none
        << "Файл «links.csv», строка 3: полей в строке: 3, а столбцов в заголовке: 2.";
    QTest::newRow("a blank end") << QByteArray("from,to\na, \n") << none
                                 << "Файл «links.csv», строка 2: пустое поле «to».";
    QTest::newRow("lines counted past a quoted line break")
        << QByteArray("from,to\n\"a\nb\",c\n,d\n") << none
        << "Файл «links.csv», строка 4: пустое поле «from».";
    QTest::newRow("a quote left open")
        << QByteArray("from,to\na,b\nc,\"d\ne,f\n") << none
        << "Файл «links.csv», строка 3: кавычка, открытая в этой строке, не закрыта.";
    QTest::newRow("text after a closing quote")
        << QByteArray("from,to\n\"a\"x,b\n") << none
        << "Файл «links.csv», строка 2: после закрывающей кавычки должен быть разделитель полей "
           "или конец строки.";
    QTest::newRow("a rate that is no number")
        << QByteArray("from,to,rate\na,b,fast\n") << none
        << "Файл «links.csv», строка 2: интенсивность отказов связи «a» – «b» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «fast».";
    QTest::newRow("a rate above the range")
        << QByteArray("from;to;rate\na;b;1,5e30\n") << none
        << "Файл «links.csv», строка 2: интенсивность отказов связи «a» – «b» должна быть 0 или "
           "числом от 1e-30 до 1e30, а не «1,5e30».";
    QTest::newRow("a one_way that is no truth value")
        << QByteArray("from,to,one_way\na,b,maybe\n") << none
        << "Файл «links.csv», строка 2: в столбце «one_way» должно быть 1 или 0, true или false, "
           "а не «maybe».";
    QTest::newRow("one node") << QByteArray("from,to\na,a\n") << none
                              << "Файл «links.csv»: узлов в графе: 1, а нужно не меньше 2.";
    QTest::newRow("a node twice in the nodes file")
        << QByteArray("from,to\na,b\n") << QByteArray("name\na\nb\n a \n")
        << "Файл «nodes.csv», строка 4: узел «a» уже есть в строке 2.";
    QTest::newRow("a link to a node the nodes file lacks")
        << QByteArray("from,to\na,b\nb,c\n") << nodes
        << "Файл «links.csv», строка 3: узла «c» нет в файле узлов «nodes.csv».";
    QTest::newRow("a blank name in the nodes file")
        << QByteArray("from,to\na,b\n") << QByteArray("rate,name\n0,a\n0,\n")
        << "Файл «nodes.csv», строка 3: пустое поле «name».";
    QTest::newRow("a node's rate below the range")
        << QByteArray("from,to\na,b\n") << QByteArray("name,rate\na,1e-31\nb,0\n")
        << "Файл «nodes.csv», строка 2: интенсивность отказов узла «a» должна быть 0 или числом "
           "от 1e-30 до 1e30, а не «1e-31».";
    QTest::newRow("an x that is no number")
        << QByteArray("from,to\na,b\n") << QByteArray("name,x,y\na,1,2\nb,left,2\n")
        << "Файл «nodes.csv», строка 3: координата «x» узла «b» должна быть числом, а не «left».";
    QTest::newRow("a latitude past the pole")
        << QByteArray("from,to\na,b\n") << QByteArray("name,longitude,latitude\na,1,100\n")
        << "Файл «nodes.csv», строка 2: широта узла «a» должна быть числом от -90 до 90, а не "
           "«100».";
}

void EdgeListReaderTest::refuses() {
    QFETCH(QByteArray, links);
    QFETCH(QByteArray, nodes);
    QFETCH(QString, message);
    const QString nodes_name = nodes == "-" ? QString() : "dir/nodes.csv";
    QCOMPARE(imported_text::RefusalOf(
                 [&] { files::ParseEdgeList(links, "dir/links.csv", nodes, nodes_name); }),
             message);
}

QTEST_GUILESS_MAIN(EdgeListReaderTest)
#include "test_edge_list_reader.moc"
