// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The parts of a report, each written at a cursor of its text in the program's language.
#pragma once

#include <QString>

#include "files/any_document.h"
#include "report/report_content.h"

class QTextCursor;

namespace report {

/// The most rows a table of the network's nodes or links lists; the rest are counted.
inline constexpr int kMostElementRows = 500;
/// The most rows of each table of the analysis.
inline constexpr int kMostAnalysisRows = 20;

/// The name a node goes by: its own in a document that names it, else its number.
QString NodeLabel(const files::AnyDocument& document, int node);

/// The network's picture with its ends, and its nodes and links with their rates.
void InsertNetworkPart(QTextCursor& cursor, const ReportContent& content);
/// The settings of the run and its results with their intervals and units.
void InsertRunPart(QTextCursor& cursor, const ReportContent& content);
/// The run's chart in the print theme.
void InsertChartPart(QTextCursor& cursor, const ReportContent& content);
/// The analysis at its mission time, or why there is none; nothing when none was asked.
void InsertAnalysisPart(QTextCursor& cursor, const ReportContent& content);
/// The results of the model of independent repair, when given.
void InsertAvailabilityPart(QTextCursor& cursor, const ReportContent& content);
/// Designs side by side, when given.
void InsertComparisonPart(QTextCursor& cursor, const ReportContent& content);

}  // namespace report
