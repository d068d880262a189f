// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trial_player.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace engine {

namespace {

// A way round squeezed into less room than this between two places has the path numbered anew.
constexpr double kLeastPlaceStep = 1e-6;

}  // namespace

TrialPlayer::TrialPlayer(const GraphTrials& plan)
    : plan_(plan),
      failed_(plan.Elements(), -1),
      path_mark_(plan.Elements(), 0),
      place_(plan.Elements(), 0),
      next_node_(plan.Elements(), 0),
      next_link_(plan.Elements(), 0),
      previous_node_(plan.Elements(), 0),
      link_tail_(plan.Elements(), 0),
      block_path_(plan.Blocks().size(), 0),
      seen_(plan.MostBlockNodes(), 0),
      parent_node_(plan.MostBlockNodes(), 0),
      parent_link_(plan.MostBlockNodes(), 0),
      queue_(plan.MostBlockNodes(), 0),
      seen_back_(plan.MostBlockNodes(), 0),
      parent_back_node_(plan.MostBlockNodes(), 0),
      parent_back_link_(plan.MostBlockNodes(), 0),
      queue_back_(plan.MostBlockNodes(), 0),
      trees_(plan) {
    owning_.reserve(plan.Blocks().size());
    way_nodes_.reserve(plan.MostBlockNodes());
    way_links_.reserve(plan.MostBlockNodes());
    working_rate_.reserve(plan.Elements());
    working_.reserve(plan.Elements());
    own_sampler_.Reserve(plan.Elements());
}

void TrialPlayer::Play(std::uint64_t seed, int index, TrialRepair repair, double& time,
                       double& longest) {
    TrialRandom random(seed, static_cast<std::uint64_t>(index));
    ++trial_;
    const double parted = FailUntilParted(random, repair.on);
    for (int b : owning_) {
        block_path_[b] = 0;
    }
    owning_.clear();
    trees_.Reset();
    time = parted;
    longest = 0;
    if (!repair.on) {
        return;
    }
    // The failures come in the same order with repair; only the time between two of them
    // changes: steps at the working elements' total rate, each with its repair draw, until one
    // whose repair is not the quicker fails the next element.
    time = 0;
    for (double working : working_rate_) {
        double wait;
        double repair_time;
        do {
            wait = random.Exponential() / working;
            repair_time = random.Exponential() / repair.rate;
            time += wait;
            if (repair_time > longest) {
                longest = repair_time;
            }
        } while (repair_time < wait);
    }
}

bool TrialPlayer::OnPath(int b, int element) const {
    return block_path_[b] == 0 ? plan_.IntactPlace(element) >= 0
                               : path_mark_[element] == block_path_[b];
}

bool TrialPlayer::NodeOnPath(int b, const Block& block, int node) const {
    return node == block.entry || node == block.exit ||
           path_mark_[block.node_element[node]] == block_path_[b];
}

double TrialPlayer::Place(const Block& block, int node) const {
    if (node == block.entry) {
        return 0;
    }
    return node == block.exit ? std::numeric_limits<double>::infinity()
                              : place_[block.node_element[node]];
}

double TrialPlayer::FailUntilParted(TrialRandom& random, bool record) {
    working_rate_.clear();
    const RateSampler* sampler = &plan_.Sampler();
    double events_rate = sampler->Total();
    double failed_rate = 0;  // of the failed elements the sampler still chooses among
    double time = 0;
    for (;;) {
        time += random.Exponential() / events_rate;
        const int element = sampler->Choose(random);
        if (Failed(element)) {
            continue;
        }
        failed_[element] = trial_;
        if (record) {
            working_rate_.push_back(events_rate - failed_rate);
        }
        failed_rate += plan_.Rates()[element];
        const int b = plan_.BlockOf(element);
        if (b >= 0) {
            if (OnPath(b, element) && !GoRound(b, element)) {
                return time;
            }
        } else {
            const int tree = plan_.TreeBlockOf(element);
            if (tree < 0 ||
                (trees_.OnTree(tree, element) && !trees_.Rejoin(tree, element, failed_, trial_))) {
                return time;
            }
        }
        // Once most events would fall on failed elements, those are left out of the sampler;
        // this also keeps the working total, a difference, from cancelling.
        if (failed_rate > 0.5 * events_rate) {
            working_.clear();
            for (int e = 0; e < plan_.Elements(); ++e) {
                if (!Failed(e)) {
                    working_.push_back(e);
                }
            }
            own_sampler_.Build(plan_.Rates().data(), working_.data(),
                               static_cast<int>(working_.size()));
            sampler = &own_sampler_;
            events_rate = sampler->Total();
            failed_rate = 0;
        }
    }
}

