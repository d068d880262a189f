// SPDX-License-Identifier: GPL-3.0-or-later
// The tables dialog over the network it is handed: what it shows, what applying hands back, and
// that a bad text, cancel or the close box leave the network exactly as it was.
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "engine/network.h"
#include "engine/path_search.h"
#include "files/conversions.h"
#include "ui/afUnit.h"
#include "ui/show_exception.h"

namespace {

using engine::kNodes;

const QLocale kC(QLocale::C);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// The three tables of a network, compared bit for bit.
struct Tables {
    engine::Network network;

    bool operator==(const Tables& other) const {
        const engine::Network& a = network;
        const engine::Network& b = other.network;
        return std::memcmp(a.links, b.links, sizeof a.links) == 0 &&
               std::memcmp(a.node_rates, b.node_rates, sizeof a.node_rates) == 0 &&
               std::memcmp(&a.link_rate, &b.link_rate, sizeof a.link_rate) == 0;
    }
};

// One text the user puts in the dialog.
struct Edit {
    enum Field { Matrix, Rate, LinkRate } field;
    int row;     // matrix row (Matrix only)
    int column;  // matrix column, or node of the rate
    QString text;
};

// Every text the dialog shows, in one list, to compare one showing with another.
QStringList ShownTexts(const Tform_add_prop& dialog) {
    QStringList texts;
    for (int r = 0; r < kNodes; ++r) {
        for (int c = 0; c < kNodes; ++c) {
            texts << dialog.ConnectivityTable->item(r, c)->text();
        }
    }
    for (int k = 0; k < kNodes; ++k) {
        texts << dialog.jfrTable->item(0, k)->text();
    }
    return texts << dialog.edit_frtie->text();
}

// Types `text` into a cell as a person would, leaving the cell's editor open; returns the editor.
QLineEdit* StartTyping(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClicks(grid, text);
    QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
    return editor != nullptr && editor->text() == text ? editor : nullptr;
}

// The path in row `row` of the path table, up to its end.
QList<int> PathAt(const engine::ModelState& model, int row) {
    QList<int> path;
    for (int node : model.paths[row]) {
        if (node == -1) {
            break;
        }
        path << node;
    }
    return path;
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TablesDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shows_the_default_tables_data();
    void shows_the_default_tables();
    void apply_without_change_keeps_every_bit_data();
    void apply_without_change_keeps_every_bit();
    void typed_cell_makes_a_one_way_link();
    void bad_text_stores_nothing_data();
    void bad_text_stores_nothing();
    void closing_without_apply_stores_nothing_data();
    void closing_without_apply_stores_nothing();
    void any_integer_is_stored_and_shown();
    void tab_moves_from_control_to_control();
    void grids_and_link_rate_have_accessible_names();

  private:
    void Apply(const Edit& edit);
    // What the dialog would hand back to apply.
    Tables Shown() const { return {dialog_->Tables()}; }

    std::unique_ptr<Tform_add_prop> dialog_;
    QList<QPair<QString, QString>> errors_;  // title and message of every error box
};

void TablesDialogTest::initTestCase() {
    QGuiApplication::setApplicationDisplayName("Irventa");
}

void TablesDialogTest::init() {
    errors_.clear();
    SetErrorBoxRecorder([this](const QString& title, const QString& message) {
        errors_.append({title, message});
    });
    dialog_ = std::make_unique<Tform_add_prop>();
    dialog_->SetTables(engine::DefaultNetwork());
}

void TablesDialogTest::cleanup() {
    dialog_.reset();
    SetErrorBoxRecorder({});
}

void TablesDialogTest::Apply(const Edit& edit) {
    switch (edit.field) {
        case Edit::Matrix:
            dialog_->ConnectivityTable->item(edit.row, edit.column)->setText(edit.text);
            break;
        case Edit::Rate:
            dialog_->jfrTable->item(0, edit.column)->setText(edit.text);
            break;
        case Edit::LinkRate:
            dialog_->edit_frtie->setText(edit.text);
            break;
    }
}

void TablesDialogTest::shows_the_default_tables_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<QString>("link_rate");

    const QStringList rates = {"0.0000677718", "0.0000664203", "0.0000714221", "0.0000727992",
                               "0.000086483",  "0.000060123",  "0.0000845783", "0.0000578592",
                               "0.0000651966", "0.0000372877"};
    QStringList russian_rates = rates;
    russian_rates.replaceInStrings(".", ",");
    QTest::newRow("C") << kC << rates << "2E-7";
    QTest::newRow("Russian") << kRussian << russian_rates << "2E-7";
}

