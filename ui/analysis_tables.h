// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The three tables of the analysis window as item models: element importance, minimal cuts and
/// new links, each cell showing its number as the window writes numbers and sorting by its value.
#pragma once

#include <cstddef>
#include <vector>

#include <QList>
#include <QLocale>
#include <QString>

#include "engine/failure_elements.h"
#include "engine/reliability_analysis.h"

class QStandardItem;
class QTableView;
class QStandardItemModel;
struct GraphNetwork;

/// The role every cell sorts by: its number, in full, or the row's place in the analysis for
/// names.
inline constexpr int kSortRole = Qt::UserRole;
/// The role of a row's first cell holding its index in the analysis' vector.
inline constexpr int kIndexRole = Qt::UserRole + 1;
/// The role of a row's first cell holding what it stands for, the same from one analysis to the
/// next: "n3" for node 3, "l7" for link 7 (of a graph; "l5-2" for the ten-node link 5-2), a cut
/// its elements', a new link "p5-2".
inline constexpr int kKeyRole = Qt::UserRole + 2;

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
/// The same by the names of `network` for an element of its graph's analysis, whose links name
/// their from and to nodes: "Узел London", "Связь London–Paris"; the ten-node names where
/// `network` is null.
QString ElementName(const engine::FailureElement& element, const GraphNetwork* network);
QString LinkName(int j, int k, const GraphNetwork* network);
/// kKeyRole's text for an element.
QString ElementKey(const engine::FailureElement& element);

/// A cell of the tables: its text, sorting by `sort_key`; a number to six significant digits,
/// all of them in its tip; a percentage as PercentText writes it.
QStandardItem* TextCell(const QString& text, double sort_key);
QStandardItem* NumberCell(double value, const QLocale& numbers);
QStandardItem* PercentCell(double percent, const QLocale& numbers);
/// The indexes (kIndexRole) of the rows selected in `view`, below `count`, top to bottom.
std::vector<std::size_t> SelectedIndexes(const QTableView* view, std::size_t count);

/// Makes every cell of `row` bold.
void MakeBold(const QList<QStandardItem*>& row);

/// Gives the three models their Russian column headers, each with a tooltip saying what the
/// column measures.
void SetElementHeaders(QStandardItemModel& model);
void SetCutHeaders(QStandardItemModel& model);
void SetLinkHeaders(QStandardItemModel& model);

/// Fills each model with the rows of `analysis`, numbers in `numbers` to six significant
/// digits, every digit in the cell's tip, and percentages in fixed notation, the elements named
/// as ElementName names them in `network`. Single points of failure are bold in the element
/// table. Cuts show their share of the sum of all the listed cuts' probabilities, links their
/// gain over the analysis' own mean in per cent.
void FillElementTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                      const QLocale& numbers, const GraphNetwork* network = nullptr);
void FillCutTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                  const QLocale& numbers, const GraphNetwork* network = nullptr);
void FillLinkTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                   const QLocale& numbers, const GraphNetwork* network = nullptr);
