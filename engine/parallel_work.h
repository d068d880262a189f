// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Independent pieces of work shared out over threads, with results that do not depend on how
/// many there are.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

/// One thread for each core the process may run on, at least one.
int CoreCount();

/// `threads` where `work` is worth sharing out, 1 where starting threads would cost more than it
/// saves. The unit is that of the analysis: one set of middle nodes for one element or network,
/// a few microseconds of work.
inline int ThreadsWorthIt(long long work, int threads) {
    constexpr long long kWorthSharing = 1024;
    return work >= kWorthSharing ? threads : 1;
}

/// Calls `work(state, i)` for every i from 0 to count - 1, on up to `threads` threads (the
/// calling one among them), each with a `state` of its own that `make_state()` makes on that
/// thread: where every piece writes only its own results, the results are those of one thread
/// doing them in order. The pieces are taken in ascending order; once one throws no more are
/// begun, and when every thread is done the exception of the lowest piece that threw passes on,
/// the one a single thread would have met first (or, with none, that of a state not made).
template <typename MakeState, typename Work>
void ShareOut(int count, int threads, MakeState make_state, Work work) {
    const int used = std::clamp(threads, 1, std::max(count, 1));
    if (used == 1) {
        auto state = make_state();
        for (int i = 0; i < count; ++i) {
            work(state, i);
        }
        return;
    }
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(count));
    std::vector<std::exception_ptr> state_errors(static_cast<std::size_t>(used));
    // A piece once taken is always done: every piece below one that threw has been taken before
    // it, so the lowest exception is the first a single thread would have met.
    const auto take = [&](int thread) {
        try {
            auto state = make_state();
            while (!failed) {
                const int i = next++;
                if (i >= count) {
                    break;
                }
                try {
                    work(state, i);
                } catch (...) {
                    errors[static_cast<std::size_t>(i)] = std::current_exception();
                    failed = true;
                }
            }
        } catch (...) {
            state_errors[static_cast<std::size_t>(thread)] = std::current_exception();
            failed = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(static_cast<std::size_t>(used - 1));
        for (int t = 1; t < used; ++t) {
            helpers.emplace_back(take, t);
        }
        take(0);
    }
    for (const auto* list : {&errors, &state_errors}) {
        for (const std::exception_ptr& error : *list) {
            if (error) {
                std::rethrow_exception(error);
            }
        }
    }
}

}  // namespace engine
