// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/element_order.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <queue>
#include <tuple>

namespace engine {

namespace {

// Each node's distinct neighbours: those of node a are near[first[a] .. first[a + 1]).
struct Neighbours {
    std::vector<int> first;
    std::vector<int> near;

    int Degree(int a) const { return first[a + 1] - first[a]; }
};

Neighbours NeighboursOf(const DiagramNetwork& network) {
    const int nodes = network.NodeCount();
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(2 * network.links.size());
    for (const DiagramNetwork::Link& link : network.links) {
        pairs.emplace_back(link.a, link.b);
        pairs.emplace_back(link.b, link.a);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    Neighbours n;
    n.first.assign(static_cast<std::size_t>(nodes) + 1, 0);
    for (const auto& [a, b] : pairs) {
        ++n.first[a + 1];
        n.near.push_back(b);
    }
    for (int a = 0; a < nodes; ++a) {
        n.first[a + 1] += n.first[a];
    }
    return n;
}

// The frontier's width at each node's turn.
std::vector<int> Widths(const Neighbours& near, const std::vector<int>& order) {
    const int nodes = static_cast<int>(order.size());
    std::vector<int> place(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        place[order[i]] = i;
    }
    // A node is on the frontier from the turn after its own up to its last neighbour's turn.
    std::vector<int> change(static_cast<std::size_t>(nodes) + 1, 0);
    for (int a = 0; a < nodes; ++a) {
        int last = place[a];
        for (int e = near.first[a]; e < near.first[a + 1]; ++e) {
            last = std::max(last, place[near.near[e]]);
        }
        if (last > place[a]) {
            ++change[place[a] + 1];
            --change[last + 1];
        }
    }
    std::vector<int> widths(static_cast<std::size_t>(nodes));
    int open = 0;
    for (int i = 0; i < nodes; ++i) {
        open += change[i];
        widths[i] = open + 1;
    }
    return widths;
}

std::vector<int> BreadthFirst(const Neighbours& near, int from) {
    const int nodes = static_cast<int>(near.first.size()) - 1;
    std::vector<int> order{from};
    std::vector<char> seen(static_cast<std::size_t>(nodes), 0);
    seen[from] = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int a = order[i];
        for (int e = near.first[a]; e < near.first[a + 1]; ++e) {
            const int b = near.near[e];
            if (!seen[b]) {
                seen[b] = 1;
                order.push_back(b);
            }
        }
    }
    return order;
}

// Takes next, among the nodes next to those taken, the one whose turn widens the frontier
// least: it enters unless it has no neighbour left, and every frontier neighbour whose last
// neighbour it is leaves. Then the one with the most neighbours taken, then the one waiting
// longest: a breadth-first sweep where nothing else decides.
std::vector<int> Greedy(const Neighbours& near, int from) {
    const int nodes = static_cast<int>(near.first.size()) - 1;
    std::vector<int> untaken(static_cast<std::size_t>(nodes));  // neighbours not yet taken
    for (int a = 0; a < nodes; ++a) {
        untaken[a] = near.Degree(a);
    }
    std::vector<int> taken_near(static_cast<std::size_t>(nodes), 0);
    std::vector<int> closes(static_cast<std::size_t>(nodes), 0);  // frontier nodes it would close
    std::vector<char> taken(static_cast<std::size_t>(nodes), 0);
    std::vector<long long> since(static_cast<std::size_t>(nodes), -1);
    using Key = std::tuple<int, int, long long, int>;  // widening, -taken_near, since, node
    std::priority_queue<Key, std::vector<Key>, std::greater<>> queue;
    long long clock = 0;
    const auto key_of = [&](int a) {
        const int widening = (untaken[a] > 0 ? 1 : 0) - closes[a];
        return Key{widening, -taken_near[a], since[a], a};
    };
    const auto push = [&](int a) {
        if (since[a] < 0) {
            since[a] = clock++;
        }
        queue.push(key_of(a));
    };
    const auto last_untaken = [&](int w) {
        for (int e = near.first[w]; e < near.first[w + 1]; ++e) {
            if (!taken[near.near[e]]) {
                return near.near[e];
            }
        }
        return -1;
    };
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(nodes));
    push(from);
    while (!queue.empty()) {
        const Key top = queue.top();
        queue.pop();
        const int v = std::get<3>(top);
        if (taken[v] || top != key_of(v)) {
            continue;
        }
        taken[v] = 1;
        order.push_back(v);
        for (int e = near.first[v]; e < near.first[v + 1]; ++e) {
            const int w = near.near[e];
            --untaken[w];
            ++taken_near[w];
        }
        // Who would close a frontier node now has one more reason to be taken.
        if (untaken[v] == 1) {
            const int x = last_untaken(v);
            ++closes[x];
            push(x);
        }
        for (int e = near.first[v]; e < near.first[v + 1]; ++e) {
            const int w = near.near[e];
            if (taken[w] && untaken[w] == 1) {
                const int x = last_untaken(w);
                ++closes[x];
                push(x);
            }
            if (!taken[w]) {
                push(w);
            }
        }
    }
    return order;
}

std::vector<int> AlongPositions(const DiagramNetwork& network, double along_x, double along_y) {
    std::vector<int> order(static_cast<std::size_t>(network.NodeCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](int a) {
        return along_x * network.positions[a].x + along_y * network.positions[a].y;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

}  // namespace

int FrontierWidth(const DiagramNetwork& network, const std::vector<int>& order) {
    const std::vector<int> widths = Widths(NeighboursOf(network), order);
    return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
}

std::vector<std::vector<int>> CandidateOrders(const DiagramNetwork& network) {
    const Neighbours near = NeighboursOf(network);
    std::vector<std::vector<int>> tried;
    const int starts = std::min(static_cast<int>(network.terminals.size()), 2);
    for (int i = 0; i < starts; ++i) {
        tried.push_back(BreadthFirst(near, network.terminals[i]));
        tried.push_back(Greedy(near, network.terminals[i]));
    }
    const bool placed = !network.positions.empty() &&
                        std::all_of(network.positions.begin(), network.positions.end(),
                                    [](const NodePosition& p) { return p.Known(); });
    if (placed) {
        for (const auto& [x, y] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 1.0},
                                   std::pair{1.0, -1.0}}) {
            tried.push_back(AlongPositions(network, x, y));
        }
    }
    std::erase_if(tried, [&](const std::vector<int>& order) {
        return static_cast<int>(order.size()) != network.NodeCount();
    });
    return tried;
}

std::pair<int, double> OrderCost(const DiagramNetwork& network, const std::vector<int>& order) {
    const Neighbours near = NeighboursOf(network);
    const std::vector<int> widths = Widths(near, order);
    const bool nodes_fail = std::any_of(network.node_elements.begin(), network.node_elements.end(),
                                        [](int e) { return e >= 0; });
    // The links with one end taken and the other not, at each turn once its links are decided.
    std::vector<int> cut(order.size() + 1, 0);
    if (nodes_fail) {
        std::vector<int> place(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            place[order[i]] = static_cast<int>(i);
        }
        for (const DiagramNetwork::Link& link : network.links) {
            const auto [first, last] = std::minmax(place[link.a], place[link.b]);
            ++cut[first];
            --cut[last];
        }
    }
    double sum = 0;
    int open = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        open += cut[i];
        sum += std::exp2(widths[i] + 0.5 * open);
    }
    return {widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()), sum};
}

std::vector<int> NarrowestOrder(const DiagramNetwork& network) {
    std::vector<int> best;
    std::pair<int, double> best_cost;
    for (std::vector<int>& order : CandidateOrders(network)) {
        const std::pair<int, double> cost = OrderCost(network, order);
        if (best.empty() || cost < best_cost) {
            best = std::move(order);
            best_cost = cost;
        }
    }
    return best;
}

}  // namespace engine
