// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The one check of a failure rate the user types, wherever it is typed.
#pragma once

#include <QLocale>
#include <QString>

/// The rate `text` holds in `numbers`. A rate is a number of failures per unit of time: 0 for an
/// element that never fails, never less, and none beyond 1e-30 .. 1e30, the typed text deciding.
/// A text that is no number throws its ConversionError; a rate outside those bounds throws
/// ConversionError naming the text, with `where` (such as " (узел 3)") appended to say which rate
/// it was.
double ReadRate(const QString& text, const QLocale& numbers, const QString& where);

/// The same for an element's own repair rate, in the words of a repair rate: 0 for an element
/// never repaired.
double ReadRepairRate(const QString& text, const QLocale& numbers, const QString& where);
