// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The element ranking of the analysis window's part of independent repair as an item model:
/// what each node and link weighs on the availability, each cell as the analysis tables write
/// and sort numbers.
#pragma once

#include <QLocale>

#include "engine/graph_availability.h"

class QStandardItemModel;
struct GraphNetwork;

/// The columns of the ranking, in order.
enum RankingColumn {
    kRankingElement,
    kRankingFailureRate,
    kRankingRepairRate,
    kRankingImportance,
    kRankingDowntimeShare,
    kRankingFailureShare
};

/// Gives the model its Russian column headers, each with a tooltip saying what it measures.
void SetRankingHeaders(QStandardItemModel& model);

/// Fills the model with a row for every element of `steady`, named as the analysis tables name
/// them in `network` (the ten-node names where it is null), the shares in per cent; each row's
/// first cell holds its index in `steady.elements` (kIndexRole) and its element (kKeyRole).
void FillRankingTable(QStandardItemModel& model, const engine::SteadyAvailability& steady,
                      const QLocale& numbers, const GraphNetwork* network);