// The plan's path of the block, linked through its nodes at their indexes on it as places.
void TrialPlayer::OwnPath(int b, const Block& block) {
    block_path_[b] = ++paths_;
    owning_.push_back(b);
    const std::vector<int>& nodes = block.path_nodes;
    const std::vector<int>& links = block.path_links;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const int tail = block.node_element[nodes[i]];
        const int head = block.node_element[nodes[i + 1]];
        next_node_[tail] = nodes[i + 1];
        next_link_[tail] = links[i];
        previous_node_[head] = nodes[i];
        link_tail_[links[i]] = nodes[i];
        path_mark_[links[i]] = paths_;
        if (i > 0) {
            path_mark_[tail] = paths_;
            place_[tail] = static_cast<double>(i);
        }
    }
}

// The path is whole but for `failed`: a search for a way from the part before it to the part
// after it, through working elements.
bool TrialPlayer::GoRound(int b, int failed) {
    const Block& block = plan_.Blocks()[b];
    if (block_path_[b] == 0) {
        OwnPath(b, block);
    }
    const int before = plan_.IsLink(failed) ? link_tail_[failed] : previous_node_[failed];
    const int after = next_node_[plan_.IsLink(failed) ? block.node_element[before] : failed];
    const Side side{b, block, Place(block, before)};
    ++search_;
    return block.two_way ? SearchBothWays(side, before, after) : SearchOneWay(side, before);
}

