// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trials of a run on a graph: the same life histories as the ten-node trials, played over
/// the elements between the two ends, or among a set of terminals, without listing a single path.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_blocks.h"
#include "engine/rate_sampler.h"
#include "engine/run_progress.h"

namespace engine {

/// With repair on, a repair time drawn at `rate` in every step competes with the step's wait:
/// a step whose repair is the quicker fails nothing but still lasts its wait.
struct TrialRepair {
    bool on = false;
    double rate = 0;
};

/// What every trial of a run between two nodes of a graph, or among its terminals, plays, made
/// once for the run.
///
/// Between two ends the elements are the nodes and links of PartBetween, as the ten-node trials
/// take those on the paths; among more terminals, those of the blocks of BlocksSpanning, every
/// node and link on a path between two terminals. Every element fails after an exponential time
/// at its own rate, independently of the others: that is the ten-node process, whose steps
/// choose the next failure in proportion to the rates of the working elements after a wait at
/// their total rate. A trial plays the failures in time order as the merged stream of events of
/// all elements at their total rate, an event of an element already failed changing nothing,
/// until the terminals part. Whether they have is asked only where it can have changed: a
/// terminal, a cut node between the blocks or a bridge parts them at once. Each other block must
/// keep its joints (the terminals in it and the cut nodes it shares) joined, as the blocks meet
/// only there: inside a block of two joints only a failure on the path last found between them
/// calls for a search, for a way round it; inside one of more, only a failure on the elements
/// last found to join them (JointTrees). Two terminals are the two ends, the first the start.
class GraphTrials {
  public:
    /// Throws SettingsError for what CheckModellableGraph refuses.
    GraphTrials(const Graph& graph, int start, int end);
    /// Throws SettingsError for what CheckModellableTerminals refuses; two terminals play
    /// exactly the trials between them as the two ends.
    GraphTrials(const Graph& graph, const std::vector<int>& terminals);

    /// A block of more than one link and two joints, as its searches walk it: between two ends,
    /// one of their chain, entered at the side of the start.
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

    /// A block of more than two joints, as its searches walk it; its links are two-way.
    struct TreeBlock {
        std::vector<int> node_element;  ///< by local number
        std::vector<char> joint;        ///< by local number: whether the node is a joint
        std::vector<int> joints;        ///< local numbers; the searches start from the first
        std::vector<int> first;         ///< local node a's arcs: arcs[first[a] .. first[a + 1])
        std::vector<Block::Arc> arcs;   ///< each link once each way
    };

    /// The nodes and links the trials play: the part's nodes, then its links.
    int Elements() const { return static_cast<int>(rates_.size()); }
    const std::vector<double>& Rates() const { return rates_; }
    bool IsLink(int element) const { return element >= node_elements_; }
    /// The sum of the rates, and the choice among them.
    const RateSampler& Sampler() const { return sampler_; }
    /// The block of two joints an element lies inside, or -1 where it lies in none: in a tree
    /// block, or where its failure alone parts the terminals.
    int BlockOf(int element) const { return block_of_[element]; }
    /// An element's place on its block's first path: a node's index in path_nodes, a link's in
    /// path_links; -1 off it.
    int IntactPlace(int element) const { return intact_place_[element]; }
    const std::vector<Block>& Blocks() const { return blocks_; }
    int MostBlockNodes() const { return most_block_nodes_; }
    /// The tree block an element lies inside, or -1.
    int TreeBlockOf(int element) const { return tree_block_of_[element]; }
    /// Whether an element lies on the tree that joins its tree block's joints in a trial before
    /// any failure.
    bool OnFirstTree(int element) const { return on_first_tree_[element] != 0; }
    const std::vector<TreeBlock>& TreeBlocks() const { return tree_blocks_; }
    int MostTreeBlockNodes() const { return most_tree_block_nodes_; }

  private:
    struct Checked {};
    // For terminals already checked.
    GraphTrials(Checked, const Graph& graph, const std::vector<int>& terminals);
    // The part's elements, nodes then links, each in increasing order; and by node and by link
    // of the graph, its element or -1.
    void AddElements(const Graph& graph, const GraphPart& part, std::vector<int>& node_element,
                     std::vector<int>& link_element);
    void AddBlock(Block block);
    void AddTreeBlock(TreeBlock block);

    std::vector<double> rates_;
    int node_elements_ = 0;
    std::vector<int> block_of_;
    std::vector<int> intact_place_;
    std::vector<Block> blocks_;
    int most_block_nodes_ = 0;
    std::vector<int> tree_block_of_;
    std::vector<char> on_first_tree_;
    std::vector<TreeBlock> tree_blocks_;
    int most_tree_block_nodes_ = 0;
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
