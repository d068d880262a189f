// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The refusal of a run's settings or network, as data: what was refused and the bounds or nodes.
#pragma once

#include <limits>
#include <stdexcept>

#include "engine/network.h"

namespace engine {

/// What a run or an analysis refuses.
enum class Refused {
    StartNode,          ///< the start is no node
    EndNode,            ///< the end is no node
    Trials,             ///< the number of trials
    Bars,               ///< the number of bars
    RepairRate,         ///< the repair rate, with repair on
    SameEnds,           ///< the start is the end
    NodeRate,           ///< a node's failure rate
    LinkRate,           ///< the link rate
    NoPath,             ///< no path joins the ends
    ImmortalPath,       ///< a path on which nothing can fail
    SlowPath,           ///< a path whose total failure rate is too small for the trials
    MissionTime,        ///< the time of an analysis
    CutOrder,           ///< the order of an analysis' cuts
    NodeCount,          ///< the number of a graph's nodes
    LinkCount,          ///< the number of a graph's links
    LinkEnd,            ///< a graph's link names a node it has not
    SelfLoop,           ///< a graph's link joins a node to itself
    Position,           ///< a graph's positions: not one finite pair for every node
    ElementRepairRate,  ///< a node's or a link's own repair rate
    TerminalCount,      ///< fewer than two terminals
    TerminalNode,       ///< a terminal that is no node
    SameTerminal,       ///< a terminal given twice
    OneWayTerminals,    ///< more than two terminals on a graph with a one-way link
    IsolatedNode,       ///< a node of no link, which all terminals cannot be joined to
};

/// One refusal. The bounds are those of the values accepted, both included (a rate may also be
/// 0; a time is only bounded below, a path's total rate is refused below `least`); a bound the
/// refusal has not is NaN. The nodes are the node whose rate is refused, or the start and the
/// end of a run refused for them (no path, the same node), or for a terminal set the terminal
/// refused (no node, given twice, isolated) or the first terminal and one it cannot reach (no
/// path); -1 where none is involved. The link
/// is the index of a graph's link refused; -1 for the ten-node network's one link rate.
struct Refusal {
    Refused what;
    double least = std::numeric_limits<double>::quiet_NaN();
    double greatest = std::numeric_limits<double>::quiet_NaN();
    int node = -1;
    int other_node = -1;
    int link = -1;
};

/// A run's settings or network that a run refuses. The user's message is made from refusal()
/// outside the engine; what() only names the refusal, in English, for a developer.
class SettingsError : public std::runtime_error {
  public:
    explicit SettingsError(const Refusal& refusal);

    const Refusal& refusal() const noexcept { return refusal_; }

    /// The refusals with the engine's own limits.
    /// An end outside the ten nodes, or outside a graph's nodes 0 .. nodes - 1.
    static SettingsError StartNode();
    static SettingsError EndNode();
    static SettingsError StartNodeOf(int nodes);
    static SettingsError EndNodeOf(int nodes);
    static SettingsError Trials();
    static SettingsError Bars();
    static SettingsError RepairRate();
    static SettingsError SameEnds(int node);
    static SettingsError NodeRate(int node);
    /// The link rate of the ten-node network, or of a graph's link `link`.
    static SettingsError LinkRate();
    static SettingsError LinkRateOf(int link);
    static SettingsError NoPath(int start, int end);
    static SettingsError ImmortalPath();
    static SettingsError SlowPath();
    static SettingsError MissionTime();
    static SettingsError CutOrder();
    static SettingsError NodeCount();
    static SettingsError LinkCount();
    static SettingsError LinkEnd(int link);
    static SettingsError SelfLoop(int link);
    /// For `node`, or -1 when the positions are not one per node.
    static SettingsError Position(int node);
    /// A repair rate of the model of independent repair: of `node` or of `link`, or neither
    /// when the nodes' rates are not one per node.
    static SettingsError RepairRateOf(int node, int link);
    /// At least two terminals are needed: `least` is 2.
    static SettingsError TerminalCount();
    /// `terminal` is no node of a graph of `nodes` nodes: the bounds are 0 and nodes - 1.
    static SettingsError TerminalNodeOf(int terminal, int nodes);
    static SettingsError SameTerminal(int node);
    static SettingsError OneWayTerminals();
    static SettingsError IsolatedNode(int node);

  private:
    Refusal refusal_;
};

}  // namespace engine
