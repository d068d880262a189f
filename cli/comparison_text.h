// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Designs side by side as the tool prints them for people.
#pragma once

#include <QString>

#include "files/design_comparison.h"

namespace cli {

/// A heading with the time, then a row a design: its name, ends and method, Texact and R(t),
/// and how far each lies from the first design's, Texact's also in per cent.
QString ComparisonText(const files::DesignComparison& comparison);

}  // namespace cli
