// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A network of any size as one value: nodes and links, every element at a failure rate of its
/// own, links one-way or two-way, parallel links apart; and the ten-node networks among them.
#pragma once

#include <optional>
#include <vector>

#include "engine/network.h"

namespace engine {

inline constexpr int kLeastGraphNodes = 2;
/// Far beyond any communication network, and every index of a node or a link stays an int.
inline constexpr int kMostGraphNodes = 1 << 24;
inline constexpr int kMostGraphLinks = 1 << 26;

/// One link: it carries from -> to, and to -> from as well unless it is one-way; a two-way link's
/// two directions are one element and are lost together.
struct GraphLink {
    int from = 0;
    int to = 0;
    double rate = 0;  ///< its failure rate; 0: it fails only with one of its nodes
    bool one_way = false;
    /// Its repair rate in the model of independent repair; 0: never repaired.
    double repair_rate = 0;
};

/// Where a node is drawn: planar coordinates, or a longitude (x) and a latitude (y) in degrees;
/// both not-a-number for a node whose place is not known.
struct NodePosition {
    double x = 0;
    double y = 0;

    bool Known() const { return x == x && y == y; }
};

/// Nodes 0 .. n - 1, each failing at its rate, and the links between them, each an element of
/// its own. Positions are either absent or one entry per node, known or not; they only guide the
/// choices an engine makes (the order of an exact method), never a value.
struct Graph {
    std::vector<double> node_rates;
    std::vector<GraphLink> links;
    std::vector<NodePosition> positions;  ///< empty, or one per node
    /// The nodes' repair rates in the model of independent repair: empty, or one per node;
    /// 0 for a node never repaired.
    std::vector<double> node_repair_rates;

    int NodeCount() const { return static_cast<int>(node_rates.size()); }
    int LinkCount() const { return static_cast<int>(links.size()); }
};

/// Bit for bit, rates included: -0 differs from 0. No repair rates are the same as all 0.
bool SameGraph(const Graph& a, const Graph& b);

/// The ten-node network as a graph, by the rule the ten-node program plays it: for each pair
/// j > k in increasing j, then k, a cell [j][k] holding 1 is one link at the link rate, two-way
/// when cell [k][j] holds 1 too, else one-way j -> k; a lone cell [k][j] = 1 is a one-way link
/// k -> j at rate 0, which fails only with its nodes. Diagonal cells and cells holding anything
/// but 1 are no links. No positions.
Graph GraphOf(const Network& network);

/// The ten-node network `graph` is, when it is in the ten-node form: exactly what GraphOf makes
/// of some network, up to the order of the links and the direction in which a two-way link is
/// named. That is ten nodes, no positions, no repair rate but 0, at most one link per pair, every
/// link that fails (two-way, or one-way from the higher node to the lower) at one rate shared by
/// all, and every one-way link from the lower node to the higher at rate 0. The network's link rate
/// is that shared rate, or `link_rate` when no link has it. Nothing otherwise.
std::optional<Network> TenNodeNetworkOf(const Graph& graph, double link_rate);

/// Throws SettingsError unless `graph` has kLeastGraphNodes .. kMostGraphNodes nodes, at most
/// kMostGraphLinks links, every link joins two different nodes of it, every rate lies within
/// RateInRange (the nodes' first, in order, then the links'), its repair rates too (the nodes'
/// then the links'), and its positions are absent or one per node, each a finite pair or not
/// known (both not-a-number).
void CheckGraph(const Graph& graph);

}  // namespace engine
