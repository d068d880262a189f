// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the model of independent repair plays between terminals: the nodes and links that can
/// decide their connection, renumbered, the ones that can fail among them as its elements, and a
/// search for the connection in any state of those elements.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// The part of a graph that can decide whether its terminals are connected. Its nodes and links
/// are numbered afresh from 0; those at a failure rate above 0 are its elements, the nodes first
/// and then the links, each in the graph's order; the others never fail and are always up.
struct RepairPart {
    struct Link {
        int from = 0;
        int to = 0;
        bool one_way = false;
        int element = -1;  ///< -1: never fails
        int graph_link = 0;
    };
    /// One node or link that can fail: `node` or `link` in the part's numbering, the other -1.
    struct Element {
        int node = -1;
        int link = -1;
        double failure_rate = 0;
        double repair_rate = 0;  ///< 0: never repaired
    };
    std::vector<int> graph_nodes;   ///< per node of the part: its node in the graph
    std::vector<int> node_element;  ///< per node of the part: its element, or -1
    std::vector<Link> links;
    std::vector<Element> elements;
    std::vector<int> terminals;  ///< in the part's numbering; empty when they can never connect
    /// Whether the terminals are joined along the links' directions (two of them) or only all
    /// in one piece (more than two, two-way links only).
    bool directed = true;

    int NodeCount() const { return static_cast<int>(graph_nodes.size()); }
    int ElementCount() const { return static_cast<int>(elements.size()); }
};

/// The part between `terminals` (at least two, all different nodes of `graph`): for two, the
/// nodes and links PartBetween keeps, along the links' directions; for more, which must all be
/// joined and where every link must be two-way, the union of the parts between the first and each
/// other one, which holds every node and link on a path between two of them. The graph must pass
/// CheckGraph. Throws std::invalid_argument for fewer than two terminals, or for more than two on
/// a graph with a one-way link.
RepairPart RepairPartOf(const Graph& graph, const std::vector<int>& terminals);

/// The longest mean up time 1 / λ of an element of `part`, times 100, capped at 1e12: a horizon
/// over which even its slowest element fails and is repaired a hundred times on average. The cap
/// where it has no elements.
double DefaultRepairHorizon(const RepairPart& part);

/// Searches a part for the connection of its terminals in a state of its elements. After a
/// search that found them connected, `OnWitness(e)` tells whether element `e` lies on the
/// path (two terminals) or the tree (more) that joins them, the only elements whose failure can
/// part them; after one that did not, `TouchesReached(e)` tells whether element `e` could join
/// the nodes reached from the first terminal to one they do not reach, the only elements whose
/// repair can connect them again.
class ConnectionSearch {
  public:
    explicit ConnectionSearch(const RepairPart& part);

    /// Whether the terminals are connected with element e up where `up[e]` is not 0.
    bool Connected(const char* up);

    bool OnWitness(int element) const { return witness_[element] == stamp_; }
    bool TouchesReached(int element) const;

  private:
    struct Arc {
        int node;
        int link;
    };
    bool NodeUp(int node, const char* up) const;
    bool Reached(int node) const { return reached_[node] == stamp_; }
    void MarkWitness(int from_node);

    const RepairPart& part_;
    // The arcs a path may take from node a: arcs_[first_[a] .. first_[a + 1]); and every link at
    // a, directions set aside, in all_arcs_ likewise, to tell what borders the reached nodes.
    std::vector<int> first_;
    std::vector<Arc> arcs_;
    std::vector<int> all_first_;
    std::vector<Arc> all_arcs_;
    // Stamps rather than flags, so that a search clears nothing.
    unsigned stamp_ = 0;
    std::vector<unsigned> reached_;
    std::vector<unsigned> witness_;
    std::vector<int> parent_link_;
    std::vector<int> queue_;
};

}  // namespace engine
