// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trials of a run on a graph: the same life histories as the ten-node trials, played over
/// the elements between the two ends without listing a single path.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph.h"
#include "engine/rate_sampler.h"
#include "engine/run_progress.h"

namespace engine {

/// With repair on, a repair time drawn at `rate` in every step competes with the step's wait:
/// a step whose repair is the quicker fails nothing but still lasts its wait.
struct TrialRepair {
    bool on = false;
    double rate = 0;
};

/// What every trial of a run between two nodes of a graph plays, made once for the run.
///
/// The elements are the nodes and links of PartBetween, as the ten-node trials take those on
/// the paths. Every element fails after an exponential time at its own rate, independently of
/// the others: that is the ten-node process, whose steps choose the next failure in proportion
/// to the rates of the working elements after a wait at their total rate. A trial plays the
/// failures in time order as the merged stream of events of all elements at their total rate,
/// an event of an element already failed changing nothing, until the ends part. Whether they
/// have is asked only where it can have changed: a cut node or a bridge of the chain of blocks
/// parts them at once, and inside a block only a failure on the path last found there calls for
/// a search, for a way round it.
class GraphTrials {
  public:
    /// Throws SettingsError for what CheckModellableGraph refuses.
    GraphTrials(const Graph& graph, int start, int end);

    /// A block of the chain with more than one link, as its searches walk it.
    struct Block {
        struct Arc {
            int head;          ///< local number
            int head_element;  ///< the same node as an element
            int link;          ///< element
        };
        int entry = 0;  ///< local numbers, on which the arcs are indexed
        int exit = 0;
        bool two_way = true;            ///< none of its links is one-way
        std::vector<int> node_element;  ///< by local number
        std::vector<int> first;         ///< local node a's arcs: arcs[first[a] .. first[a + 1])
        std::vector<Arc> arcs;
        /// The path every trial starts from: local nodes from the entry to the exit, and the
        /// links between them, path_links[i] from path_nodes[i] to path_nodes[i + 1].
        std::vector<int> path_nodes;
        std::vector<int> path_links;
    };

    /// The nodes and links the trials play: the part's nodes, then its links.
    int Elements() const { return static_cast<int>(rates_.size()); }
    const std::vector<double>& Rates() const { return rates_; }
    bool IsLink(int element) const { return element >= node_elements_; }
    /// The sum of the rates, and the choice among them.
    const RateSampler& Sampler() const { return sampler_; }
    /// The block an element lies inside, or -1 where its failure alone parts the ends.
    int BlockOf(int element) const { return block_of_[element]; }
    /// An element's place on its block's first path: a node's index in path_nodes, a link's in
    /// path_links; -1 off it.
    int IntactPlace(int element) const { return intact_place_[element]; }
    const std::vector<Block>& Blocks() const { return blocks_; }
    int MostBlockNodes() const { return most_block_nodes_; }

  private:
    std::vector<double> rates_;
    int node_elements_ = 0;
    std::vector<int> block_of_;
    std::vector<int> intact_place_;
    std::vector<Block> blocks_;
    int most_block_nodes_ = 0;
    RateSampler sampler_;
};

/// Plays `trials` trials of `plan`, trial i from stream i of `seed`, into times[i] (the time to
/// disconnection) and repairs[i] (the longest repair time drawn, 0 without repair), on up to
/// `threads` threads: the same bytes for any number of them. `progress`, when given, hears from
/// the calling thread how many trials are over and may stop them with RunStopped.
void PlayGraphTrials(const GraphTrials& plan, TrialRepair repair, int trials, std::uint64_t seed,
                     int threads, double times[], double repairs[],
                     RunProgress* progress = nullptr);

}  // namespace engine
