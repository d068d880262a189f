// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/short_number.h"

#include <cmath>

#include <QLocale>

#include "files/conversions.h"

namespace cli {

// Wide tables of fifteen digits would not fit a terminal: six significant digits tell the rows
// apart; JSON and CSV have every digit.
QString ShortNumber(double value, int digits) {
    return std::isnan(value) ? QStringLiteral("—") : ShortFloatToStr(value, QLocale::c(), digits);
}

}  // namespace cli
