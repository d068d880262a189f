// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact mean time to disconnection of every ordered pair of a graph's nodes at once: each
/// pair's connection is its blocks in series, and the pairs that cross a block between the same
/// two of its nodes share that block's diagram, made once for all of them.
#pragma once

#include <vector>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"

namespace engine {

/// Row by row (the value of `from` to `to` at from * NodeCount() + to), each pair's mean of
/// GraphReliability between them within `each` (a limit of every pair's own): not-a-number on
/// the diagonal, for a pair that CheckModellableGraph refuses and for one whose diagram was not
/// made. With two-way links only, a pair and its reverse are one connection, worked out once.
/// The pairs are shared out over `threads` threads, and the values do not depend on how many.
/// The graph must pass CheckGraph.
std::vector<double> ExactPairMeans(const Graph& graph, const DiagramLimit& each, int threads);

}  // namespace engine
