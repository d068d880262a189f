// SPDX-License-Identifier: GPL-3.0-or-later
// The editor with a network beyond the ten-node form, as a user works it: every edit of the
// drawing and of the tables one step, undone and redone to the very bytes of the document; what
// the tables refuse, with the tables dialog's message and the value in force; edits that take
// the network out of the ten-node form and back; and a large network drawn, zoomed, panned and
// shown whole, laid out once for its shape, geographic places in their projection.
#include <cmath>
#include <functional>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include "editor_test_helpers.h"
#include "files/any_document.h"
#include "files/missing_rates.h"
#include "graph_networks.h"
#include "main_window_fixture.h"
#include "ui/drawn_places.h"
#include "ui/graph_edits.h"
#include "ui/network_tables.h"
#include "ui/network_view.h"

using namespace graph_networks;

namespace {

// Twelve named nodes in a ring with chords, placed on a grid four to a row, 100 apart.
files::GraphDocument PlacedRing() {
    return DocumentOf(Placed(ChordedRing(12), 4, 100), 0, 6, true);
}

void OpenGraph(TForm1& w, const files::GraphDocument& document) {
    w.Network().Open(ModelDocument(files::AnyDocument(document)));
}

const files::GraphDocument& Shown(TForm1& w) {
    return *w.Network().Document().Graph();
}

// What one edit does in the editor, and what the network is to hold after it.
using Act = std::function<void(NetworkEditor&, NetworkView&)>;
using Check =
    std::function<void(const files::GraphDocument& before, const files::GraphDocument& after)>;

void Click(NetworkView& view, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at);
}

// A point of the viewport beside every node and link of the drawing.
QPoint Empty(NetworkView& view) {
    // Half way between nodes 0 and 5, a little off the link from node 11 to node 0.
    return (view.NodeCentre(0) + view.NodeCentre(5)) / 2 + QPoint(-17, 9);
}

// Whether `point` of the viewport is drawn in `view`.
bool InView(const NetworkView& view, QPoint point) {
    return view.viewport()->rect().contains(point);
}

void Wheel(NetworkView& view, QPoint at, int notches) {
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
}

void Drag(NetworkView& view, QPoint from, QPoint to) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view.viewport(), (from + to) / 2);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
}

// The rows a table view shows, top to bottom, by the first column's text.
QStringList Rows(const QTableView* table) {
    QStringList rows;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        rows << table->model()->index(r, 0).data().toString();
    }
    return rows;
}

}  // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Check)

