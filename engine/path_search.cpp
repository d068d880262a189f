// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/path_search.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine {

// Lists simple paths by backtracking, building each one in place in the table row at npath.
// Neighbours are scanned in ascending column order, which puts the rows in lexicographic order.
// Reachability alone is answered from bit masks, without touching the table.
int NextNeighbour(const int matrix[kNodes][kNodes], int row, int from, int n) {
    for (int c = std::max(from, 0); c < n; ++c) {
        if (matrix[row][c] == 1) {
            return c;
        }
    }
    return -1;
}

int SearchPaths(PathSearch& s, ModelState& model, int node, int end,
                const int matrix[kNodes][kNodes], int reset) {
    if (reset != 0) {
        s.depth = 0;
        s.npath = 0;
        // Only the rows the previous search used are cleared, so paths_extent must still match the
        // table.
        std::fill(&model.paths[0][0], &model.paths[0][0] + kNodes * model.paths_extent, -1);
        model.paths_extent = 0;
        std::fill(std::begin(s.visited), std::end(s.visited), 0);
    }

    model.paths[s.npath][s.depth] = node;
    ++s.depth;
    s.visited[node] = 1;

    int c = 0;
    for (;;) {
        const int b = NextNeighbour(matrix, node, c, kNodes);
        if (b == -1) {
            break;
        }
        // The node itself counts as visited, so a self-link is skipped too.
        if (s.visited[b] == 1) {
            c = b + 1;
        } else if (b == end) {
            // The table holds every path ten nodes allow, so this never refuses a path; it only
            // keeps a row for the end of the table whatever happens.
            if (s.npath + 1 < kPathRows) {
                model.paths[s.npath][s.depth] = end;
                ++s.npath;
                // The next row inherits the partial path without the end, as depth has not moved.
                // With links 0-1, 1-2 and 0-2, from 0 to 2, row 0 becomes 0 1 2 and row 1 starts
                // as 0 1; backtracking cuts it to 0, then it becomes 0 2.
                std::copy(model.paths[s.npath - 1], model.paths[s.npath - 1] + s.depth,
                          model.paths[s.npath]);
            }
            c = end + 1;
        } else {
            c = SearchPaths(s, model, b, end, matrix, 0);
        }
    }

    s.visited[node] = 0;
    --s.depth;
    // Erases this node from the unfinished row; in the outermost call this empties its first cell,
    // which ends the table.
    model.paths[s.npath][s.depth] = -1;
    if (reset != 0) {
        model.paths_extent = s.npath + 1;
    }
    return node + 1;
}

int SearchPaths(ModelState& model, int node, int end, const int matrix[kNodes][kNodes], int reset) {
    return SearchPaths(path_search, model, node, end, matrix, reset);
}

void SearchPaths(PathSearch& search, ModelState& model, const Network& network, int start,
                 int end) {
    SearchPaths(search, model, start, end, network.links, 1);
}

unsigned NeighbourMask(const int row[kNodes]) {
    unsigned mask = 0;
    for (int c = 0; c < kNodes; ++c) {
        // Ones in columns 0 and 3 give 1 + 8 = 9.
        mask |= static_cast<unsigned>(row[c] == 1) << c;
    }
    return mask;
}

bool PathExists(const int matrix[kNodes][kNodes], int start, int end) {
    unsigned adjacency[kNodes];
    for (int node = 0; node < kNodes; ++node) {
        adjacency[node] = NeighbourMask(matrix[node]);
    }
    return PathExists(adjacency, start, end);
}

}  // namespace engine
