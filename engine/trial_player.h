// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One thread's player of a graph's trials: the failures of one trial in time order, the way
/// round a failure on a block's path, and with repair the steps between the failures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph_trials.h"
#include "engine/random.h"

namespace engine {

/// Marks are stamped with the number of the trial, search or path that set them, so that
/// nothing is cleared from one trial to the next, and the room every search needs is taken
/// once, so that a trial allocates nothing.
class TrialPlayer {
  public:
    explicit TrialPlayer(const GraphTrials& plan);

    /// Trial `index` of the run seeded `seed`: its time to disconnection and its longest repair
    /// time (0 without repair).
    void Play(std::uint64_t seed, int index, TrialRepair repair, double& time, double& longest);

  private:
    using Block = GraphTrials::Block;

    bool Failed(int element) const { return failed_[element] == trial_; }
    const std::vector<int>& PathNodes(int b) const;
    const std::vector<int>& PathLinks(int b) const;
    // An element's place on its block's path now, -1 off it; a node's by its local number.
    int Place(int b, int element) const;
    int NodePlace(int b, const Block& block, int node) const;

    double FailUntilParted(TrialRandom& random, bool record);
    bool GoRound(int b, int failed, int place);
    void Splice(int b, const Block& block, int last_prefix, int reached, int reached_place);

    const GraphTrials& plan_;
    std::vector<int> failed_;                  // by element: the trial it failed in
    std::vector<std::uint64_t> path_mark_;     // by element: the path that placed it
    std::vector<int> place_;                   // by element: its place on that path
    std::vector<std::uint64_t> block_path_;    // by block: its path's mark, 0 for the first path
    std::vector<std::vector<int>> own_nodes_;  // by block: its path once it is not the first
    std::vector<std::vector<int>> own_links_;
    std::vector<int> rerouted_;        // blocks whose path is not the first
    std::vector<std::uint64_t> seen_;  // by local node: the search that reached it
    std::vector<int> parent_node_;
    std::vector<int> parent_link_;
    std::vector<int> queue_;
    std::vector<int> new_nodes_;
    std::vector<int> new_links_;
    std::vector<int> detour_nodes_;
    std::vector<int> detour_links_;
    std::vector<double> working_rate_;  // before each failure of the trial
    std::vector<int> working_;
    RateSampler own_sampler_;
    int trial_ = 0;
    std::uint64_t search_ = 0;
    std::uint64_t paths_ = 0;
};

}  // namespace engine
