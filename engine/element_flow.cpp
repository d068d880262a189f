// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/element_flow.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// The capacity of what cannot be cut: more than any count asks for.
constexpr int kHolds = 1 << 20;

}  // namespace

int ElementFlow::Add(int from, int to, int capacity) {
    arcs_.push_back({to, capacity, capacity});
    tails_.push_back(from);
    arcs_.push_back({from, 0, 0});
    tails_.push_back(to);
    return static_cast<int>(arcs_.size()) - 2;
}

ElementFlow::ElementFlow(const std::vector<int>& node_elements, const std::vector<Link>& links,
                         int elements)
    : element_arc_(static_cast<std::size_t>(elements), -1),
      nodes_(static_cast<int>(node_elements.size())) {
    const int n = nodes_;
    for (int v = 0; v < n; ++v) {
        const int arc = Add(2 * v, 2 * v + 1, kHolds);
        if (node_elements[v] >= 0) {
            element_arc_[node_elements[v]] = arc;
        }
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link& link = links[i];
        const int in = 2 * n + 2 * static_cast<int>(i);
        const int arc = Add(in, in + 1, kHolds);
        if (link.element >= 0) {
            element_arc_[link.element] = arc;
        }
        Add(2 * link.a + 1, in, kHolds);
        Add(in + 1, 2 * link.b, kHolds);
        if (!link.one_way) {
            Add(2 * link.b + 1, in, kHolds);
            Add(in + 1, 2 * link.a, kHolds);
        }
    }
    const int places = 2 * (n + static_cast<int>(links.size()));
    first_.assign(static_cast<std::size_t>(places) + 1, 0);
    for (int tail : tails_) {
        ++first_[tail + 1];
    }
    for (int p = 0; p < places; ++p) {
        first_[p + 1] += first_[p];
    }
    order_.resize(arcs_.size());
    std::vector<int> at(first_.begin(), first_.end() - 1);
    for (std::size_t a = 0; a < arcs_.size(); ++a) {
        order_[at[tails_[a]]++] = static_cast<int>(a);
    }
    seen_.assign(static_cast<std::size_t>(places), 0);
    came_by_.assign(seen_.size(), -1);
}

int ElementFlow::Most(const std::vector<End>& sources, const std::vector<End>& sinks,
                      const std::vector<Carries>& carries, int beyond, long long& steps) {
    for (Arc& arc : arcs_) {
        arc.capacity = arc.base;
    }
    for (std::size_t e = 0; e < element_arc_.size(); ++e) {
        arcs_[element_arc_[e]].capacity = carries[e] == Carries::Nothing ? 0
                                          : carries[e] == Carries::One   ? 1
                                                                         : kHolds;
    }
    // From where the sources leave to where the sinks enter: neither end's own unit is crossed.
    sources_.clear();
    for (const End& end : sources) {
        sources_.push_back(In(end) + 1);
    }
    sinks_.clear();
    for (const End& end : sinks) {
        sinks_.push_back(In(end));
    }
    int carried = 0;
    while (carried <= beyond) {
        ++stamp_;
        queue_ = sources_;
        for (int p : sources_) {
            seen_[p] = stamp_;
            came_by_[p] = -1;
        }
        int reached = -1;
        for (std::size_t i = 0; i < queue_.size() && reached < 0; ++i) {
            const int p = queue_[i];
            ++steps;
            for (int k = first_[p]; k < first_[p + 1]; ++k) {
                const int a = order_[k];
                const Arc& arc = arcs_[a];
                if (arc.capacity == 0 || seen_[arc.to] == stamp_) {
                    continue;
                }
                seen_[arc.to] = stamp_;
                came_by_[arc.to] = a;
                queue_.push_back(arc.to);
                if (std::find(sinks_.begin(), sinks_.end(), arc.to) != sinks_.end()) {
                    reached = arc.to;
                    break;
                }
            }
        }
        if (reached < 0) {
            break;
        }
        for (int p = reached; came_by_[p] >= 0;) {
            const int a = came_by_[p];
            --arcs_[a].capacity;
            ++arcs_[a ^ 1].capacity;
            p = tails_[a];
        }
        ++carried;
    }
    return carried;
}

// An arc that carries lies in some least cut exactly when no way is left from its tail to its
// head in what is left to carry: the two lie in different strongly connected parts of it. With
// one unit carried, each least cut is a single element.
std::vector<int> ElementFlow::SingleCuts(long long& steps) {
    const int places = static_cast<int>(seen_.size());
    std::vector<int> index(static_cast<std::size_t>(places), -1);
    std::vector<int> low(index.size(), 0);
    std::vector<int> part(index.size(), -1);
    std::vector<char> on_stack(index.size(), 0);
    std::vector<int> stack;
    std::vector<std::pair<int, int>> calls;  // a place and the next of its arcs to follow
    int counter = 0;
    int parts = 0;
    for (int root = 0; root < places; ++root) {
        if (index[root] >= 0) {
            continue;
        }
        ++steps;
        calls.push_back({root, first_[root]});
        index[root] = low[root] = counter++;
        stack.push_back(root);
        on_stack[root] = 1;
        while (!calls.empty()) {
            auto& [p, k] = calls.back();
            if (k < first_[p + 1]) {
                const Arc& arc = arcs_[order_[k++]];
                if (arc.capacity == 0) {
                    continue;
                }
                if (index[arc.to] < 0) {
                    ++steps;
                    index[arc.to] = low[arc.to] = counter++;
                    stack.push_back(arc.to);
                    on_stack[arc.to] = 1;
                    calls.push_back({arc.to, first_[arc.to]});
                } else if (on_stack[arc.to]) {
                    low[p] = std::min(low[p], index[arc.to]);
                }
                continue;
            }
            const int done = p;
            calls.pop_back();
            if (!calls.empty()) {
                low[calls.back().first] = std::min(low[calls.back().first], low[done]);
            }
            if (low[done] == index[done]) {
                for (int q = -1; q != done;) {
                    q = stack.back();
                    stack.pop_back();
                    on_stack[q] = 0;
                    part[q] = parts;
                }
                ++parts;
            }
        }
    }
    std::vector<int> cuts;
    for (std::size_t e = 0; e < element_arc_.size(); ++e) {
        const int a = element_arc_[e];
        const int tail = tails_[a];
        const int head = arcs_[a].to;
        if (arcs_[a].capacity == 0 && arcs_[a ^ 1].capacity == 1 && part[tail] != part[head]) {
            cuts.push_back(static_cast<int>(e));
        }
    }
    return cuts;
}

}  // namespace engine
