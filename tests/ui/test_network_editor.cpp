// SPDX-License-Identifier: GPL-3.0-or-later
// The network editor, driven as a person would: links and arcs made and removed by clicks,
// rates typed and refused, the ends set from a node's menu, and the editor's picture and
// tooltips telling the two kinds of arc apart.
// With IRVENTA_SCREENSHOT_DIR set, the editor is saved there as a PNG (scripts/screenshots).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "editor_test_helpers.h"
#include "engine/network.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/network_canvas.h"
#include "ui/network_editor.h"
#include "ui/network_picture.h"

using namespace editor_test;

namespace {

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
    TForm1& w = fixture.window();
    initial.OpenIn(w);
    w.show();
    NetworkEditor* editor = OpenEditor(w);
    QVERIFY(editor != nullptr);
    QSignalSpy changes(&w.Network(), &NetworkModel::changed);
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
    QSignalSpy changes(&w.Network(), &NetworkModel::changed);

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
    Matrix matrix = Matrix::Default();
    for (const Cell& cell : arcs) {
        matrix.cells[cell.from][cell.to] = cell.value;
    }
    TForm1& w = fixture.window();
    matrix.OpenIn(w);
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
        ChangeNetwork(w, [&](engine::Network& network) {
            network.links[3][6] = up;
            network.links[6][3] = down;
        });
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
    TForm1& w = fixture.window();
    // The default network with the link 5-9, the arc 8 → 4, a link that can fail, and the arc
    // 3 → 6, which cannot fail by itself.
    Matrix matrix = Matrix::Default();
    matrix.cells[5][9] = 1;
    matrix.cells[9][5] = 1;
    matrix.cells[8][4] = 1;
    matrix.cells[3][6] = 1;
    matrix.OpenIn(w);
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
