// SPDX-License-Identifier: GPL-3.0-or-later
// The network editor and the undo history, driven as a person would: links and arcs made and
// removed by clicks, rates typed and refused, the ends set from a node's menu, every change
// undone and redone across the editor, the tables dialog and the fields, Ctrl+Z left to a field
// while it has typing of its own, and the editor's picture telling the two kinds of arc apart.
// With IRVENTA_SCREENSHOT_DIR set, the editor is saved there as a PNG (scripts/screenshots).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "engine/network.h"
#include "files/network_document.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/network_canvas.h"
#include "ui/network_editor.h"
#include "ui/network_picture.h"

namespace {

using engine::kNodes;

struct Matrix {
    int cells[kNodes][kNodes] = {};

    static Matrix Default() {
        engine::ResetNetworkTables();
        Matrix m;
        std::memcpy(m.cells, engine::connectivity, sizeof m.cells);
        return m;
    }
    static Matrix OfTables() {
        Matrix m;
        std::memcpy(m.cells, engine::connectivity, sizeof m.cells);
        return m;
    }
    void Install() const { std::memcpy(engine::connectivity, cells, sizeof cells); }
    bool operator==(const Matrix& other) const {
        return std::memcmp(cells, other.cells, sizeof cells) == 0;
    }
};

// One cell of the matrix: the arc from `from` to `to` holding `value`.
struct Cell {
    int from;
    int to;
    int value;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Cell>)

namespace {

// The editor of a shown main window, opened from the menu.
NetworkEditor* OpenEditor(TForm1& w) {
    w.EditItems.editor->trigger();
    NetworkEditor* editor = w.Editor();
    if (editor != nullptr && !QTest::qWaitForWindowExposed(editor)) {
        return nullptr;
    }
    return editor;
}

NetworkCanvas* CanvasOf(NetworkEditor* editor) {
    return editor->findChild<NetworkCanvas*>(QStringLiteral("canvas"));
}

QLineEdit* NodeRateField(NetworkEditor* editor, int node) {
    return editor->findChild<QLineEdit*>(QStringLiteral("node_rate_%1").arg(node));
}

void ClickNode(NetworkCanvas* canvas, int node, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(canvas, Qt::LeftButton, modifiers, canvas->NodeCentre(node));
}

// Types `text` over the whole of `field` and finishes with Return, as a person would.
void TypeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The field loses the focus, as it does when the user moves on; the offscreen platform moves
// the focus between windows only now and then.
void LeaveField(QLineEdit* field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

QImage PictureOf(const TForm1& w) {
    return w.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ExpectedPicture(const Matrix& m, int start, int end) {
    return NetworkPicture(m.cells, start, end).toImage().convertToFormat(QImage::Format_RGB32);
}

// The tooltip the canvas shows with the mouse resting at `position`.
QString ToolTipAt(NetworkCanvas* canvas, QPoint position) {
    QHelpEvent help(QEvent::ToolTip, position, canvas->mapToGlobal(position));
    QApplication::sendEvent(canvas, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

}  // namespace

class NetworkEditorTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void clicksEditLinksAndArcs_data();
    void clicksEditLinksAndArcs();
    void secondClickOnTheChosenNodeDropsIt();
    void typedRatesApplyOrAreRefused_data();
    void typedRatesApplyOrAreRefused();
    void doubleClickOnNodeTakesItsRate();
    void nodeMenuSetsTheEnds_data();
    void nodeMenuSetsTheEnds();
    void undoCrossesEditorTablesDialogAndFields();
    void focusedFieldKeepsCtrlZWhileItHasTyping_data();
    void focusedFieldKeepsCtrlZWhileItHasTyping();
    void openedDocumentClearsStepsAndChangedMarkFollowsIt();
    void doubleClickOnPictureOpensEditor();
    void toolTipsTellWhichArcsFail_data();
    void toolTipsTellWhichArcsFail();
    void arcThatCannotFailIsDrawnDashed();
    void editorScreenshot();
};

void NetworkEditorTest::clicksEditLinksAndArcs_data() {
    QTest::addColumn<std::vector<Cell>>("before");  // cells set first, on the default network
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<std::vector<Cell>>("after");  // what the two clicks change
    QTest::addColumn<QString>("undo");

    using Cells = std::vector<Cell>;
    QTest::newRow("two-way link 5-9")
        << Cells{} << 5 << 9 << false << Cells{{5, 9, 1}, {9, 5, 1}} << "Отменить: связь 5–9";
    QTest::newRow("clicked from the higher node")
        << Cells{} << 9 << 5 << false << Cells{{5, 9, 1}, {9, 5, 1}} << "Отменить: связь 5–9";
    QTest::newRow("one way made two-way") << Cells{{9, 5, 1}} << 5 << 9 << false << Cells{{5, 9, 1}}
                                          << "Отменить: связь 5–9 в обе стороны";
    QTest::newRow("two-way link removed")
        << Cells{} << 3 << 2 << false << Cells{{2, 3, 0}, {3, 2, 0}}
        << "Отменить: удаление связи 2–3";
    QTest::newRow("a cell of 2 is no arc") << Cells{{5, 9, 2}} << 5 << 9 << false
                                           << Cells{{5, 9, 1}, {9, 5, 1}} << "Отменить: связь 5–9";
    QTest::newRow("shift adds one arc")
        << Cells{} << 5 << 9 << true << Cells{{5, 9, 1}} << "Отменить: дуга 5 → 9";
    QTest::newRow("shift removes one arc of a link")
        << Cells{} << 3 << 2 << true << Cells{{3, 2, 0}} << "Отменить: удаление дуги 3 → 2";
    QTest::newRow("shift adds the arc back")
        << Cells{{2, 3, 0}} << 2 << 3 << true << Cells{{2, 3, 1}} << "Отменить: дуга 2 → 3";
}

void NetworkEditorTest::clicksEditLinksAndArcs() {
    QFETCH(std::vector<Cell>, before);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, shift);
    QFETCH(std::vector<Cell>, after);
    QFETCH(QString, undo);

    MainWindowFixture fixture;
    Matrix initial = Matrix::Default();
    for (const Cell& cell : before) {
        initial.cells[cell.from][cell.to] = cell.value;
    }
    initial.Install();
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    QSignalSpy changes(&w, &TForm1::networkChanged);
    NetworkCanvas* canvas = CanvasOf(editor);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

    ClickNode(canvas, first, modifiers);
    QCOMPARE(canvas->Chosen(), first);
    QVERIFY(Matrix::OfTables() == initial);  // one click changes nothing
    ClickNode(canvas, second, modifiers);
    QCOMPARE(canvas->Chosen(), -1);

    Matrix expected = initial;
    for (const Cell& cell : after) {
        expected.cells[cell.from][cell.to] = cell.value;
    }
    QVERIFY(Matrix::OfTables() == expected);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.EditItems.undo->text(), undo);
    QVERIFY(w.EditItems.undo->isEnabled());
    QCOMPARE(PictureOf(w), ExpectedPicture(expected, 0, 5));
    QVERIFY(fixture.messages.isEmpty());

    w.EditItems.undo->trigger();
    QVERIFY(Matrix::OfTables() == initial);
    QCOMPARE(PictureOf(w), ExpectedPicture(initial, 0, 5));
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить"));
    QVERIFY(!w.EditItems.undo->isEnabled());
    QCOMPARE(w.EditItems.redo->text(), undo.replace("Отменить", "Повторить"));

    w.EditItems.redo->trigger();
    QVERIFY(Matrix::OfTables() == expected);
    QCOMPARE(changes.count(), 3);
}

void NetworkEditorTest::secondClickOnTheChosenNodeDropsIt() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    const Matrix initial = Matrix::OfTables();

