// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/block_cuts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

BlockCuts::BlockCuts(const Graph& graph, const std::vector<int>& nodes,
                     const std::vector<int>& links, const std::vector<int>& joints, bool directed,
                     CutBudget& budget)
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
    carries_.resize(elements_);
    std::vector<ElementFlow::Link> flow_links;
    for (int i = 0; i < count; ++i) {
        const GraphLink& link = graph.links[links[i]];
        flow_links.push_back(
            {local[link.from], local[link.to], directed_ && link.one_way, link_element_[i]});
    }
    flow_.emplace(node_element_, flow_links, elements_);
    into_.resize(elements_);
    out_of_.resize(elements_);
    for (int i = 0; i < count; ++i) {
        const ElementFlow::Link& link = flow_links[i];
        const ElementFlow::End here{true, i};
        for (const auto& [from, to] : {std::pair{link.a, link.b}, std::pair{link.b, link.a}}) {
            if (link.one_way && from == link.b) {
                break;
            }
            if (node_element_[to] >= 0) {
                into_[node_element_[to]].push_back(here);
            }
            if (node_element_[from] >= 0) {
                out_of_[node_element_[from]].push_back(here);
            }
            if (link.element >= 0) {
                into_[link.element].push_back({false, from});
                out_of_[link.element].push_back({false, to});
            }
        }
    }
    seen_.assign(n, 0);
    came_by_.assign(n, -1);
}

bool BlockCuts::Search(int order, const CutFound& found) {
    order_ = order;
    if (elements_ == 0 || !Connected()) {
        return true;
    }
    Visit(found);
    return !budget_.Out();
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
// carrying nothing, every one that can be tried carrying one, all else without bound (as Hold
// set them); counted only to beyond + 1.
int BlockCuts::MostCarried(int sink, int beyond) {
    return flow_->Most({{false, joints_[0]}}, {{false, sink}}, carries_, beyond, budget_.used);
}

// What each element carries while the search is where it is.
void BlockCuts::Hold() {
    for (int e = 0; e < elements_; ++e) {
        carries_[e] = removed_[e]     ? ElementFlow::Carries::Nothing
                      : forbidden_[e] ? ElementFlow::Carries::Unbounded
                                      : ElementFlow::Carries::One;
    }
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

// Whether `element`, one of the cut so far, can still be needed in a cut of `left` more: one
// whose loss with it parts the joints, and which its coming back joins again. It joins them
// again only where what carries into it is reached from the first joint and what it carries
// on to reaches the second: so the rest of the cut parts those two together from the others,
// never taking either.
bool BlockCuts::Needed(int element, int left) {
    const auto lost = [&](const ElementFlow::End& end) {
        const int e = end.link ? link_element_[end.index] : node_element_[end.index];
        return e >= 0 && removed_[e];
    };
    for (const ElementFlow::End& from : into_[element]) {
        for (const ElementFlow::End& to : out_of_[element]) {
            if ((from.link == to.link && from.index == to.index) || lost(from) || lost(to)) {
                continue;
            }
            if (flow_->Most({{false, joints_[0]}, from}, {{false, joints_[1]}, to}, carries_, left,
                            budget_.used) <= left) {
                return true;
            }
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

void BlockCuts::Record(const CutFound& found) {
    if (!Minimal()) {
        return;
    }
    std::vector<int> numbers;
    for (int c : cut_) {
        numbers.push_back(number_[c]);
    }
    std::sort(numbers.begin(), numbers.end());
    found(std::move(numbers));
}

void BlockCuts::Visit(const CutFound& found) {
    const int left = order_ - static_cast<int>(cut_.size());
    Hold();
    if (joints_.size() == 2) {
        for (int e : cut_) {
            if (!Needed(e, left)) {
                return;
            }
        }
    }
    // Last, so that what it carried is there for the cuts of one.
    if (!Parts(left)) {
        return;
    }
    if (left == 1 && joints_.size() == 2) {
        // One unit carried: the last element is any one that alone parts what is left.
        for (int e : flow_->SingleCuts(budget_.used)) {
            cut_.push_back(e);
            removed_[e] = 1;
            Record(found);
            cut_.pop_back();
            removed_[e] = 0;
        }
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
            if (static_cast<int>(cut_.size()) == order_) {
                Record(found);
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

}  // namespace engine
