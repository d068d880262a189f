// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trial_player.h"

namespace engine {

TrialPlayer::TrialPlayer(const GraphTrials& plan)
    : plan_(plan),
      failed_(plan.Elements(), -1),
      path_mark_(plan.Elements(), 0),
      place_(plan.Elements(), 0),
      block_path_(plan.Blocks().size(), 0),
      own_nodes_(plan.Blocks().size()),
      own_links_(plan.Blocks().size()),
      seen_(plan.MostBlockNodes(), 0),
      parent_node_(plan.MostBlockNodes(), 0),
      parent_link_(plan.MostBlockNodes(), 0),
      queue_(plan.MostBlockNodes(), 0) {
    for (std::size_t b = 0; b < plan.Blocks().size(); ++b) {
        own_nodes_[b].reserve(plan.Blocks()[b].node_element.size());
        own_links_[b].reserve(plan.Blocks()[b].node_element.size());
    }
    for (auto* room : {&new_nodes_, &new_links_, &detour_nodes_, &detour_links_}) {
        room->reserve(plan.MostBlockNodes());
    }
    rerouted_.reserve(plan.Blocks().size());
    working_rate_.reserve(plan.Elements());
    working_.reserve(plan.Elements());
}

void TrialPlayer::Play(std::uint64_t seed, int index, TrialRepair repair, double& time,
                       double& longest) {
    TrialRandom random(seed, static_cast<std::uint64_t>(index));
    ++trial_;
    const double parted = FailUntilParted(random, repair.on);
    for (int b : rerouted_) {
        block_path_[b] = 0;
    }
    rerouted_.clear();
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

const std::vector<int>& TrialPlayer::PathNodes(int b) const {
    return block_path_[b] == 0 ? plan_.Blocks()[b].path_nodes : own_nodes_[b];
}

const std::vector<int>& TrialPlayer::PathLinks(int b) const {
    return block_path_[b] == 0 ? plan_.Blocks()[b].path_links : own_links_[b];
}

int TrialPlayer::Place(int b, int element) const {
    if (block_path_[b] == 0) {
        return plan_.IntactPlace(element);
    }
    return path_mark_[element] == block_path_[b] ? place_[element] : -1;
}

int TrialPlayer::NodePlace(int b, const Block& block, int node) const {
    if (node == block.entry) {
        return 0;
    }
    if (node == block.exit) {
        return static_cast<int>(PathLinks(b).size());
    }
    return Place(b, block.node_element[node]);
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
        if (b < 0) {
            return time;
        }
        const int place = Place(b, element);
        if (place >= 0 && !GoRound(b, element, place)) {
            return time;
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

// The path is whole but for `failed`, at `place` on it: a breadth-first search for a way from
// the part before it to the part after it, through working elements. In a block of two-way
// links the node just before the failure reaches everything the entry does, along the path's
// working part, so the search starts there alone and stays near the failure; along one-way
// links it starts from every node before it.
bool TrialPlayer::GoRound(int b, int failed, int place) {
    const Block& block = plan_.Blocks()[b];
    const std::vector<int>& nodes = PathNodes(b);
    const std::vector<int>& links = PathLinks(b);
    const bool link_failed = place < static_cast<int>(links.size()) && links[place] == failed;
    const int last_prefix = link_failed ? place : place - 1;
    const int first_suffix = place + 1;
    ++search_;
    int head = 0;
    int tail = 0;
    for (int i = last_prefix; i >= (block.two_way ? last_prefix : 0); --i) {
        seen_[nodes[i]] = search_;
        queue_[tail++] = nodes[i];
    }
    while (head < tail) {
        const int v = queue_[head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (seen_[w] == search_ || Failed(arc.link) ||
                (w != block.exit && Failed(block.node_element[w]))) {
                continue;
            }
            seen_[w] = search_;
            parent_node_[w] = v;
            parent_link_[w] = arc.link;
            const int at = NodePlace(b, block, w);
            if (at >= first_suffix) {
                Splice(b, block, last_prefix, w, at);
                return true;
            }
            queue_[tail++] = w;
        }
    }
    return false;
}

// The path from the entry to the last node before the failure that the search's way to
// `reached` passes, then that way, then the path on from `reached`: simple, since the way
// between the two meets the path nowhere else.
void TrialPlayer::Splice(int b, const Block& block, int last_prefix, int reached,
                         int reached_place) {
    const std::vector<int>& nodes = PathNodes(b);
    const std::vector<int>& links = PathLinks(b);
    detour_nodes_.clear();
    detour_links_.clear();
    int from = reached;
    int from_place = reached_place;
    do {
        detour_nodes_.push_back(from);
        detour_links_.push_back(parent_link_[from]);
        from = parent_node_[from];
        from_place = NodePlace(b, block, from);
    } while (from_place < 0 || from_place > last_prefix);

    new_nodes_.assign(nodes.begin(), nodes.begin() + from_place + 1);
    new_links_.assign(links.begin(), links.begin() + from_place);
    for (std::size_t i = detour_nodes_.size(); i-- > 0;) {
        new_links_.push_back(detour_links_[i]);
        new_nodes_.push_back(detour_nodes_[i]);
    }
    new_nodes_.insert(new_nodes_.end(), nodes.begin() + reached_place + 1, nodes.end());
    new_links_.insert(new_links_.end(), links.begin() + reached_place, links.end());

    if (block_path_[b] == 0) {
        rerouted_.push_back(b);
    }
    own_nodes_[b] = new_nodes_;
    own_links_[b] = new_links_;
    block_path_[b] = ++paths_;
    const int length = static_cast<int>(new_links_.size());
    for (int i = 0; i < length; ++i) {
        path_mark_[new_links_[i]] = paths_;
        place_[new_links_[i]] = i;
        if (i > 0) {
            path_mark_[block.node_element[new_nodes_[i]]] = paths_;
            place_[block.node_element[new_nodes_[i]]] = i;
        }
    }
}

}  // namespace engine
