// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The sweep a decision diagram is built along: the nodes in a chosen order, each entering the
/// frontier and then deciding its links to the nodes before it; which slot of the frontier each
/// node holds, when it leaves, and what each frontier node still has ahead of it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/diagram_network.h"

namespace engine {

/// One step of the sweep. A step with an element is a decision (the element works or has
/// failed); one without is taken as working and folds into the decision before it.
struct FrontierOp {
    enum class Kind : std::uint8_t { Enter, Link };
    Kind kind = Kind::Enter;
    bool one_way = false;  ///< Link: carries only from slot_a to slot_b
    int element = -1;
    int slot_a = -1;        ///< Enter: the node's slot; Link: the slot of the end it carries from
    int slot_b = -1;        ///< Link: the slot of the other end
    int terminal = -1;      ///< Enter: the node's place among the terminals, -1 for none
    int first_leaving = 0;  ///< the slots freed right after this step: leaving[first ..
    int leaving_count = 0;  ///< .. first + count)
};

/// A link a frontier node still has ahead of it, seen from that node's slot.
struct FutureLink {
    int slot = 0;         ///< the frontier node's own slot
    int other_slot = -1;  ///< the other end's slot, -1 while it has not entered
    int other_node = 0;   ///< the other end
    bool out = false;     ///< it can carry from this node to the other
    bool in = false;      ///< it can carry from the other node to this one
};

/// Between two decisions: what the state there must know of the sweep.
struct FrontierBoundary {
    int first_future = 0;  ///< future[first .. first + count): by slot, in increasing order
    int future_count = 0;
    int terminals_in = 0;                 ///< how many terminals have entered so far
    std::uint64_t terminals_entered = 0;  ///< bit i: terminal i has entered (the first 64)
};

/// The steps grouped into levels: level k is decision k and the steps without an element after
/// it; the steps before the first decision make the root. Boundary 0 is the root's end, boundary
/// k + 1 level k's end.
class FrontierSchedule {
  public:
    FrontierSchedule(const DiagramNetwork& network, const std::vector<int>& order);

    int Width() const { return width_; }
    int Levels() const { return static_cast<int>(level_first_.size()); }
    int TerminalCount() const { return terminal_count_; }
    /// The element decided at level k.
    int Element(int level) const { return ops_[level_first_[level]].element; }
    /// The steps of the root (-1) or of level k, the decision first.
    const FrontierOp* OpsBegin(int level) const { return ops_.data() + OpsFirst(level); }
    const FrontierOp* OpsEnd(int level) const { return ops_.data() + OpsFirst(level + 1); }
    const int* Leaving(const FrontierOp& op) const { return leaving_.data() + op.first_leaving; }
    const FrontierBoundary& Boundary(int k) const { return boundaries_[k]; }
    const FutureLink* Future(const FrontierBoundary& b) const {
        return future_.data() + b.first_future;
    }

  private:
    int OpsFirst(int level) const {
        if (level < 0) {
            return 0;
        }
        return level < Levels() ? level_first_[level] : static_cast<int>(ops_.size());
    }

    int width_ = 0;
    int terminal_count_ = 0;
    std::vector<FrontierOp> ops_;
    std::vector<int> leaving_;
    std::vector<int> level_first_;
    std::vector<FrontierBoundary> boundaries_;
    std::vector<FutureLink> future_;
};

}  // namespace engine
