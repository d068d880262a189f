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
      seen_(plan.MostTreeBlockNodes(), 0),
      parent_node_(plan.MostTreeBlockNodes(), 0),
      parent_link_(plan.MostTreeBlockNodes(), 0),
      queue_(plan.MostTreeBlockNodes(), 0),
      seen_back_(plan.MostTreeBlockNodes(), 0),
      parent_back_node_(plan.MostTreeBlockNodes(), 0),
      parent_back_link_(plan.MostTreeBlockNodes(), 0),
      queue_back_(plan.MostTreeBlockNodes(), 0) {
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
    int head = 0;
    int tail = 0;
    int head_back = 0;
    int tail_back = 0;
    seen_[from] = search;
    queue_[tail++] = from;
    seen_back_[to] = search;
    queue_back_[tail_back++] = to;
    // Adds the way from `node` back to where its side began.
    const auto add_way = [&](int node, const std::vector<int>& parent_node,
                             const std::vector<int>& parent_link, int start) {
        for (int v = node; v != start; v = parent_node[v]) {
            Add(b, block.node_element[v]);
            Add(b, parent_link[v]);
        }
    };
    while (head < tail && head_back < tail_back) {
        const int v = queue_[head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (seen_[w] == search || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            if (seen_back_[w] == search) {
                add_way(v, parent_node_, parent_link_, from);
                Add(b, arc.link);
                add_way(w, parent_back_node_, parent_back_link_, to);
                return true;
            }
            seen_[w] = search;
            parent_node_[w] = v;
            parent_link_[w] = arc.link;
            queue_[tail++] = w;
        }
        const int u = queue_back_[head_back++];
        for (int a = block.first[u]; a < block.first[u + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            if (seen_back_[w] == search || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            if (seen_[w] == search) {
                add_way(w, parent_node_, parent_link_, from);
                Add(b, arc.link);
                add_way(u, parent_back_node_, parent_back_link_, to);
                return true;
            }
            seen_back_[w] = search;
            parent_back_node_[w] = u;
            parent_back_link_[w] = arc.link;
            queue_back_[tail_back++] = w;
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
    int head = 0;
    int tail = 0;
    seen_[root] = search;
    queue_[tail++] = root;
    while (head < tail && reached < joints) {
        const int v = queue_[head++];
        for (int a = block.first[v]; a < block.first[v + 1]; ++a) {
            const GraphTrials::Block::Arc arc = block.arcs[a];
            const int w = arc.head;
            // A joint has not failed: its failure parts the terminals alone.
            if (seen_[w] == search || Failed(arc.link) || Failed(arc.head_element)) {
                continue;
            }
            seen_[w] = search;
            parent_node_[w] = v;
            parent_link_[w] = arc.link;
            queue_[tail++] = w;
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
        for (int v = joint; mark_[block.node_element[v]] != witness; v = parent_node_[v]) {
            mark_[block.node_element[v]] = witness;
            mark_[parent_link_[v]] = witness;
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
