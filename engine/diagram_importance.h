// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What each element of a connection weighs on it, for all of them at once: at every time, one
/// pass from the top and one from the bottom of each block's diagram give the chance of the
/// connection and of its loss with each element working for sure and with it failed, and each
/// one's Birnbaum importance, every value a sum of positive terms.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"

namespace engine {

/// One element's variants at one time: the chances of the connection and of its loss when it
/// works throughout and when it has failed from the start, and its Birnbaum importance, the
/// difference either pair makes. Each pair within [0, 1]; the connection's chance when it works
/// is no lower than the network's, the one when it has failed no higher (and the other way round
/// for the losses), to the last digit.
struct ElementVariant {
    double reliability_if_perfect = 0;
    double unreliability_if_perfect = 0;
    double reliability_if_failed = 0;
    double unreliability_if_failed = 0;
    double birnbaum = 0;
};

/// Element `number` of `graph` (node v: v, link l: NodeCount() + l) as an analysis names it: a
/// node by its index, a link by its index with j and k its from and to; at its failure rate.
FailureElement GraphElementOf(const Graph& graph, int number);

/// The variants of every element of an exact GraphReliability that can fail: the nodes in
/// series with its blocks (terminals and cut nodes) and every element of a block, listed by
/// their numbers in the graph in increasing order. Each block's pass keeps every level's chances
/// of being reached, kDiagramLanes values per diagram node, for the pass from the bottom to meet.
class DiagramImportance {
  public:
    /// `exact` must be exact, made from `graph`, and outlive this.
    DiagramImportance(const GraphReliability& exact, const Graph& graph);

    /// The elements, by their numbers in the graph (node v: v, link l: NodeCount() + l).
    const std::vector<int>& Elements() const { return elements_; }
    /// The bytes one evaluation holds at once beside the diagrams.
    std::int64_t Bytes() const;

    /// At each of `n` times, the chances of the connection and of its loss exactly as
    /// GraphReliability::AtTimes gives them with the same `odds`, to the bit, and each element's
    /// variants: element j at time i in variants[i * Elements().size() + j]. The times are worked
    /// on kDiagramLanes at a time, shared out over up to `threads` threads, each holding Bytes();
    /// the values do not depend on how many.
    void AtTimes(const double times[], int n, const ElementOddsAt& odds, double reliability[],
                 double unreliability[], ElementVariant variants[], int threads = 1) const;
    /// The same at each element's failure for good at its rate.
    void AtTimes(const double times[], int n, double reliability[], double unreliability[],
                 ElementVariant variants[], int threads = 1) const;

  private:
    struct Scratch;
    struct BlockValues;
    void AtLanes(const double times[], int lanes, const ElementOddsAt& odds, Scratch& scratch,
                 double reliability[], double unreliability[], ElementVariant variants[]) const;
    void WeighBlock(std::size_t b, int lanes, Scratch& scratch) const;

    const GraphReliability& exact_;
    std::vector<double> rates_;  // each graph element's
    std::vector<int> elements_;
    // Where each listed element lies: the factor in series (series nodes first, then the
    // blocks) and, in a block, its number there; -1 for a series node.
    std::vector<int> factor_of_;
    std::vector<int> local_of_;
    // By block: each element's level in its diagram, -1 where it decides none.
    std::vector<std::vector<int>> level_of_;
    // By block: where each level's nodes start among the block's nodes.
    std::vector<std::vector<std::size_t>> level_start_;
    std::size_t most_nodes_ = 1;
    std::size_t widest_level_ = 1;
    std::size_t most_levels_ = 1;
    std::size_t most_elements_ = 1;
};

}  // namespace engine
