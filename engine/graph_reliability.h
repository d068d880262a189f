// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact reliability of any network, every element at its own rate: a decision diagram for
/// each block between the terminals, the blocks and the cut nodes in series, R(t) and 1 - R(t)
/// each as a sum of positive terms at many times in one pass, and the exact mean by the same
/// integral as the ten-node engine's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/diagram_network.h"
#include "engine/element_odds.h"
#include "engine/frontier_diagram.h"
#include "engine/graph.h"

namespace engine {

/// One block in series: the part of the graph it holds, numbered on its own, and its diagram
/// over that part's elements (element i of the diagram is the graph's element elements[i]:
/// node v is element v, link l element NodeCount() + l).
struct SeriesDiagram {
    DiagramNetwork network;
    std::vector<int> elements;
    /// Shared by the connections that cross the block between the same nodes (BlockDiagramCache);
    /// never null.
    std::shared_ptr<const FrontierDiagram> diagram = std::make_shared<const FrontierDiagram>();
};

/// The diagrams of blocks between two of their nodes, kept for the connections that cross the
/// same blocks between the same nodes: many pairs of one network share them. A block is named by
/// its first link. The values of a connection are those it has without them, to the bit: a
/// diagram is made the same way whichever connection made it first.
class BlockDiagramCache {
  public:
    const SeriesDiagram* Find(int first_link, int entry, int exit) const;
    void Keep(int first_link, int entry, int exit, const SeriesDiagram& diagram);

  private:
    std::map<std::tuple<int, int, int>, SeriesDiagram> kept_;
};

/// Each element's chance of working at time t and of not working, by its number in the graph
/// (node v is element v, link l element NodeCount() + l); called only for elements that can fail.
using ElementOddsAt = std::function<Odds(int element, double t)>;

/// Elements fail independently, each at its rate, for good. With two terminals, connected means
/// a path from the first to the second along the links' directions; with more, all terminals
/// joined, and one-way links are refused (none is made). The graph must pass CheckGraph.
class GraphReliability {
  public:
    GraphReliability(const Graph& graph, const std::vector<int>& terminals,
                     const DiagramLimit& limit = {});
    /// Between two terminals, the blocks' diagrams taken from `cache` where it has them, and
    /// those made kept there.
    GraphReliability(const Graph& graph, int start, int end, const DiagramLimit& limit,
                     BlockDiagramCache& cache);
    GraphReliability(const Graph& graph, int start, int end, const DiagramLimit& limit = {})
        : GraphReliability(graph, std::vector<int>{start, end}, limit) {}

    /// Whether every diagram was made: only then are the values below meaningful.
    bool Exact() const { return stop_ == DiagramStop::None; }
    /// Whether the terminals can be connected at all (meaningful when exact).
    bool CanConnect() const { return connected_; }
    /// Why not: the first block whose diagram was not made.
    DiagramStop Stop() const { return stop_; }
    /// The widest frontier of the orders taken (of the block that stopped, when one did), the
    /// nodes of all diagrams (or reached) and the most memory a build held.
    const DiagramSize& Size() const { return size_; }

    /// The chance that the terminals are connected at each time, and that they are not, each a
    /// sum of positive terms: 1 and 0 up to time 0, 0 and 1 without any connection.
    void AtTimes(const double times[], int n, double reliability[], double unreliability[]) const;
    /// The same with each element's chances at a time given by `odds` instead of its failure
    /// for good at its rate (which is OddsAt(rate, max(t, 0)), to the bit): the one evaluation
    /// of the diagrams that every model of the elements shares.
    void AtTimes(const double times[], int n, double reliability[], double unreliability[],
                 const ElementOddsAt& odds) const;
    double At(double t) const;
    /// The integral of At over [0, infinity) by IntegrateSurvivalBatches on TimeScale: 0 without
    /// a connection, +infinity when the terminals are joined by elements that never fail.
    double Mean() const;
    /// The mean time to the first failure of any element that matters.
    double TimeScale() const { return total_rate_ > 0 ? 1 / total_rate_ : 0; }

    /// The blocks in series, and the nodes in series with them (the terminals and the cut nodes).
    const std::vector<SeriesDiagram>& Blocks() const { return blocks_; }
    const std::vector<int>& SeriesNodes() const { return series_nodes_; }

  private:
    void Build(const Graph& graph, const std::vector<int>& terminals, const DiagramLimit& limit,
               BlockDiagramCache* cache);
    void AddBlock(const Graph& graph, const std::vector<int>& nodes, const std::vector<int>& links,
                  const std::vector<int>& joints, bool directed, DiagramLimit& limit);
    /// Counts a block's diagram, made, into the size and out of what is left of the limit.
    void TakeBlock(SeriesDiagram block, DiagramLimit& limit);

    std::vector<double> rates_;  // each element's
    std::vector<SeriesDiagram> blocks_;
    std::vector<int> series_nodes_;
    bool connected_ = false;
    bool lasting_ = false;
    double total_rate_ = 0;
    DiagramStop stop_ = DiagramStop::None;
    DiagramSize size_;
};

}  // namespace engine
