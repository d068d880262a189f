// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The frontier state where links may be one-way: which frontier nodes reach which through what
/// has been decided, which the source reaches and which reach the sink. Only what some future
/// path can still use is kept, so that states no future can tell apart are one.
#pragma once

#include <cstdint>

#include "engine/frontier_schedule.h"
#include "engine/state_bits.h"

namespace engine {

/// Two terminals: the first is the source, the second the sink.
class ReachStates {
  public:
    static constexpr int kMostSlots = 30;

    /// `schedule` must outlive this, and be at most kMostSlots wide.
    explicit ReachStates(const FrontierSchedule& schedule);

    int Words() const { return words_; }
    StepEnd Root(std::uint64_t* state) const;
    StepEnd Child(const std::uint64_t* parent, int level, bool up, std::uint64_t* child) const;

  private:
    struct Reach {
        std::uint32_t alive;            // slots of working nodes some path may still use
        std::uint32_t out[kMostSlots];  // what each reaches, itself left out
        std::uint32_t from_source;
        std::uint32_t to_sink;
    };

    void Unpack(const std::uint64_t* state, Reach& r) const;
    void Pack(const Reach& r, std::uint64_t* state) const;
    StepEnd Apply(const FrontierOp* first, const FrontierOp* last, bool up, Reach& r) const;
    void Arc(int from, int to, Reach& r) const;
    void Drop(int slot, Reach& r) const;
    StepEnd Reduce(int boundary, Reach& r) const;

    const FrontierSchedule& schedule_;
    int width_ = 0;
    int words_ = 1;
};

}  // namespace engine
