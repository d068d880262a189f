// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Numbers in the tool's tables for people: six significant digits at most, a dash for none.
#pragma once

#include <QString>

namespace cli {

/// `value` to `digits` significant digits as FloatToStr writes it, with a decimal point; "—" for
/// not-a-number.
QString ShortNumber(double value, int digits = 6);

}  // namespace cli
