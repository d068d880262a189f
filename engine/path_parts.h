// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What of a graph can carry a connection: what nodes and links that never fail join, what a
/// node reaches along the links' directions, and the nodes on some simple path through a block.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// Whether the terminals are joined by nodes and links that never fail: along the links'
/// directions from the first to the others.
bool JoinedByWhatLasts(const Graph& graph, const std::vector<int>& terminals);

/// The nodes that `from` reaches along the directions of `links` (or that reach it, when
/// `backward`), one flag per node of the graph.
std::vector<char> ReachedWithin(const Graph& graph, const std::vector<int>& links, int from,
                                bool backward);

/// The nodes on some simple path from `entry` to `exit` along `links`, one flag per node of the
/// graph; empty when finding them would take more than `budget` steps. `candidates`, in
/// increasing order, are the nodes that may lie on one: the search ends once each of them does.
std::vector<char> OnSimplePaths(const Graph& graph, const std::vector<int>& links,
                                const std::vector<int>& candidates, int entry, int exit,
                                long long budget);

}  // namespace engine
