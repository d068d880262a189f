// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/short_number.h"

#include <charconv>
#include <cmath>

#include <QLocale>

#include "files/conversions.h"

namespace cli {

// Wide tables of fifteen digits would not fit a terminal: six significant digits tell the rows
// apart; JSON and CSV have every digit.
QString ShortNumber(double value, int digits) {
    if (std::isnan(value)) {
        return QStringLiteral("—");
    }
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return FloatToStr(rounded, QLocale::c());
}

}  // namespace cli
