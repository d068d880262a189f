// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One thread's connections of the joints of each block of more than two during a trial, and
/// the search for a way round a failure that takes an element of one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph_trials.h"

namespace engine {

/// Each tree block keeps a witness: working elements that join all its joints. A failure off it
/// leaves the joints joined. A failure on it leaves its working rest in pieces, each holding one
/// of the witness's neighbours of the failed element (its two ends, for a link), so the joints
/// stay joined when those neighbours are: a search from each pair of them at once, a node at a
/// time in turn, meets near the failure, or ends when the smaller side is searched through. The
/// way it finds joins the witness.
///
/// The witness starts as the plan's tree, whose leaves are all joints: while it is such a tree,
/// every piece holds a joint, and neighbours that cannot meet part the terminals. Once ways have
/// joined it, a piece may hold none; then neighbours that cannot meet call for a search from the
/// first joint through the whole block, which parts the terminals or gives the block a tree of
/// its own, the search's ways from the other joints to the first, again with joints for leaves.
///
/// Marks are stamped with the number of the search or witness that set them, so that nothing is
/// cleared from one search or trial to the next, and the room every search needs is taken once.
class JointTrees {
  public:
    explicit JointTrees(const GraphTrials& plan);

    /// Whether `element` of tree block `b` belongs to the block's witness.
    bool OnTree(int b, int element) const {
        return (from_plan_[b] != 0 && plan_.OnFirstTree(element)) ||
               (witness_[b] != 0 && mark_[element] == witness_[b]);
    }
    /// After the failure of `element`, of block b's witness, with element e failed in this trial
    /// where failed[e] == trial: whether the working elements still join the block's joints.
    bool Rejoin(int b, int element, const std::vector<int>& failed, int trial);
    /// Gives every block the plan's tree again, for the next trial.
    void Reset();

  private:
    using TreeBlock = GraphTrials::TreeBlock;

    bool Failed(int element) const { return (*failed_)[element] == trial_; }
    bool Meet(int b, const TreeBlock& block, int from, int to);
    bool JoinAll(int b, const TreeBlock& block);
    void Add(int b, int element);

    const GraphTrials& plan_;
    // By element of a tree block: its local number (a node) or its ends' (a link); and the
    // witness it was added to.
    std::vector<int> local_;
    std::vector<int> other_end_;
    std::vector<std::uint64_t> mark_;
    // By tree block: whether the plan's tree is part of its witness, the mark of what was added
    // (0: nothing), and whether the witness is a tree with joints for leaves.
    std::vector<char> from_plan_;
    std::vector<std::uint64_t> witness_;
    std::vector<char> pruned_;
    std::vector<int> owning_;  // blocks whose witness changed this trial
    // One side of a search: by local node, the search that reached it and how, and the nodes
    // still to look from.
    struct SearchSide {
        explicit SearchSide(int nodes)
            : seen(nodes, 0), parent_node(nodes, 0), parent_link(nodes, 0), queue(nodes, 0) {}
        std::vector<std::uint64_t> seen;
        std::vector<int> parent_node;
        std::vector<int> parent_link;
        std::vector<int> queue;
        int head = 0;
        int tail = 0;
    };
    SearchSide forward_;
    SearchSide back_;
    std::vector<int> neighbours_;
    std::uint64_t stamps_ = 0;
    const std::vector<int>* failed_ = nullptr;
    int trial_ = 0;
};

}  // namespace engine
