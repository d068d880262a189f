// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_checks.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "engine/graph_blocks.h"
#include "engine/run_settings.h"
#include "engine/settings_error.h"

namespace engine {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// The least total rate of a path from `start` to each node, until `end` is settled (-1: every
// node the start reaches). With no negative weight the cheapest walk is a simple path, so
// Dijkstra's search, each node weighing its rate and each arc its link's, finds the slowest
// path.
std::vector<double> SlowestPathRates(const Graph& graph, int start, int end) {
    const int nodes = graph.NodeCount();
    std::vector<int> first(static_cast<std::size_t>(nodes) + 1, 0);
    for (const GraphLink& link : graph.links) {
        ++first[link.from + 1];
        if (!link.one_way) {
            ++first[link.to + 1];
        }
    }
    for (int n = 0; n < nodes; ++n) {
        first[n + 1] += first[n];
    }
    struct Arc {
        int to;
        double rate;
    };
    std::vector<Arc> arcs(first.back());
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const GraphLink& link : graph.links) {
        arcs[next[link.from]++] = {link.to, link.rate};
        if (!link.one_way) {
            arcs[next[link.to]++] = {link.from, link.rate};
        }
    }
    std::vector<double> least(nodes, kNone);
    std::vector<char> settled(nodes, 0);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    least[start] = graph.node_rates[start];
    queue.push({least[start], start});
    while (!queue.empty()) {
        const int a = queue.top().second;
        queue.pop();
        if (settled[a]) {
            continue;
        }
        if (a == end) {
            break;
        }
        settled[a] = 1;
        for (int e = first[a]; e < first[a + 1]; ++e) {
            const int b = arcs[e].to;
            const double through = least[a] + arcs[e].rate + graph.node_rates[b];
            if (!settled[b] && through < least[b]) {
                least[b] = through;
                queue.push({through, b});
            }
        }
    }
    return least;
}

// Whether elements that never fail join all the terminals: the terminals themselves and the
// links between two such nodes, gathered by a union-find.
bool ImmortalConnection(const Graph& graph, const std::vector<int>& terminals) {
    std::vector<int> parent(graph.NodeCount());
    for (int n = 0; n < graph.NodeCount(); ++n) {
        parent[n] = n;
    }
    const auto root = [&parent](int n) {
        while (parent[n] != n) {
            n = parent[n] = parent[parent[n]];
        }
        return n;
    };
    for (const GraphLink& link : graph.links) {
        if (link.rate == 0 && graph.node_rates[link.from] == 0 && graph.node_rates[link.to] == 0) {
            parent[root(link.from)] = root(link.to);
        }
    }
    const int joined = root(terminals[0]);
    for (int t : terminals) {
        if (graph.node_rates[t] != 0 || root(t) != joined) {
            return false;
        }
    }
    return true;
}

}  // namespace

double SlowestPathRate(const Graph& graph, int start, int end) {
    return SlowestPathRates(graph, start, end)[end];
}

namespace {

// A connection holds a path from the first terminal to each other one, and every terminal.
double ConnectionBound(const Graph& graph, const std::vector<int>& terminals,
                       const std::vector<double>& least) {
    double farthest = 0;
    double own = 0;
    for (int t : terminals) {
        farthest = std::max(farthest, least[t]);
        own += graph.node_rates[t];
    }
    return std::max(farthest, own);
}

}  // namespace

double SlowestConnectionBound(const Graph& graph, const std::vector<int>& terminals) {
    if (terminals.size() == 2) {
        return SlowestPathRate(graph, terminals[0], terminals[1]);
    }
    return ConnectionBound(graph, terminals, SlowestPathRates(graph, terminals[0], -1));
}

void CheckModellableGraph(const Graph& graph, int start, int end) {
    CheckGraph(graph);
    const int nodes = graph.NodeCount();
    if (start < 0 || start >= nodes) {
        throw SettingsError::StartNodeOf(nodes);
    }
    if (end < 0 || end >= nodes) {
        throw SettingsError::EndNodeOf(nodes);
    }
    if (start == end) {
        throw SettingsError::SameEnds(start);
    }
    const double slowest = SlowestPathRate(graph, start, end);
    if (slowest == kNone) {
        throw SettingsError::NoPath(start, end);
    }
    if (slowest == 0) {
        throw SettingsError::ImmortalPath();
    }
    if (slowest < kLeastTotalRate) {
        throw SettingsError::SlowPath();
    }
}

void CheckModellableTerminals(const Graph& graph, const std::vector<int>& terminals) {
    CheckGraph(graph);
    if (terminals.size() < 2) {
        throw SettingsError::TerminalCount();
    }
    const int nodes = graph.NodeCount();
    std::vector<char> given(nodes, 0);
    for (int t : terminals) {
        if (t < 0 || t >= nodes) {
            throw SettingsError::TerminalNodeOf(t, nodes);
        }
        if (given[t]) {
            throw SettingsError::SameTerminal(t);
        }
        given[t] = 1;
    }
    if (terminals.size() == 2) {
        CheckModellableGraph(graph, terminals[0], terminals[1]);
        return;
    }
    if (HasOneWayLink(graph)) {
        throw SettingsError::OneWayTerminals();
    }
    const std::vector<double> least = SlowestPathRates(graph, terminals[0], -1);
    for (int t : terminals) {
        if (least[t] == kNone) {
            throw SettingsError::NoPath(terminals[0], t);
        }
    }
    if (ImmortalConnection(graph, terminals)) {
        throw SettingsError::ImmortalPath();
    }
    if (ConnectionBound(graph, terminals, least) < kLeastTotalRate) {
        throw SettingsError::SlowPath();
    }
}

std::vector<int> AllTerminals(const Graph& graph) {
    CheckGraph(graph);
    std::vector<char> linked(graph.NodeCount(), 0);
    for (const GraphLink& link : graph.links) {
        linked[link.from] = linked[link.to] = 1;
    }
    std::vector<int> terminals;
    for (int n = 0; n < graph.NodeCount(); ++n) {
        if (!linked[n]) {
            throw SettingsError::IsolatedNode(n);
        }
        terminals.push_back(n);
    }
    return terminals;
}

}  // namespace engine
