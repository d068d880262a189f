// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The reliability analysis as the tool prints it for people: a heading and three tables.
#pragma once

#include <QString>

#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"

namespace cli {

/// The analysis of the connection from `start` to `end` with cuts of up to `max_cut_order`
/// elements: R(t) and Texact, then the elements' importance in the list's order (single points
/// of failure marked with a `*`), the minimal cuts and the suggested links, numbers to six
/// significant digits, shares and gains in per cent to three.
/// With `notes`, the analysis of a network beyond the ten-node form: elements and ends by their
/// names where they have them, among its terminals when it has a set, and what its notes say
/// of its method and limits at the end.
QString AnalysisText(const engine::ReliabilityAnalysis& analysis, int start, int end,
                     int max_cut_order, const files::AnalysisNotes* notes = nullptr);

}  // namespace cli
