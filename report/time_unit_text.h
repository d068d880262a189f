// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The unit of a network's times as its labels write it: "Время, ч", rates per hour.
#pragma once

#include <QString>

#include "files/any_document.h"
#include "files/graph_document.h"

namespace report {

/// The unit the times of `document` are shown in: none for the ten-node form.
files::TimeUnit TimeUnitOf(const files::AnyDocument& document);

/// "ч", "сут", "год" in the program's language; empty for none.
QString UnitSymbol(files::TimeUnit unit);

/// `title` with the unit after a comma ("Время, ч"), or as it is without one.
QString WithUnit(const QString& title, files::TimeUnit unit);

/// `title` with the unit of a rate, per unit of time ("Интенсивность, 1/ч"), or as it is.
QString WithRateUnit(const QString& title, files::TimeUnit unit);

}  // namespace report