    ClickNode(canvas, 4);
    // Far enough from the first click that the two are no double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ClickNode(canvas, 4);
    QCOMPARE(canvas->Chosen(), -1);
    ClickNode(canvas, 7);
    QTest::keyClick(canvas, Qt::Key_Escape);
    QCOMPARE(canvas->Chosen(), -1);
    ClickNode(canvas, 8);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, 2));  // beside every node
    QCOMPARE(canvas->Chosen(), -1);

    QVERIFY(Matrix::OfTables() == initial);
    QVERIFY(!w.EditItems.undo->isEnabled());
}

void NetworkEditorTest::typedRatesApplyOrAreRefused_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("node");  // -1 for the link rate
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");  // what the table holds after; for a refusal, the old rate
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("undo");

    const QLocale c(QLocale::C);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTest::newRow("node rate") << c << 3 << "1e-4" << 1e-4 << ""
                               << "Отменить: интенсивность узла 3";
    QTest::newRow("node rate with a comma") << russian << 7 << "2,5E-5" << 2.5e-5 << ""
                                            << "Отменить: интенсивность узла 7";
    QTest::newRow("node rate 0") << c << 0 << "0" << 0.0 << ""
                                 << "Отменить: интенсивность узла 0";
    QTest::newRow("link rate") << c << -1 << "3E-7" << 3e-7 << ""
                               << "Отменить: интенсивность связей";
    QTest::newRow("negative node rate")
        << c << 3 << "-1" << 7.27992e-05
        << "Интенсивность отказов не может быть отрицательной: «-1» (узел 3)"
        << "Отменить";
    QTest::newRow("negative link rate")
        << c << -1 << "-2E-7" << 2e-7
        << "Интенсивность отказов не может быть отрицательной: «-2E-7» (интенсивность отказов "
           "связей)"
        << "Отменить";
    QTest::newRow("no number") << c << 5 << "abc" << 6.0123e-05
                               << "'abc' is not a valid floating point value"
                               << "Отменить";
    QTest::newRow("a comma in C") << c << 5 << "1,5" << 6.0123e-05
                                  << "'1,5' is not a valid floating point value"
                                  << "Отменить";
}

