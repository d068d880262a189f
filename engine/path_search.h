// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Depth-first enumeration of every simple path between two nodes into a path table.
#pragma once

#include <bit>

#include "engine/network.h"

namespace engine {

/// The search's own state, meaningful only while a search runs.
struct PathSearch {
    int npath = 0;  ///< row being filled = paths recorded so far
    int depth = 0;  ///< nodes on the partial path = next free column of row npath
    int visited[kNodes] = {};
};

/// The search state of the process's own runner, which the window's searches use.
extern PathSearch& path_search;

/// The smallest column c, from <= c < n, whose cell [row][c] is exactly 1; -1 when none.
int NextNeighbour(const int matrix[kNodes][kNodes], int row, int from, int n);

/// Enters `node` and records every simple path from the start node through it to `end` into
/// `model.paths`, in lexicographic order. The outermost call passes a non-zero `reset` and the
/// start node; it leaves the table ended by an all -1 row. Returns node + 1, the column at which
/// the caller's scan of its own row resumes. A start node equal to the end node has no path.
/// The search runs in `search`, the state of one runner; one search at a time in each.
int SearchPaths(PathSearch& search, ModelState& model, int node, int end,
                const int matrix[kNodes][kNodes], int reset);
/// The same in the process's own search state.
int SearchPaths(ModelState& model, int node, int end, const int matrix[kNodes][kNodes], int reset);
/// Records every simple path of `network` from `start` to `end` into `model.paths`: the
/// outermost call of the search, in `search`.
void SearchPaths(PathSearch& search, ModelState& model, const Network& network, int start, int end);

/// Whether `matrix` still lets a path run from `start` to `end`: the same answer as a search
/// that finds at least one path, at a fraction of its cost. A start equal to the end has none.
bool PathExists(const int matrix[kNodes][kNodes], int start, int end);

/// The same over a matrix held as one NeighbourMask per row. Inline: the trials ask it in every
/// step that fails an element.
inline bool PathExists(const unsigned adjacency[kNodes], int start, int end) {
    if (start == end) {
        return false;
    }
    const unsigned end_bit = 1u << end;
    unsigned reached = 1u << start;
    unsigned pending = reached;
    while (pending != 0) {
        const int node = std::countr_zero(pending);
        pending &= pending - 1;
        const unsigned fresh = adjacency[node] & ~reached;
        if ((fresh & end_bit) != 0) {
            return true;
        }
        reached |= fresh;
        pending |= fresh;
    }
    return false;
}

/// The links that leave a node, one bit per neighbour: bit c is set when row[c] is exactly 1.
unsigned NeighbourMask(const int row[kNodes]);

}  // namespace engine
