// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/frontier_diagram.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/frontier_schedule.h"
#include "engine/partition_states.h"
#include "engine/reach_states.h"

namespace engine {

namespace {

std::uint64_t HashOf(const std::uint64_t* words, int count) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < count; ++i) {
        h = (h ^ words[i]) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    }
    return h * 0x94D049BB133111EBull;
}

}  // namespace

/// Makes the levels one after another: every state of a level gives its two children, which the
/// next level's table makes unique. Every buffer grows only after the limit has been asked.
template <typename States>
class DiagramBuilder {
  public:
    DiagramBuilder(const FrontierSchedule& schedule, const States& states,
                   const DiagramLimit& limit, FrontierDiagram& diagram)
        : schedule_(schedule),
          states_(states),
          limit_(limit),
          diagram_(diagram),
          words_(states.Words()),
          most_so_far_(limit.most_nodes) {}

    void Build() {
        DiagramSize& size = diagram_.size_;
        size.levels = schedule_.Levels();
        std::vector<std::uint64_t> root(static_cast<std::size_t>(words_), 0);
        const StepEnd end = states_.Root(root.data());
        if (end != StepEnd::State) {
            diagram_.root_ = end == StepEnd::Connected ? kConnected : kParted;
            return;
        }
        diagram_.root_ = kFirstNode;
        current_ = root;
        current_count_ = 1;
        std::vector<std::uint64_t> child(static_cast<std::size_t>(words_));
        for (int level = 0; level < schedule_.Levels(); ++level) {
            DiagramLevel made;
            made.element = schedule_.Element(level);
            if (!Afford(current_count_ * sizeof(DiagramNode), current_count_)) {
                return;
            }
            made.nodes.resize(static_cast<std::size_t>(current_count_));
            kept_bytes_ += static_cast<std::int64_t>(current_count_ * sizeof(DiagramNode));
            kept_nodes_ += static_cast<std::int64_t>(current_count_);
            // The nodes levels 0 .. level + 1 may hold together.
            const std::vector<std::int64_t>& pace = limit_.most_nodes_by_level;
            const std::size_t below = static_cast<std::size_t>(level) + 1;
            most_so_far_ = limit_.most_nodes;
            if (static_cast<std::size_t>(level) < pace.size() && kept_nodes_ > pace[level]) {
                Give(DiagramStop::Nodes);
                return;
            }
            if (below < pace.size()) {
                most_so_far_ = std::min(most_so_far_, pace[below]);
            }
            StartNext();
            for (std::size_t i = 0; i < current_count_; ++i) {
                // Often enough to stop within a few milliseconds, seldom enough to cost nothing.
                if (limit_.stop != nullptr && i % 4096 == 0 &&
                    limit_.stop->load(std::memory_order_relaxed)) {
                    Give(DiagramStop::Off);
                    return;
                }
                const std::uint64_t* parent =
                    current_.data() + i * static_cast<std::size_t>(words_);
                std::uint32_t branch[2];
                for (int up = 0; up < 2; ++up) {
                    std::fill(child.begin(), child.end(), std::uint64_t{0});
                    const StepEnd e = states_.Child(parent, level, up != 0, child.data());
                    if (e == StepEnd::State) {
                        const std::int64_t found = Insert(child.data());
                        if (found < 0) {
                            return;
                        }
                        branch[up] = static_cast<std::uint32_t>(found) + kFirstNode;
                    } else {
                        branch[up] = e == StepEnd::Connected ? kConnected : kParted;
                    }
                }
                made.nodes[i] = {branch[0], branch[1]};
            }
            size.widest_level =
                std::max(size.widest_level, static_cast<std::int64_t>(current_count_));
            diagram_.levels_.push_back(std::move(made));
            size.levels_done = level + 1;
            current_.swap(next_);
            current_count_ = next_count_;
            next_count_ = 0;
            next_ = {};
            table_ = {};
        }
        size.nodes = kept_nodes_;
        size.bytes = std::max(size.bytes, kept_bytes_);
    }

  private:
    std::int64_t Held() const {
        return kept_bytes_ +
               static_cast<std::int64_t>((current_.capacity() + next_.capacity()) *
                                         sizeof(std::uint64_t)) +
               static_cast<std::int64_t>(table_.capacity() * sizeof(std::uint32_t));
    }

