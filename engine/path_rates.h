/// @file
/// Path failure rates grouped by value, and the reliability product over them.
#pragma once

#include "engine/network.h"

namespace engine {

/// Paths that share exactly one failure rate: `count` of them with `rate`.
struct RateGroup {
    double rate = 0;
    int count = 0;
    int paths_from = 0;  ///< paths in this group and every later one
};

/// The failure rate of every path in `model.paths`: each node's rate summed in path order, then
/// one link rate per step. Writes `rates` (kPathRows entries) and returns the number of paths.
int ComputePathRates(const ModelState& model, double rates[]);

/// Distinct rates among the first `n` of `rates` with their multiplicities, ascending when every
/// rate is a number. `groups` needs room for `n` entries. Returns the number of groups.
int GroupEqualRates(const double rates[], int n, RateGroup groups[]);

/// The probability that every path has failed by time `t` when each path's rate is scaled by
/// `scale`: the product over the paths of (1 - exp(-rate * t * scale)). Agrees with the product
/// taken path by path to well within 1e-12.
class FailureProduct {
  public:
    /// Keeps `groups`, which must outlive it, and fills in their `paths_from`.
    FailureProduct(RateGroup groups[], int count);
    double At(double t, double scale) const;

  private:
    const RateGroup* groups_;
    int count_;
    // Rates all finite and not negative, in ascending order: every factor lies in [0, 1], so a
    // product that has reached 0 stays there, and once a factor rounds to 1 so do all later ones.
    bool bounded_factors_;
};

}  // namespace engine
