// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/simple_paths.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace engine {

void ArcSets(const int matrix[kNodes][kNodes], unsigned out[kNodes], unsigned in[kNodes]) {
    for (int a = 0; a < kNodes; ++a) {
        out[a] = 0;
        in[a] = 0;
    }
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            if (a != b && matrix[a][b] == 1) {
                out[a] |= 1u << b;
                in[b] |= 1u << a;
            }
        }
    }
}

unsigned Reach(const unsigned arcs[kNodes], int from, unsigned avoid, unsigned stop) {
    unsigned reached = 1u << from;
    unsigned pending = reached;
    while (pending != 0) {
        const int node = std::countr_zero(pending);
        pending &= pending - 1;
        if ((stop >> node & 1u) != 0) {
            continue;
        }
        const unsigned fresh = arcs[node] & ~reached & ~avoid;
        reached |= fresh;
        pending |= fresh;
    }
    return reached;
}

// A branch is taken only while what it looks for can still be reached without coming back, so a
// search that fails ends soon.
bool GoesOnThrough(const unsigned arcs[kNodes], int node, unsigned visited, bool passed, int via,
                   int end) {
    for (unsigned next = arcs[node] & ~visited; next != 0; next &= next - 1) {
        const int b = std::countr_zero(next);
        if (b == end) {
            if (passed) {
                return true;
            }
            continue;
        }
        const bool now_passed = passed || b == via;
        const unsigned avoid = visited | (now_passed ? 0u : 1u << end);
        const int target = now_passed ? end : via;
        if ((Reach(arcs, b, avoid, 0) >> target & 1u) == 0) {
            continue;
        }
        if (GoesOnThrough(arcs, b, visited | (1u << b), now_passed, via, end)) {
            return true;
        }
    }
    return false;
}

unsigned NodesBetween(const int matrix[kNodes][kNodes], int start, int end, bool& connected) {
    connected = false;
    if (start < 0 || start >= kNodes || end < 0 || end >= kNodes || start == end) {
        return 0;
    }
    unsigned out[kNodes];
    unsigned in[kNodes];
    ArcSets(matrix, out, in);
    // A node matters only if some simple path from the start to the end passes it; leaving
    // any other out changes nothing, since every walk that uses it holds a path that does not.
    const unsigned from_start = Reach(out, start, 0, 1u << end);
    if ((from_start >> end & 1u) == 0) {
        return 0;
    }
    connected = true;
    const unsigned candidates =
        from_start & Reach(in, end, 0, 1u << start) & ~(1u << start) & ~(1u << end);
    unsigned between = 0;
    for (unsigned left = candidates; left != 0; left &= left - 1) {
        const int via = std::countr_zero(left);
        if (GoesOnThrough(out, start, 1u << start, false, via, end)) {
            between |= 1u << via;
        }
    }
    return between;
}

int NodesInPathOrder(const int matrix[kNodes][kNodes], int start, int end, int order[kNodes]) {
    bool connected = false;
    const unsigned between = NodesBetween(matrix, start, end, connected);
    if (!connected) {
        return 0;
    }
    unsigned out[kNodes];
    unsigned in[kNodes];
    ArcSets(matrix, out, in);
    struct First {
        std::vector<int> path;  // the least path through the node
        int node;
        int at;  // its place on the path
    };
    std::vector<First> firsts;
    for (int node = 0; node < kNodes; ++node) {
        if (node != start && node != end && (between >> node & 1u) == 0) {
            continue;
        }
        // Take the least next node from which a path can still pass `node` and end at the end.
        First first{{start}, node, 0};
        unsigned visited = 1u << start;
        bool passed = node == start || node == end;
        while (first.path.back() != end) {
            for (unsigned next = out[first.path.back()] & ~visited; next != 0; next &= next - 1) {
                const int b = std::countr_zero(next);
                const bool now_passed = passed || b == node;
                if (b == end ? now_passed
                             : GoesOnThrough(out, b, visited | 1u << b, now_passed, node, end)) {
                    passed = now_passed;
                    visited |= 1u << b;
                    first.path.push_back(b);
                    break;
                }
            }
        }
        first.at = static_cast<int>(std::find(first.path.begin(), first.path.end(), node) -
                                    first.path.begin());
        firsts.push_back(std::move(first));
    }
    std::sort(firsts.begin(), firsts.end(), [](const First& a, const First& b) {
        return a.path != b.path ? a.path < b.path : a.at < b.at;
    });
    int count = 0;
    for (const First& first : firsts) {
        order[count++] = first.node;
    }
    return count;
}

}  // namespace engine
