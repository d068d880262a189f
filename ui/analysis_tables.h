// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The three tables of the analysis window as item models: element importance, minimal cuts and
/// new links, each cell showing its number as the window writes numbers and sorting by its value.
#pragma once

#include <QLocale>
#include <QString>

#include "engine/failure_elements.h"
#include "engine/reliability_analysis.h"

class QStandardItemModel;

/// The role every cell sorts by: its number, in full, or the row's place in the analysis for
/// names.
inline constexpr int kSortRole = Qt::UserRole;
/// The role of a row's first cell holding its index in the analysis' vector.
inline constexpr int kIndexRole = Qt::UserRole + 1;

/// The columns of the tables, in order.
enum ElementColumn {
    kElementName,
    kElementRate,
    kBirnbaum,
    kCriticality,
    kReliabilityPerfect,
    kReliabilityFailed,
    kMttfPerfect,
    kMttfFailed
};
enum CutColumn { kCutElements, kCutOrder, kCutProbability, kCutShare };
enum LinkColumn { kLinkName, kLinkReliability, kLinkMttf, kLinkGain };

/// A percentage as the tables show it: six significant digits in fixed notation, none below the
/// eighth decimal; a share too small for that reads "< 0,00000001".
QString PercentText(double percent, const QLocale& numbers);

/// "Узел 3" or "Связь 2–3", the lower node first.
QString ElementName(const engine::FailureElement& element);
/// "Связь 5–9" for a suggestion joining j > k.
QString LinkName(int j, int k);

/// Gives the three models their Russian column headers, each with a tooltip saying what the
/// column measures.
void SetElementHeaders(QStandardItemModel& model);
void SetCutHeaders(QStandardItemModel& model);
void SetLinkHeaders(QStandardItemModel& model);

/// Fills each model with the rows of `analysis`, numbers in `numbers` to six significant
/// digits, every digit in the cell's tip, and percentages in fixed notation. Single points of
/// failure are bold in the element table. Cuts show their share of the sum of all the listed
/// cuts' probabilities, links their gain over the analysis' own mean in per cent.
void FillElementTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                      const QLocale& numbers);
void FillCutTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                  const QLocale& numbers);
void FillLinkTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                   const QLocale& numbers);
