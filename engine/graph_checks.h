// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a graph must be for a run between two of its nodes, as the ten-node network must be:
/// rates in their range, a path between the ends, and none that fails too slowly for the trials.
#pragma once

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

}  // namespace engine
