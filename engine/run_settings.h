// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The settings a user gives a run, the limits a run accepts, and the refusal of any other.
#pragma once

#include "engine/network.h"
#include "engine/settings_error.h"

namespace engine {

/// The repair rates a run with repair accepts; both ends belong to the range.
inline constexpr double kSlowestRepair = 0.0001;
inline constexpr double kFastestRepair = 0.005;
/// Below this total failure rate of a path waiting times of 1e10, which the trials draw again,
/// are no longer rare: the results would describe that cap rather than the network.
inline constexpr double kLeastTotalRate = 1e-9;

/// The sizes of the minimal cuts an analysis may look for.
inline constexpr int kLeastCutOrder = 1;
inline constexpr int kGreatestCutOrder = 4;

/// What the user sets for a run.
struct RunSettings {
    int jstart = 0;
    int jend = 5;
    int ntests = 6000;
    int nbars = 30;
    bool repair = false;
    double repair_speed = 0.001;
};

RunSettings SettingsOf(const ModelState& model);
/// Puts `settings` into the model state's settings, the inverse of SettingsOf.
void ApplySettings(ModelState& model, const RunSettings& settings);

/// Throws SettingsError unless both nodes are 0..9, there are 1..kMaxTrials trials and
/// 1..kMaxBars bars, and, with repair on, the repair rate lies within kSlowestRepair ..
/// kFastestRepair: what settings may hold, as a document keeps them.
void CheckSettingRanges(const RunSettings& settings);
/// The same for a graph of `nodes` nodes: both ends 0 .. nodes - 1.
void CheckSettingRanges(const RunSettings& settings, int nodes);

/// CheckSettingRanges, and then that the two nodes differ: what a run may start from.
void CheckRunSettings(const RunSettings& settings);
void CheckRunSettings(const RunSettings& settings, int nodes);

/// Throws SettingsError unless the mission time `t` is a finite number of at least 0 and
/// `max_cut_order` lies within kLeastCutOrder .. kGreatestCutOrder: what an analysis takes
/// beside its network and its two ends.
void CheckAnalysisSettings(double t, int max_cut_order);

}  // namespace engine
