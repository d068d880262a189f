// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One thread's trees that join the joints of each block of more than two during a trial, and
/// the search for another tree when a failure takes an element of one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph_trials.h"

namespace engine {

/// A block's tree starts as the plan's. A failure off it leaves the joints joined; one on it
/// calls for a breadth-first search from the first joint through the working elements, which
/// stops once it has reached every joint and then gives the block its new tree, the search's
/// ways from the other joints back to the first. Marks are stamped with the number of the search
/// that set them, so that nothing is cleared from one search or trial to the next, and the room
/// every search needs is taken once.
class JointTrees {
  public:
    explicit JointTrees(const GraphTrials& plan);

    /// Whether `element` of tree block `b` lies on the block's tree.
    bool OnTree(int b, int element) const {
        return block_tree_[b] == 0 ? plan_.OnFirstTree(element)
                                   : tree_mark_[element] == block_tree_[b];
    }
    /// After a failure on block b's tree, with element e failed in this trial where
    /// failed[e] == trial: whether the working elements still join the block's joints.
    bool Rejoin(int b, const std::vector<int>& failed, int trial);
    /// Gives every block the plan's tree again, for the next trial.
    void Reset();

  private:
    const GraphTrials& plan_;
    std::vector<std::uint64_t> tree_mark_;   // by element: the tree it is on
    std::vector<std::uint64_t> block_tree_;  // by tree block: its own tree's mark, 0 for the plan's
    std::vector<int> owning_;                // blocks with a tree of their own this trial
    // By local node: the search that reached it, and how.
    std::vector<std::uint64_t> seen_;
    std::vector<int> parent_node_;
    std::vector<int> parent_link_;
    std::vector<int> queue_;
    std::uint64_t searches_ = 0;
};

}  // namespace engine
