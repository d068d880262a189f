// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/joint_trees.h"

#include <algorithm>
#include <cstddef>

namespace engine {

JointTrees::JointTrees(const GraphTrials& plan)
    : plan_(plan),
      local_(plan.Elements(), -1),
      other_end_(plan.Elements(), -1),
      mark_(plan.Elements(), 0),
      from_plan_(plan.TreeBlocks().size(), 1),
      witness_(plan.TreeBlocks().size(), 0),
      pruned_(plan.TreeBlocks().size(), 1),
      forward_(plan.MostTreeBlockNodes()),
      back_(plan.MostTreeBlockNodes()) {
    owning_.reserve(plan.TreeBlocks().size());
    std::size_t most_arcs = 0;
    for (const TreeBlock& block : plan.TreeBlocks()) {
        const int nodes = static_cast<int>(block.node_element.size());
        for (int a = 0; a < nodes; ++a) {
            // A joint's failure parts the terminals at once, so its number is never asked for,
            // and a cut node may be a joint of two blocks.
            if (!block.joint[a]) {
                local_[block.node_element[a]] = a;
            }
            for (int i = block.first[a]; i < block.first[a + 1]; ++i) {
                const GraphTrials::Block::Arc arc = block.arcs[i];
                // Each link is an arc both ways: one end from each.
                (local_[arc.link] < 0 ? local_[arc.link] : other_end_[arc.link]) = a;
            }
            most_arcs =
                std::max(most_arcs, static_cast<std::size_t>(block.first[a + 1] - block.first[a]));
        }
    }
    neighbours_.reserve(most_arcs);
}

bool JointTrees::Rejoin(int b, int element, const std::vector<int>& failed, int trial) {
    failed_ = &failed;
    trial_ = trial;
    const TreeBlock& block = plan_.TreeBlocks()[b];
    const bool pruned = pruned_[b] != 0;
    neighbours_.clear();
    if (plan_.IsLink(element)) {
        const int one = local_[element];
        const int other = other_end_[element];
        // A link with a failed end had left the witness's working part already.
        if (Failed(block.node_element[one]) || Failed(block.node_element[other])) {
            return true;
        }
        neighbours_.push_back(one);
        neighbours_.push_back(other);
    } else {
        const int node = local_[element];
        for (int a = block.first[node]; a < block.first[node + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            if (OnTree(b, arc.link) && !Failed(arc.link) && !Failed(arc.head_element)) {
                neighbours_.push_back(arc.head);
            }
        }
    }
    // Neighbours' ways to the first join them all, and the witness.
    for (std::size_t i = 1; i < neighbours_.size(); ++i) {
        if (!Meet(b, block, neighbours_[0], neighbours_[i])) {
            return !pruned && JoinAll(b, block);
        }
    }
    return true;
}

// One search from each side, a node at a time in turn, through working elements.
bool JointTrees::Meet(int b, const TreeBlock& block, int from, int to) {
    if (from == to) {
        return true;
    }
    const std::uint64_t search = ++stamps_;
    forward_.head = forward_.tail = 0;
    back_.head = back_.tail = 0;
    forward_.seen[from] = search;
    forward_.queue[forward_.tail++] = from;
    back_.seen[to] = search;
    back_.queue[back_.tail++] = to;
    // Adds the way from `node` back to where its side began.
    const auto add_way = [&](int node, const SearchSide& side, int start) {
        for (int v = node; v != start; v = side.parent_node[v]) {
            Add(b, block.node_element[v]);
            Add(b, side.parent_link[v]);
        }
    };
    // Looks from the next node of `mine`; true once it meets `other`, with the way added from
    // `from` to `to` through the arc where they met.
    const auto grow = [&](SearchSide& mine, const SearchSide& other, bool forward) {
        const int v = mine.queue[mine.head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (mine.seen[w] == search || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            if (other.seen[w] == search) {
                add_way(forward ? v : w, forward_, from);
                Add(b, arc.link);
                add_way(forward ? w : v, back_, to);
                return true;
            }
            mine.seen[w] = search;
            mine.parent_node[w] = v;
            mine.parent_link[w] = arc.link;
            mine.queue[mine.tail++] = w;
        }
        return false;
    };
    while (forward_.head < forward_.tail && back_.head < back_.tail) {
        if (grow(forward_, back_, true) || grow(back_, forward_, false)) {
            return true;
        }
    }
    return false;
}

// A search from the first joint until it has reached every other one; the ways it took from
// them back to the first become the block's tree.
bool JointTrees::JoinAll(int b, const TreeBlock& block) {
    const std::uint64_t search = ++stamps_;
    const int root = block.joints.front();
    const std::size_t joints = block.joints.size();
    std::size_t reached = 1;
    SearchSide& side = forward_;
    side.head = side.tail = 0;
    side.seen[root] = search;
    side.queue[side.tail++] = root;
    while (side.head < side.tail && reached < joints) {
        const int v = side.queue[side.head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            // A joint has not failed: its failure parts the terminals alone.
            if (side.seen[w] == search || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            side.seen[w] = search;
            side.parent_node[w] = v;
            side.parent_link[w] = arc.link;
            side.queue[side.tail++] = w;
            reached += block.joint[w] != 0 ? 1 : 0;
        }
    }
    if (reached < joints) {
        return false;
    }
    if (witness_[b] == 0) {
        owning_.push_back(b);
    }
    const std::uint64_t witness = ++stamps_;
    witness_[b] = witness;
    from_plan_[b] = 0;
    pruned_[b] = 1;
    mark_[block.node_element[root]] = witness;
    for (int joint : block.joints) {
        for (int v = joint; mark_[block.node_element[v]] != witness; v = side.parent_node[v]) {
            mark_[block.node_element[v]] = witness;
            mark_[side.parent_link[v]] = witness;
        }
    }
    return true;
}

void JointTrees::Add(int b, int element) {
    if (witness_[b] == 0) {
        witness_[b] = ++stamps_;
        owning_.push_back(b);
    }
    mark_[element] = witness_[b];
    pruned_[b] = 0;
}

void JointTrees::Reset() {
    for (int b : owning_) {
        from_plan_[b] = 1;
        witness_[b] = 0;
        pruned_[b] = 1;
    }
    owning_.clear();
}

}  // namespace engine
