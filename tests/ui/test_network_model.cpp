// SPDX-License-Identifier: GPL-3.0-or-later
// The network model and its commands: every change undone and redone gives back the very same
// document, byte for byte as a file holds it, and the process's tables hold the model's network
// after each; the ends typed become one step once finished, the other settings none; opening
// starts the history afresh; and every way a window changes the network goes through the
// model's history.
#include <cstring>
#include <functional>

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "editor_test_helpers.h"
#include "engine/network.h"
#include "files/document_schema.h"
#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/analysis_window.h"
#include "ui/network_model.h"

using namespace editor_test;

Q_DECLARE_METATYPE(std::function<void(files::NetworkDocument&)>)

namespace {

using Edit = std::function<void(files::NetworkDocument&)>;

// The process's tables, the ones the ten-node run reads, hold the network of `document`.
bool TablesHold(const files::NetworkDocument& document) {
    const engine::Network& tables = engine::process_network;
    return std::memcmp(tables.links, document.connectivity, sizeof tables.links) == 0 &&
           std::memcmp(tables.node_rates, document.node_rates, sizeof tables.node_rates) == 0 &&
           std::memcmp(&tables.link_rate, &document.link_rate, sizeof tables.link_rate) == 0;
}

// `document` as the model and a file would hold it, made by hand from the default one.
QByteArray Edited(const Edit& edit) {
    files::NetworkDocument document = files::DefaultNetworkDocument(engine::RunSettings());
    edit(document);
    return files::SerializeNetworkDocument(document);
}

// The network and the ends of a document made by hand, as a step would set them.
NetworkState StateOf(const Edit& edit) {
    files::NetworkDocument document = files::DefaultNetworkDocument(engine::RunSettings());
    edit(document);
    return ModelDocument(document).State();
}

}  // namespace

