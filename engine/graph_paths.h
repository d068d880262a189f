// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The failure rates of the simple paths between two nodes of a graph, which the curve of
/// independent paths is drawn from, while they are few enough to list.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/graph.h"

namespace engine {

/// The failure rate of every simple path from `start` to `end` along the links' directions,
/// when there are at most `most`: the sum of the rates of its nodes and its links. A path is a
/// sequence of links, so parallel links make paths of their own. Empty without a path; nothing
/// when there are more than `most`, which is found without listing them all where the chain of
/// blocks between the ends multiplies the paths of its blocks past it. `tick`, when given,
/// hears the work done (arcs looked at) and may stop the count by throwing. The graph must pass
/// CheckGraph, and the ends be two of its nodes.
std::optional<std::vector<double>> SimplePathRates(const Graph& graph, int start, int end, int most,
                                                   const std::function<void(long long)>& tick = {});

}  // namespace engine
