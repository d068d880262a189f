// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the histories of the model of independent repair tell: each history's times and counts,
/// and the estimates over all of them with their 95 % intervals.
#pragma once

#include <limits>
#include <optional>
#include <vector>

namespace engine {

/// One history over the horizon [0, H], every element working at 0.
struct RepairHistory {
    double up_time = 0;            ///< time within the horizon with the terminals connected
    double down_time = 0;          ///< and apart; the two add up to H
    long long disconnections = 0;  ///< changes from connected to apart: down periods begun
    long long reconnections = 0;   ///< changes back: down periods ended within the horizon
    /// The time of the first disconnection; +infinity where the terminals never part within the
    /// horizon (the history is censored), 0 where they are apart from the start.
    double first_disconnection = std::numeric_limits<double>::infinity();
};

/// An estimate with the interval that holds the true value with 95 % confidence, by the normal
/// approximation; the bounds are NaN where there are too few histories to tell a spread.
struct IntervalEstimate {
    double value = std::numeric_limits<double>::quiet_NaN();
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = std::numeric_limits<double>::quiet_NaN();
};

/// The estimates over a run's histories.
struct RepairEstimates {
    int histories = 0;
    double horizon = 0;
    /// The time-average availability over the horizon: the mean over the histories of their up
    /// time / H; its interval from the histories' spread.
    IntervalEstimate availability;
    /// Disconnections per unit of time: the mean over the histories of disconnections / H.
    IntervalEstimate failure_frequency;
    /// The mean up time: all histories' up time over all their disconnections, and the mean down
    /// time: all their down time over all their disconnections (ratio estimators, the histories
    /// being the independent pairs; the last, unfinished period of each counts with its part in
    /// the horizon). Intervals by the delta method. None without a disconnection.
    std::optional<IntervalEstimate> mean_up_time;
    std::optional<IntervalEstimate> mean_down_time;
    /// The mean time to the first disconnection: the mean over the histories in which it came
    /// within the horizon, which leaves out the `censored` others and so underestimates where
    /// they are many. None where every history was censored.
    std::optional<IntervalEstimate> mttff;
    int censored = 0;
};

/// The estimates over `histories` (at least one) over the horizon `horizon`.
RepairEstimates EstimateRepair(const std::vector<RepairHistory>& histories, double horizon);

}  // namespace engine
