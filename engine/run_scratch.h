// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The working storage of a modelling run, all in one place: the trials' times, the per-path
/// rates with their groups and hash slots, and the chart's times and values. Each runner owns
/// one; pages a small run never touches are never mapped.
#pragma once

#include "engine/network.h"
#include "engine/path_rates.h"

namespace engine {

/// Curve points a run can draw: five sub-steps a bar, and one more that rounding may add.
inline constexpr int kMaxCurvePoints = 5 * kMaxBars + 1;

struct RunScratch {
    double trial_times[kMaxTrials];   ///< time to disconnection of each trial
    double repair_times[kMaxTrials];  ///< longest repair time drawn in each trial
    double path_rates[kPathRows];
    RateGroup rate_groups[kPathRows];
    GroupAlong group_along[kPathRows];
    RateSlots rate_slots;
    double curve_times[kMaxCurvePoints];
    double curve_products[kMaxCurvePoints];
    double bar_times[kBarEntries];
    double bar_products[kBarEntries];
    double exact_times[kMaxCurvePoints];
    double exact_values[kMaxCurvePoints];
};

/// The storage of the process's own runner, which the window's runs use.
extern RunScratch& run_scratch;

}  // namespace engine
