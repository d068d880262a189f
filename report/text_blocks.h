// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The pieces a report's text is made of: headings, paragraphs, tables of words and numbers,
/// and numbers written as the report writes them.
#pragma once

#include <vector>

#include <QLocale>
#include <QString>
#include <QStringList>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;

namespace report {

/// What a column's cells hold: words, which wrap; names, which do not; or numbers, which do not
/// either and stand to the right.
enum class Cells { Words, Names, Numbers };

/// A table's column: its title and what it holds.
struct TableColumn {
    QString title;
    Cells cells = Cells::Words;
};

/// A new paragraph, or the empty one the cursor stands in (the first of the document, or the one
/// after a table), in these formats.
void StartBlock(QTextCursor& cursor, const QTextBlockFormat& block, const QTextCharFormat& text);
/// A heading of `level` 1 (the title), 2 (a part) or 3 (a table's).
void InsertHeading(QTextCursor& cursor, const QString& text, int level);
/// A paragraph of plain text.
void InsertParagraph(QTextCursor& cursor, const QString& text);
/// The width a table takes: the page's, or what its cells need.
enum class TableWidth { Page, Cells };

/// A table with a row of titles, repeated at the top of every page it runs onto, and `rows`
/// under it, each as many cells as there are columns. Leaves the cursor after the table.
void InsertTable(QTextCursor& cursor, const std::vector<TableColumn>& columns,
                 const std::vector<QStringList>& rows, TableWidth width = TableWidth::Page);

/// Six significant digits, as the window's tables show them; "—" for a value that is missing
/// (not a number).
QString Figure(double value, const QLocale& numbers);
/// Every digit, as a rate is typed.
QString FullFigure(double value, const QLocale& numbers);
/// A fraction as a percentage of three significant digits: "23,9 %".
QString Percent(double fraction, const QLocale& numbers);

}  // namespace report
