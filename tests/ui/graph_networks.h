// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Networks beyond the ten-node form for the window's tests: rings, grids, sparse backbones and
/// geographic ones, as graph documents with the settings of a run.
#pragma once

#include <cmath>
#include <random>

#include <QString>
#include <QStringList>

#include "engine/graph.h"
#include "engine/run_settings.h"
#include "files/graph_document.h"

namespace graph_networks {

/// `nodes` nodes in a ring, each at a rate of its own, with a chord every fourth node across
/// the ring: a network with several paths between any two nodes and a small diagram.
inline engine::Graph ChordedRing(int nodes) {
    engine::Graph graph;
    for (int n = 0; n < nodes; ++n) {
        graph.node_rates.push_back(2e-5 + 1e-6 * n);
        graph.links.push_back({n, (n + 1) % nodes, 1e-6 * (1 + n % 3), false});
    }
    for (int n = 0; n + nodes / 2 < nodes; n += 4) {
        graph.links.push_back({n, n + nodes / 2, 3e-6, false});
    }
    return graph;
}

/// A `side` by `side` grid, corner to corner: a frontier as wide as a side.
inline engine::Graph Grid(int side) {
    engine::Graph graph;
    graph.node_rates.assign(static_cast<std::size_t>(side * side), 1e-5);
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c;
            if (c + 1 < side) {
                graph.links.push_back({v, v + 1, 1e-6, false});
            }
            if (r + 1 < side) {
                graph.links.push_back({v, v + side, 1e-6, false});
            }
        }
    }
    return graph;
}

/// A sparse network as backbones are: a random tree, each node joined to one before it, then a
/// link more for every five nodes between nodes close in number. No places.
inline engine::Graph Sparse(int nodes) {
    std::mt19937 draw(7);
    engine::Graph graph;
    graph.node_rates.assign(static_cast<std::size_t>(nodes), 1e-5);
    for (int n = 1; n < nodes; ++n) {
        graph.links.push_back({n, static_cast<int>(draw() % n), 1e-6, false});
    }
    for (int extra = 0; extra < nodes / 5; ++extra) {
        const int a = static_cast<int>(draw() % nodes);
        const int b = (a + 1 + static_cast<int>(draw() % 20)) % nodes;
        graph.links.push_back({a, b, 1e-6, false});
    }
    return graph;
}

/// `graph` as a document between `start` and `end`, its nodes named "N0", "N1", ... when
/// `named`.
inline files::GraphDocument DocumentOf(const engine::Graph& graph, int start, int end,
                                       bool named = false) {
    files::GraphDocument document;
    document.graph = graph;
    if (named) {
        for (int n = 0; n < graph.NodeCount(); ++n) {
            document.names.push_back(QStringLiteral("N%1").arg(n));
        }
    }
    document.settings.jstart = start;
    document.settings.jend = end;
    return document;
}

/// `graph` with its nodes on a grid of places, `spacing` apart, `columns` to a row.
inline engine::Graph Placed(engine::Graph graph, int columns, double spacing) {
    graph.positions.clear();
    for (int n = 0; n < graph.NodeCount(); ++n) {
        graph.positions.push_back({spacing * (n % columns), spacing * (n / columns)});
    }
    return graph;
}

}  // namespace graph_networks