void TablesDialogTest::shows_the_default_tables() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, rates);
    QFETCH(QString, link_rate);

    dialog_->setLocale(locale);
    dialog_->show();

    QCOMPARE(dialog_->ConnectivityTable->rowCount(), kNodes);
    QCOMPARE(dialog_->ConnectivityTable->columnCount(), kNodes);
    QCOMPARE(dialog_->jfrTable->rowCount(), 1);
    QCOMPARE(dialog_->jfrTable->columnCount(), kNodes);
    QVERIFY(dialog_->jfrTable->verticalHeader()->isHidden());
    for (int k = 0; k < kNodes; ++k) {
        const QString node = QString::number(k);
        QCOMPARE(dialog_->ConnectivityTable->horizontalHeaderItem(k)->text(), node);
        QCOMPARE(dialog_->ConnectivityTable->verticalHeaderItem(k)->text(), node);
        QCOMPARE(dialog_->jfrTable->horizontalHeaderItem(k)->text(), node);
    }

    // Node 0 links only to node 1, node 2 to nodes 1, 3, 6 and 8; no node links to itself.
    const auto linked = [&](int row) {
        QList<int> columns;
        for (int c = 0; c < kNodes; ++c) {
            const QString text = dialog_->ConnectivityTable->item(row, c)->text();
            if (text == "1") {
                columns << c;
            } else {
                [&] { QCOMPARE(text, QString("0")); }();
            }
        }
        return columns;
    };
    QCOMPARE(linked(0), QList<int>({1}));
    QCOMPARE(linked(2), QList<int>({1, 3, 6, 8}));
    QCOMPARE(linked(5), QList<int>({4}));
    for (int k = 0; k < kNodes; ++k) {
        QCOMPARE(dialog_->ConnectivityTable->item(k, k)->text(), QString("0"));
    }

    QStringList shown;
    for (int k = 0; k < kNodes; ++k) {
        shown << dialog_->jfrTable->item(0, k)->text();
    }
    QCOMPARE(shown, rates);
    QCOMPARE(dialog_->edit_frtie->text(), link_rate);
}

void TablesDialogTest::apply_without_change_keeps_every_bit_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << kC;
    QTest::newRow("Russian") << kRussian;
}

void TablesDialogTest::apply_without_change_keeps_every_bit() {
    QFETCH(QLocale, locale);
    const Tables before = Shown();

    dialog_->setLocale(locale);
    dialog_->show();
    dialog_->Button1Click();

    QVERIFY(errors_.isEmpty());
    QVERIFY(Shown() == before);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
}

