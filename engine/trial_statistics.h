// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a run's trials come to: the shortest, longest and mean times with the mean's interval,
/// the share lasting to the horizon, the repair results and the histogram. Every run that plays
/// trials, on the ten-node network or on a graph, sums them here.
#pragma once

#include "engine/network.h"

namespace engine {

/// Where the shortest time starts before the first trial replaces it.
inline constexpr double kTminStart = 268435455.0;

/// nbars * time / tmax truncated, as if the product were formed without rounding, so that a
/// time equal to tmax gives exactly nbars: the histogram's counter of the time.
int HistogramIndex(int nbars, double time, double tmax);

/// What the trials add up one after another, in trial order, before the statistics.
struct TrialTotals {
    double time_sum = 0;
    double tmax = 0;
    double tmin = kTminStart;
    double before_t = 0;  ///< trials over before the horizon

    /// Counts trial `index`, which lasted `time`, against `horizon`.
    void Add(int index, double time, double horizon) {
        if (time > tmax) {
            tmax = time;
        }
        if (index == 0 || time < tmin) {
            tmin = time;
        }
        time_sum += time;
        if (horizon > time) {
            before_t += 1;
        }
    }
};

/// The results of `ntests` trials.
struct TrialStatistics {
    double Tc = 0;     ///< the mean time
    double Tc_ci = 0;  ///< half the width of its 95 % interval; not-a-number below two trials
    double Pc = 0;     ///< the share of the trials that lasted to the horizon
    double Tmin = 0;
    double Tmax = 0;
    double Trep = 0;  ///< the mean over the trials of the longest repair time drawn in each
    double Kr = 0;    ///< the time to disconnection over itself plus the longest repairs
};

/// The statistics of the trials whose times and longest repair times are the first `ntests` of
/// `trial_times` and `repair_times`, summed in `totals`. Writes the histogram of `nbars` bars
/// into `bar_counts` (nbars + 1 counters, the last for the trials that ended at Tmax) and the
/// trials' bar heights into `bar_values`, each relative to the highest with every bar before
/// that one raised to it; both arrays are cleared to kBarEntries first.
TrialStatistics ComputeTrialStatistics(const double trial_times[], const double repair_times[],
                                       int ntests, int nbars, const TrialTotals& totals,
                                       double bar_values[kBarEntries], int bar_counts[kBarEntries]);

}  // namespace engine
