// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frontier_schedule.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// A link as the sweep meets it: at its later end's turn, after the links to nodes placed
// before its earlier end.
struct SweptLink {
    int later_place;
    int earlier_place;
    int link;
};

}  // namespace

FrontierSchedule::FrontierSchedule(const DiagramNetwork& network, const std::vector<int>& order) {
    const int nodes = network.NodeCount();
    std::vector<int> place(static_cast<std::size_t>(nodes), -1);
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        place[order[i]] = i;
    }
    std::vector<int> terminal_of(static_cast<std::size_t>(nodes), -1);
    terminal_count_ = static_cast<int>(network.terminals.size());
    for (int i = 0; i < terminal_count_; ++i) {
        terminal_of[network.terminals[i]] = i;
    }
    std::vector<SweptLink> swept;
    swept.reserve(network.links.size());
    for (int l = 0; l < network.LinkCount(); ++l) {
        const int pa = place[network.links[l].a];
        const int pb = place[network.links[l].b];
        swept.push_back({std::max(pa, pb), std::min(pa, pb), l});
    }
    std::sort(swept.begin(), swept.end(), [](const SweptLink& x, const SweptLink& y) {
        if (x.later_place != y.later_place) {
            return x.later_place < y.later_place;
        }
        return x.earlier_place != y.earlier_place ? x.earlier_place < y.earlier_place
                                                  : x.link < y.link;
    });

    // The step of each node's entry and of each link, to know when a node has nothing left.
    std::vector<int> enter_op(static_cast<std::size_t>(nodes), -1);
    std::vector<int> link_op(network.links.size(), -1);
    std::vector<int> last_op(static_cast<std::size_t>(nodes), -1);
    {
        int op = 0;
        std::size_t s = 0;
        for (int i = 0; i < nodes; ++i) {
            enter_op[order[i]] = op;
            last_op[order[i]] = op++;
            for (; s < swept.size() && swept[s].later_place == i; ++s) {
                const DiagramNetwork::Link& link = network.links[swept[s].link];
                link_op[swept[s].link] = op;
                last_op[link.a] = std::max(last_op[link.a], op);
                last_op[link.b] = std::max(last_op[link.b], op);
                ++op;
            }
        }
    }
    // Each node's links by the step that decides them.
    std::vector<int> first_link(static_cast<std::size_t>(nodes) + 1, 0);
    for (const DiagramNetwork::Link& link : network.links) {
        ++first_link[link.a + 1];
        ++first_link[link.b + 1];
    }
    for (int n = 0; n < nodes; ++n) {
        first_link[n + 1] += first_link[n];
    }
    std::vector<int> links_of(static_cast<std::size_t>(first_link[nodes]));
    {
        std::vector<int> next(first_link.begin(), first_link.end() - 1);
        for (const SweptLink& s : swept) {
            const DiagramNetwork::Link& link = network.links[s.link];
            links_of[next[link.a]++] = s.link;
            links_of[next[link.b]++] = s.link;
        }
    }
    std::vector<int> ahead(first_link.begin(), first_link.end() - 1);  // each node's next link

    std::vector<int> slot_of(static_cast<std::size_t>(nodes), -1);
    std::vector<int> slot_node;  // -1 for a free slot
    int terminals_in = 0;
    std::uint64_t terminals_entered = 0;
    int current_op = -1;
    const auto free_finished = [&](FrontierOp& op, std::initializer_list<int> ends) {
        op.first_leaving = static_cast<int>(leaving_.size());
        for (int n : ends) {
            if (last_op[n] == current_op && slot_of[n] >= 0) {
                leaving_.push_back(slot_of[n]);
                slot_node[slot_of[n]] = -1;
                slot_of[n] = -1;
            }
        }
        op.leaving_count = static_cast<int>(leaving_.size()) - op.first_leaving;
    };
    const auto add_boundary = [&] {
        FrontierBoundary b;
        b.first_future = static_cast<int>(future_.size());
        b.terminals_in = terminals_in;
        b.terminals_entered = terminals_entered;
        for (int slot = 0; slot < static_cast<int>(slot_node.size()); ++slot) {
            const int n = slot_node[slot];
            if (n < 0) {
                continue;
            }
            while (ahead[n] < first_link[n + 1] &&
                   link_op[links_of[ahead[n]]] < static_cast<int>(ops_.size())) {
                ++ahead[n];
            }
            for (int e = ahead[n]; e < first_link[n + 1]; ++e) {
                const DiagramNetwork::Link& link = network.links[links_of[e]];
                FutureLink f;
                f.slot = slot;
                f.other_node = link.a == n ? link.b : link.a;
                f.other_slot = slot_of[f.other_node];
                f.out = link.a == n || !link.one_way;
                f.in = link.b == n || !link.one_way;
                future_.push_back(f);
            }
        }
        b.future_count = static_cast<int>(future_.size()) - b.first_future;
        boundaries_.push_back(b);
    };

    std::size_t s = 0;
    for (int i = 0; i < nodes; ++i) {
        const int u = order[i];
        for (int step = -1; step == -1 || (s < swept.size() && swept[s].later_place == i); ++step) {
            FrontierOp op;
            ++current_op;
            const DiagramNetwork::Link* link = nullptr;
            if (step == -1) {
                op.kind = FrontierOp::Kind::Enter;
                op.element = network.node_elements[u];
                op.terminal = terminal_of[u];
            } else {
                link = &network.links[swept[s++].link];
                op.kind = FrontierOp::Kind::Link;
                op.element = link->element;
                op.one_way = link->one_way;
                op.slot_a = slot_of[link->a];
                op.slot_b = slot_of[link->b];
            }
            if (op.element >= 0) {
                // A decision: the steps so far close the level before it (or the root).
                add_boundary();
                level_first_.push_back(static_cast<int>(ops_.size()));
            }
            if (link == nullptr) {
                int slot = 0;
                while (slot < static_cast<int>(slot_node.size()) && slot_node[slot] >= 0) {
                    ++slot;
                }
                if (slot == static_cast<int>(slot_node.size())) {
                    slot_node.push_back(-1);
                }
                slot_node[slot] = u;
                slot_of[u] = slot;
                width_ = std::max(width_, static_cast<int>(slot_node.size()));
                op.slot_a = slot;
                if (op.terminal >= 0) {
                    ++terminals_in;
                    if (op.terminal < 64) {
                        terminals_entered |= std::uint64_t{1} << op.terminal;
                    }
                }
                // Entering with no link at all is leaving at once.
                free_finished(op, {u});
            } else {
                free_finished(op, {link->a, link->b});
            }
            ops_.push_back(op);
        }
    }
    add_boundary();
}

}  // namespace engine
