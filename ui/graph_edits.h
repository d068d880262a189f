// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The edits of a network the editor makes, each as the network and the ends after it with the
/// name of its step: joining and parting nodes, adding, deleting, moving and renaming them, and
/// the values of the tables of nodes and links.
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include <QString>

#include "engine/graph.h"
#include "ui/network_state.h"

/// One edit: what the network and the ends become, and the name of the step ("узел 12").
struct NetworkEdit {
    NetworkState after;
    QString name;
};

/// An edit refused, with the message that says why; nothing has changed.
class EditRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The network of `state` beyond the ten-node form: a graph as it is, or the ten-node network
/// as the graph engine::GraphOf makes of it, its nodes at the places of the fixed drawing (in
/// its pixels), so that a network that leaves that form is drawn where it was.
NetworkState AsGraph(const NetworkState& state);

/// The rate a new link takes: the one most links of the network share, the default network's
/// link rate when it has none.
double NewLinkRate(const engine::Graph& graph);

/// What a click on `first` and then on `second` makes of the link between them, in either form:
/// a two-way link where there is none, a pair joined one way joined both ways, a pair joined
/// both ways parted; with `one_way`, the one arc from `first` to `second` added or taken away.
NetworkEdit JoinOrPart(const NetworkState& state, int first, int second, bool one_way);

/// A node at `place` with the default network's node rate, every other node fixed at `drawn`
/// (one place per node, where it is drawn).
NetworkEdit AddNode(const NetworkState& state, const engine::NodePosition& place,
                    const std::vector<engine::NodePosition>& drawn);
/// `nodes` and their links, and `links`, taken away; the nodes after them numbered down, the
/// ends with them, an end taken away left empty. Refused when fewer than two nodes would stay.
NetworkEdit DeleteElements(const NetworkState& state, const std::vector<int>& nodes,
                           const std::vector<int>& links);
/// `node` at `place`, every other node fixed at `drawn`.
NetworkEdit MoveNode(const NetworkState& state, int node, const engine::NodePosition& place,
                     const std::vector<engine::NodePosition>& drawn);
/// `node` named `name`, trimmed; an empty name shows its number again. Refused for a name longer
/// than files::kLongestNodeName or one another node has.
NetworkEdit RenameNode(const NetworkState& state, int node, const QString& name);

/// The values of the tables, each refused where a file would refuse it (rates are checked by
/// their caller as typed, by ReadRate).
NetworkEdit SetNodeRate(const NetworkState& state, int node, double rate);
NetworkEdit SetNodeRepairRate(const NetworkState& state, int node, double rate);
/// `node` at `place`, or without a place for none, every other node fixed at `drawn`.
NetworkEdit SetNodePlace(const NetworkState& state, int node,
                         const std::optional<engine::NodePosition>& place,
                         const std::vector<engine::NodePosition>& drawn);
NetworkEdit SetLinkRate(const NetworkState& state, int link, double rate);
NetworkEdit SetLinkRepairRate(const NetworkState& state, int link, double rate);
NetworkEdit SetLinkOneWay(const NetworkState& state, int link, bool one_way);
/// The link from `from` to `to`; refused for a link from a node to itself.
NetworkEdit SetLinkEnds(const NetworkState& state, int link, int from, int to);

/// The node `text` names in `network`: the one of that name, else the one of that number.
/// Refused when there is none.
int NodeNamed(const GraphNetwork& network, const QString& text);
