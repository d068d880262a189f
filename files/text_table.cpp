// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_table.h"

#include <algorithm>
#include <cstddef>

namespace files {

QString TextTable(const std::vector<QStringList>& rows, Alignment others) {
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        widths.resize(std::max<std::size_t>(widths.size(), row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c == 0) {
                line += row[c].leftJustified(widths[c]);
            } else {
                line += QStringLiteral("  ") + (others == Alignment::Right
                                                    ? row[c].rightJustified(widths[c])
                                                    : row[c].leftJustified(widths[c]));
            }
        }
        // The last column's padding would only trail behind the text.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

}  // namespace files
