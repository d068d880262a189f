// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Every ordered pair of nodes at once: the exact mean time to disconnection of each, the trials'
/// Tc when asked for, the weakest pair, and the three forms the tool prints them in.
#pragma once

#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>

#include "engine/network.h"
#include "engine/run_settings.h"

namespace cli {

/// Rows are the start node, columns the end node. A value that does not exist is not-a-number:
/// the diagonal, a pair without a path, and for the trials a pair whose run is refused. An exact
/// mean of a pair that some path joins with nothing that can fail is +infinity.
struct PairTable {
    double exact[engine::kNodes][engine::kNodes];
    /// The settings the trials of every pair ran with (their start and end aside), when asked.
    std::optional<engine::RunSettings> trial_settings;
    /// The seed every pair's trials start from; with the trials only.
    std::optional<unsigned> seed;
    double trials[engine::kNodes][engine::kNodes];
    /// The pair with the smallest finite exact mean, the first in reading order among equals;
    /// none when no two nodes are joined.
    std::optional<std::pair<int, int>> weakest;
};

/// Fills the table from `network`. With `trial_settings`, runs the trials of every pair with
/// those settings, each pair in a runner seeded with `seed`, so that each pair's Tc is the one a
/// single run of that pair with that seed gives. The pairs are shared out over `threads`
/// threads; the table is the same for any number. Throws what a run throws other than its
/// refusals (SettingsError), which leave a pair's Tc out.
PairTable ComputePairTable(const engine::Network& network,
                           const std::optional<engine::RunSettings>& trial_settings, unsigned seed,
                           int threads);

/// `from,to,exact,trials` rows for every ordered pair of distinct nodes, then the row
/// `weakest,<from>,<to>,` and, with the trials, `seed,<seed>,,`; a value that does not exist,
/// or is not finite, is left empty.
QByteArray PairTableCsv(const PairTable& table);
/// {"exact": [[10 numbers] x 10], "trials": [...] and "seed": n when asked, "weakest": [from, to]
/// or null}; a value that does not exist, or is not finite, is null.
QByteArray PairTableJson(const PairTable& table);
/// The tables for people, to six significant digits, the weakest pair marked with a `*` and
/// named below its table; the trials' table says its seed.
QString PairTableText(const PairTable& table);

}  // namespace cli
