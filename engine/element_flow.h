// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How many elements must fail to part two nodes of a network whose nodes and links are the
/// elements: the most that can be carried between them at once when every element carries one
/// unit, and which single elements part them where that is one.
#pragma once

#include <vector>

namespace engine {

/// Nodes 0 .. n - 1 and links between them, each node or link an element (its number, >= 0) or
/// none (-1: it carries without bound). Each search counts every place it visits into `steps`.
class ElementFlow {
  public:
    struct Link {
        int a = 0;
        int b = 0;  ///< carries a -> b, and b -> a unless one_way
        bool one_way = false;
        int element = -1;
    };
    /// What an element carries in one count: nothing (it has failed), one unit, or without
    /// bound (it is held working).
    enum class Carries : char { Nothing, One, Unbounded };

    ElementFlow(const std::vector<int>& node_elements, const std::vector<Link>& links,
                int elements);

    /// A node or a link as one end of what is carried.
    struct End {
        bool link = false;
        int index = 0;
    };
    /// The most that can be carried from any of `sources` to any of `sinks` at once, each
    /// element carrying as `carries[e]` says and the ends themselves without bound; counted only
    /// to `beyond` + 1.
    int Most(const std::vector<End>& sources, const std::vector<End>& sinks,
             const std::vector<Carries>& carries, int beyond, long long& steps);
    /// After Most has found exactly 1: every element whose loss alone parts the two, in
    /// increasing order (those on the one way through in every most that can be carried).
    std::vector<int> SingleCuts(long long& steps);

  private:
    struct Arc {
        int to;
        int capacity;
        int base;  // before any flow; an element's arc is set for each count
    };
    int Add(int from, int to, int capacity);
    int In(const End& end) const { return 2 * (end.link ? nodes_ + end.index : end.index); }

    // Node v enters at 2v and leaves at 2v + 1, link l at 2n + 2l and 2n + 2l + 1; arc i's
    // reverse is i ^ 1, and first_[p] .. first_[p + 1] index the arcs from place p in order_.
    std::vector<Arc> arcs_;
    std::vector<int> tails_;
    std::vector<int> first_;
    std::vector<int> order_;
    std::vector<int> element_arc_;  // each element's arc from its entry to its exit
    int nodes_ = 0;
    std::vector<int> sources_;
    std::vector<int> sinks_;
    // A search's marks, by stamp, and how it reached each place.
    std::vector<int> seen_;
    std::vector<int> came_by_;
    std::vector<int> queue_;
    int stamp_ = 0;
};

}  // namespace engine
