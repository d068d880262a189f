// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The frontier state of two-way links: which frontier nodes are joined through what has been
/// decided, and which of those blocks hold terminals. Two states that no future can tell apart
/// are made one, so that failing nodes cost the diagram little: a node that has failed and a
/// working one that no path can use any more are the same 0.
#pragma once

#include <cstdint>

#include "engine/frontier_schedule.h"
#include "engine/state_bits.h"

namespace engine {

class PartitionStates {
  public:
    /// The widest frontier the state holds.
    static constexpr int kMostSlots = 60;

    /// `schedule` must outlive this, and be at most kMostSlots wide.
    explicit PartitionStates(const FrontierSchedule& schedule);

    int Words() const { return words_; }
    /// The state at the root, after the steps before the first decision.
    StepEnd Root(std::uint64_t* state) const;
    /// The state after level `level` of `parent`, its element working (`up`) or not.
    StepEnd Child(const std::uint64_t* parent, int level, bool up, std::uint64_t* child) const;

  private:
    // One id per block, 0 for a slot no path can use (free, failed, or no longer of any use).
    static constexpr int kMostIds = kMostSlots + 2;
    struct Blocks {
        std::uint8_t label[kMostSlots];
        bool terminal[kMostIds];
    };

    void Unpack(const std::uint64_t* state, Blocks& b) const;
    void Pack(Blocks& b, std::uint64_t* state) const;
    // Applies the steps [first, last) to b, the first with `up` and the others working.
    StepEnd Apply(const FrontierOp* first, const FrontierOp* last, bool up, int terminals_in,
                  Blocks& b) const;
    // Empties the slot; parted when it held a terminal block's last member.
    bool Drop(int slot, Blocks& b) const;
    // Drops what no future path can use, by what the sweep has ahead at boundary k.
    StepEnd Reduce(int boundary, Blocks& b) const;

    const FrontierSchedule& schedule_;
    int width_ = 0;
    int label_bits_ = 0;
    int words_ = 1;
};

}  // namespace engine
