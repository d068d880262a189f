// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/partition_states.h"

#include <algorithm>
#include <bit>

namespace engine {

PartitionStates::PartitionStates(const FrontierSchedule& schedule)
    : schedule_(schedule), width_(schedule.Width()) {
    label_bits_ = std::bit_width(static_cast<unsigned>(width_));
    words_ = WordsFor(width_ * label_bits_ + width_);
}

void PartitionStates::Unpack(const std::uint64_t* state, Blocks& b) const {
    if (words_ == 1) {
        // One word: the fields by shifts alone.
        std::uint64_t word = state[0];
        const std::uint64_t mask = (std::uint64_t{1} << label_bits_) - 1;
        for (int s = 0; s < width_; ++s) {
            b.label[s] = static_cast<std::uint8_t>(word & mask);
            word >>= label_bits_;
        }
        b.terminal[0] = false;
        for (int id = 1; id <= width_; ++id) {
            b.terminal[id] = (word & 1u) != 0;
            word >>= 1;
        }
    } else {
        BitReader reader(state);
        for (int s = 0; s < width_; ++s) {
            b.label[s] = static_cast<std::uint8_t>(reader.Get(label_bits_));
        }
        b.terminal[0] = false;
        for (int id = 1; id <= width_; ++id) {
            b.terminal[id] = reader.Get(1) != 0;
        }
    }
    b.terminal[width_ + 1] = false;
}

void PartitionStates::Pack(Blocks& b, std::uint64_t* state) const {
    // Ids by first appearance, so that equal partitions are equal words.
    std::uint8_t renamed[kMostIds] = {};
    bool terminal[kMostSlots + 1] = {};
    int ids = 0;
    for (int s = 0; s < width_; ++s) {
        const int id = b.label[s];
        if (id != 0 && renamed[id] == 0) {
            renamed[id] = static_cast<std::uint8_t>(++ids);
            terminal[ids] = b.terminal[id];
        }
    }
    if (words_ == 1) {
        std::uint64_t word = 0;
        int at = 0;
        for (int s = 0; s < width_; ++s, at += label_bits_) {
            word |= std::uint64_t{renamed[b.label[s]]} << at;
        }
        for (int id = 1; id <= ids; ++id) {
            word |= terminal[id] ? std::uint64_t{1} << (at + id - 1) : 0;
        }
        state[0] = word;
        return;
    }
    std::fill(state, state + words_, std::uint64_t{0});
    BitWriter writer(state);
    for (int s = 0; s < width_; ++s) {
        writer.Put(renamed[b.label[s]], label_bits_);
    }
    for (int id = 1; id <= width_; ++id) {
        writer.Put(terminal[id] ? 1 : 0, 1);
    }
}

bool PartitionStates::Drop(int slot, Blocks& b) const {
    const int id = b.label[slot];
    b.label[slot] = 0;
    if (id == 0) {
        return false;
    }
    for (int s = 0; s < width_; ++s) {
        if (b.label[s] == id) {
            return false;
        }
    }
    return b.terminal[id];
}

StepEnd PartitionStates::Apply(const FrontierOp* first, const FrontierOp* last, bool up,
                               int terminals_in, Blocks& b) const {
    for (const FrontierOp* op = first; op != last; ++op) {
        const bool works = op != first || up;
        if (op->kind == FrontierOp::Kind::Enter) {
            if (works) {
                // The smallest id no slot holds: the entering node's slot is free, so one of
                // 1 .. width + 1 is.
                bool used[kMostIds] = {};
                for (int s = 0; s < width_; ++s) {
                    used[b.label[s]] = true;
                }
                int id = 1;
                while (used[id]) {
                    ++id;
                }
                b.label[op->slot_a] = static_cast<std::uint8_t>(id);
                b.terminal[id] = op->terminal >= 0;
            } else {
                b.label[op->slot_a] = 0;
            }
            terminals_in += op->terminal >= 0 ? 1 : 0;
        } else if (works) {
            const int keep = b.label[op->slot_a];
            const int gone = b.label[op->slot_b];
            if (keep != 0 && gone != 0 && keep != gone) {
                for (int s = 0; s < width_; ++s) {
                    if (b.label[s] == gone) {
                        b.label[s] = static_cast<std::uint8_t>(keep);
                    }
                }
                b.terminal[keep] = b.terminal[keep] || b.terminal[gone];
                if (b.terminal[keep] && terminals_in == schedule_.TerminalCount()) {
                    // Connected once a single block holds every terminal.
                    bool alone = true;
                    for (int s = 0; s < width_ && alone; ++s) {
                        alone = b.label[s] == keep || !b.terminal[b.label[s]];
                    }
                    if (alone) {
                        return StepEnd::Connected;
                    }
                }
            }
        }
        const int* leaving = schedule_.Leaving(*op);
        for (int i = 0; i < op->leaving_count; ++i) {
            if (Drop(leaving[i], b)) {
                return StepEnd::Parted;
            }
        }
    }
    return StepEnd::State;
}

StepEnd PartitionStates::Reduce(int boundary, Blocks& b) const {
    const FrontierBoundary& at = schedule_.Boundary(boundary);
    const FutureLink* future = schedule_.Future(at);
    const int ids = width_ + 2;
    constexpr int kNone = -1;
    for (;;) {
        bool dropped = false;
        int members[kMostIds] = {};
        for (int s = 0; s < width_; ++s) {
            ++members[b.label[s]];
        }
        // For each block, the first thing its members' links lead to and whether there is a
        // second: a block without a terminal helps only as a way between two others.
        int first_way[kMostIds];
        bool two_ways[kMostIds] = {};
        std::fill(first_way, first_way + ids, kNone);
        for (int f = 0; f < at.future_count;) {
            const int slot = future[f].slot;
            const int id = b.label[slot];
            if (id == 0) {
                while (f < at.future_count && future[f].slot == slot) {
                    ++f;
                }
                continue;
            }
            bool useful = false;
            for (; f < at.future_count && future[f].slot == slot; ++f) {
                const int other = future[f].other_slot;
                int way;
                if (other < 0) {
                    way = kMostIds + future[f].other_node;
                } else if (b.label[other] != 0 && b.label[other] != id) {
                    way = b.label[other];
                } else {
                    continue;
                }
                useful = true;
                if (first_way[id] == kNone) {
                    first_way[id] = way;
                } else if (first_way[id] != way) {
                    two_ways[id] = true;
                }
            }
            if (!useful) {
                b.label[slot] = 0;
                dropped = true;
                if (--members[id] == 0 && b.terminal[id]) {
                    return StepEnd::Parted;
                }
            }
        }
        for (int s = 0; s < width_; ++s) {
            const int id = b.label[s];
            if (id != 0 && !b.terminal[id] && !two_ways[id]) {
                b.label[s] = 0;
                dropped = true;
            }
        }
        if (!dropped) {
            return StepEnd::State;
        }
    }
}

StepEnd PartitionStates::Root(std::uint64_t* state) const {
    Blocks b{};
    const StepEnd end = Apply(schedule_.OpsBegin(-1), schedule_.OpsEnd(-1), true, 0, b);
    if (end != StepEnd::State) {
        return end;
    }
    if (Reduce(0, b) == StepEnd::Parted) {
        return StepEnd::Parted;
    }
    Pack(b, state);
    return StepEnd::State;
}

StepEnd PartitionStates::Child(const std::uint64_t* parent, int level, bool up,
                               std::uint64_t* child) const {
    Blocks b;
    Unpack(parent, b);
    const StepEnd end = Apply(schedule_.OpsBegin(level), schedule_.OpsEnd(level), up,
                              schedule_.Boundary(level).terminals_in, b);
    if (end != StepEnd::State) {
        return end;
    }
    if (Reduce(level + 1, b) == StepEnd::Parted) {
        return StepEnd::Parted;
    }
    Pack(b, child);
    return StepEnd::State;
}

}  // namespace engine
