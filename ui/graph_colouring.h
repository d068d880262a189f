// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the drawing of a network beyond the ten-node form shows of an analysis, as the ten-node
/// picture's colouring does (network_colouring.h): each element's criticality as a colour of
/// the scale, the single points of failure outlined, and the elements of the selected rows.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/reliability_analysis.h"

/// The marks of every node and link of one analysis, by their indexes in the graph.
struct GraphColouring {
    /// Where each node and link sits on the colour scale, from 0 to 1 (the greatest criticality
    /// of the analysis); -1 for what is no element of it.
    std::vector<double> node_scale;
    std::vector<double> link_scale;
    /// Whether its failure alone disconnects the terminals.
    std::vector<char> node_single;
    std::vector<char> link_single;
    /// The criticality the top of the scale stands for.
    double top = 0;
    /// What the user picked: elements, and new links the network does not have yet (node
    /// pairs).
    std::vector<char> node_highlighted;
    std::vector<char> link_highlighted;
    std::vector<std::pair<int, int>> new_links;

    bool operator==(const GraphColouring&) const = default;
};

/// The colouring of `analysis` of a graph of `nodes` nodes and `links` links, whose elements
/// name their nodes and links by index; nothing highlighted.
GraphColouring GraphColouringOf(const engine::ReliabilityAnalysis& analysis, int nodes, int links);

/// Highlights `element`, a node or a link by its index in the graph.
void Highlight(GraphColouring& colouring, const engine::FailureElement& element);
