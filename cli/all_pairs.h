// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Every ordered pair of nodes at once: the exact mean time to disconnection of each, the trials'
/// Tc when asked for, the weakest pair, and the three forms the tool prints them in.
#pragma once

#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>

#include <vector>

#include <QStringList>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"
#include "engine/network.h"
#include "engine/run_settings.h"

namespace cli {

/// Networks beyond the ten-node form of more nodes than this are refused: their pairs are too
/// many for a table, and each needs a decision diagram of its own.
inline constexpr int kMostPairNodes = 200;

/// Rows are the start node, columns the end node. A value that does not exist is not-a-number:
/// the diagonal, a pair without a path, and for the trials a pair whose run is refused. An exact
/// mean of a pair that some path joins with nothing that can fail is +infinity.
struct PairTable {
    int nodes = engine::kNodes;
    /// The nodes' names for the text; empty for numbers.
    QStringList names;
    std::vector<double> exact;  ///< nodes x nodes, row by row
    /// The settings the trials of every pair ran with (their start and end aside), when asked.
    std::optional<engine::RunSettings> trial_settings;
    /// The seed every pair's trials start from; with the trials only.
    std::optional<unsigned> seed;
    std::vector<double> trials;
    /// The pair with the smallest finite exact mean, the first in reading order among equals;
    /// none when no two nodes are joined.
    std::optional<std::pair<int, int>> weakest;

    double Exact(int from, int to) const {
        return exact[static_cast<std::size_t>(from) * nodes + to];
    }
    double Trials(int from, int to) const {
        return trials[static_cast<std::size_t>(from) * nodes + to];
    }
};

/// Fills the table from `network`. With `trial_settings`, runs the trials of every pair with
/// those settings, each pair in a runner seeded with `seed`, so that each pair's Tc is the one a
/// single run of that pair with that seed gives. The pairs are shared out over `threads`
/// threads; the table is the same for any number. Throws what a run throws other than its
/// refusals (SettingsError), which leave a pair's Tc out.
PairTable ComputePairTable(const engine::Network& network,
                           const std::optional<engine::RunSettings>& trial_settings, unsigned seed,
                           int threads);
/// The same for a network beyond the ten-node form of at most kMostPairNodes nodes, each pair's
/// exact mean by the diagrams of its blocks within `limit` (none where one was given up), as
/// engine::ExactPairMeans shares them among the pairs, and its Tc by the graph's trials, as
/// single runs of the pair give them.
PairTable ComputeGraphPairTable(const engine::Graph& graph, const QStringList& names,
                                const std::optional<engine::RunSettings>& trial_settings,
                                unsigned seed, int threads, const engine::DiagramLimit& limit);

/// `from,to,exact,trials` rows for every ordered pair of distinct nodes, then the row
/// `weakest,<from>,<to>,` and, with the trials, `seed,<seed>,,`; a value that does not exist,
/// or is not finite, is left empty.
QByteArray PairTableCsv(const PairTable& table);
/// {"exact": [[n numbers] x n], "trials": [...] and "seed": n when asked, "weakest": [from, to]
/// or null}; a value that does not exist, or is not finite, is null.
QByteArray PairTableJson(const PairTable& table);
/// The tables for people, to six significant digits, the weakest pair marked with a `*` and
/// named below its table; the trials' table says its seed. A network of more than twenty nodes
/// is shown by its twenty weakest pairs instead, each with its Tc when asked.
QString PairTableText(const PairTable& table);

}  // namespace cli
