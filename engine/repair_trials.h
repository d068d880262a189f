// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Trials of the model of independent repair: histories of a graph's elements failing and being
/// repaired in time order over a horizon, and the terminals' connection through them.
#pragma once

#include <vector>

#include "engine/graph.h"
#include "engine/repair_estimates.h"
#include "engine/repair_part.h"
#include "engine/run_progress.h"

namespace engine {

/// How many histories, over what horizon, from which seed, on how many threads.
struct RepairTrialSettings {
    double horizon = 0;  ///< H: finite, above 0 (DefaultRepairHorizon)
    int histories = 0;   ///< at least 1
    unsigned seed = 0;
    int threads = 1;  ///< at least 1; the results do not depend on it
};

/// Every history, by its number, and the estimates over them.
struct RepairTrials {
    std::vector<RepairHistory> histories;
    RepairEstimates estimates;
};

/// Plays the histories of `part`: in each, every element fails after a waiting time drawn at its
/// failure rate and, once failed, is back after one at its repair rate (never where that is 0),
/// and so on to the horizon; the terminals' connection is searched anew only where an event can
/// change it. History i draws from TrialRandom(seed, i). `progress`, when given, hears how many
/// histories are over and may stop the run with RunStopped, which returns nothing. Throws
/// std::invalid_argument for settings outside their bounds.
RepairTrials RunRepairTrials(const RepairPart& part, const RepairTrialSettings& settings,
                             RunProgress* progress = nullptr);
/// The same for the part of `graph` between `terminals` (RepairPartOf).
RepairTrials RunRepairTrials(const Graph& graph, const std::vector<int>& terminals,
                             const RepairTrialSettings& settings, RunProgress* progress = nullptr);

}  // namespace engine
