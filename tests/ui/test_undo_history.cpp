// SPDX-License-Identifier: GPL-3.0-or-later
// The network's undo history as a person meets it: every change undone and redone across the
// editor, the tables dialog and the fields, by the menu and by the keys; Ctrl+Z left to a field
// while it has typing of its own; an opened document clearing the steps, with the changed mark
// following what the file holds.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "editor_test_helpers.h"
#include "engine/network.h"
#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/analysis_window.h"
#include "ui/network_canvas.h"
#include "ui/network_editor.h"

using namespace editor_test;

class UndoHistoryTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void undoCrossesEditorTablesDialogAndFields();
    void focusedFieldKeepsCtrlZWhileItHasTyping_data();
    void focusedFieldKeepsCtrlZWhileItHasTyping();
    void openedDocumentClearsStepsAndChangedMarkFollowsIt();
    void editorFollowsChangesWhileTheAnalysisColoursThePicture();
};

void UndoHistoryTest::undoCrossesEditorTablesDialogAndFields() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    QSignalSpy changes(&w.Network(), &NetworkModel::changed);
    const double rate0 = engine::jfr[0];

    // 1: a link in the editor.
    ClickNode(canvas, 5);
    ClickNode(canvas, 9);
    // 2: node 0's rate in the tables dialog, applied with its button.
    QTimer::singleShot(0, form_add_prop, [] {
        form_add_prop->jfrTable->item(0, 0)->setText(QStringLiteral("0.001"));
        QTest::mouseClick(form_add_prop->Button1, Qt::LeftButton);
    });
    QTimer::singleShot(5000, form_add_prop, [] { form_add_prop->done(-1); });
    w.N5Click();
    QCOMPARE(engine::jfr[0], 0.001);
    QCOMPARE(NodeRateField(editor, 0)->text(), QString("0.001"));  // the editor follows
    // 3: the start field, edited and left.
    w.edit_jstart->setFocus();
    w.edit_jstart->selectAll();
    QTest::keyClicks(w.edit_jstart, "3");
    LeaveField(w.edit_jstart);
    QCOMPARE(changes.count(), 3);
    // A dialog closed without a change makes no step.
    QTimer::singleShot(0, form_add_prop, [] { form_add_prop->btn_cancelClick(); });
    w.N5Click();
    QCOMPARE(changes.count(), 3);

    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: начало пути 3"));
    w.EditItems.undo->trigger();
    QCOMPARE(w.edit_jstart->text(), QString("0"));
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: таблицы"));
    w.EditItems.undo->trigger();
    QCOMPARE(engine::jfr[0], rate0);
    QCOMPARE(engine::connectivity[5][9], 1);
    QCOMPARE(NodeRateField(editor, 0)->text(), QString("0.0000677718"));
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: связь 5–9"));
    w.EditItems.undo->trigger();
    QVERIFY(Matrix::OfTables() == Matrix::Default());
    QVERIFY(!w.EditItems.undo->isEnabled());
    QCOMPARE(changes.count(), 6);

    // Redo from the editor, by its shortcut: the same steps in the same order.
    editor->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), editor);
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(engine::connectivity[5][9], 1);
    QCOMPARE(engine::jfr[0], rate0);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(engine::jfr[0], 0.001);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.edit_jstart->text(), QString("3"));
    QVERIFY(!w.EditItems.redo->isEnabled());
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.edit_jstart->text(), QString("0"));
    QVERIFY(fixture.messages.isEmpty());
}

void UndoHistoryTest::focusedFieldKeepsCtrlZWhileItHasTyping_data() {
    QTest::addColumn<bool>("in_editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("over");  // typed over the whole text, or at its end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shows");
    QTest::newRow("main window, bars") << false << "edit_nbars" << false << "5"
                                       << "305";
    QTest::newRow("main window, start") << false << "edit_jstart" << true << "3"
                                        << "3";
    QTest::newRow("editor, node rate") << true << "node_rate_2" << false << "5"
                                       << "0.00007142215";
}

