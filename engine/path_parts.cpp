// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/path_parts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

bool JoinedByWhatLasts(const Graph& graph, const std::vector<int>& terminals) {
    const int nodes = graph.NodeCount();
    std::vector<std::vector<std::pair<int, bool>>> arcs(static_cast<std::size_t>(nodes));
    for (const GraphLink& link : graph.links) {
        if (link.rate == 0 && graph.node_rates[link.from] == 0 && graph.node_rates[link.to] == 0) {
            arcs[link.from].push_back({link.to, true});
            arcs[link.to].push_back({link.from, !link.one_way});
        }
    }
    if (graph.node_rates[terminals[0]] != 0) {
        return false;
    }
    std::vector<char> reached(static_cast<std::size_t>(nodes), 0);
    std::vector<int> queue{terminals[0]};
    reached[terminals[0]] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& [to, carries] : arcs[queue[i]]) {
            if (carries && !reached[to]) {
                reached[to] = 1;
                queue.push_back(to);
            }
        }
    }
    return std::all_of(terminals.begin(), terminals.end(), [&](int t) { return reached[t] != 0; });
}

std::vector<char> ReachedWithin(const Graph& graph, const std::vector<int>& links, int from,
                                bool backward) {
    std::vector<char> reached(graph.NodeCount(), 0);
    reached[from] = 1;
    for (bool grew = true; grew;) {
        grew = false;
        for (int l : links) {
            const GraphLink& link = graph.links[l];
            const int tail = backward ? link.to : link.from;
            const int head = backward ? link.from : link.to;
            if (reached[tail] && !reached[head]) {
                reached[head] = grew = true;
            }
            if (!link.one_way && reached[head] && !reached[tail]) {
                reached[tail] = grew = true;
            }
        }
    }
    return reached;
}

// Follows every simple path from the entry until each candidate lies on one that ends at the
// exit. A node reached from the entry that reaches the exit may lie on none: every walk through
// it comes back to a node it passed.
std::vector<char> OnSimplePaths(const Graph& graph, const std::vector<int>& links,
                                const std::vector<int>& candidates, int entry, int exit,
                                long long budget) {
    std::vector<std::vector<int>> ahead(graph.NodeCount());
    for (int l : links) {
        const GraphLink& link = graph.links[l];
        ahead[link.from].push_back(link.to);
        if (!link.one_way) {
            ahead[link.to].push_back(link.from);
        }
    }
    std::vector<char> on(graph.NodeCount(), 0);
    std::vector<char> in_path(graph.NodeCount(), 0);
    std::vector<int> path{entry};
    std::vector<std::size_t> next{0};
    in_path[entry] = 1;
    std::size_t unmarked = candidates.size();
    const auto mark = [&](int n) {
        if (!on[n]) {
            on[n] = 1;
            unmarked -= std::binary_search(candidates.begin(), candidates.end(), n) ? 1 : 0;
        }
    };
    while (!path.empty() && unmarked > 0) {
        if (--budget < 0) {
            return {};
        }
        const int v = path.back();
        if (v == exit || next.back() == ahead[v].size()) {
            if (v == exit) {
                for (int n : path) {
                    mark(n);
                }
            }
            in_path[v] = 0;
            path.pop_back();
            next.pop_back();
            continue;
        }
        const int w = ahead[v][next.back()++];
        if (!in_path[w]) {
            in_path[w] = 1;
            path.push_back(w);
            next.push_back(0);
        }
    }
    on[entry] = on[exit] = 1;
    return on;
}

}  // namespace engine
