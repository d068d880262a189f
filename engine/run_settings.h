// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The settings a user gives a run, the limits a run accepts, and the refusal of any other.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/network.h"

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

/// A run's settings or network that a run refuses; the message names the fault for the user.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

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
/// kFastestRepair: what settings may hold, as a document keeps them. Decimal numbers in the
/// message are written with `decimal_separator`.
void CheckSettingRanges(const RunSettings& settings, std::string_view decimal_separator = ".");

/// CheckSettingRanges, and then that the two nodes differ: what a run may start from.
void CheckRunSettings(const RunSettings& settings, std::string_view decimal_separator = ".");

/// The messages of the refusals that need the network, for the run that finds them.
std::string NoPathMessage(int jstart, int jend);
std::string ImmortalPathMessage();
std::string SlowPathMessage();
std::string SameEndsMessage();
/// A node's rate or the link rate outside 0 and kLeastRate .. kGreatestRate.
std::string NodeRateMessage(int node);
std::string LinkRateMessage();

/// The messages for an analysis at a time that is no finite number of at least 0, and for an
/// order of its cuts outside kLeastCutOrder .. kGreatestCutOrder.
std::string MissionTimeMessage();
std::string CutOrderMessage();

/// The messages for settings beyond the storage of the trials.
std::string StartNodeMessage();
std::string EndNodeMessage();
std::string TrialsMessage();
std::string BarsMessage();

}  // namespace engine
