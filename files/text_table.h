// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Rows of cells as an aligned table of plain text, as the tool and the results export print it.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace files {

/// How the cells after a row's first line up in their columns.
enum class Alignment { Left, Right };

/// Rows of cells in columns two spaces apart, each column as wide as its widest cell: the first
/// column (a name) left-aligned, the others as `others` says; right-aligned numbers keep their
/// digits in line. No line ends in spaces, and every line, an empty row's too, ends with a line
/// feed.
QString TextTable(const std::vector<QStringList>& rows, Alignment others);

}  // namespace files
