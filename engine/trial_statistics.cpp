// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trial_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/float_ops.h"

namespace engine {

namespace {

constexpr double kConfidence95 = 1.96;

}  // namespace

// Doubles are off by a few parts in 1e16, which moves the truncation only for a quotient next
// to a whole number; that one is formed again in extended precision. Indices a negative time
// could give are held at bar 0.
int HistogramIndex(int nbars, double time, double tmax) {
    constexpr double kWholeNumberMargin = 1e-9;
    const double q = nbars * time / tmax;
    if (q >= 0 && q < nbars) {
        const double below = std::floor(q);
        if (q - below > kWholeNumberMargin && below + 1 - q > kWholeNumberMargin) {
            return static_cast<int>(below);
        }
    }
    const long double exact =
        Divide(static_cast<long double>(nbars) * time, static_cast<long double>(tmax));
    return std::clamp(TruncToInt(exact), 0, nbars);
}

TrialStatistics ComputeTrialStatistics(const double trial_times[], const double repair_times[],
                                       int ntests, int nbars, const TrialTotals& totals,
                                       double bar_values[kBarEntries],
                                       int bar_counts[kBarEntries]) {
    std::fill(bar_values, bar_values + kBarEntries, 0.0);
    std::fill(bar_counts, bar_counts + kBarEntries, 0);
    TrialStatistics s;
    s.Tmax = totals.tmax;
    s.Tmin = totals.tmin;

    const double tests = static_cast<double>(ntests);
    const double mean = Divide(totals.time_sum, tests);
    double sum_times = 0;
    double sum_cycles = 0;
    // The spread is summed in units of the longest time, so that squares of times near the
    // smallest doubles neither vanish nor those of the largest overflow.
    const double scale = totals.tmax > 0 ? totals.tmax : 1;
    double squares = 0;
    double repairs = 0;
    for (int i = 0; i < ntests; ++i) {
        ++bar_counts[HistogramIndex(nbars, trial_times[i], s.Tmax)];
        sum_times += trial_times[i];
        sum_cycles += trial_times[i] + repair_times[i];
        repairs += repair_times[i];
        const double deviation = (trial_times[i] - mean) / scale;
        squares += deviation * deviation;
    }
    s.Kr = Divide(sum_times, sum_cycles);
    s.Trep = Divide(repairs, tests);
    s.Tc_ci = ntests >= 2 ? kConfidence95 * scale * std::sqrt(squares / (tests - 1) / tests)
                          : std::numeric_limits<double>::quiet_NaN();

    double maximum = 0;
    int mode = 0;
    for (int i = 0; i < nbars; ++i) {
        if (bar_counts[i] != 0) {
            bar_values[i] = Divide(static_cast<double>(bar_counts[i]), tests);
        }
        if (bar_values[i] > maximum) {
            maximum = bar_values[i];
            mode = i;
        }
    }
    for (int i = 0; i < nbars; ++i) {
        if (i < mode && bar_values[i] < bar_values[mode]) {
            bar_values[i] = bar_values[mode];
        }
        bar_values[i] = Divide(bar_values[i], maximum);
    }
    s.Pc = 1 - Divide(totals.before_t, tests);
    s.Tc = mean;
    return s;
}

}  // namespace engine
