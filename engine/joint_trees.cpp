// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/joint_trees.h"

#include <cstddef>

namespace engine {

JointTrees::JointTrees(const GraphTrials& plan)
    : plan_(plan),
      tree_mark_(plan.Elements(), 0),
      block_tree_(plan.TreeBlocks().size(), 0),
      seen_(plan.MostTreeBlockNodes(), 0),
      parent_node_(plan.MostTreeBlockNodes(), 0),
      parent_link_(plan.MostTreeBlockNodes(), 0),
      queue_(plan.MostTreeBlockNodes(), 0) {
    owning_.reserve(plan.TreeBlocks().size());
}

bool JointTrees::Rejoin(int b, const std::vector<int>& failed, int trial) {
    const GraphTrials::TreeBlock& block = plan_.TreeBlocks()[b];
    const std::uint64_t search = ++searches_;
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
            if (seen_[w] == search || failed[arc.link] == trial ||
                failed[arc.head_element] == trial) {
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
    if (block_tree_[b] == 0) {
        owning_.push_back(b);
    }
    block_tree_[b] = search;
    tree_mark_[block.node_element[root]] = search;
    for (int joint : block.joints) {
        for (int v = joint; tree_mark_[block.node_element[v]] != search; v = parent_node_[v]) {
            tree_mark_[block.node_element[v]] = search;
            tree_mark_[parent_link_[v]] = search;
        }
    }
    return true;
}

void JointTrees::Reset() {
    for (int b : owning_) {
        block_tree_[b] = 0;
    }
    owning_.clear();
}

}  // namespace engine
