// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The draws of one history of a trial run on a graph: uniform numbers of 53 bits and
/// exponential waiting times, from a stream of its own that the run's seed and the history's
/// number alone decide, so that a seeded run repeats on any number of threads.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/random.h"

namespace engine {

/// xoshiro256**, as engine::Random draws it, on words that splitmix64 makes of the seed and the
/// history's number together: no two histories of a run, nor two seeds, start alike.
class HistoryDraws {
  public:
    HistoryDraws(unsigned seed, std::uint32_t history) {
        std::uint64_t x = std::uint64_t{seed} << 32 | history;
        for (auto& w : word_) {
            w = random_detail::SplitMix64(x);
        }
    }

    /// Uniform on (0, 1] in steps of 2^-53: never 0, so that its logarithm is finite.
    double Uniform() { return static_cast<double>((Next() >> 11) + 1) * 0x1.0p-53; }

    /// A waiting time of mean 1 / rate; rate > 0.
    double Exponential(double rate) { return -std::log(Uniform()) / rate; }

  private:
    std::uint64_t Next() {
        using random_detail::Rotl;
        auto& s = word_;
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    std::uint64_t word_[4] = {};
};

}  // namespace engine
