// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Chooses one of many elements with a chance in proportion to its rate, in constant time.
#pragma once

#include <vector>

#include "engine/random.h"

namespace engine {

/// Walker's alias method, in Vose's construction: every element owns an equal column, which it
/// shares with at most one other element, so a choice is one column drawn and one uniform
/// compared with the column's share.
class RateSampler {
  public:
    /// Over the elements `ids[i]` whose rate is `rates[ids[i]]`, for the first `count` of `ids`;
    /// only the elements of a positive rate can ever be chosen, and at least one must have one.
    /// Keeps its storage from one build to the next: after the first, a build of no more
    /// elements allocates nothing.
    void Build(const double rates[], const int ids[], int count);

    /// Room for builds of up to `count` elements, so that none of them allocates.
    void Reserve(int count);

    /// The sum of the rates it chooses among.
    double Total() const { return total_; }

    int Choose(TrialRandom& random) const {
        const auto column = random.Below(static_cast<std::uint64_t>(share_.size()));
        return random.Uniform() < share_[column] ? id_[column] : alias_[column];
    }

  private:
    double total_ = 0;
    std::vector<double> share_;  // of its column, the share the column's own element takes
    std::vector<int> id_;        // the column's own element
    std::vector<int> alias_;     // the element that takes the rest of the column
    std::vector<int> small_;     // columns under and over their share while building
    std::vector<int> large_;
};

}  // namespace engine
