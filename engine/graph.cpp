// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph.h"

#include <cmath>
#include <cstring>

#include "engine/network_checks.h"
#include "engine/settings_error.h"

namespace engine {

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double NodeRepairRate(const Graph& graph, int node) {
    return static_cast<std::size_t>(node) < graph.node_repair_rates.size()
               ? graph.node_repair_rates[node]
               : 0.0;
}

bool NoRepair(const Graph& graph) {
    for (int n = 0; n < graph.NodeCount(); ++n) {
        if (!SameBits(NodeRepairRate(graph, n), 0.0)) {
            return false;
        }
    }
    for (const GraphLink& link : graph.links) {
        if (!SameBits(link.repair_rate, 0.0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SameGraph(const Graph& a, const Graph& b) {
    if (a.node_rates.size() != b.node_rates.size() || a.links.size() != b.links.size() ||
        a.positions.size() != b.positions.size()) {
        return false;
    }
    for (std::size_t n = 0; n < a.node_rates.size(); ++n) {
        const int node = static_cast<int>(n);
        if (!SameBits(a.node_rates[n], b.node_rates[n]) ||
            !SameBits(NodeRepairRate(a, node), NodeRepairRate(b, node))) {
            return false;
        }
    }
    for (std::size_t l = 0; l < a.links.size(); ++l) {
        const GraphLink& x = a.links[l];
        const GraphLink& y = b.links[l];
        if (x.from != y.from || x.to != y.to || x.one_way != y.one_way ||
            !SameBits(x.rate, y.rate) || !SameBits(x.repair_rate, y.repair_rate)) {
            return false;
        }
    }
    for (std::size_t n = 0; n < a.positions.size(); ++n) {
        if (!SameBits(a.positions[n].x, b.positions[n].x) ||
            !SameBits(a.positions[n].y, b.positions[n].y)) {
            return false;
        }
    }
    return true;
}

Graph GraphOf(const Network& network) {
    Graph graph;
    graph.node_rates.assign(std::begin(network.node_rates), std::end(network.node_rates));
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            const bool down = network.links[j][k] == 1;
            const bool up = network.links[k][j] == 1;
            if (down) {
                graph.links.push_back({j, k, network.link_rate, !up});
            } else if (up) {
                graph.links.push_back({k, j, 0.0, true});
            }
        }
    }
    return graph;
}

std::optional<Network> TenNodeNetworkOf(const Graph& graph, double link_rate) {
    if (graph.NodeCount() != kNodes || !graph.positions.empty() || !NoRepair(graph)) {
        return std::nullopt;
    }
    Network network;
    for (int n = 0; n < kNodes; ++n) {
        network.node_rates[n] = graph.node_rates[n];
    }
    bool shared_known = false;
    double shared = link_rate;
    bool taken[kNodes][kNodes] = {};
    for (const GraphLink& link : graph.links) {
        const int a = link.from;
        const int b = link.to;
        if (a < 0 || a >= kNodes || b < 0 || b >= kNodes || a == b) {
            return std::nullopt;
        }
        const int high = a > b ? a : b;
        const int low = a > b ? b : a;
        if (taken[high][low]) {
            return std::nullopt;
        }
        taken[high][low] = true;
        if (link.one_way && a < b) {
            // Only the arc a cell above the diagonal makes alone, which has no element of its own.
            if (!SameBits(link.rate, 0.0)) {
                return std::nullopt;
            }
            network.links[a][b] = 1;
            continue;
        }
        if (shared_known && !SameBits(link.rate, shared)) {
            return std::nullopt;
        }
        shared_known = true;
        shared = link.rate;
        network.links[high][low] = 1;
        if (!link.one_way) {
            network.links[low][high] = 1;
        }
    }
    network.link_rate = shared;
    return network;
}

void CheckGraph(const Graph& graph) {
    const int nodes = graph.NodeCount();
    if (graph.node_rates.size() < static_cast<std::size_t>(kLeastGraphNodes) ||
        graph.node_rates.size() > static_cast<std::size_t>(kMostGraphNodes)) {
        throw SettingsError::NodeCount();
    }
    if (graph.links.size() > static_cast<std::size_t>(kMostGraphLinks)) {
        throw SettingsError::LinkCount();
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const GraphLink& link = graph.links[l];
        if (link.from < 0 || link.from >= nodes || link.to < 0 || link.to >= nodes) {
            throw SettingsError::LinkEnd(l);
        }
        if (link.from == link.to) {
            throw SettingsError::SelfLoop(l);
        }
    }
    for (int n = 0; n < nodes; ++n) {
        if (!RateInRange(graph.node_rates[n])) {
            throw SettingsError::NodeRate(n);
        }
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        if (!RateInRange(graph.links[l].rate)) {
            throw SettingsError::LinkRateOf(l);
        }
    }
    if (!graph.node_repair_rates.empty() &&
        graph.node_repair_rates.size() != graph.node_rates.size()) {
        throw SettingsError::RepairRateOf(-1, -1);
    }
    for (int n = 0; n < static_cast<int>(graph.node_repair_rates.size()); ++n) {
        if (!RateInRange(graph.node_repair_rates[n])) {
            throw SettingsError::RepairRateOf(n, -1);
        }
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        if (!RateInRange(graph.links[l].repair_rate)) {
            throw SettingsError::RepairRateOf(-1, l);
        }
    }
    if (!graph.positions.empty()) {
        if (graph.positions.size() != graph.node_rates.size()) {
            throw SettingsError::Position(-1);
        }
        for (int n = 0; n < nodes; ++n) {
            const NodePosition& p = graph.positions[n];
            const bool known = std::isfinite(p.x) && std::isfinite(p.y);
            if (!known && !(std::isnan(p.x) && std::isnan(p.y))) {
                throw SettingsError::Position(n);
            }
        }
    }
}

}  // namespace engine