void NetworkEditorTest::typedRatesApplyOrAreRefused() {
    QFETCH(QLocale, locale);
    QFETCH(int, node);
    QFETCH(QString, text);
    QFETCH(double, rate);
    QFETCH(QString, message);
    QFETCH(QString, undo);

    MainWindowFixture fixture(locale);
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    const double old_rate = node >= 0 ? engine::jfr[node] : engine::frtie;
    QLineEdit* field = node >= 0 ? NodeRateField(editor, node)
                                 : editor->findChild<QLineEdit*>(QStringLiteral("link_rate"));
    QVERIFY(field != nullptr);
    const QString old_text = field->text();
    double rates[kNodes];
    std::memcpy(rates, engine::jfr, sizeof rates);

    TypeOver(field, text);

    QCOMPARE(node >= 0 ? engine::jfr[node] : engine::frtie, rate);
    QCOMPARE(w.EditItems.undo->text(), undo);
    if (message.isEmpty()) {
        QVERIFY(fixture.messages.isEmpty());
        w.EditItems.undo->trigger();
        QCOMPARE(node >= 0 ? engine::jfr[node] : engine::frtie, old_rate);
        QCOMPARE(field->text(), old_text);
    } else {
        QCOMPARE(fixture.messages, QStringList({message}));
        QCOMPARE(field->text(), old_text);
        QVERIFY(!w.EditItems.undo->isEnabled());
        // Leaving the field asks nothing more.
        editor->findChild<NetworkCanvas*>()->setFocus();
        QCOMPARE(fixture.messages.size(), 1);
    }
    // Every other rate is as it was.
    for (int k = 0; k < kNodes; ++k) {
        if (k != node) {
            QCOMPARE(engine::jfr[k], rates[k]);
        }
    }
    if (node >= 0) {
        QCOMPARE(engine::frtie, 2e-7);
    }
}

