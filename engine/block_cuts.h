// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The search for the minimal cuts of one block of a graph: the sets of its nodes and links
/// whose failure together parts its joints while no smaller part of such a set does.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/element_flow.h"
#include "engine/graph.h"

namespace engine {

/// The work a search may do, and what it has done.
struct CutBudget {
    long long most = 0;
    long long used = 0;
    bool Out() const { return used > most; }
};

/// Hears each cut found: its elements' numbers in the graph, in increasing order.
using CutFound = std::function<void(std::vector<int>)>;

/// One block as a connection of its own: its joints (the terminals in it and the cut nodes it
/// shares with the others) must stay joined; they never fail here, the nodes in series being
/// cuts of one on their own.
class BlockCuts {
  public:
    BlockCuts(const Graph& graph, const std::vector<int>& nodes, const std::vector<int>& links,
              const std::vector<int>& joints, bool directed, CutBudget& budget);

    /// Calls found(cut) for every minimal cut of exactly `order` elements; false when the
    /// budget ran out first. A set is grown only by the elements of a way through what is left
    /// that passes the fewest of those it may still take, each tried as the first of the way's
    /// in the cut, the ones before it then held working; and given up once the most that can
    /// be carried through needs more elements than the order allows, or once one of the set can
    /// no longer be needed in it.
    bool Search(int order, const CutFound& found);

    /// Whether its joints are joined while everything works.
    bool Joined() { return Connected(); }

  private:
    struct Arc {
        int to;
        int link;
    };

    bool Branchable(int element) const {
        return element >= 0 && !removed_[element] && !forbidden_[element];
    }
    bool NodeUp(int v) const { return node_element_[v] < 0 || !removed_[node_element_[v]]; }
    bool LinkUp(int l) const { return link_element_[l] < 0 || !removed_[link_element_[l]]; }
    bool Connected();
    std::vector<int> WayThrough();
    int MostCarried(int sink, int beyond);
    void Hold();
    bool Parts(int beyond);
    bool Needed(int element, int left);
    void Record(const CutFound& found);
    bool Minimal();
    void Visit(const CutFound& found);

    CutBudget& budget_;
    bool directed_;
    int order_ = 0;
    int elements_ = 0;
    std::vector<int> joints_;
    std::vector<char> is_joint_;
    std::vector<int> first_;  // the arcs from node v: arcs_[first_[v] .. first_[v + 1])
    std::vector<Arc> arcs_;
    std::vector<int> node_element_;  // -1: never fails here
    std::vector<int> link_element_;
    std::vector<int> number_;  // each element's number in the graph
    std::vector<char> removed_;
    std::vector<char> forbidden_;
    std::vector<int> cut_;
    std::optional<ElementFlow> flow_;
    // Where each element joins the rest: what can carry into it and what it can carry on to.
    std::vector<std::vector<ElementFlow::End>> into_;
    std::vector<std::vector<ElementFlow::End>> out_of_;
    std::vector<ElementFlow::Carries> carries_;
    std::vector<int> seen_;     // a search's marks, by stamp
    std::vector<int> came_by_;  // the arc a search reached each node by
    std::vector<int> queue_;
    int stamp_ = 0;
};

}  // namespace engine