class TestNetworkModel : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { engine::ResetNetworkTables(); }
    void cleanup() { engine::ResetNetworkTables(); }

    void startsWithTheDefaultNetworkInTheTables() {
        engine::process_network = engine::Network();  // what any earlier user left
        const NetworkModel model;
        QCOMPARE(model.Document().Bytes(), Edited([](files::NetworkDocument&) {}));
        QVERIFY(TablesHold(model.Document().TenNode()));
        QCOMPARE(model.History().count(), 0);
        QVERIFY(!model.LastRun().has_value());
    }

    void undoAndRedoGiveBackTheSameDocument_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("name");
        QTest::newRow("a two-way link") << Edit([](files::NetworkDocument& d) {
            d.connectivity[5][9] = d.connectivity[9][5] = 1;
        }) << "связь 5–9";
        QTest::newRow("one arc less")
            << Edit([](files::NetworkDocument& d) { d.connectivity[3][2] = 0; }) << "дуга";
        QTest::newRow("a cell of 2, which is no link")
            << Edit([](files::NetworkDocument& d) { d.connectivity[4][5] = 2; }) << "таблицы";
        QTest::newRow("a node's rate")
            << Edit([](files::NetworkDocument& d) { d.node_rates[3] = 1e-4; }) << "узел 3";
        QTest::newRow("the rate of a perfect node")
            << Edit([](files::NetworkDocument& d) { d.node_rates[0] = 0; }) << "узел 0";
        QTest::newRow("the link rate, a denormal")
            << Edit([](files::NetworkDocument& d) { d.link_rate = 4.9e-324; }) << "связи";
        QTest::newRow("the start")
            << Edit([](files::NetworkDocument& d) { d.settings.jstart = 7; }) << "начало пути 7";
        QTest::newRow("the end left empty")
            << Edit([](files::NetworkDocument& d) { d.settings.jend = -1; }) << "конец пути";
        QTest::newRow("every cell and rate at once") << Edit([](files::NetworkDocument& d) {
            for (int a = 0; a < engine::kNodes; ++a) {
                for (int b = 0; b < engine::kNodes; ++b) {
                    d.connectivity[a][b] = a == b ? 0 : 1;
                }
                d.node_rates[a] = 1e-5 * (a + 1);
            }
            d.link_rate = 3e-6;
        }) << "таблицы";
    }

    void undoAndRedoGiveBackTheSameDocument() {
        QFETCH(Edit, edit);
        QFETCH(QString, name);
        NetworkModel model;
        QSignalSpy changes(&model, &NetworkModel::changed);
        const QByteArray before = model.Document().Bytes();
        const QByteArray after = Edited(edit);
        QVERIFY(after != before);

        model.Change(StateOf(edit), name);
        QCOMPARE(model.Document().Bytes(), after);
        QVERIFY(TablesHold(model.Document().TenNode()));
        QCOMPARE(model.History().count(), 1);
        QCOMPARE(model.History().undoText(), name);
        QCOMPARE(changes.count(), 1);

        for (int round = 0; round < 2; ++round) {
            model.Undo();
            QCOMPARE(model.Document().Bytes(), before);
            QVERIFY(TablesHold(model.Document().TenNode()));
            model.Redo();
            QCOMPARE(model.Document().Bytes(), after);
            QVERIFY(TablesHold(model.Document().TenNode()));
        }
        QCOMPARE(changes.count(), 5);
        // The same change again is none, and makes no step.
        model.Change(StateOf(edit), name);
        QCOMPARE(model.History().count(), 1);
        QCOMPARE(changes.count(), 5);
    }

    // Steps one after the other, undone back to the first document and redone to the last,
    // each document on the way the one it was.
    void stepsUndoneAllTheWayBackAndRedone() {
        NetworkModel model;
        const Edit edits[] = {
            [](files::NetworkDocument& d) { d.connectivity[5][9] = d.connectivity[9][5] = 1; },
            [](files::NetworkDocument& d) { d.node_rates[6] = 0.25; },
            [](files::NetworkDocument& d) { d.settings.jend = 9; },
            [](files::NetworkDocument& d) { d.connectivity[2][3] = d.connectivity[3][2] = 0; },
            [](files::NetworkDocument& d) { d.link_rate = 0; },
        };
        files::NetworkDocument document = files::DefaultNetworkDocument(engine::RunSettings());
        QList<QByteArray> documents = {files::SerializeNetworkDocument(document)};
        for (const Edit& edit : edits) {
            edit(document);
            model.Change(ModelDocument(document).State(), QStringLiteral("шаг"));
            documents << files::SerializeNetworkDocument(document);
            QCOMPARE(model.Document().Bytes(), documents.back());
        }
        QCOMPARE(model.History().count(), 5);
        for (int k = documents.size() - 2; k >= 0; --k) {
            model.Undo();
            QCOMPARE(model.Document().Bytes(), documents[k]);
            QVERIFY(TablesHold(model.Document().TenNode()));
        }
        QVERIFY(!model.History().canUndo());
        for (int k = 1; k < documents.size(); ++k) {
            model.Redo();
            QCOMPARE(model.Document().Bytes(), documents[k]);
            QVERIFY(TablesHold(model.Document().TenNode()));
        }
        QVERIFY(!model.History().canRedo());
    }

    // The ends are the document's as they are typed; finished, they are one step, named for
    // what changed; undo and redo, and any other step, finish them first.
    void typedEndsBecomeOneStep() {
        NetworkModel model;
        QSignalSpy changes(&model, &NetworkModel::changed);
        engine::RunSettings settings = model.Document().Settings();
        settings.jstart = 3;
        model.SetSettings(settings);
        QCOMPARE(model.Document().Settings().jstart, 3);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.History().count(), 0);
        settings.jend = 8;
        model.SetSettings(settings);
        model.FinishEnds();
        QCOMPARE(model.History().count(), 1);
        QCOMPARE(model.History().undoText(), QString("начало и конец пути"));
        QCOMPARE(changes.count(), 2);  // the step itself changes nothing more
        model.FinishEnds();
        QCOMPARE(model.History().count(), 1);

        settings.jend = -1;
        model.SetSettings(settings);
        model.Change(model.Document().State().WithLink(5, 9), AddedLinkName(5, 9));
        QCOMPARE(model.History().count(), 3);
        QCOMPARE(model.History().text(1), QString("конец пути"));
        model.Undo();
        model.Undo();
        QCOMPARE(model.Document().Settings().jend, 8);
        QCOMPARE(model.Document().Settings().jstart, 3);
        settings = model.Document().Settings();
        settings.jstart = 1;
        model.SetSettings(settings);
        model.Undo();  // finishes the typed start, a step that ends the redo, and takes it back
        QCOMPARE(model.Document().Settings().jstart, 3);
        QCOMPARE(model.History().redoText(), QString("начало пути 1"));
    }

    // The other settings of a run are no step: undoing a step leaves them as they are typed.
    void settingsAreNoStep() {
        NetworkModel model;
        model.Change(model.Document().State().WithLink(5, 9), AddedLinkName(5, 9));
        engine::RunSettings settings = model.Document().Settings();
        settings.ntests = 900;
        settings.nbars = 7;
        settings.repair = true;
        settings.repair_speed = 0.002;
        model.SetSettings(settings);
        QCOMPARE(model.History().count(), 1);
        model.Undo();
        QCOMPARE(model.Document().TenNode().connectivity[5][9], 0);
        QVERIFY(files::SameSettings(model.Document().Settings(), settings));
    }

    // An opened document is all the model's, the tables' too, and no undo reaches back across it.
    void openingStartsTheHistoryAfresh() {
        NetworkModel model;
        model.Change(model.Document().State().WithLink(5, 9), AddedLinkName(5, 9));
        QSignalSpy changes(&model, &NetworkModel::changed);
        QSignalSpy opened(&model, &NetworkModel::opened);
        files::NetworkDocument other = files::DefaultNetworkDocument({7, 9, 800, 12, true, 0.002});
        other.connectivity[3][7] = 1;
        other.node_rates[1] = 0.5;
        model.Open(ModelDocument(other));
        QCOMPARE(model.Document().Bytes(), files::SerializeNetworkDocument(other));
        QVERIFY(TablesHold(other));
        QCOMPARE(model.History().count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(opened.count(), 1);
        model.Undo();
        QCOMPARE(model.Document().Bytes(), files::SerializeNetworkDocument(other));
        // Its ends are the ends the next step starts from.
        model.FinishEnds();
        QCOMPARE(model.History().count(), 0);
    }

    void everyWindowChangesTheNetworkThroughTheHistory_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("steps");  // how many the path adds to the history
        QTest::newRow("the tables dialog's apply") << "tables" << 1;
        QTest::newRow("the tables dialog, applied unchanged") << "tables unchanged" << 0;
        QTest::newRow("the tables dialog, cancelled") << "tables cancelled" << 0;
        QTest::newRow("a link in the editor") << "editor link" << 1;
        QTest::newRow("a rate in the editor") << "editor rate" << 1;
        QTest::newRow("the editor's node menu") << "editor end" << 1;
        QTest::newRow("the start field, once left") << "start field" << 1;
        QTest::newRow("the analysis window's new link") << "suggested link" << 1;
    }

    // Each way by which a window changes the network adds its step to the model's history,
    // undone to the very document before it; and the tables the run reads are the model's
    // network at every point.
    void everyWindowChangesTheNetworkThroughTheHistory() {
        QFETCH(QString, path);
        QFETCH(int, steps);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        NetworkModel& model = w.Network();
        const QByteArray before = model.Document().Bytes();
        const int count = model.History().count();

        if (path == "tables") {
            QVERIFY(ApplyInTablesDialog(w, {{5, 9, "1"}, {9, 5, "1"}}));
        } else if (path == "tables unchanged") {
            QVERIFY(ApplyInTablesDialog(w, {}));
        } else if (path == "tables cancelled") {
            QTimer::singleShot(0, &w, [] {
                form_add_prop->ConnectivityTable->item(5, 9)->setText("1");
                QTest::mouseClick(form_add_prop->btn_cancel, Qt::LeftButton);
            });
            w.N5->trigger();
        } else if (path == "editor link") {
            NetworkEditor* editor = OpenEditor(w);
            QVERIFY(editor != nullptr);
            ClickNode(CanvasOf(editor), 5);
            ClickNode(CanvasOf(editor), 9);
        } else if (path == "editor rate") {
            NetworkEditor* editor = OpenEditor(w);
            QVERIFY(editor != nullptr);
            TypeOver(NodeRateField(editor, 4), "0.001");
        } else if (path == "editor end") {
            NetworkEditor* editor = OpenEditor(w);
            QVERIFY(editor != nullptr);
            NetworkCanvas* canvas = CanvasOf(editor);
            const QPoint at = canvas->NodeCentre(9);
            QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
            QApplication::sendEvent(canvas, &right_click);
            QTRY_VERIFY(editor->NodeMenu()->isVisible());
            editor->NodeMenu()->actions().at(1)->trigger();
            editor->NodeMenu()->hide();
        } else if (path == "start field") {
            w.edit_jstart->setFocus();
            w.edit_jstart->selectAll();
            QTest::keyClicks(w.edit_jstart, "3");
            QCOMPARE(model.History().count(), count);  // typed, not yet a step
            QVERIFY(TablesHold(model.Document().TenNode()));
            LeaveField(w.edit_jstart);
        } else if (path == "suggested link") {
            w.AnalysisItem->trigger();
            auto* analysis = w.findChild<AnalysisWindow*>();
            QVERIFY(analysis != nullptr);
            auto* links = analysis->findChild<QTableView*>("linksTable");
            analysis->findChild<QTabWidget*>("tabs")->setCurrentWidget(
                analysis->findChild<QWidget*>("linksTab"));
            links->selectRow(0);
            QTest::mouseClick(analysis->findChild<QPushButton*>("addLinkButton"), Qt::LeftButton);
        }
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(model.History().count(), count + steps);
        QCOMPARE(model.Document().Bytes() != before, steps > 0);
        QVERIFY(TablesHold(model.Document().TenNode()));
        if (steps > 0) {
            w.EditItems.undo->trigger();
            QCOMPARE(model.Document().Bytes(), before);
            QVERIFY(TablesHold(model.Document().TenNode()));
        }
    }

    // A document opened into the window replaces the model's whole document and its history;
    // the fields show its settings and the tables its network.
    void openingADocumentIsTheModels() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("other.irventa.json");
        files::NetworkDocument other = files::DefaultNetworkDocument({7, 9, 800, 12, true, 0.002});
        other.connectivity[5][9] = other.connectivity[9][5] = 1;
        other.node_rates[2] = 1e-3;
        files::WriteNetworkDocument(path, other);

        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        AddLink(w, 3, 7);
        AnswerNextQuestion("Не сохранять");
        w.OpenFile(path);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(w.Network().Document().Bytes(), files::SerializeNetworkDocument(other));
        QVERIFY(TablesHold(other));
        QCOMPARE(w.Network().History().count(), 0);
        QCOMPARE(QStringList({w.edit_jstart->text(), w.edit_jend->text(), w.edit_ntests->text(),
                              w.edit_nbars->text(), w.edit_repair_speed->text()}),
                 QStringList({"7", "9", "800", "12", "0.002"}));
        QVERIFY(w.CheckBox1->isChecked());
        QVERIFY(!w.isWindowModified());
    }
};

QTEST_MAIN(TestNetworkModel)
#include "test_network_model.moc"
