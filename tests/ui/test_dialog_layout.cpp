// Every caption and every number of both dialogs fits the place the fixed layout gives it, in the
// fonts this machine has, and every control lies inside its dialog. With IRVENTA_SCREENSHOT_DIR
// set, each dialog is also saved there as a PNG (scripts/screenshot-dialogs).
#include <memory>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "engine/network.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"

namespace {

// Room a push button's frame and a line edit's frame take beside the text.
constexpr int kButtonMargins = 8;
constexpr int kEditMargins = 6;

void CheckFits(QWidget* dialog) {
    const QRect inside = dialog->rect();
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        QVERIFY2(inside.contains(child->geometry()), qPrintable(name + " leaves the dialog"));
        const QFontMetrics metrics = child->fontMetrics();
        int room = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child)) {
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            text = button->text();
            room = button->width() - kButtonMargins;
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            text = edit->text();
            room = edit->width() - kEditMargins;
        } else {
            continue;
        }
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1 clips \"%2\": %3 wide in %4")
                                .arg(name, text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(room)));
        QVERIFY2(metrics.height() <= child->height(), qPrintable(name + " is too low"));
    }
}

void CheckGridFits(QTableWidget* grid) {
    // QTableView hides the size hints that QAbstractItemView makes public.
    const QAbstractItemView* view = grid;
    for (int c = 0; c < grid->columnCount(); ++c) {
        QVERIFY2(view->sizeHintForColumn(c) <= grid->columnWidth(c),
                 qPrintable(QStringLiteral("%1 column %2 clips its cells: %3 wide in %4")
                                .arg(grid->objectName())
                                .arg(c)
                                .arg(view->sizeHintForColumn(c))
                                .arg(grid->columnWidth(c))));
        const QHeaderView* header = grid->horizontalHeader();
        const int label =
            header->fontMetrics().horizontalAdvance(grid->horizontalHeaderItem(c)->text());
        QVERIFY(label <= header->sectionSize(c));
    }
    for (int r = 0; r < grid->rowCount(); ++r) {
        QVERIFY(view->sizeHintForRow(r) <= grid->rowHeight(r));
    }
}

void Save(QWidget* dialog, const QString& file) {
    const QString dir = qEnvironmentVariable("IRVENTA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(dialog->grab().save(dir + '/' + file));
    }
}

}  // namespace

class DialogLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { engine::ResetNetworkTables(); }

    void tables_dialog_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale(QLocale::C);
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia);
    }

    void tables_dialog() {
        QFETCH(QLocale, locale);
        auto dialog = std::make_unique<Tform_add_prop>();
        dialog->setLocale(locale);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->size(), QSize(235, 368));
        CheckFits(dialog.get());
        CheckGridFits(dialog->ConnectivityTable);
        CheckGridFits(dialog->jfrTable);
        // The matrix shows whole: every row and column without scrolling.
        QTableWidget* matrix = dialog->ConnectivityTable;
        QVERIFY(matrix->verticalHeader()->length() <= matrix->viewport()->height());
        QVERIFY(matrix->horizontalHeader()->length() <= matrix->viewport()->width());
        // The rates show their row fully above the scroll bar.
        QVERIFY(dialog->jfrTable->rowHeight(0) <= dialog->jfrTable->viewport()->height());
        if (locale.language() == QLocale::Russian) {
            Save(dialog.get(), "tables-dialog.png");
        }
    }

    void about_dialog() {
        auto dialog = std::make_unique<Tform_about>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->size(), QSize(294, 89));
        CheckFits(dialog.get());
        Save(dialog.get(), "about-dialog.png");
    }
};

QTEST_MAIN(DialogLayoutTest)
#include "test_dialog_layout.moc"
