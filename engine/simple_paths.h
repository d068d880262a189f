// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Which nodes lie on some simple path between two ends, over a network held as one set of
/// arcs per node, without listing the paths.
#pragma once

#include "engine/network.h"

namespace engine {

/// Bit b of arcs[a] is set when the arc a -> b is there.
void ArcSets(const int matrix[kNodes][kNodes], unsigned out[kNodes], unsigned in[kNodes]);

/// Nodes reached from `from` along `arcs`, never entering `avoid` and not going on from `stop`.
unsigned Reach(const unsigned arcs[kNodes], int from, unsigned avoid, unsigned stop);

/// Whether the simple path `visited`, which has got to `node`, can go on to pass `via` (unless it
/// has `passed` it already) and then end at `end`.
bool GoesOnThrough(const unsigned arcs[kNodes], int node, unsigned visited, bool passed, int via,
                   int end);

/// The nodes other than the two ends that lie on some simple path from `start` to `end` along
/// the arcs of `matrix` (cells holding exactly 1). `connected` tells whether there is a path at
/// all; for ends that are no nodes or the same node there is none.
unsigned NodesBetween(const int matrix[kNodes][kNodes], int start, int end, bool& connected);

/// The nodes of the simple paths from `start` to `end` in the order in which the path table of
/// a search lists them first (its rows in lexicographic order, each from the start on), into
/// `order`; returns how many. Found without the table: the first row through each node is the
/// lexicographically least path through it, which a greedy walk finds.
int NodesInPathOrder(const int matrix[kNodes][kNodes], int start, int end, int order[kNodes]);

}  // namespace engine