void NetworkEditorTest::doubleClickOnNodeTakesItsRate() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    NetworkCanvas* canvas = CanvasOf(editor);

    // A double click is a click, then the double click itself.
    ClickNode(canvas, 6);
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, canvas->NodeCentre(6));
    QCOMPARE(canvas->Chosen(), -1);
    QLineEdit* field = NodeRateField(editor, 6);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), field->text());

    QTest::keyClicks(field, "0.0002");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(engine::jfr[6], 0.0002);
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: интенсивность узла 6"));
    QVERIFY(Matrix::OfTables() == Matrix::Default());
}

void NetworkEditorTest::nodeMenuSetsTheEnds_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("undo");
    QTest::newRow("start") << 0 << 7 << "7"
                           << "5"
                           << "Отменить: начало пути 7";
    QTest::newRow("end") << 1 << 9 << "0"
                         << "9"
                         << "Отменить: конец пути 9";
}

void NetworkEditorTest::nodeMenuSetsTheEnds() {
    QFETCH(int, item);
    QFETCH(int, node);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, undo);

    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    QSignalSpy changes(&w, &TForm1::networkChanged);

    const QPoint at = canvas->NodeCentre(node);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
    QApplication::sendEvent(canvas, &right_click);
    QMenu* menu = editor->NodeMenu();
    QTRY_VERIFY(menu->isVisible());
    menu->actions().at(item)->trigger();
    menu->hide();

    QCOMPARE(w.edit_jstart->text(), start);
    QCOMPARE(w.edit_jend->text(), end);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.EditItems.undo->text(), undo);
    QCOMPARE(PictureOf(w), ExpectedPicture(Matrix::Default(), start.toInt(), end.toInt()));

    w.EditItems.undo->trigger();
    QCOMPARE(w.edit_jstart->text(), QString("0"));
    QCOMPARE(w.edit_jend->text(), QString("5"));
    QCOMPARE(PictureOf(w), ExpectedPicture(Matrix::Default(), 0, 5));
}

void NetworkEditorTest::undoCrossesEditorTablesDialogAndFields() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    QSignalSpy changes(&w, &TForm1::networkChanged);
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

