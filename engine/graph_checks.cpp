// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_checks.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "engine/run_settings.h"
#include "engine/settings_error.h"

namespace engine {

double SlowestPathRate(const Graph& graph, int start, int end) {
    // With no negative weight the cheapest walk is a simple path, so Dijkstra's search, each
    // node weighing its rate and each arc its link's, finds the slowest path.
    constexpr double kNone = std::numeric_limits<double>::infinity();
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
        const auto [rate, a] = queue.top();
        queue.pop();
        if (settled[a]) {
            continue;
        }
        if (a == end) {
            return rate;
        }
        settled[a] = 1;
        for (int e = first[a]; e < first[a + 1]; ++e) {
            const int b = arcs[e].to;
            const double through = rate + arcs[e].rate + graph.node_rates[b];
            if (!settled[b] && through < least[b]) {
                least[b] = through;
                queue.push({through, b});
            }
        }
    }
    return kNone;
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
    if (slowest == std::numeric_limits<double>::infinity()) {
        throw SettingsError::NoPath(start, end);
    }
    if (slowest == 0) {
        throw SettingsError::ImmortalPath();
    }
    if (slowest < kLeastTotalRate) {
        throw SettingsError::SlowPath();
    }
}

}  // namespace engine
