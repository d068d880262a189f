// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/repair_part.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/graph_blocks.h"

namespace engine {

namespace {

constexpr double kMostRepairHorizon = 1e12;
constexpr double kUpTimesInHorizon = 100;

}  // namespace

RepairPart RepairPartOf(const Graph& graph, const std::vector<int>& terminals) {
    if (terminals.size() < 2) {
        throw std::invalid_argument("RepairPartOf needs at least two terminals");
    }
    if (terminals.size() > 2 && HasOneWayLink(graph)) {
        throw std::invalid_argument("RepairPartOf joins more than two terminals by two-way links");
    }
    std::vector<char> kept_node(graph.NodeCount(), 0);
    std::vector<char> kept_link(graph.LinkCount(), 0);
    RepairPart part;
    part.directed = terminals.size() == 2;
    // Every node on a path between two terminals lies on one between the first and one of the
    // others: the blocks between any two of them are among those between the first and each.
    for (std::size_t t = 1; t < terminals.size(); ++t) {
        const GraphPart between = PartBetween(graph, terminals[0], terminals[t]);
        if (between.nodes.empty()) {
            return part;
        }
        for (int n : between.nodes) {
            kept_node[n] = 1;
        }
        for (int l : between.links) {
            kept_link[l] = 1;
        }
    }
    std::vector<int> part_node(graph.NodeCount(), -1);
    for (int n = 0; n < graph.NodeCount(); ++n) {
        if (kept_node[n]) {
            part_node[n] = part.NodeCount();
            part.graph_nodes.push_back(n);
            part.node_element.push_back(-1);
        }
    }
    const auto repair_rate_of_node = [&](int n) {
        return graph.node_repair_rates.empty() ? 0.0 : graph.node_repair_rates[n];
    };
    for (int p = 0; p < part.NodeCount(); ++p) {
        const int n = part.graph_nodes[p];
        if (graph.node_rates[n] > 0) {
            part.node_element[p] = part.ElementCount();
            part.elements.push_back({p, -1, graph.node_rates[n], repair_rate_of_node(n)});
        }
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        if (!kept_link[l]) {
            continue;
        }
        const GraphLink& link = graph.links[l];
        RepairPart::Link kept{part_node[link.from], part_node[link.to], link.one_way, -1, l};
        if (link.rate > 0) {
            kept.element = part.ElementCount();
            part.elements.push_back(
                {-1, static_cast<int>(part.links.size()), link.rate, link.repair_rate});
        }
        part.links.push_back(kept);
    }
    for (int t : terminals) {
        part.terminals.push_back(part_node[t]);
    }
    return part;
}

double DefaultRepairHorizon(const RepairPart& part) {
    double horizon = kMostRepairHorizon;
    if (!part.elements.empty()) {
        double slowest = part.elements[0].failure_rate;
        for (const RepairPart::Element& element : part.elements) {
            slowest = std::min(slowest, element.failure_rate);
        }
        horizon = std::min(horizon, kUpTimesInHorizon / slowest);
    }
    return horizon;
}

ConnectionSearch::ConnectionSearch(const RepairPart& part)
    : part_(part),
      reached_(part.NodeCount(), 0),
      witness_(part.ElementCount(), 0),
      parent_link_(part.NodeCount(), -1) {
    const int nodes = part.NodeCount();
    first_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    all_first_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    for (const RepairPart::Link& link : part.links) {
        ++first_[link.from + 1];
        ++all_first_[link.from + 1];
        ++all_first_[link.to + 1];
        if (!link.one_way) {
            ++first_[link.to + 1];
        }
    }
    for (int n = 0; n < nodes; ++n) {
        first_[n + 1] += first_[n];
        all_first_[n + 1] += all_first_[n];
    }
    arcs_.resize(first_.back());
    all_arcs_.resize(all_first_.back());
    std::vector<int> next(first_.begin(), first_.end() - 1);
    std::vector<int> all_next(all_first_.begin(), all_first_.end() - 1);
    for (int l = 0; l < static_cast<int>(part.links.size()); ++l) {
        const RepairPart::Link& link = part.links[l];
        arcs_[next[link.from]++] = {link.to, l};
        all_arcs_[all_next[link.from]++] = {link.to, l};
        all_arcs_[all_next[link.to]++] = {link.from, l};
        if (!link.one_way) {
            arcs_[next[link.to]++] = {link.from, l};
        }
    }
    queue_.reserve(nodes);
}

bool ConnectionSearch::NodeUp(int node, const char* up) const {
    const int element = part_.node_element[node];
    return element < 0 || up[element] != 0;
}

bool ConnectionSearch::Connected(const char* up) {
    if (++stamp_ == 0) {
        std::fill(reached_.begin(), reached_.end(), 0);
        std::fill(witness_.begin(), witness_.end(), 0);
        stamp_ = 1;
    }
    const std::vector<int>& terminals = part_.terminals;
    if (terminals.empty() || !NodeUp(terminals[0], up)) {
        return false;
    }
    std::size_t missing = terminals.size() - 1;
    queue_.clear();
    queue_.push_back(terminals[0]);
    reached_[terminals[0]] = stamp_;
    parent_link_[terminals[0]] = -1;
    for (std::size_t i = 0; i < queue_.size() && missing > 0; ++i) {
        const int a = queue_[i];
        for (int e = first_[a]; e < first_[a + 1]; ++e) {
            const Arc arc = arcs_[e];
            const int link_element = part_.links[arc.link].element;
            if (Reached(arc.node) || (link_element >= 0 && up[link_element] == 0) ||
                !NodeUp(arc.node, up)) {
                continue;
            }
            reached_[arc.node] = stamp_;
            parent_link_[arc.node] = arc.link;
            queue_.push_back(arc.node);
            if (std::find(terminals.begin() + 1, terminals.end(), arc.node) != terminals.end()) {
                --missing;
            }
        }
    }
    if (missing > 0) {
        return false;
    }
    for (std::size_t t = 1; t < terminals.size(); ++t) {
        MarkWitness(terminals[t]);
    }
    return true;
}

void ConnectionSearch::MarkWitness(int from_node) {
    for (int node = from_node;;) {
        if (part_.node_element[node] >= 0) {
            witness_[part_.node_element[node]] = stamp_;
        }
        const int link = parent_link_[node];
        if (link < 0) {
            return;
        }
        const RepairPart::Link& joining = part_.links[link];
        if (joining.element >= 0) {
            witness_[joining.element] = stamp_;
        }
        node = joining.from == node ? joining.to : joining.from;
    }
}

bool ConnectionSearch::TouchesReached(int element) const {
    const RepairPart::Element& which = part_.elements[element];
    if (which.link >= 0) {
        const RepairPart::Link& link = part_.links[which.link];
        return Reached(link.from) != Reached(link.to);
    }
    const int node = which.node;
    const std::vector<int>& terminals = part_.terminals;
    if (std::find(terminals.begin(), terminals.end(), node) != terminals.end()) {
        return true;
    }
    if (Reached(node)) {
        return false;
    }
    for (int e = all_first_[node]; e < all_first_[node + 1]; ++e) {
        if (Reached(all_arcs_[e].node)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