void UndoHistoryTest::focusedFieldKeepsCtrlZWhileItHasTyping() {
    QFETCH(bool, in_editor);
    QFETCH(QString, field);
    QFETCH(bool, over);
    QFETCH(QString, typed);
    QFETCH(QString, shows);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    ClickNode(canvas, 5);
    ClickNode(canvas, 9);
    QCOMPARE(engine::connectivity[5][9], 1);

    QWidget* window = in_editor ? static_cast<QWidget*>(editor) : &w;
    auto* edit = window->findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    const QString text = edit->text();
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    edit->setFocus();
    if (over) {
        edit->selectAll();
    } else {
        QTest::keyClick(edit, Qt::Key_End);
    }
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shows);

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // the field's own typing
    QCOMPARE(edit->text(), text);
    QCOMPARE(engine::connectivity[5][9], 1);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // nothing left: the network's
    QCOMPARE(engine::connectivity[5][9], 0);
    QCOMPARE(edit->text(), text);

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the field's
    QCOMPARE(edit->text(), shows);
    QCOMPARE(engine::connectivity[5][9], 0);
    if (edit == w.edit_jstart) {
        return;  // its text is a change of the ends, a step of its own that ends the redo
    }
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // the network's
    QCOMPARE(engine::connectivity[5][9], 1);
}

void UndoHistoryTest::openedDocumentClearsStepsAndChangedMarkFollowsIt() {
    MainWindowFixture fixture;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("net.irventa.json"));
    files::WriteNetworkDocument(path, files::DocumentOfTables(engine::RunSettings()));

    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    ClickNode(canvas, 5);
    ClickNode(canvas, 9);
    QVERIFY(w.EditItems.undo->isEnabled());

    QSignalSpy changes(&w.Network(), &NetworkModel::changed);
    QString asked;
    AnswerNextQuestion("Не сохранять", &asked);
    w.OpenFile(path);
    QCOMPARE(asked, QString("Сохранить изменения?"));
    QCOMPARE(changes.count(), 1);
    QVERIFY(!w.EditItems.undo->isEnabled());
    QVERIFY(!w.EditItems.redo->isEnabled());
    QCOMPARE(engine::connectivity[5][9], 0);
    QVERIFY(!w.isWindowModified());

    ClickNode(canvas, 5);
    ClickNode(canvas, 9);
    QVERIFY(w.isWindowModified());
    w.EditItems.undo->trigger();
    QVERIFY(!w.isWindowModified());  // back to what the file holds
    w.EditItems.redo->trigger();
    QVERIFY(w.isWindowModified());
    QVERIFY(fixture.messages.isEmpty());
}

// With the analysis window open the picture is coloured, and the editor must still follow
// every change: its next edit starts from the network as it is, not as it was.
void UndoHistoryTest::editorFollowsChangesWhileTheAnalysisColoursThePicture() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.AnalysisItem->trigger();
    auto* analysis = w.findChild<AnalysisWindow*>();
    QVERIFY(analysis != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(analysis));
    // The coloured picture says what its colours mean.
    QTRY_VERIFY(w.Image1->toolTip().contains(QLatin1Char('\n')));
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);

    ClickNode(canvas, 5);
    ClickNode(canvas, 9);
    ClickNode(canvas, 7);
    ClickNode(canvas, 9);
    QCOMPARE(engine::connectivity[5][9], 1);
    QCOMPARE(engine::connectivity[7][9], 1);
    w.EditItems.undo->trigger();
    QCOMPARE(engine::connectivity[7][9], 0);
    ClickNode(canvas, 4);
    ClickNode(canvas, 9);
    QCOMPARE(engine::connectivity[4][9], 1);
    QCOMPARE(engine::connectivity[5][9], 1);
    QCOMPARE(engine::connectivity[7][9], 0);
}

QTEST_MAIN(UndoHistoryTest)
#include "test_undo_history.moc"
