// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What one step of the window's history changes: the network, of either form, and the two ends
/// of the path.
#pragma once

#include <variant>

#include <QString>
#include <QStringList>

#include "engine/graph.h"
#include "engine/network.h"

/// A network beyond the ten-node form as a step changes it: the graph with its positions and
/// repair rates, the names of its nodes (none, or one per node, empty where a node has none) and
/// whether its positions are a longitude and a latitude. Planar positions grow to the right and
/// downwards, as on a screen and in the files drawing programs write; latitudes grow upwards.
struct GraphNetwork {
    engine::Graph graph;
    QStringList names;
    bool geographic = false;

    /// Bit for bit, rates and positions included.
    bool operator==(const GraphNetwork& other) const;
    int NodeCount() const { return graph.NodeCount(); }
    /// The node's own name, or its index.
    QString NodeName(int node) const;
};

/// What one step of the history changes: the network and the two ends of the path. An end is a
/// node number, or -1 while the window's field for it holds none (the field's mask allows digits
/// or nothing, so the two say the same).
struct NetworkState {
    /// The ten-node form, or any other network.
    std::variant<engine::Network, GraphNetwork> network;
    int start = -1;
    int end = -1;

    /// Bit for bit, rates included.
    bool operator==(const NetworkState& other) const;

    /// The network in the ten-node form, or null.
    const engine::Network* TenNode() const { return std::get_if<engine::Network>(&network); }
    engine::Network* TenNode() { return std::get_if<engine::Network>(&network); }
    /// The network beyond it, or null.
    const GraphNetwork* Graph() const { return std::get_if<GraphNetwork>(&network); }
    GraphNetwork* Graph() { return std::get_if<GraphNetwork>(&network); }

    int NodeCount() const;
    /// What the window calls `node`: its name, or its number.
    QString NodeName(int node) const;

    /// The same with both arcs between `a` and `b`: in the ten-node form the two-way link the
    /// tables dialog makes of both cells set to 1, beyond it a two-way link more at the rate of
    /// a new link, unless one joins them already.
    NetworkState WithLink(int a, int b) const;
};
