// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/repair_trials.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/parallel_work.h"
#include "engine/progress_reports.h"
#include "engine/random.h"

namespace engine {

namespace {

constexpr int kEventsBetweenLooks = 1024;

// Whether a run goes on: the calling thread asks the listener, the others learn of a stop from
// it.
struct StopWatch {
    ProgressReports* reports = nullptr;  // on the calling thread only
    std::atomic<bool>* stopping = nullptr;
    std::atomic<int>* done = nullptr;

    void Look(long long units) const {
        if (reports != nullptr) {
            try {
                reports->Tick(done->load(), units);
            } catch (const RunStopped&) {
                *stopping = true;
                throw;
            }
        } else if (*stopping) {
            throw RunStopped();
        }
    }
};

// The next event of every element, earliest first, ties by element.
class EventQueue {
  public:
    using Event = std::pair<double, int>;

    void Clear() { heap_.clear(); }
    void Add(double time, int element) { heap_.push_back({time, element}); }
    /// Puts the events added since Clear in order.
    void Order() {
        for (std::size_t i = heap_.size() / 2; i-- > 0;) {
            SiftDown(i);
        }
    }
    const Event& Next() const { return heap_[0]; }
    /// The earliest event's element next at `time`.
    void Reschedule(double time) {
        heap_[0].first = time;
        SiftDown(0);
    }

  private:
    void SiftDown(std::size_t i) {
        const std::size_t n = heap_.size();
        const Event moving = heap_[i];
        for (;;) {
            std::size_t child = 2 * i + 1;
            if (child >= n) {
                break;
            }
            if (child + 1 < n && heap_[child + 1] < heap_[child]) {
                ++child;
            }
            if (!(heap_[child] < moving)) {
                break;
            }
            heap_[i] = heap_[child];
            i = child;
        }
        heap_[i] = moving;
    }

    std::vector<Event> heap_;
};

// What one thread needs to play histories, made once per thread.
struct HistoryPlayer {
    const RepairPart& part;
    ConnectionSearch search;
    std::vector<char> up;
    EventQueue queue;
    StopWatch watch;

    HistoryPlayer(const RepairPart& played, StopWatch stop_watch)
        : part(played),
          search(played),
          up(static_cast<std::size_t>(played.ElementCount()) + 1, 1),
          watch(stop_watch) {}

    RepairHistory Play(double horizon, TrialRandom& draws) {
        const int elements = part.ElementCount();
        std::fill(up.begin(), up.end(), 1);
        queue.Clear();
        for (int e = 0; e < elements; ++e) {
            queue.Add(draws.Exponential() / part.elements[e].failure_rate, e);
        }
        queue.Order();

        RepairHistory history;
        bool connected = search.Connected(up.data());
        if (!connected) {
            history.first_disconnection = 0;
        }
        double since = 0;
        long long countdown = kEventsBetweenLooks;
        while (elements > 0) {
            const auto [time, e] = queue.Next();
            if (!(time <= horizon)) {
                break;
            }
            if (--countdown == 0) {
                watch.Look(kEventsBetweenLooks);
                countdown = kEventsBetweenLooks;
            }
            const RepairPart::Element& element = part.elements[e];
            up[e] = static_cast<char>(!up[e]);
            if (up[e]) {
                queue.Reschedule(time + draws.Exponential() / element.failure_rate);
            } else if (element.repair_rate > 0) {
                queue.Reschedule(time + draws.Exponential() / element.repair_rate);
            } else {
                queue.Reschedule(std::numeric_limits<double>::infinity());
            }
            // Only a failure on the path that joins them can part the terminals, and only a
            // repair at the edge of what the first one reaches can join them again.
            if (connected && !up[e] && search.OnWitness(e)) {
                if (!search.Connected(up.data())) {
                    connected = false;
                    history.up_time += time - since;
                    since = time;
                    ++history.disconnections;
                    if (std::isinf(history.first_disconnection)) {
                        history.first_disconnection = time;
                    }
                }
            } else if (!connected && up[e] && search.TouchesReached(e)) {
                if (search.Connected(up.data())) {
                    connected = true;
                    history.down_time += time - since;
                    since = time;
                    ++history.reconnections;
                }
            }
        }
        (connected ? history.up_time : history.down_time) += horizon - since;
        return history;
    }
};

}  // namespace

RepairTrials RunRepairTrials(const RepairPart& part, const RepairTrialSettings& settings,
                             RunProgress* progress) {
    if (!(settings.horizon > 0) || std::isinf(settings.horizon) || settings.histories < 1 ||
        settings.threads < 1) {
        throw std::invalid_argument("RunRepairTrials: horizon, histories or threads out of range");
    }
    ProgressReports reports(progress, settings.histories);
    std::atomic<bool> stopping{false};
    std::atomic<int> done{0};
    const std::thread::id calling = std::this_thread::get_id();
    RepairTrials trials;
    trials.histories.resize(settings.histories);
    ShareOut(
        settings.histories, settings.threads,
        [&] {
            StopWatch watch{std::this_thread::get_id() == calling ? &reports : nullptr, &stopping,
                            &done};
            return HistoryPlayer(part, watch);
        },
        [&](HistoryPlayer& player, int i) {
            TrialRandom draws(settings.seed, i);
            trials.histories[i] = player.Play(settings.horizon, draws);
            ++done;
            player.watch.Look(1);
        });
    trials.estimates = EstimateRepair(trials.histories, settings.horizon);
    return trials;
}

RepairTrials RunRepairTrials(const Graph& graph, const std::vector<int>& terminals,
                             const RepairTrialSettings& settings, RunProgress* progress) {
    return RunRepairTrials(RepairPartOf(graph, terminals), settings, progress);
}

}  // namespace engine
