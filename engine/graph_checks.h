// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a graph must be for a run between two of its nodes or among a set of terminals, as the
/// ten-node network must be: rates in their range, a connection of the ends, and none that fails
/// too slowly for the trials; and the terminal set of the question about the whole network.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// The least total failure rate of a path from `start` to `end` along the links' directions:
/// the sum of the rates of its nodes and links. +infinity without a path. The graph must pass
/// CheckGraph.
double SlowestPathRate(const Graph& graph, int start, int end);

/// Throws SettingsError for what no run between `start` and `end` can model, in this order:
/// what CheckGraph refuses, an end that is no node, the same start and end, no path, a path on
/// which nothing can fail, and a path whose total failure rate is below kLeastTotalRate.
void CheckModellableGraph(const Graph& graph, int start, int end);

/// A lower bound of the least total failure rate of a connection of all `terminals` (distinct
/// nodes, at least two): of the cheapest set of nodes and links that joins them, which is a
/// shortest tree between them and hard to find. For two terminals it is exactly SlowestPathRate;
/// for more, the larger of the slowest path from the first terminal to the farthest other one
/// and the sum of the terminals' own rates, each of which every connection includes. So a
/// check against it refuses every set whose slowest connection fails too slowly, and may refuse
/// a set whose slowest connection is slower than the bound by a factor below the number of
/// terminals less one: never one the trials cannot play. The graph must pass CheckGraph and, for
/// more than two terminals, have two-way links only.
double SlowestConnectionBound(const Graph& graph, const std::vector<int>& terminals);

/// Throws SettingsError for what no run among `terminals` can model, in this order: what
/// CheckGraph refuses, fewer than two terminals, a terminal that is no node, the same terminal
/// twice; then, for two, what CheckModellableGraph refuses between them (the first as the start,
/// along the links' directions); for more, a one-way link anywhere in the graph (all terminals
/// joined is a question for links that carry both ways), a terminal the first cannot reach (as
/// NoPath, between the two), a connection of elements that never fail (ImmortalPath) and a
/// SlowestConnectionBound below kLeastTotalRate (SlowPath).
void CheckModellableTerminals(const Graph& graph, const std::vector<int>& terminals);

/// The terminals of the question whether the whole network stays connected: every node that can
/// fail or carries a link. A node without a link can never be joined to the others, whether it
/// can fail or not, and is refused (IsolatedNode, the first such node), so the set is every node,
/// 0 .. n - 1, in order; a node of rate 0 is a terminal as any other, since the others must still
/// reach it. Throws what CheckGraph refuses first.
std::vector<int> AllTerminals(const Graph& graph);

}  // namespace engine
