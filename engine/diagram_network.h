// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The part of a network a decision diagram is built over, numbered on its own: its nodes, its
/// links, which of them can fail, and the terminals that must stay connected.
#pragma once

#include <vector>

#include "engine/graph.h"

namespace engine {

/// Nodes 0 .. n - 1 and the links between them. An element that can fail carries the number of
/// its decision (an index into the caller's list of elements, >= 0); one that never fails carries
/// -1 and is taken as working. With two terminals, connected means the second is reached from the
/// first along the links' directions; with more, that all are joined (two-way links only).
/// Terminals never fail here: whoever holds the part multiplies their survival in.
struct DiagramNetwork {
    struct Link {
        int a = 0;
        int b = 0;  ///< carries a -> b, and b -> a unless one_way
        bool one_way = false;
        int element = -1;
    };
    std::vector<int> node_elements;  ///< one per node
    std::vector<Link> links;
    std::vector<int> terminals;
    std::vector<NodePosition> positions;  ///< empty, or one per node

    int NodeCount() const { return static_cast<int>(node_elements.size()); }
    int LinkCount() const { return static_cast<int>(links.size()); }
    bool Directed() const {
        for (const Link& link : links) {
            if (link.one_way) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace engine
