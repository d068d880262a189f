// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How a long run tells how far it is, and how it is stopped.
#pragma once

#include <stdexcept>

namespace engine {

/// Hears how far the trials of a run are. The trials call it once as they begin and then at
/// most every few milliseconds; a run without one pays nothing for it.
class RunProgress {
  public:
    virtual ~RunProgress() = default;
    /// `done` of `total` trials are over. Returning false stops the run.
    virtual bool Continue(int done, int total) = 0;
};

/// A run stopped on request before its end; no result of the model has changed.
class RunStopped : public std::runtime_error {
  public:
    RunStopped() : std::runtime_error("Моделирование остановлено") {}
};

}  // namespace engine
