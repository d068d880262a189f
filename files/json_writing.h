// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Texts as JSON strings, for the files the program writes by hand.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

/// `text` as a JSON string in UTF-8, quotes included: the quote, the backslash and the control
/// characters escaped, every other character as it is.
QByteArray JsonString(const QString& text);

}  // namespace files
