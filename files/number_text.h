// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The one form in which every file and every output of the program writes a number.
#pragma once

#include <QByteArray>

namespace files {

/// The shortest text with a decimal point that reads back as `value`, or an empty text when
/// `value` is not finite.
QByteArray NumberText(double value);
/// NumberText as a JSON value: `null` for a value that is not finite.
QByteArray JsonNumber(double value);

}  // namespace files