void TablesDialogTest::typed_cell_makes_a_one_way_link() {
    // Typed into the grid and applied with the mouse, as a person would, while exec() runs.
    QTimer::singleShot(0, dialog_.get(), [this] {
        QLineEdit* editor = StartTyping(dialog_->ConnectivityTable, 0, 5, "1");
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the typed text over only once the event loop has run.
        QTRY_COMPARE(dialog_->ConnectivityTable->item(0, 5)->text(), QString("1"));
        QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
    });
    QTimer::singleShot(5000, dialog_.get(), [this] { dialog_->done(-1); });
    const std::optional<engine::Network> applied = dialog_->Edit(engine::DefaultNetwork());
    QVERIFY(applied.has_value());
    QVERIFY(errors_.isEmpty());
    QCOMPARE(applied->links[0][5], 1);
    QCOMPARE(applied->links[5][0], 0);

    auto model = std::make_unique<engine::ModelState>();
    engine::SearchPaths(*model, 0, 5, applied->links, 1);
    QCOMPARE(PathAt(*model, 0), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(PathAt(*model, 1), QList<int>({0, 5}));
    QCOMPARE(PathAt(*model, 2), QList<int>());

    engine::SearchPaths(*model, 5, 0, applied->links, 1);
    QCOMPARE(PathAt(*model, 0), QList<int>({5, 4, 3, 2, 1, 0}));
    QCOMPARE(PathAt(*model, 1), QList<int>());
}

void TablesDialogTest::bad_text_stores_nothing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<Edit>>("edits");
    QTest::addColumn<int>("bad");  // which edit is reported
    QTest::addColumn<QString>("message");

    const QString integer = "'%1' is not a valid integer value";
    const QString floating = "'%1' is not a valid floating point value";
    QTest::newRow("letter in the matrix")
        << kC << QList<Edit>{{Edit::Matrix, 2, 3, "x"}} << 0 << integer.arg("x");
    QTest::newRow("emptied rate") << kC << QList<Edit>{{Edit::Rate, 0, 4, ""}} << 0
                                  << floating.arg("");
    QTest::newRow("point in the Russian locale is taken, a letter is not")
        << kRussian << QList<Edit>{{Edit::Rate, 0, 1, "0.5"}, {Edit::Rate, 0, 2, "0,5x"}} << 1
        << floating.arg("0,5x");
    QTest::newRow("comma in the C locale")
        << kC << QList<Edit>{{Edit::LinkRate, 0, 0, "2,5E-7"}} << 0 << floating.arg("2,5E-7");
    QTest::newRow("good texts before the bad one are not stored")
        << kC
        << QList<Edit>{{Edit::Rate, 0, 0, "1"},
                       {Edit::Matrix, 0, 5, "1"},
                       {Edit::Matrix, 2, 3, "x"}}
        << 2 << integer.arg("x");
    QTest::newRow("good cells before a bad link rate are not stored")
        << kC
        << QList<Edit>{{Edit::Matrix, 9, 9, "1"},
                       {Edit::Rate, 0, 9, "3"},
                       {Edit::LinkRate, 0, 0, " "}}
        << 2 << floating.arg(" ");
    // The first bad text in reading order is the one reported: a node's rate, then its matrix
    // column top to bottom, node by node.
    QTest::newRow("a column before the next rate")
        << kC << QList<Edit>{{Edit::Rate, 0, 1, "b"}, {Edit::Matrix, 9, 0, "a"}} << 1
        << integer.arg("a");
    QTest::newRow("a rate before its column")
        << kC << QList<Edit>{{Edit::Matrix, 0, 1, "a"}, {Edit::Rate, 0, 1, "b"}} << 1
        << floating.arg("b");
    QTest::newRow("columns before rows")
        << kC << QList<Edit>{{Edit::Matrix, 0, 2, "a"}, {Edit::Matrix, 1, 0, "b"}} << 1
        << integer.arg("b");
    QTest::newRow("the link rate last")
        << kC << QList<Edit>{{Edit::LinkRate, 0, 0, "a"}, {Edit::Rate, 0, 9, "b"}} << 1
        << floating.arg("b");
    // A rate is a number of failures per unit of time: a perfect element has 0, nothing less.
    QTest::newRow("negative rate, its row and column named")
        << kC << QList<Edit>{{Edit::Rate, 0, 0, "0"}, {Edit::Rate, 0, 3, "-1E-5"}} << 1
        << QString(
               "Интенсивность отказов не может быть отрицательной: «-1E-5» в строке 1, "
               "столбце 4 (узел 3)");
    QTest::newRow("negative link rate")
        << kRussian << QList<Edit>{{Edit::LinkRate, 0, 0, "-2,5E-7"}} << 0
        << QString(
               "Интенсивность отказов не может быть отрицательной: «-2,5E-7» "
               "(интенсивность отказов связей)");
    // Outside 0 and 1e-30 .. 1e30, the typed text deciding: 1e-400 is no 0.
    const QString range = "Интенсивность отказов должна быть 0 или от 1e-30 до 1e30: «%1»%2";
    const QString node_7 = " в строке 1, столбце 8 (узел 7)";
    QTest::newRow("rate a double rounds to 0")
        << kC << QList<Edit>{{Edit::Rate, 0, 7, "1e-400"}} << 0 << range.arg("1e-400", node_7);
    QTest::newRow("rate below the range")
        << kC << QList<Edit>{{Edit::Rate, 0, 7, "9.99e-31"}} << 0 << range.arg("9.99e-31", node_7);
    QTest::newRow("rate above the range")
        << kRussian << QList<Edit>{{Edit::LinkRate, 0, 0, "1,5E30"}} << 0
        << range.arg("1,5E30", " (интенсивность отказов связей)");
    // A control character is shown as its sign, never cutting the message short.
    QTest::newRow("NUL in a rate")
        << kC << QList<Edit>{{Edit::Rate, 0, 2, QString("1") + QChar(0) + "5"}} << 0
        << floating.arg("1\u24005");
    QTest::newRow("line break in the matrix")
        << kC << QList<Edit>{{Edit::Matrix, 4, 4, "1\n2"}} << 0 << integer.arg("1\u240A2");
}

