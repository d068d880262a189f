// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What of a graph lies between two of its nodes: the blocks every path from one to the other
/// crosses in turn, split at the cut nodes between them, and the elements that can matter.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// One block of the chain: a biconnected part of the graph, its directions set aside. Every path
/// from the start to the end enters it at `entry` and leaves it at `exit` and never comes back;
/// the chain's first block holds the start, its last the end, and each block's exit is the next
/// one's entry, a cut node. Nodes and links are indexes into the graph, in increasing order.
struct SeriesBlock {
    int entry = -1;
    int exit = -1;
    std::vector<int> nodes;
    std::vector<int> links;
};

/// The blocks between `start` and `end`, from the start's on. Empty when no chain of links
/// joins them, directions set aside, or they are the same node. The graph must pass CheckGraph.
/// Linear in the part of the graph the start reaches.
std::vector<SeriesBlock> BlocksBetween(const Graph& graph, int start, int end);

/// One block of what joins a set of terminals: its nodes and links, in increasing order, and the
/// nodes where it must be joined, the terminals in it and the cut nodes it shares with the other
/// blocks that matter.
struct JoiningBlock {
    std::vector<int> nodes;
    std::vector<int> links;
    std::vector<int> joints;
};

/// The blocks of the graph, directions set aside, that a connection of all `terminals` crosses:
/// the part of the tree of blocks and cut nodes that spans them; and the cut nodes between those
/// blocks, which every such connection passes. No blocks when some terminal cannot be reached
/// from the first, or fewer than two distinct terminals are given. The graph must pass
/// CheckGraph and the terminals be nodes of it.
struct BlocksJoining {
    std::vector<JoiningBlock> blocks;
    std::vector<int> cut_nodes;
};
BlocksJoining BlocksSpanning(const Graph& graph, const std::vector<int>& terminals);

/// The nodes and links of a graph that can matter to a connection, in increasing order.
struct GraphPart {
    std::vector<int> nodes;
    std::vector<int> links;
};

/// What lies between `start` and `end`: with two-way links only, exactly the nodes on some
/// simple path from one to the other and the links between two of them (the nodes and links of
/// BlocksBetween). One-way links keep, of those, only the nodes the start reaches that reach the
/// end along the links' directions, and the links between two kept nodes; some of these may lie
/// on no simple path, none that does is left out. Empty when nothing joins the ends.
GraphPart PartBetween(const Graph& graph, int start, int end);

/// Whether any link of `graph` is one-way.
bool HasOneWayLink(const Graph& graph);

}  // namespace engine
