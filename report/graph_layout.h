// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Places the nodes of a network that has no positions, or the few without one among placed
/// nodes, by Graphviz's force-directed layouts.
#pragma once

#include <vector>

#include "engine/graph.h"

/// Up to this many nodes a network is laid out by neato (stress majorisation, the best
/// drawings of small networks); beyond, by sfdp (multilevel, fast on hundreds of nodes).
inline constexpr int kMostNeatoNodes = 200;

/// One position for every node of `graph`, in its own planar units: a node whose place the
/// graph knows keeps it exactly, and the others are placed among them by neato with the known
/// ones pinned; when no place is known, every node is placed (neato or sfdp by size) in units
/// where linked nodes lie about 1 apart. The same graph gives the same places every time.
/// Geographic positions must be projected to the plane first.
std::vector<engine::NodePosition> LaidOut(const engine::Graph& graph);
