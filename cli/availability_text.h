// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The availability of a repaired network as the tool prints it for people.
#pragma once

#include <QString>

#include "files/availability_report.h"

namespace cli {

/// A heading, the steady state's values, the mean time to the first disconnection with its
/// method, the down time per year with a unit, the elements that weigh the most on the down
/// time, the trials' values with their intervals, and A(t) when asked.
QString AvailabilityText(const files::AvailabilityReport& report);

}  // namespace cli
