// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The minimal cuts of a connection in a graph of any size: the sets of at most four nodes and
/// links whose failure together parts the terminals while no smaller part of such a set does,
/// searched block by block within a budget of work, the most likely kept.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// How far the search may go.
struct CutSearchLimits {
    int max_order = 4;  ///< the most elements in a cut, 1 .. 4
    /// The work the search may do: each node or link one of its searches passes is a step (in
    /// a count of what can be carried through, its way in and its way out each).
    long long most_steps = 10'000'000;
    int most_listed = 1000;  ///< the most cuts kept
};

/// What the search found.
struct GraphCuts {
    /// The cuts kept, each its elements' numbers in the graph (node v: v, link l:
    /// NodeCount() + l) in increasing order; the most likely first, then the smaller, then by
    /// their elements. At most most_listed of all those found: the most likely.
    std::vector<std::vector<int>> cuts;
    std::vector<double> probabilities;  ///< each cut's: the product of its elements' `dead`
    long long found = 0;                ///< all the minimal cuts found, kept or not
    /// Every minimal cut of at most this order was found: max_order unless the budget ran out.
    int complete_order = 0;
    bool stopped_short = false;  ///< the budget ran out before the search was done
    long long steps = 0;
    /// The cuts of one, every one of them when complete_order >= 1, in increasing order.
    std::vector<int> single_points;
};

/// The minimal cuts that part `terminals` (two: no path from the first to the second along the
/// links' directions; more: not all joined, two-way links only), of elements that can fail
/// (rate above 0); `dead[e]` is element e's chance of having failed, by which they are ranked.
/// A cut of two or more elements lies within one block of the graph between the terminals, so
/// each block is searched on its own (BlockCuts), every order before the next: where the budget
/// runs out, the orders before are complete. The graph must pass CheckGraph and the terminals be
/// different nodes of it.
GraphCuts FindMinimalCuts(const Graph& graph, const std::vector<int>& terminals,
                          const std::vector<double>& dead, const CutSearchLimits& limits = {});

}  // namespace engine
