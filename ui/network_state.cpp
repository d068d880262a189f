// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_state.h"

#include <algorithm>
#include <cstring>

#include "ui/graph_edits.h"

bool GraphNetwork::operator==(const GraphNetwork& other) const {
    return engine::SameGraph(graph, other.graph) && names == other.names &&
           geographic == other.geographic;
}

QString GraphNetwork::NodeName(int node) const {
    if (node >= 0 && node < names.size() && !names[node].isEmpty()) {
        return names[node];
    }
    return QString::number(node);
}

namespace {

// The rates as bits: another way of writing the rate in force is no change, another rate is.
bool SameTenNode(const engine::Network& a, const engine::Network& b) {
    return std::memcmp(a.links, b.links, sizeof a.links) == 0 &&
           std::memcmp(a.node_rates, b.node_rates, sizeof a.node_rates) == 0 &&
           std::memcmp(&a.link_rate, &b.link_rate, sizeof a.link_rate) == 0;
}

}  // namespace

bool NetworkState::operator==(const NetworkState& other) const {
    if (start != other.start || end != other.end || network.index() != other.network.index()) {
        return false;
    }
    if (const engine::Network* ten = TenNode()) {
        return SameTenNode(*ten, *other.TenNode());
    }
    return *Graph() == *other.Graph();
}

int NetworkState::NodeCount() const {
    return TenNode() != nullptr ? engine::kNodes : Graph()->NodeCount();
}

QString NetworkState::NodeName(int node) const {
    return TenNode() != nullptr ? QString::number(node) : Graph()->NodeName(node);
}

NetworkState NetworkState::WithLink(int a, int b) const {
    NetworkState state = *this;
    if (engine::Network* ten = state.TenNode()) {
        ten->links[a][b] = 1;
        ten->links[b][a] = 1;
        return state;
    }
    engine::Graph& graph = state.Graph()->graph;
    const bool joined =
        std::any_of(graph.links.begin(), graph.links.end(), [a, b](const engine::GraphLink& l) {
            return !l.one_way && ((l.from == a && l.to == b) || (l.from == b && l.to == a));
        });
    if (!joined) {
        graph.links.push_back({a, b, NewLinkRate(graph), false});
    }
    return state;
}
