// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One thread's player of a graph's trials: the failures of one trial in time order, the way
/// round a failure on a block's path, another tree where one joins more than two joints, and
/// with repair the steps between the failures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph_trials.h"
#include "engine/joint_trees.h"
#include "engine/random.h"

namespace engine {

/// Marks are stamped with the number of the trial, search or path that set them, so that
/// nothing is cleared from one trial to the next, and the room every search needs is taken
/// once, so that a trial allocates nothing.
///
/// A block's path starts as the plan's. At its first failure in a trial it is copied into a
/// list linked through its nodes, each at a place that grows along the path; a way round a
/// failure replaces the stretch between the two nodes it joins, at places between theirs, so
/// that the rest of the path stays as it is and costs nothing.
class TrialPlayer {
  public:
    explicit TrialPlayer(const GraphTrials& plan);

    /// Trial `index` of the run seeded `seed`: its time to disconnection and its longest repair
    /// time (0 without repair).
    void Play(std::uint64_t seed, int index, TrialRepair repair, double& time, double& longest);

  private:
    using Block = GraphTrials::Block;

    bool Failed(int element) const { return failed_[element] == trial_; }
    bool OnPath(int b, int element) const;
    // Whether the node of local number `node` is on the block's own path, and its place there.
    bool NodeOnPath(int b, const Block& block, int node) const;
    double Place(const Block& block, int node) const;

    // A block's path cut at a failure: the nodes on it at `cut` or before come before the
    // failure, those beyond it after.
    struct Side {
        int b;
        const Block& block;
        double cut;
        bool Before(const TrialPlayer& p, int node) const {
            return p.NodeOnPath(b, block, node) && p.Place(block, node) <= cut;
        }
        bool After(const TrialPlayer& p, int node) const {
            return p.NodeOnPath(b, block, node) && p.Place(block, node) > cut;
        }
    };

    double FailUntilParted(TrialRandom& random, bool record);
    void OwnPath(int b, const Block& block);
    bool GoRound(int b, int failed);
    bool SearchOneWay(const Side& side, int before);
    bool SearchBothWays(const Side& side, int before, int after);
    int WayBack(const Side& side, int reached);
    int WayOn(const Side& side, int node);
    void Splice(const Side& side, int from, int reached);
    void Renumber(const Block& block);

    const GraphTrials& plan_;
    std::vector<int> failed_;               // by element: the trial it failed in
    std::vector<std::uint64_t> path_mark_;  // by element: the path it is on
    // By node element, on its block's own path: its place, the next node and the link to it,
    // and the node before it (local numbers). A cut node is the exit of one block and the
    // entry of the next, so only the one block links on from it and only the other to it.
    std::vector<double> place_;
    std::vector<int> next_node_;
    std::vector<int> next_link_;
    std::vector<int> previous_node_;
    std::vector<int> link_tail_;             // by link element on its block's own path
    std::vector<std::uint64_t> block_path_;  // by block: its own path's mark, 0 for the plan's
    std::vector<int> owning_;                // blocks with a path of their own this trial
    // By local node: the search that reached it, and how; forward from before the failure, and
    // backward from after it.
    std::vector<std::uint64_t> seen_;
    std::vector<int> parent_node_;
    std::vector<int> parent_link_;
    std::vector<int> queue_;
    std::vector<std::uint64_t> seen_back_;
    std::vector<int> parent_back_node_;
    std::vector<int> parent_back_link_;
    std::vector<int> queue_back_;
    std::vector<int> way_nodes_;
    std::vector<int> way_links_;
    std::vector<double> working_rate_;  // before each failure of the trial
    std::vector<int> working_;
    RateSampler own_sampler_;
    JointTrees trees_;
    int trial_ = 0;
    std::uint64_t search_ = 0;
    std::uint64_t paths_ = 0;
};

}  // namespace engine
