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
/// `scale` and `extra`: the product over the paths of (1 - exp(-rate * t * scale * extra)).
/// Where every rate is finite and not negative, paths of one rate are taken together, which
/// agrees with the product taken path by path to well within 1e-12; any other rates are taken
/// path by path in row order, so that overflow and not-a-number arise exactly as they would.
class FailureProduct {
  public:
    /// Over the first `count` of `rates`; `groups` is working room for `count` entries. Both must
    /// outlive the product.
    FailureProduct(const double rates[], int count, RateGroup groups[]);
    double At(double t, double scale, double extra = 1) const;

  private:
    const double* rates_;
    int paths_;
    const RateGroup* groups_;
    int group_count_;
    // Every factor lies in [0, 1]: a product that has reached 0 stays there, and in ascending
    // order of rate, once a factor rounds to 1 so do all later ones.
    bool bounded_factors_;
};

}  // namespace engine
