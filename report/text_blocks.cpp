// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/text_blocks.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableFormat>

#include "files/conversions.h"

namespace report {

namespace {

// The point sizes of the title, a part's heading and a table's, and of the text.
constexpr double kHeadingPoints[] = {16, 12.5, 10};
constexpr double kTextPoints = 9;
constexpr double kTablePoints = 8;

QTextCharFormat TextFormat(double points, bool bold) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

}  // namespace

void StartBlock(QTextCursor& cursor, const QTextBlockFormat& block, const QTextCharFormat& text) {
    if (cursor.block().length() <= 1 && cursor.currentTable() == nullptr) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(text);
        cursor.setCharFormat(text);
    } else {
        cursor.insertBlock(block, text);
    }
}

void InsertHeading(QTextCursor& cursor, const QString& text, int level) {
    const int index = std::clamp(level, 1, 3) - 1;
    QTextBlockFormat block;
    block.setTopMargin(index == 0 ? 0 : 14 - 3 * index);
    block.setBottomMargin(4);
    block.setHeadingLevel(index + 1);
    StartBlock(cursor, block, TextFormat(kHeadingPoints[index], true));
    cursor.insertText(text);
}

void InsertParagraph(QTextCursor& cursor, const QString& text) {
    QTextBlockFormat block;
    block.setBottomMargin(3);
    StartBlock(cursor, block, TextFormat(kTextPoints, false));
    cursor.insertText(text);
}

void InsertTable(QTextCursor& cursor, const std::vector<TableColumn>& columns,
                 const std::vector<QStringList>& rows, TableWidth width) {
    const int column_count = static_cast<int>(columns.size());
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(90, 90, 90));
    format.setBorderCollapse(true);
    format.setCellPadding(2.5);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setTopMargin(2);
    format.setBottomMargin(6);
    format.setAlignment(Qt::AlignLeft);
    if (width == TableWidth::Page) {
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    }
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()) + 1, column_count, format);
    const auto fill = [&](int row, int column, const QString& text, bool header) {
        QTextTableCell cell = table->cellAt(row, column);
        if (header) {
            QTextCharFormat shaded = cell.format();
            shaded.setBackground(QColor(232, 232, 232));
            cell.setFormat(shaded);
        }
        QTextCursor in = cell.firstCursorPosition();
        const Cells cells = columns[static_cast<std::size_t>(column)].cells;
        QTextBlockFormat block;
        block.setAlignment(cells == Cells::Numbers ? Qt::AlignRight : Qt::AlignLeft);
        // A number is never broken, at its point or anywhere, nor a name at its spaces.
        block.setNonBreakableLines(cells != Cells::Words && !header);
        in.setBlockFormat(block);
        in.insertText(text, TextFormat(kTablePoints, header));
    };
    for (int c = 0; c < column_count; ++c) {
        fill(0, c, columns[static_cast<std::size_t>(c)].title, true);
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < column_count && c < row.size(); ++c) {
            fill(r + 1, c, row[c], false);
        }
    }
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

QString Figure(double value, const QLocale& numbers) {
    return std::isnan(value) ? QStringLiteral("—") : ::ShortFloatToStr(value, numbers);
}

QString FullFigure(double value, const QLocale& numbers) {
    return std::isnan(value) ? QStringLiteral("—") : ::FloatToStr(value, numbers);
}

QString Percent(double fraction, const QLocale& numbers) {
    return ::ShortFloatToStr(fraction * 100, numbers, 3) + QStringLiteral(" %");
}

}  // namespace report
