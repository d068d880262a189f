// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption and every number of the dialogs, in both languages, fits the place the fixed
// layout gives it, in the fonts this machine has, and every control lies inside its dialog. With
// IRVENTA_SCREENSHOT_DIR set, each dialog is also saved there as a PNG (scripts/screenshots).
#include <memory>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "engine/network.h"
#include "files/program_language.h"
#include "layout_checks.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/chart_export_dialog.h"

namespace {

void CheckFits(QWidget* dialog) {
    const QRect inside = dialog->rect();
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(inside.contains(child->geometry()),
                 qPrintable(child->objectName() + " leaves the dialog"));
        layout_checks::CheckTextFits(child);
        if (QTest::currentTestFailed()) {
            return;
        }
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

}  // namespace

class DialogLayoutTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { files::SpeakLanguage(files::Speaker::Window, files::Language::Russian); }

    void tables_dialog_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("english");
        QTest::newRow("C") << QLocale(QLocale::C) << false;
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << false;
        QTest::newRow("English") << QLocale(QLocale::C) << true;
    }

    void tables_dialog() {
        QFETCH(QLocale, locale);
        QFETCH(bool, english);
        if (english) {
            QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        }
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
        if (locale.language() == QLocale::Russian && !english) {
            layout_checks::SaveScreenshot(dialog.get(), "tables-dialog.png");
        }
    }

    void about_dialog_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }

    void about_dialog() {
        QFETCH(bool, english);
        if (english) {
            QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        }
        auto dialog = std::make_unique<Tform_about>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->size(), QSize(294, 89));
        CheckFits(dialog.get());
        if (!english) {
            layout_checks::SaveScreenshot(dialog.get(), "about-dialog.png");
        }
    }

    // Laid out by its own layouts: whatever the language, every text fits at the size it
    // takes, the window's size in its first choice included.
    void chart_export_dialog_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }

    void chart_export_dialog() {
        QFETCH(bool, english);
        if (english) {
            QVERIFY(files::SpeakLanguage(files::Speaker::Window, files::Language::English));
        }
        auto dialog = std::make_unique<ChartExportDialog>(QSize(1283, 542), true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        CheckFits(dialog.get());
        for (QWidget* child : dialog->findChildren<QWidget*>()) {
            layout_checks::CheckTextFits(child);
        }
        if (!english) {
            layout_checks::SaveScreenshot(dialog.get(), "chart-export-dialog.png");
        }
    }
};

QTEST_MAIN(DialogLayoutTest)
#include "test_dialog_layout.moc"
