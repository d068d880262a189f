// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How the long parts of a run tell a listener how far they are, cheaply enough for every step.
#pragma once

#include <chrono>
#include <limits>

#include "engine/run_progress.h"

namespace engine {

/// Asks the listener at most every few milliseconds whether to go on; looks at the clock only
/// every so many units of work, and never without a listener. Throws RunStopped when the
/// listener says stop.
class ProgressReports {
  public:
    /// Tells the listener at once that `done` of `total` are over.
    ProgressReports(RunProgress* progress, int total, int done = 0)
        : progress_(progress), total_(total) {
        if (progress_ == nullptr) {
            countdown_ = std::numeric_limits<long long>::max();
        } else if (!progress_->Continue(done, total_)) {
            throw RunStopped();
        }
        last_ = std::chrono::steady_clock::now();
    }
    /// `units` of work (a step, a redrawn interval, a trial, a curve's group at one time) while
    /// `done` are over.
    void Tick(int done, long long units = 1) {
        countdown_ -= units;
        if (countdown_ <= 0) {
            Look(done);
        }
    }

  private:
    static constexpr long long kUnitsBetweenLooks = 4096;
    static constexpr std::chrono::milliseconds kInterval{5};

    void Look(int done) {
        countdown_ = kUnitsBetweenLooks;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ >= kInterval) {
            last_ = now;
            if (!progress_->Continue(done, total_)) {
                throw RunStopped();
            }
        }
    }

    RunProgress* progress_;
    int total_;
    long long countdown_ = kUnitsBetweenLooks;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
