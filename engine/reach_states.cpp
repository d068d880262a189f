// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reach_states.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::uint32_t Bit(int slot) {
    return std::uint32_t{1} << slot;
}

}  // namespace

ReachStates::ReachStates(const FrontierSchedule& schedule)
    : schedule_(schedule), width_(schedule.Width()) {
    words_ = WordsFor(width_ * (width_ + 3));
}

void ReachStates::Unpack(const std::uint64_t* state, Reach& r) const {
    BitReader reader(state);
    r.alive = static_cast<std::uint32_t>(reader.Get(width_));
    for (int s = 0; s < width_; ++s) {
        r.out[s] = static_cast<std::uint32_t>(reader.Get(width_));
    }
    r.from_source = static_cast<std::uint32_t>(reader.Get(width_));
    r.to_sink = static_cast<std::uint32_t>(reader.Get(width_));
}

void ReachStates::Pack(const Reach& r, std::uint64_t* state) const {
    std::fill(state, state + words_, std::uint64_t{0});
    BitWriter writer(state);
    writer.Put(r.alive, width_);
    for (int s = 0; s < width_; ++s) {
        writer.Put(r.out[s], width_);
    }
    writer.Put(r.from_source, width_);
    writer.Put(r.to_sink, width_);
}

void ReachStates::Arc(int from, int to, Reach& r) const {
    const std::uint32_t ahead = Bit(to) | r.out[to];
    std::uint32_t behind = Bit(from);
    for (int s = 0; s < width_; ++s) {
        if ((r.out[s] & Bit(from)) != 0) {
            behind |= Bit(s);
        }
    }
    for (int s = 0; s < width_; ++s) {
        if ((behind & Bit(s)) != 0) {
            r.out[s] = (r.out[s] | ahead) & ~Bit(s);
        }
    }
    if ((r.from_source & Bit(from)) != 0) {
        r.from_source |= ahead;
    }
    if ((r.to_sink & Bit(to)) != 0) {
        r.to_sink |= behind;
    }
}

void ReachStates::Drop(int slot, Reach& r) const {
    const std::uint32_t keep = ~Bit(slot);
    r.alive &= keep;
    r.out[slot] = 0;
    for (int s = 0; s < width_; ++s) {
        r.out[s] &= keep;
    }
    r.from_source &= keep;
    r.to_sink &= keep;
}

StepEnd ReachStates::Apply(const FrontierOp* first, const FrontierOp* last, bool up,
                           Reach& r) const {
    for (const FrontierOp* op = first; op != last; ++op) {
        const bool works = op != first || up;
        if (op->kind == FrontierOp::Kind::Enter) {
            if (works) {
                const int s = op->slot_a;
                r.alive |= Bit(s);
                r.out[s] = 0;
                r.from_source |= op->terminal == 0 ? Bit(s) : 0;
                r.to_sink |= op->terminal == 1 ? Bit(s) : 0;
            }
        } else if (works && (r.alive & Bit(op->slot_a)) != 0 && (r.alive & Bit(op->slot_b)) != 0) {
            Arc(op->slot_a, op->slot_b, r);
            if (!op->one_way) {
                Arc(op->slot_b, op->slot_a, r);
            }
            if ((r.from_source & r.to_sink) != 0) {
                return StepEnd::Connected;
            }
        }
        const int* leaving = schedule_.Leaving(*op);
        for (int i = 0; i < op->leaving_count; ++i) {
            Drop(leaving[i], r);
        }
    }
    return StepEnd::State;
}

StepEnd ReachStates::Reduce(int boundary, Reach& r) const {
    const FrontierBoundary& at = schedule_.Boundary(boundary);
    const FutureLink* future = schedule_.Future(at);
    for (bool changed = true; changed;) {
        changed = false;
        // What a working slot can still take in and pass on along links not yet decided.
        std::uint32_t takes_in = 0;
        std::uint32_t passes_on = 0;
        for (int f = 0; f < at.future_count; ++f) {
            const FutureLink& link = future[f];
            if ((r.alive & Bit(link.slot)) == 0 ||
                (link.other_slot >= 0 && (r.alive & Bit(link.other_slot)) == 0)) {
                continue;
            }
            takes_in |= link.in ? Bit(link.slot) : 0;
            passes_on |= link.out ? Bit(link.slot) : 0;
        }
        // Reaching a slot matters only if it passes on; what a slot reaches, only if something
        // can still come into it; the source's reach the same, the sink's the other way.
        std::uint32_t reached = r.from_source & passes_on;
        for (int s = 0; s < width_; ++s) {
            r.out[s] = (takes_in & Bit(s)) != 0 ? r.out[s] & passes_on : 0;
            reached |= r.out[s];
        }
        r.from_source &= passes_on;
        r.to_sink &= takes_in;
        for (int s = 0; s < width_; ++s) {
            if ((r.alive & Bit(s)) == 0) {
                continue;
            }
            const bool can_be_reached = (takes_in & Bit(s)) != 0 || (reached & Bit(s)) != 0;
            const bool can_lead =
                (passes_on & Bit(s)) != 0 || (r.to_sink & Bit(s)) != 0 || r.out[s] != 0;
            if (!can_be_reached || !can_lead) {
                Drop(s, r);
                changed = true;
            }
        }
    }
    const bool source_in = (at.terminals_entered & 1u) != 0;
    const bool sink_in = (at.terminals_entered & 2u) != 0;
    if ((source_in && r.from_source == 0) || (sink_in && r.to_sink == 0)) {
        return StepEnd::Parted;
    }
    return StepEnd::State;
}

StepEnd ReachStates::Root(std::uint64_t* state) const {
    Reach r{};
    const StepEnd end = Apply(schedule_.OpsBegin(-1), schedule_.OpsEnd(-1), true, r);
    if (end != StepEnd::State) {
        return end;
    }
    if (Reduce(0, r) == StepEnd::Parted) {
        return StepEnd::Parted;
    }
    Pack(r, state);
    return StepEnd::State;
}

StepEnd ReachStates::Child(const std::uint64_t* parent, int level, bool up,
                           std::uint64_t* child) const {
    Reach r;
    Unpack(parent, r);
    const StepEnd end = Apply(schedule_.OpsBegin(level), schedule_.OpsEnd(level), up, r);
    if (end != StepEnd::State) {
        return end;
    }
    if (Reduce(level + 1, r) == StepEnd::Parted) {
        return StepEnd::Parted;
    }
    Pack(r, child);
    return StepEnd::State;
}

}  // namespace engine