class TestGraphEditing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void editsAreStepsUndoneToTheSameBytes_data() {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("step");
        QTest::newRow("a node added by a double click on empty space")
            << Act([](NetworkEditor&, NetworkView& view) {
                   QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, Empty(view));
               })
            << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
                   QCOMPARE(after.graph.NodeCount(), 13);
                   QCOMPARE(after.names.back(), QString());
                   QCOMPARE(after.graph.node_rates.back(), files::DefaultNetworkRates().node_rate);
                   QCOMPARE(after.graph.links.size(), before.graph.links.size());
                   // Where the double click was.
                   const engine::NodePosition& place = after.graph.positions.back();
                   QVERIFY(std::abs(place.x - 50) < 20 && std::abs(place.y - 50) < 20);
               })
            << "узел 12";
        QTest::newRow("a node deleted") << Act([](NetworkEditor&, NetworkView& view) {
            Click(view, view.NodeCentre(3));
            QTest::keyClick(&view, Qt::Key_Delete);
        }) << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
            QCOMPARE(after.graph.NodeCount(), 11);
            QCOMPARE(after.names.at(3), QString("N4"));
            // Its two ring links go; every other link stays, renumbered past it.
            QCOMPARE(after.graph.LinkCount(), before.graph.LinkCount() - 2);
            QCOMPARE(after.graph.positions.at(3).x, before.graph.positions.at(4).x);
        }) << "удаление узла N3";
        QTest::newRow("two links chosen with Ctrl, then deleted") << Act([](NetworkEditor&,
                                                                            NetworkView& view) {
            Click(view, view.LinkMiddle(1), Qt::ControlModifier);
            Click(view, view.LinkMiddle(5), Qt::ControlModifier);
            QTest::keyClick(&view, Qt::Key_Delete);
        }) << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
            QCOMPARE(after.graph.LinkCount(), before.graph.LinkCount() - 2);
            QCOMPARE(after.graph.links.at(1).from, before.graph.links.at(2).from);
        }) << "удаление: узлов 0, связей 2";
        QTest::newRow("a node dragged") << Act([](NetworkEditor&, NetworkView& view) {
            Drag(view, view.NodeCentre(2), view.NodeCentre(2) + QPoint(40, 25));
        }) << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
            const engine::NodePosition moved = after.graph.positions.at(2);
            QVERIFY(moved.x > before.graph.positions.at(2).x + 10);
            QVERIFY(moved.y > before.graph.positions.at(2).y + 5);
            for (int n : {0, 1, 3, 11}) {
                QCOMPARE(after.graph.positions.at(n).x, before.graph.positions.at(n).x);
            }
        }) << "перемещение узла N2";
        QTest::newRow("renamed with F2") << Act([](NetworkEditor& editor, NetworkView& view) {
            editor.SetNameAsker([](const QString& current) {
                return current == "N4" ? std::optional<QString>(" Hub ") : std::nullopt;
            });
            Click(view, view.NodeCentre(4));
            QTest::keyClick(&view, Qt::Key_F2);
        }) << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
            QCOMPARE(after.names.at(4), QString("Hub"));
        }) << "имя узла 4";
        QTest::newRow("two nodes joined") << Act([](NetworkEditor&, NetworkView& view) {
            Click(view, view.NodeCentre(1));
            Click(view, view.NodeCentre(7));
        }) << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
            QCOMPARE(after.graph.LinkCount(), before.graph.LinkCount() + 1);
            const engine::GraphLink& added = after.graph.links.back();
            QCOMPARE(added.from, 1);
            QCOMPARE(added.to, 7);
            QVERIFY(!added.one_way);
            // The rate most links have: a third of the ring's at 1e-6, and the chords'.
            QCOMPARE(added.rate, NewLinkRate(before.graph));
        }) << "связь N1–N7";
        QTest::newRow("one arc with Shift") << Act([](NetworkEditor&, NetworkView& view) {
            Click(view, view.NodeCentre(7));
            Click(view, view.NodeCentre(1), Qt::ShiftModifier);
        }) << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
            const engine::GraphLink& added = after.graph.links.back();
            QCOMPARE(added.from, 7);
            QCOMPARE(added.to, 1);
            QVERIFY(added.one_way);
        }) << "дуга N7 → N1";
        QTest::newRow("joined nodes parted") << Act([](NetworkEditor&, NetworkView& view) {
            Click(view, view.NodeCentre(0));
            Click(view, view.NodeCentre(1));
        }) << Check([](const files::GraphDocument& before, const files::GraphDocument& after) {
            QCOMPARE(after.graph.LinkCount(), before.graph.LinkCount() - 1);
            QCOMPARE(after.graph.links.front().from, 1);
        }) << "удаление связи N0–N1";
        const auto cell = [](int table, int row, int column, const QVariant& value,
                             int role = Qt::EditRole) {
            return Act([=](NetworkEditor& editor, NetworkView&) {
                QTableView* view = table == 0 ? editor.NodesTable() : editor.LinksTable();
                QAbstractItemModel* model = view->model();
                QVERIFY(model->setData(model->index(row, column), value, role));
            });
        };
        QTest::newRow("a node's rate typed into its cell")
            << cell(0, 3, NodeTable::kRate, "1e-4")
            << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
                   QCOMPARE(after.graph.node_rates.at(3), 1e-4);
               })
            << "интенсивность узла N3";
        QTest::newRow("a name") << cell(0, 5, NodeTable::kName, "Brno")
                                << Check([](const files::GraphDocument&,
                                            const files::GraphDocument& after) {
                                       QCOMPARE(after.names.at(5), QString("Brno"));
                                   })
                                << "имя узла 5";
        QTest::newRow("a place") << cell(0, 6, NodeTable::kPlace, "12.5; -3")
                                 << Check([](const files::GraphDocument&,
                                             const files::GraphDocument& after) {
                                        QCOMPARE(after.graph.positions.at(6).x, 12.5);
                                        QCOMPARE(after.graph.positions.at(6).y, -3.0);
                                    })
                                 << "положение узла N6";
        QTest::newRow("a node's repair rate")
            << cell(0, 2, NodeTable::kRepairRate, "0.01")
            << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
                   QCOMPARE(after.graph.node_repair_rates.at(2), 0.01);
                   QCOMPARE(after.graph.node_repair_rates.at(3), 0.0);
               })
            << "восстановление узла N2";
        QTest::newRow("a link's end by name")
            << cell(1, 0, LinkTable::kTo, "N9")
            << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
                   QCOMPARE(after.graph.links.at(0).to, 9);
               })
            << "концы связи 0";
        QTest::newRow("a link's rate")
            << cell(1, 4, LinkTable::kRate, "5e-7")
            << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
                   QCOMPARE(after.graph.links.at(4).rate, 5e-7);
               })
            << "интенсивность: связь N4–N5";
        QTest::newRow("a link made one-way by its box")
            << cell(1, 2, LinkTable::kOneWay, Qt::Checked, Qt::CheckStateRole)
            << Check([](const files::GraphDocument&, const files::GraphDocument& after) {
                   QVERIFY(after.graph.links.at(2).one_way);
               })
            << "в одну сторону: связь N2–N3";
    }

    void editsAreStepsUndoneToTheSameBytes() {
        QFETCH(Act, act);
        QFETCH(Check, check);
        QFETCH(QString, step);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        OpenGraph(w, PlacedRing());
        w.show();
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        NetworkView* view = editor->GraphView();
        QVERIFY(view->isVisible());
        const files::GraphDocument before = Shown(w);
        const QByteArray before_bytes = w.Network().Document().Bytes();

        act(*editor, *view);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(w.Network().History().count(), 1);
        QCOMPARE(w.EditItems.undo->text(), "Отменить: " + step);
        check(before, Shown(w));
        const QByteArray after_bytes = w.Network().Document().Bytes();
        QVERIFY(after_bytes != before_bytes);

        w.EditItems.undo->trigger();
        QCOMPARE(w.Network().Document().Bytes(), before_bytes);
        w.EditItems.redo->trigger();
        QCOMPARE(w.Network().Document().Bytes(), after_bytes);
        // The tables follow: as many rows as the network has nodes and links.
        QCOMPARE(editor->NodesTable()->model()->rowCount(), Shown(w).graph.NodeCount());
        QCOMPARE(editor->LinksTable()->model()->rowCount(), Shown(w).graph.LinkCount());
    }

    void refusedCellsShowTheMessageAndTheValueInForce_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("a negative rate")
            << 0 << 3 << int(NodeTable::kRate) << "-1"
            << "Интенсивность отказов не может быть отрицательной: «-1» (узел N3)";
        QTest::newRow("a rate beyond the range")
            << 1 << 2 << int(LinkTable::kRate) << "1e-40"
            << "Интенсивность отказов должна быть 0 или от 1e-30 до 1e30: «1e-40» (связь N2–N3)";
        QTest::newRow("no number") << 0 << 0 << int(NodeTable::kRepairRate) << "abc"
                                   << "'abc' is not a valid floating point value";
        QTest::newRow("a name another node has") << 0 << 2 << int(NodeTable::kName) << "N5"
                                                 << "Имя «N5» уже носит узел 5.";
        QTest::newRow("a place of one number")
            << 0 << 1 << int(NodeTable::kPlace) << "12"
            << "Положение узла — два числа через точку с запятой, «x; y»: «12»";
        QTest::newRow("a link from a node to itself")
            << 1 << 0 << int(LinkTable::kTo) << "N0"
            << "Связь не может соединять узел N0 с ним самим.";
        QTest::newRow("a node the network lacks") << 1 << 0 << int(LinkTable::kFrom) << "Oslo"
                                                  << "Узла «Oslo» в сети нет.";
    }

    void refusedCellsShowTheMessageAndTheValueInForce() {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        OpenGraph(w, PlacedRing());
        w.show();
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        QAbstractItemModel* model =
            (table == 0 ? editor->NodesTable() : editor->LinksTable())->model();
        const QModelIndex index = model->index(row, column);
        const QVariant shown = index.data();
        const QByteArray before = w.Network().Document().Bytes();
        QVERIFY(!model->setData(index, text, Qt::EditRole));
        QCOMPARE(fixture.messages, QStringList{message});
        QCOMPARE(index.data(), shown);
        QCOMPARE(w.Network().Document().Bytes(), before);
        QCOMPARE(w.Network().History().count(), 0);
    }

    // A node added to the ten-node network takes it out of that form, the ten keeping the fixed
    // drawing's places; the node deleted again gives the ten-node form back, and the editor
    // and the picture follow each time.
    void editsTakeTheNetworkOutOfTheTenNodeFormAndBack() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        NetworkCanvas* canvas = editor_test::CanvasOf(editor);
        const QByteArray ten_node = w.Network().Document().Bytes();
        QVERIFY(canvas->isVisible());
        QVERIFY(!editor->GraphView()->isVisible());

        const QPoint beside = (canvas->NodeCentre(7) + canvas->NodeCentre(1)) / 2;
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, beside);
        const files::GraphDocument* graph = w.Network().Document().Graph();
        QVERIFY(graph != nullptr);
        QCOMPARE(graph->graph.NodeCount(), 11);
        for (int node = 0; node < engine::kNodes; ++node) {
            QCOMPARE(graph->graph.positions.at(node).x, NodeCentre(node).x());
            QCOMPARE(graph->graph.positions.at(node).y, NodeCentre(node).y());
        }
        QVERIFY(!canvas->isVisible());
        QVERIFY(editor->GraphView()->isVisible());
        QVERIFY(editor->NodesTable()->isVisible());
        QVERIFY(w.Picture()->isVisible());
        QCOMPARE(editor->NodesTable()->model()->rowCount(), 11);

        NetworkView* view = editor->GraphView();
        Click(*view, view->NodeCentre(10));
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(w.Network().Document().IsTenNode());
        QCOMPARE(w.Network().Document().Bytes(), ten_node);
        QVERIFY(canvas->isVisible());
        QVERIFY(!view->isVisible());
        QVERIFY(w.Image1->isVisible());

        w.EditItems.undo->trigger();
        QCOMPARE(w.Network().Document().NodeCount(), 11);
        w.EditItems.undo->trigger();
        QCOMPARE(w.Network().Document().Bytes(), ten_node);
        QVERIFY(canvas->isVisible());
    }

    // The filter keeps the rows that hold its text in any column; the columns sort by value.
    void tablesFilterAndSort() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        OpenGraph(w, PlacedRing());
        w.show();
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        QTableView* nodes = editor->NodesTable();
        QTest::keyClicks(editor->TableFilter(), "n1");
        QCOMPARE(Rows(nodes), (QStringList{"1", "10", "11"}));
        QCOMPARE(editor->LinksTable()->model()->rowCount() > 0, true);
        editor->TableFilter()->clear();
        QCOMPARE(nodes->model()->rowCount(), 12);
        // Rates grow with the node's number: the greatest first.
        nodes->sortByColumn(NodeTable::kRate, Qt::DescendingOrder);
        QCOMPARE(Rows(nodes).mid(0, 3), (QStringList{"11", "10", "9"}));
    }

    // 750 nodes without places: laid out once for their shape, all in view, names where they
    // fit, zoomed about the mouse, panned by the background, and shown whole again.
    void largeNetworkIsDrawnWholeZoomedAndPanned() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        const int layouts = LayoutsMade();
        OpenGraph(w, DocumentOf(Sparse(750), 0, 749, true));
        QCOMPARE(LayoutsMade(), layouts + 1);
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        NetworkView* view = editor->GraphView();
        QCOMPARE(LayoutsMade(), layouts + 1);
        for (int node = 0; node < 750; ++node) {
            QVERIFY2(InView(*view, view->NodeCentre(node)), qPrintable(QString::number(node)));
        }
        // A rate changed and changed back: the same shape, no layout.
        QAbstractItemModel* table = editor->NodesTable()->model();
        QVERIFY(table->setData(table->index(5, NodeTable::kRate), "3e-5", Qt::EditRole));
        w.EditItems.undo->trigger();
        QCOMPARE(LayoutsMade(), layouts + 1);

        QCOMPARE(view->ToolTipAt(view->NodeCentre(17)),
                 QString("Узел N17 (№ 17)\nИнтенсивность отказов: 0.00001\n"
                         "Интенсивность восстановления: 0"));
        view->viewport()->grab();
        const int names_whole = view->Drawing().NamesDrawn();
        const QPoint at = view->NodeCentre(17);
        Wheel(*view, at, 6);
        // Zoomed about the mouse: node 17 stays under it, its neighbours spread apart.
        QVERIFY((view->NodeCentre(17) - at).manhattanLength() <= 2);
        view->viewport()->grab();
        QVERIFY(view->Drawing().NamesDrawn() > 0);
        QVERIFY(view->Drawing().NamesDrawn() >= names_whole);

        const QPoint background = view->NodeCentre(17) + QPoint(3, 60);
        QVERIFY(view->Drawing().NodeAt(background, view->viewportTransform()) < 0);
        const QPoint before = view->NodeCentre(17);
        const QByteArray held = w.Network().Document().Bytes();
        Drag(*view, background, background + QPoint(-50, 30));
        QVERIFY((view->NodeCentre(17) - (before + QPoint(-50, 30))).manhattanLength() <= 2);
        // A pan is no edit.
        QCOMPARE(w.Network().History().index(), 0);
        QCOMPARE(w.Network().Document().Bytes(), held);

        view->FitAction()->trigger();
        for (const int node : {0, 100, 400, 749}) {
            QVERIFY(InView(*view, view->NodeCentre(node)));
        }
    }

    // Longitudes shrink by the cosine of the mean latitude; north is up.
    void geographicPlacesAreProjected() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        files::GraphDocument document = DocumentOf(ChordedRing(3), 0, 2);
        document.geographic = true;
        document.graph.positions = {{10, 60}, {20, 60}, {10, 65}};
        OpenGraph(w, document);
        NetworkView* picture = w.Picture();
        const QPointF west = picture->NodeCentre(0);
        const QPointF east = picture->NodeCentre(1);
        const QPointF north = picture->NodeCentre(2);
        QVERIFY(north.y() < west.y());
        const double scale = std::cos((60 + 60 + 65) / 3.0 * M_PI / 180);
        const double ratio = (east.x() - west.x()) / (west.y() - north.y());
        QVERIFY2(std::abs(ratio - 10 * scale / 5) < 0.05, qPrintable(QString::number(ratio)));
        const engine::NodePosition back = picture->PlaceAt(picture->NodeCentre(1));
        QVERIFY(std::abs(back.x - 20) < 0.5 && std::abs(back.y - 60) < 0.5);
    }
};

QTEST_MAIN(TestGraphEditing)
#include "test_graph_editing.moc"
