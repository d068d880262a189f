// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_cuts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/graph_blocks.h"

namespace engine {

namespace {

// The capacity of what cannot be cut: more than any flow the bound asks for.
constexpr int kHolds = 1 << 20;

struct Budget {
    long long most = 0;
    long long used = 0;
    bool Out() const { return used > most; }
};

// One block as a connection of its own: its joints (the terminals in it and the cut nodes it
// shares with the others) must stay joined; they never fail here, the nodes in series being
// cuts of one on their own.
class BlockCuts {
  public:
    BlockCuts(const Graph& graph, const std::vector<int>& nodes, const std::vector<int>& links,
              const std::vector<int>& joints, bool directed, Budget& budget);

    // Calls found(cut) for every minimal cut of exactly `order` elements, by their numbers in
    // the graph in increasing order; false when the budget ran out first.
    template <typename Found>
    bool Search(int order, Found& found) {
        order_ = order;
        if (elements_ == 0 || !Connected()) {
            return true;
        }
        Visit(found);
        return !budget_.Out();
    }

    // Whether its joints are joined while everything works.
    bool Joined() { return Connected(); }

  private:
    struct Arc {
        int to;
        int link;
    };
    struct FlowArc {
        int to;
        int capacity;
        int base;  // its capacity before any flow; an element's arc is set for each bound
    };

    bool Branchable(int element) const {
        return element >= 0 && !removed_[element] && !forbidden_[element];
    }
    bool NodeUp(int v) const { return node_element_[v] < 0 || !removed_[node_element_[v]]; }
    bool LinkUp(int l) const { return link_element_[l] < 0 || !removed_[link_element_[l]]; }
    bool Connected();
    std::vector<int> WayThrough();
    int MostCarried(int sink, int beyond);
    bool Parts(int beyond);
    bool Minimal();
    template <typename Found>
    void Visit(Found& found);

