// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The order in which a decision diagram meets a network's nodes: its cost grows with the widest
/// frontier of that order, the nodes met that still have links to nodes not yet met, so a few
/// orders are tried and the narrowest kept.
#pragma once

#include <utility>
#include <vector>

#include "engine/diagram_network.h"

namespace engine {

/// The widest frontier of sweeping `network`'s nodes in `order` (each node once), each node
/// counted from its turn while it has links to a later one, and the node at its turn always:
/// the slots a FrontierSchedule of that order has.
int FrontierWidth(const DiagramNetwork& network, const std::vector<int>& order);

/// The orders NarrowestOrder tries, each of every node once.
std::vector<std::vector<int>> CandidateOrders(const DiagramNetwork& network);

/// What a diagram along `order` is guessed to cost: the widest frontier first, then a sum over
/// the turns that grows as 2 to the frontier's width, and where nodes fail also as the root of 2
/// to the links that leave the frontier (a frontier node with more links ahead stays of use to
/// more states). Smaller is cheaper.
std::pair<int, double> OrderCost(const DiagramNetwork& network, const std::vector<int>& order);

/// The narrowest of the orders tried: breadth-first from each of the first terminals, a greedy
/// sweep from each that takes next the node that widens the frontier least, and sweeps along the
/// nodes' positions (x, y and the two diagonals) when every node has a known one. Ties go to the
/// order whose frontier is narrow for longest. The network's nodes must all be linked together.
std::vector<int> NarrowestOrder(const DiagramNetwork& network);

}  // namespace engine