    // Whether `more` bytes and `nodes` more nodes fit beside what is held; if not, the build
    // stops here, keeping only how far it came.
    bool Afford(std::size_t more, std::size_t nodes) {
        DiagramSize& size = diagram_.size_;
        const std::int64_t bytes = Held() + static_cast<std::int64_t>(more);
        const std::int64_t total_nodes =
            kept_nodes_ + static_cast<std::int64_t>(nodes) + static_cast<std::int64_t>(next_count_);
        DiagramStop stop = DiagramStop::None;
        if (bytes > limit_.most_bytes) {
            stop = DiagramStop::Memory;
        } else if (total_nodes > most_so_far_ ||
                   next_count_ + nodes > std::numeric_limits<std::uint32_t>::max() - kFirstNode) {
            stop = DiagramStop::Nodes;
        }
        if (stop == DiagramStop::None) {
            size.bytes = std::max(size.bytes, bytes);
            return true;
        }
        size.bytes = std::max(size.bytes, Held());
        Give(stop);
        return false;
    }

    // Stops the build where it is, keeping only how far it came.
    void Give(DiagramStop stop) {
        DiagramSize& size = diagram_.size_;
        diagram_.stop_ = stop;
        size.nodes = kept_nodes_ + static_cast<std::int64_t>(next_count_);
        size.widest_level = std::max(size.widest_level, static_cast<std::int64_t>(next_count_));
        diagram_.levels_.clear();
        diagram_.levels_.shrink_to_fit();
        current_ = {};
        next_ = {};
        table_ = {};
    }

    void StartNext() {
        next_count_ = 0;
        next_ = {};
        table_.assign(16, 0);
        mask_ = table_.size() - 1;
    }

    // The index of `state` in the next level, added if new; -1 when the limit stops the build.
    std::int64_t Insert(const std::uint64_t* state) {
        const std::size_t words = static_cast<std::size_t>(words_);
        std::size_t at = HashOf(state, words_) & mask_;
        while (table_[at] != 0) {
            const std::size_t index = table_[at] - 1;
            if (std::memcmp(next_.data() + index * words, state, words * sizeof(std::uint64_t)) ==
                0) {
                return static_cast<std::int64_t>(index);
            }
            at = (at + 1) & mask_;
        }
        if (2 * (next_count_ + 1) > table_.size()) {
            if (!Afford(2 * table_.size() * sizeof(std::uint32_t), 1)) {
                return -1;
            }
            Rehash();
            at = HashOf(state, words_) & mask_;
            while (table_[at] != 0) {
                at = (at + 1) & mask_;
            }
        }
        if (next_.size() + words > next_.capacity()) {
            const std::size_t grown = std::max<std::size_t>(64 * words, next_.capacity() * 3 / 2);
            if (!Afford(grown * sizeof(std::uint64_t), 1)) {
                return -1;
            }
            next_.reserve(grown);
        } else if (!Afford(0, 1)) {
            return -1;
        }
        next_.insert(next_.end(), state, state + words);
        table_[at] = static_cast<std::uint32_t>(next_count_ + 1);
        return static_cast<std::int64_t>(next_count_++);
    }

    void Rehash() {
        std::vector<std::uint32_t> grown(2 * table_.size(), 0);
        mask_ = grown.size() - 1;
        const std::size_t words = static_cast<std::size_t>(words_);
        for (std::size_t i = 0; i < next_count_; ++i) {
            std::size_t at = HashOf(next_.data() + i * words, words_) & mask_;
            while (grown[at] != 0) {
                at = (at + 1) & mask_;
            }
            grown[at] = static_cast<std::uint32_t>(i + 1);
        }
        table_.swap(grown);
    }

    const FrontierSchedule& schedule_;
    const States& states_;
    const DiagramLimit& limit_;
    FrontierDiagram& diagram_;
    const int words_;
    std::vector<std::uint64_t> current_;
    std::size_t current_count_ = 0;
    std::vector<std::uint64_t> next_;
    std::size_t next_count_ = 0;
    std::vector<std::uint32_t> table_;
    std::size_t mask_ = 0;
    std::int64_t kept_bytes_ = 0;
    std::int64_t kept_nodes_ = 0;
    std::int64_t most_so_far_;
};

FrontierDiagram::FrontierDiagram(const DiagramNetwork& network, const std::vector<int>& order,
                                 const DiagramLimit& limit) {
    if (limit.off) {
        stop_ = DiagramStop::Off;
        return;
    }
    const FrontierSchedule schedule(network, order);
    size_.frontier_width = schedule.Width();
    size_.levels = schedule.Levels();
    if (network.Directed()) {
        if (schedule.Width() > ReachStates::kMostSlots) {
            stop_ = DiagramStop::TooWide;
            return;
        }
        const ReachStates states(schedule);
        DiagramBuilder<ReachStates>(schedule, states, limit, *this).Build();
    } else {
        if (schedule.Width() > PartitionStates::kMostSlots) {
            stop_ = DiagramStop::TooWide;
            return;
        }
        const PartitionStates states(schedule);
        DiagramBuilder<PartitionStates>(schedule, states, limit, *this).Build();
    }
}

}  // namespace engine