    Budget& budget_;
    bool directed_;
    int order_ = 0;
    int elements_ = 0;
    std::vector<int> joints_;
    std::vector<char> is_joint_;
    std::vector<int> first_;  // the arcs from node v: arcs_[first_[v] .. first_[v + 1])
    std::vector<Arc> arcs_;
    std::vector<int> node_element_;  // -1: never fails here
    std::vector<int> link_element_;
    std::vector<int> number_;  // each element's number in the graph
    std::vector<char> removed_;
    std::vector<char> forbidden_;
    std::vector<int> cut_;
    // The flow network: node v enters at 2v and leaves at 2v + 1, link l at 2n + 2l and
    // 2n + 2l + 1; arc i's reverse is i ^ 1.
    std::vector<int> flow_first_;
    std::vector<FlowArc> flow_arcs_;
    std::vector<int> flow_order_;   // arc numbers by their tail
    std::vector<int> element_arc_;  // each element's arc from its entry to its exit
    std::vector<int> seen_;         // a search's marks, by stamp
    std::vector<int> came_by_;      // the arc or link a search reached each place by
    std::vector<int> queue_;
    int stamp_ = 0;
};

BlockCuts::BlockCuts(const Graph& graph, const std::vector<int>& nodes,
                     const std::vector<int>& links, const std::vector<int>& joints, bool directed,
                     Budget& budget)
    : budget_(budget), directed_(directed) {
    const int n = static_cast<int>(nodes.size());
    std::vector<int> local(graph.NodeCount(), -1);
    for (int i = 0; i < n; ++i) {
        local[nodes[i]] = i;
    }
    is_joint_.assign(n, 0);
    for (int j : joints) {
        if (!is_joint_[local[j]]) {
            joints_.push_back(local[j]);
            is_joint_[local[j]] = 1;
        }
    }
    node_element_.assign(n, -1);
    for (int i = 0; i < n; ++i) {
        if (!is_joint_[i] && graph.node_rates[nodes[i]] > 0) {
            node_element_[i] = elements_++;
            number_.push_back(nodes[i]);
        }
    }
    first_.assign(n + 1, 0);
    for (int l : links) {
        const GraphLink& link = graph.links[l];
        link_element_.push_back(-1);
        if (link.rate > 0) {
            link_element_.back() = elements_++;
            number_.push_back(graph.NodeCount() + l);
        }
        ++first_[local[link.from] + 1];
        if (!(directed_ && link.one_way)) {
            ++first_[local[link.to] + 1];
        }
    }
    for (int v = 0; v < n; ++v) {
        first_[v + 1] += first_[v];
    }
    arcs_.resize(first_[n]);
    std::vector<int> next(first_.begin(), first_.end() - 1);
    const int count = static_cast<int>(links.size());
    for (int i = 0; i < count; ++i) {
        const GraphLink& link = graph.links[links[i]];
        const int a = local[link.from];
        const int b = local[link.to];
        arcs_[next[a]++] = {b, i};
        if (!(directed_ && link.one_way)) {
            arcs_[next[b]++] = {a, i};
        }
    }
    removed_.assign(elements_, 0);
    forbidden_.assign(elements_, 0);
    element_arc_.assign(elements_, -1);

    // Every node and link a unit that carries once; what cannot fail carries without bound.
    const int places = 2 * (n + count);
    std::vector<std::pair<int, FlowArc>> arcs;
    const auto add = [&](int from, int to, int capacity) {
        arcs.push_back({from, {to, capacity, capacity}});
        arcs.push_back({to, {from, 0, 0}});
        return static_cast<int>(arcs.size()) - 2;
    };
    for (int v = 0; v < n; ++v) {
        const int arc = add(2 * v, 2 * v + 1, kHolds);
        if (node_element_[v] >= 0) {
            element_arc_[node_element_[v]] = arc;
        }
    }
    for (int i = 0; i < count; ++i) {
        const GraphLink& link = graph.links[links[i]];
        const int a = local[link.from];
        const int b = local[link.to];
        const int in = 2 * n + 2 * i;
        const int arc = add(in, in + 1, kHolds);
        if (link_element_[i] >= 0) {
            element_arc_[link_element_[i]] = arc;
        }
        add(2 * a + 1, in, kHolds);
        add(in + 1, 2 * b, kHolds);
        if (!(directed_ && link.one_way)) {
            add(2 * b + 1, in, kHolds);
            add(in + 1, 2 * a, kHolds);
        }
    }
    flow_first_.assign(places + 1, 0);
    for (const auto& [from, arc] : arcs) {
        ++flow_first_[from + 1];
    }
    for (int p = 0; p < places; ++p) {
        flow_first_[p + 1] += flow_first_[p];
    }
    flow_arcs_.reserve(arcs.size());
    for (const auto& [from, arc] : arcs) {
        flow_arcs_.push_back(arc);
    }
    flow_order_.resize(arcs.size());
    std::vector<int> at(flow_first_.begin(), flow_first_.end() - 1);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        flow_order_[at[arcs[i].first]++] = static_cast<int>(i);
    }
    seen_.assign(std::max(places, n), 0);
    came_by_.assign(seen_.size(), -1);
}

bool BlockCuts::Connected() {
    ++stamp_;
    queue_.assign(1, joints_[0]);
    seen_[joints_[0]] = stamp_;
    std::size_t reached = 1;
    for (std::size_t i = 0; i < queue_.size() && reached < joints_.size(); ++i) {
        const int v = queue_[i];
        ++budget_.used;
        for (int a = first_[v]; a < first_[v + 1]; ++a) {
            const Arc& arc = arcs_[a];
            if (seen_[arc.to] == stamp_ || !LinkUp(arc.link) || !NodeUp(arc.to)) {
                continue;
            }
            seen_[arc.to] = stamp_;
            queue_.push_back(arc.to);
            reached += is_joint_[arc.to];
        }
    }
    return reached == joints_.size();
}

// The elements that can still be tried on a way from the first joint to every other that
// passes the fewest of them, from the first joint on: every cut that holds the ones removed
// and none of the forbidden ones has one of them.
std::vector<int> BlockCuts::WayThrough() {
    const int n = static_cast<int>(first_.size()) - 1;
    ++stamp_;
    std::vector<int> distance(n, -1);
    std::vector<std::vector<int>> by_distance(1, {joints_[0]});
    distance[joints_[0]] = 0;
    came_by_[joints_[0]] = -1;
    for (std::size_t d = 0; d < by_distance.size(); ++d) {
        for (std::size_t i = 0; i < by_distance[d].size(); ++i) {
            const int v = by_distance[d][i];
            if (distance[v] != static_cast<int>(d) || seen_[v] == stamp_) {
                continue;
            }
            seen_[v] = stamp_;
            ++budget_.used;
            for (int a = first_[v]; a < first_[v + 1]; ++a) {
                const Arc& arc = arcs_[a];
                if (!LinkUp(arc.link) || !NodeUp(arc.to) || seen_[arc.to] == stamp_) {
                    continue;
                }
                const int to = static_cast<int>(d) + (Branchable(link_element_[arc.link]) ? 1 : 0) +
                               (Branchable(node_element_[arc.to]) ? 1 : 0);
                if (distance[arc.to] < 0 || to < distance[arc.to]) {
                    distance[arc.to] = to;
                    came_by_[arc.to] = a;
                    if (by_distance.size() <= static_cast<std::size_t>(to)) {
                        by_distance.resize(static_cast<std::size_t>(to) + 1);
                    }
                    by_distance[static_cast<std::size_t>(to)].push_back(arc.to);
                }
            }
        }
    }
    // Back from each joint to the first, in the order of the way.
    std::vector<int> way;
    std::vector<char> taken(elements_, 0);
    for (std::size_t j = 1; j < joints_.size(); ++j) {
        std::vector<int> back;
        for (int v = joints_[j]; v != joints_[0] && came_by_[v] >= 0;) {
            const int a = came_by_[v];
            for (int element : {node_element_[v], link_element_[arcs_[a].link]}) {
                if (Branchable(element) && !taken[element]) {
                    taken[element] = 1;
                    back.push_back(element);
                }
            }
            // The tail of arc a: the node whose arcs hold it.
            v = static_cast<int>(std::upper_bound(first_.begin(), first_.end(), a) -
                                 first_.begin()) -
                1;
        }
        way.insert(way.end(), back.rbegin(), back.rend());
    }
    return way;
}

// The most that can be carried from the first joint to `sink` at once, every element removed
// carrying nothing, every one that can be tried carrying one, all else without bound; counted
// only to beyond + 1.
int BlockCuts::MostCarried(int sink, int beyond) {
    for (FlowArc& arc : flow_arcs_) {
        arc.capacity = arc.base;
    }
    for (int e = 0; e < elements_; ++e) {
        FlowArc& arc = flow_arcs_[element_arc_[e]];
        arc.capacity = removed_[e] ? 0 : forbidden_[e] ? kHolds : 1;
    }
    const int source = 2 * joints_[0] + 1;
    const int target = 2 * sink;
    int carried = 0;
    while (carried <= beyond) {
        ++stamp_;
        queue_.assign(1, source);
        seen_[source] = stamp_;
        bool reached = false;
        for (std::size_t i = 0; i < queue_.size() && !reached; ++i) {
            const int p = queue_[i];
            ++budget_.used;
            for (int k = flow_first_[p]; k < flow_first_[p + 1]; ++k) {
                const int a = flow_order_[k];
                const FlowArc& arc = flow_arcs_[a];
                if (arc.capacity == 0 || seen_[arc.to] == stamp_) {
                    continue;
                }
                seen_[arc.to] = stamp_;
                came_by_[arc.to] = a;
                queue_.push_back(arc.to);
                if (arc.to == target) {
                    reached = true;
                    break;
                }
            }
        }
        if (!reached) {
            break;
        }
        for (int p = target; p != source;) {
            const int a = came_by_[p];
            --flow_arcs_[a].capacity;
            ++flow_arcs_[a ^ 1].capacity;
            p = flow_arcs_[a ^ 1].to;
        }
        ++carried;
    }
    return carried;
}

// Whether `beyond` more elements could still part some joint from the first.
bool BlockCuts::Parts(int beyond) {
    for (std::size_t j = 1; j < joints_.size(); ++j) {
        if (MostCarried(joints_[j], beyond) <= beyond) {
            return true;
        }
    }
    return false;
}

// Whether each element of the cut but the last one tried is needed in it: the set without the
// last one did not part the joints.
bool BlockCuts::Minimal() {
    for (std::size_t i = 0; i + 1 < cut_.size(); ++i) {
        removed_[cut_[i]] = 0;
        const bool parted = !Connected();
        removed_[cut_[i]] = 1;
        if (parted) {
            return false;
        }
    }
    return true;
}

template <typename Found>
void BlockCuts::Visit(Found& found) {
    const int left = order_ - static_cast<int>(cut_.size());
    if (!Parts(left)) {
        return;
    }
    const std::vector<int> way = WayThrough();
    for (int e : way) {
        if (budget_.Out()) {
            break;
        }
        cut_.push_back(e);
        removed_[e] = 1;
        if (!Connected()) {
            if (static_cast<int>(cut_.size()) == order_ && Minimal()) {
                std::vector<int> numbers;
                for (int c : cut_) {
                    numbers.push_back(number_[c]);
                }
                std::sort(numbers.begin(), numbers.end());
                found(std::move(numbers));
            }
        } else if (static_cast<int>(cut_.size()) < order_) {
            Visit(found);
        }
        cut_.pop_back();
        removed_[e] = 0;
        // Every cut with e has been met: the others have none.
        forbidden_[e] = 1;
    }
    for (int e : way) {
        forbidden_[e] = 0;
    }
}

struct Kept {
    double probability;
    std::vector<int> elements;
};

bool MoreLikely(const Kept& a, const Kept& b) {
    if (a.probability != b.probability) {
        return a.probability > b.probability;
    }
    if (a.elements.size() != b.elements.size()) {
        return a.elements.size() < b.elements.size();
    }
    return a.elements < b.elements;
}

}  // namespace

