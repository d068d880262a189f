// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Path failure rates grouped by value, and the reliability product over them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/network.h"

namespace engine {

/// Paths that share exactly one failure rate: `count` of them with `rate`.
struct RateGroup {
    double rate = 0;
    int count = 0;
    int paths_from = 0;  ///< paths in this group and every later one
};

/// Open addressing on the path rates' bit patterns: at least twice the most paths there can be.
inline constexpr int kRateSlotBits = 18;

/// The hash slots GroupEqualRates works in.
struct RateSlots {
    std::uint64_t key[1 << kRateSlotBits];
    int group[1 << kRateSlotBits];
};

/// What FailureProduct::Along keeps of one group from one time to the next.
struct GroupAlong {
    double e = 0;            ///< exp(-rate * scale * t) at the last time it was taken
    double step_factor = 0;  ///< exp(-rate * scale * step) for the nominal step
    double step_slope = 0;   ///< step_factor * rate * scale: how it moves as the step moves
    double count = 0;        ///< the group's paths, and those of every later group
    double paths_from = 0;
};

/// The failure rate of every path in `model.paths`: each node's rate summed in path order, then
/// one link rate per step. Writes `rates` (kPathRows entries) and returns the number of paths.
int ComputePathRates(const Network& network, const ModelState& model, double rates[]);
/// The same at the process network's rates.
int ComputePathRates(const ModelState& model, double rates[]);

/// Distinct rates among the first `n` of `rates` with their multiplicities, ascending when every
/// rate is a number. `groups` needs room for `n` entries; `slots` is working room. Returns the
/// number of groups.
int GroupEqualRates(const double rates[], int n, RateGroup groups[], RateSlots& slots);
/// The same in the process runner's slots.
int GroupEqualRates(const double rates[], int n, RateGroup groups[]);

/// The probability that every path has failed by time `t` when each path's rate is scaled by
/// `scale` and `extra`: the product over the paths of (1 - exp(-rate * t * scale * extra)).
/// Where every rate is finite and not negative, paths of one rate are taken together, which
/// agrees with the product taken path by path to well within 1e-12; any other rates are taken
/// path by path in row order, so that overflow and not-a-number arise exactly as they would.
class FailureProduct {
  public:
    /// Over the first `count` of `rates`; `groups` is working room for `count` entries. Both must
    /// outlive the product. The rates are grouped in `slots`, or the process runner's.
    FailureProduct(const double rates[], int count, RateGroup groups[], RateSlots& slots);
    FailureProduct(const double rates[], int count, RateGroup groups[]);
    double At(double t, double scale, double extra = 1) const;

    /// out[i] = At(times[i], scale, extra) for the `n` times, which must not decrease. Where they
    /// advance in nearly equal steps, as a curve's sub-steps do, each group's exponential is
    /// carried from one time to the next instead of taken anew, and the factors are summed as
    /// logarithms; the values agree with At to well within 1e-12. `along` is working room for
    /// one entry per path.
    /// `tick`, when given, hears the work done at each time: the groups or paths taken there.
    void Along(const double times[], int n, double scale, double extra, double out[],
               GroupAlong along[], const std::function<void(long long)>& tick = {}) const;

  private:
    const double* rates_;
    int paths_;
    RateGroup* groups_;
    int group_count_;
    // Every factor lies in [0, 1]: a product that has reached 0 stays there, and in ascending
    // order of rate, once a factor rounds to 1 so do all later ones.
    bool bounded_factors_;
};

}  // namespace engine