void TablesDialogTest::bad_text_stores_nothing() {
    QFETCH(QLocale, locale);
    QFETCH(QList<Edit>, edits);
    QFETCH(int, bad);
    QFETCH(QString, message);
    const Tables before = Shown();

    dialog_->setLocale(locale);
    dialog_->show();
    for (const Edit& edit : edits) {
        Apply(edit);
    }
    const QStringList typed = ShownTexts(*dialog_);
    dialog_->Button1Click();

    QCOMPARE(errors_.size(), 1);
    QCOMPARE(errors_[0].first, QString("Irventa"));
    QCOMPARE(errors_[0].second, message);
    QVERIFY(Shown() == before);
    QVERIFY(dialog_->isVisible());
    QCOMPARE(ShownTexts(*dialog_), typed);
    // The user is taken to the text to mend.
    const Edit& culprit = edits[bad];
    if (culprit.field == Edit::Matrix) {
        QCOMPARE(dialog_->ConnectivityTable->currentRow(), culprit.row);
        QCOMPARE(dialog_->ConnectivityTable->currentColumn(), culprit.column);
    } else if (culprit.field == Edit::Rate) {
        QCOMPARE(dialog_->jfrTable->currentColumn(), culprit.column);
    }

    // Mended, every edit goes in at once.
    Apply({culprit.field, culprit.row, culprit.column, "0"});
    for (const Edit& edit : edits) {
        if (edit.field != culprit.field || edit.row != culprit.row ||
            edit.column != culprit.column) {
            Apply({edit.field, edit.row, edit.column, "0"});
        }
    }
    dialog_->Button1Click();
    QCOMPARE(errors_.size(), 1);
    QVERIFY(!dialog_->isVisible());
    for (const Edit& edit : edits) {
        switch (edit.field) {
            case Edit::Matrix:
                QCOMPARE(dialog_->Tables().links[edit.row][edit.column], 0);
                break;
            case Edit::Rate:
                QCOMPARE(dialog_->Tables().node_rates[edit.column], 0.0);
                break;
            case Edit::LinkRate:
                QCOMPARE(dialog_->Tables().link_rate, 0.0);
                break;
        }
    }
}

void TablesDialogTest::closing_without_apply_stores_nothing_data() {
    QTest::addColumn<bool>("close_box");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
}

void TablesDialogTest::closing_without_apply_stores_nothing() {
    QFETCH(bool, close_box);
    const Tables before = Shown();
    QStringList first_showing;

    QTimer::singleShot(0, dialog_.get(), [&] {
        first_showing = ShownTexts(*dialog_);
        Apply({Edit::Matrix, 0, 5, "1"});
        Apply({Edit::Rate, 0, 3, "5"});
        Apply({Edit::LinkRate, 0, 0, "7"});
        // And one cell left in the middle of typing.
        QVERIFY(StartTyping(dialog_->ConnectivityTable, 4, 4, "9") != nullptr);
        if (close_box) {
            dialog_->close();
        } else {
            QTest::mouseClick(dialog_->btn_cancel, Qt::LeftButton);
        }
    });
    QTimer::singleShot(5000, dialog_.get(), [this] { dialog_->done(-1); });
    QVERIFY(!dialog_->Edit(before.network).has_value());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
    QVERIFY(Shown() == before);
    QVERIFY(errors_.isEmpty());

    dialog_->show();
    // Not even the cell left in the middle of typing keeps its text.
    for (const QLineEdit* editor :
         dialog_->ConnectivityTable->viewport()->findChildren<QLineEdit*>()) {
        QVERIFY(!editor->isVisible());
    }
    QCOMPARE(ShownTexts(*dialog_), first_showing);
}

void TablesDialogTest::any_integer_is_stored_and_shown() {
    dialog_->show();
    dialog_->ConnectivityTable->item(3, 7)->setText("2");
    dialog_->ConnectivityTable->item(6, 1)->setText("-12");
    dialog_->Button1Click();
    QVERIFY(errors_.isEmpty());
    QCOMPARE(dialog_->Tables().links[3][7], 2);
    QCOMPARE(dialog_->Tables().links[6][1], -12);
    // Each cell by itself: nothing is mirrored.
    QCOMPARE(dialog_->Tables().links[7][3], 0);
    QCOMPARE(dialog_->Tables().links[1][6], 0);

    dialog_->show();
    QCOMPARE(dialog_->ConnectivityTable->item(3, 7)->text(), QString("2"));
    QCOMPARE(dialog_->ConnectivityTable->item(7, 3)->text(), QString("0"));
    QCOMPARE(dialog_->ConnectivityTable->item(6, 1)->text(), QString("-12"));
}

void TablesDialogTest::tab_moves_from_control_to_control() {
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    // Tab leaves a grid rather than walking its cells, so the keyboard reaches every control.
    const QList<QWidget*> order = {dialog_->ConnectivityTable, dialog_->jfrTable,
                                   dialog_->edit_frtie, dialog_->Button1, dialog_->btn_cancel};
    order.front()->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
}

// A screen reader names the two grids and the link rate, which have no label of their own
// that it could take the name from.
void TablesDialogTest::grids_and_link_rate_have_accessible_names() {
    dialog_->show();
    const QList<QPair<QWidget*, QString>> expected = {
        {dialog_->ConnectivityTable, "Матрица связей"},
        {dialog_->jfrTable, "Интенсивности отказов узлов"},
        {dialog_->edit_frtie, "Интенсивность отказов связей"}};
    for (const auto& [widget, name] : expected) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name), name);
    }
}

QTEST_MAIN(TablesDialogTest)
#include "test_tables_dialog.moc"
