// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_table.h"

#include <algorithm>

namespace files {

std::vector<qsizetype> ColumnWidths(const std::vector<QStringList>& rows) {
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        widths.resize(std::max<std::size_t>(widths.size(), row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    return widths;
}

}  // namespace files
