// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A series of the chart read at any time as it is drawn: a line between its points, or steps.
#pragma once

#include <optional>
#include <vector>

#include "files/run_report.h"

class QCPGraph;

/// The points of `graph` in the order of their time.
std::vector<files::ReportPoint> PointsOf(const QCPGraph& graph);

/// The value of the line through `points`, in ascending time, at `t`: straight between the two
/// points about it; none before the first or after the last.
std::optional<double> LineAt(const std::vector<files::ReportPoint>& points, double t);

/// The value of steps that each hold a point's value up to the next point's time, as the
/// trials' curve is drawn, at `t`; none before the first point or after the last.
std::optional<double> StepsAt(const std::vector<files::ReportPoint>& points, double t);