void NetworkEditorTest::focusedFieldKeepsCtrlZWhileItHasTyping_data() {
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

void NetworkEditorTest::focusedFieldKeepsCtrlZWhileItHasTyping() {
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

void NetworkEditorTest::openedDocumentClearsStepsAndChangedMarkFollowsIt() {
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

    QSignalSpy changes(&w, &TForm1::networkChanged);
    w.OpenFile(path);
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

void NetworkEditorTest::doubleClickOnPictureOpensEditor() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.Editor() == nullptr);
    QTest::mouseDClick(w.Image1, Qt::LeftButton, {}, w.Image1->rect().center());
    QVERIFY(w.Editor() != nullptr);
    QVERIFY(w.Editor()->isVisible());
    QCOMPARE(w.EditItems.editor->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

void NetworkEditorTest::toolTipsTellWhichArcsFail_data() {
    QTest::addColumn<std::vector<Cell>>("arcs");  // set on the default network
    QTest::addColumn<int>("a");                   // the link between a and b, at its middle
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("tip");
    using Cells = std::vector<Cell>;
    QTest::newRow("two-way") << Cells{} << 3 << 4
                             << "Связь 3–4 в обе стороны: может отказать, интенсивность "
                                "отказов 2E-7";
    QTest::newRow("higher to lower") << Cells{{3, 4, 0}} << 3 << 4
                                     << "Дуга 4 → 3: связь, которая может отказать, "
                                        "интенсивность отказов 2E-7";
    QTest::newRow("lower to higher")
        << Cells{{4, 3, 0}} << 3 << 4
        << "Дуга 3 → 4: сама не отказывает, пропадает только с отказом узла 3 или 4 "
           "(отказывает дуга от большего номера к меньшему)";
    QTest::newRow("node") << Cells{} << 6 << 6 << "Узел 6, интенсивность отказов 0.0000845783";
    QTest::newRow("no link") << Cells{{3, 4, 0}, {4, 3, 0}} << 3 << 4 << "";
}

void NetworkEditorTest::toolTipsTellWhichArcsFail() {
    QFETCH(std::vector<Cell>, arcs);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, tip);
    MainWindowFixture fixture;
    for (const Cell& cell : arcs) {
        engine::connectivity[cell.from][cell.to] = cell.value;
    }
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    NetworkCanvas* canvas = CanvasOf(editor);
    const QPoint middle = (canvas->NodeCentre(a) + canvas->NodeCentre(b)) / 2;
    QCOMPARE(ToolTipAt(canvas, middle), tip);
}

void NetworkEditorTest::arcThatCannotFailIsDrawnDashed() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    editor->resize(1000, 900);
    NetworkCanvas* canvas = CanvasOf(editor);
    // Along the straight link 3-6, from node 3's circle to where an arrow head at node 6 would
    // begin, pixel by pixel: the darkest grey of the nine pixels around each point of its line.
    const auto along_link = [&](int up, int down) {
        engine::connectivity[3][6] = up;
        engine::connectivity[6][3] = down;
        editor->ShowNetwork(w.CurrentNetwork());
        const QImage image = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPointF from = canvas->NodeCentre(3);
        const QPointF to = canvas->NodeCentre(6);
        // In the picture's own pixels the link is 35.4 long, circles are 8 in radius and an
        // arrow head reaches 15 from its node's centre.
        const double length = 35.4;
        const int steps = static_cast<int>(std::hypot(to.x() - from.x(), to.y() - from.y()));
        std::vector<int> darkest;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            if (t * length < 10 || (1 - t) * length < 16) {
                continue;
            }
            const QPoint p = (from + t * (to - from)).toPoint();
            int grey = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    grey = std::min(grey, qGray(image.pixel(p.x() + dx, p.y() + dy)));
                }
            }
            darkest.push_back(grey);
        }
        return darkest;
    };
    const auto rows = [](const std::vector<int>& greys, auto test) {
        return std::count_if(greys.begin(), greys.end(), test);
    };

    // Higher to lower, the link that can fail: one unbroken dark line.
    const std::vector<int> failing = along_link(0, 1);
    QVERIFY(failing.size() > 20);
    QCOMPARE(rows(failing, [](int grey) { return grey > 80; }), 0);
    // Lower to higher, which never fails by itself: grey dashes with gaps of white.
    const std::vector<int> never = along_link(1, 0);
    QCOMPARE(rows(never, [](int grey) { return grey < 100; }), 0);
    QVERIFY(rows(never, [](int grey) { return grey > 240; }) >= 3);
    QVERIFY(rows(never, [](int grey) { return grey < 160; }) >= 3);
}

void NetworkEditorTest::editorScreenshot() {
    MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
    // The default network with the link 5-9, the arc 8 → 4, a link that can fail, and the arc
    // 3 → 6, which cannot fail by itself.
    engine::connectivity[5][9] = 1;
    engine::connectivity[9][5] = 1;
    engine::connectivity[8][4] = 1;
    engine::connectivity[3][6] = 1;
    TForm1& w = fixture.window();
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    editor->resize(720, 520);
    NetworkCanvas* canvas = CanvasOf(editor);
    QTest::qWait(50);
    ClickNode(canvas, 8);
    for (QWidget* child : editor->findChildren<QWidget*>()) {
        if (child->isVisible() && !child->inherits("QMenuBar") && child->objectName() != "hint") {
            layout_checks::CheckTextFits(child);
        }
    }
    layout_checks::SaveScreenshot(editor, "network-editor.png");
}

QTEST_MAIN(NetworkEditorTest)
#include "test_network_editor.moc"