GraphCuts FindMinimalCuts(const Graph& graph, const std::vector<int>& terminals,
                          const std::vector<double>& dead, const CutSearchLimits& limits) {
    GraphCuts out;
    Budget budget{limits.most_steps};
    const std::size_t most = static_cast<std::size_t>(std::max(limits.most_listed, 0));
    std::vector<Kept> kept;
    const auto trim = [&] {
        if (kept.size() > most) {
            std::nth_element(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(most),
                             kept.end(), MoreLikely);
            kept.resize(most);
        }
    };
    const auto found = [&](std::vector<int> elements) {
        ++out.found;
        if (elements.size() == 1) {
            out.single_points.push_back(elements[0]);
        }
        double probability = 1;
        for (int e : elements) {
            probability *= dead[e];
        }
        kept.push_back({probability, std::move(elements)});
        if (kept.size() >= 2 * most + 64) {
            trim();
        }
    };

    // The nodes every connection passes, and the blocks between them.
    std::vector<int> series;
    std::vector<BlockCuts> blocks;
    const bool directed = terminals.size() == 2 && HasOneWayLink(graph);
    if (terminals.size() == 2) {
        const std::vector<SeriesBlock> chain = BlocksBetween(graph, terminals[0], terminals[1]);
        if (!chain.empty()) {
            series = terminals;
        }
        for (const SeriesBlock& block : chain) {
            if (block.exit != terminals[1]) {
                series.push_back(block.exit);
            }
            blocks.emplace_back(graph, block.nodes, block.links,
                                std::vector<int>{block.entry, block.exit}, directed, budget);
        }
    } else {
        const BlocksJoining joining = BlocksSpanning(graph, terminals);
        if (!joining.blocks.empty()) {
            series = terminals;
            series.insert(series.end(), joining.cut_nodes.begin(), joining.cut_nodes.end());
            std::sort(series.begin(), series.end());
            series.erase(std::unique(series.begin(), series.end()), series.end());
        }
        for (const JoiningBlock& block : joining.blocks) {
            blocks.emplace_back(graph, block.nodes, block.links, block.joints, false, budget);
        }
    }
    std::sort(series.begin(), series.end());
    out.complete_order = limits.max_order;
    // Where nothing joins the terminals, not even with everything working, nothing parts them.
    for (BlockCuts& block : blocks) {
        if (!block.Joined()) {
            out.steps = budget.used;
            return out;
        }
    }
    for (int order = 1; order <= limits.max_order; ++order) {
        if (order == 1) {
            for (int node : series) {
                if (graph.node_rates[node] > 0) {
                    found({node});
                }
            }
        }
        bool done = true;
        for (BlockCuts& block : blocks) {
            if (!block.Search(order, found)) {
                done = false;
                break;
            }
        }
        if (!done) {
            out.complete_order = order - 1;
            out.stopped_short = true;
            break;
        }
    }
    trim();
    std::sort(kept.begin(), kept.end(), MoreLikely);
    for (Kept& cut : kept) {
        out.cuts.push_back(std::move(cut.elements));
        out.probabilities.push_back(cut.probability);
    }
    std::sort(out.single_points.begin(), out.single_points.end());
    out.steps = budget.used;
    return out;
}

}  // namespace engine