// Along one-way links the node before the failure need not reach what the entry does, so the
// search starts from every node before it.
bool TrialPlayer::SearchOneWay(const Side& side, int before) {
    const Block& block = side.block;
    int head = 0;
    int tail = 0;
    for (int v = before;; v = previous_node_[block.node_element[v]]) {
        seen_[v] = search_;
        queue_[tail++] = v;
        if (v == block.entry) {
            break;
        }
    }
    while (head < tail) {
        const int v = queue_[head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            // The exit parts the ends alone: it has not failed.
            if (seen_[w] == search_ || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            seen_[w] = search_;
            parent_node_[w] = v;
            parent_link_[w] = arc.link;
            if (side.After(*this, w)) {
                way_nodes_.clear();
                way_links_.clear();
                Splice(side, WayBack(side, w), w);
                return true;
            }
            queue_[tail++] = w;
        }
    }
    return false;
}

// Along two-way links the node before the failure reaches everything the entry does, along the
// path's working part, and the node after it everything the exit does; so one search from
// each, a node at a time in turn, meet or reach the other part of the path near the failure,
// or find there is no way when the smaller of the two parts the failure leaves is searched
// through.
bool TrialPlayer::SearchBothWays(const Side& side, int before, int after) {
    const Block& block = side.block;
    int head = 0;
    int tail = 0;
    int head_back = 0;
    int tail_back = 0;
    seen_[before] = search_;
    queue_[tail++] = before;
    seen_back_[after] = search_;
    queue_back_[tail_back++] = after;
    while (head < tail && head_back < tail_back) {
        const int v = queue_[head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (seen_[w] == search_ || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            seen_[w] = search_;
            parent_node_[w] = v;
            parent_link_[w] = arc.link;
            if (side.After(*this, w) || seen_back_[w] == search_) {
                way_nodes_.clear();
                way_links_.clear();
                const int from = WayBack(side, w);
                Splice(side, from, WayOn(side, w));
                return true;
            }
            queue_[tail++] = w;
        }
        const int u = queue_back_[head_back++];
        for (int a = block.first[u]; a < block.first[u + 1]; ++a) {
            const Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (seen_back_[w] == search_ || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            // The arc's link carries both ways: w -> u is a step of a way on to the exit.
            const bool reached_before = side.Before(*this, w);
            if (reached_before || seen_[w] == search_) {
                way_nodes_.clear();
                way_links_.clear();
                const int from = reached_before ? w : WayBack(side, w);
                way_links_.push_back(arc.link);
                way_nodes_.push_back(u);
                Splice(side, from, WayOn(side, u));
                return true;
            }
            seen_back_[w] = search_;
            parent_back_node_[w] = u;
            parent_back_link_[w] = arc.link;
            queue_back_[tail_back++] = w;
        }
    }
    return false;
}

// Leaves in way_nodes_ and way_links_ the search's way from the last node before the failure
// it passed to `reached`, node after link, and returns that node.
int TrialPlayer::WayBack(const Side& side, int reached) {
    const std::size_t first = way_nodes_.size();
    int from = reached;
    while (!side.Before(*this, from)) {
        way_nodes_.push_back(from);
        way_links_.push_back(parent_link_[from]);
        from = parent_node_[from];
    }
    std::reverse(way_nodes_.begin() + static_cast<std::ptrdiff_t>(first), way_nodes_.end());
    std::reverse(way_links_.begin() + static_cast<std::ptrdiff_t>(first), way_links_.end());
    return from;
}

// Adds to way_nodes_ and way_links_ the backward search's way on from `node` to the first node
// after the failure, and returns that node.
int TrialPlayer::WayOn(const Side& side, int node) {
    while (!side.After(*this, node)) {
        way_links_.push_back(parent_back_link_[node]);
        node = parent_back_node_[node];
        way_nodes_.push_back(node);
    }
    return node;
}

// The way in way_nodes_ and way_links_ from `from`, before the failure, to `reached`, after
// it, meets the path nowhere else: the stretch between the two goes and the way takes its
// place, at places between theirs.
void TrialPlayer::Splice(const Side& side, int from, int reached) {
    const Block& block = side.block;
    for (int u = from; u != reached;) {
        const int e = block.node_element[u];
        path_mark_[next_link_[e]] = 0;
        u = next_node_[e];
        if (u != reached) {
            path_mark_[block.node_element[u]] = 0;
        }
    }

    const double low = Place(block, from);
    const double high = Place(block, reached);
    const auto steps = static_cast<double>(way_links_.size());
    const double step = high == std::numeric_limits<double>::infinity() ? 1 : (high - low) / steps;
    const std::uint64_t mark = block_path_[side.b];
    int tail = from;
    for (std::size_t i = 0; i < way_links_.size(); ++i) {
        const int link = way_links_[i];
        const int node = way_nodes_[i];
        const int tail_element = block.node_element[tail];
        next_node_[tail_element] = node;
        next_link_[tail_element] = link;
        link_tail_[link] = tail;
        previous_node_[block.node_element[node]] = tail;
        path_mark_[link] = mark;
        if (node != reached) {
            path_mark_[block.node_element[node]] = mark;
            place_[block.node_element[node]] = low + static_cast<double>(i + 1) * step;
        }
        tail = node;
    }
    if (step < kLeastPlaceStep) {
        Renumber(block);
    }
}

void TrialPlayer::Renumber(const Block& block) {
    double place = 1;
    for (int u = next_node_[block.node_element[block.entry]]; u != block.exit;
         u = next_node_[block.node_element[u]]) {
        place_[block.node_element[u]] = place;
        place += 1;
    }
}

}  // namespace engine
