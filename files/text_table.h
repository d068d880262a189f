// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Tables for people, in the plain text of the tool's outputs: the widths their columns take.
#pragma once

#include <vector>

#include <QStringList>

namespace files {

/// The width of each column of `rows`, the widest of its cells; rows may differ in length.
std::vector<qsizetype> ColumnWidths(const std::vector<QStringList>& rows);

/// Rows of cells in columns two spaces apart, a line a row without spaces at its end: the first
/// column (a name) left-aligned and the others (numbers) right-aligned, so that their digits stay
/// in line.
QString NumberTable(const std::vector<QStringList>& rows);

}  // namespace files
