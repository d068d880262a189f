// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The failure rates of the simple paths between two nodes of a graph, which the curve of
/// independent paths is drawn from, while they are few enough to list.
#pragma once

#include <functional>
#include <vector>

#include "engine/graph.h"

namespace engine {

/// How a count of simple paths came out.
enum class PathCount {
    Listed,   ///< there are at most the limit, and every path's rate is listed
    TooMany,  ///< there are more than the limit
    TooLong,  ///< its search was given up after kMostPathSearchWork steps, before it knew
};

/// A count that has looked at this many arcs and nodes is given up: on a network of a hundred
/// thousand nodes a count could otherwise take far longer than the trials. Networks of a few
/// hundred nodes stay far below it.
inline constexpr long long kMostPathSearchWork = 1LL << 24;

/// The simple paths between two nodes and, when listed, the failure rate of each: the sum of
/// the rates of its nodes and its links.
struct SimplePaths {
    PathCount count = PathCount::Listed;
    std::vector<double> rates;
};

/// The simple paths from `start` to `end` along the links' directions, listed when there are at
/// most `most`; none without a path. A path is a sequence of links, so parallel links make paths
/// of their own. Past `most` is found without listing them all where the chain of blocks
/// between the ends multiplies its blocks' paths past it, or a block's paths that only ever move
/// on from the entry towards the exit are already more. `tick`, when given, hears the work done
/// and may stop the count by throwing. The graph must pass CheckGraph, and the ends be two of
/// its nodes.
SimplePaths SimplePathRates(const Graph& graph, int start, int end, int most,
                            const std::function<void(long long)>& tick = {});

}  // namespace engine
