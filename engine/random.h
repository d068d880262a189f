// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Pseudo-random generators: the ten-node program's uniform integers from 0 to 32767 inclusive,
/// one per runner and the process's own behind SeedRandom and RandomDraw; and the 64-bit streams
/// of a graph's trials, one per trial.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int kRandomMax = 32767;

namespace random_detail {

constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace random_detail

/// xoshiro256** itself: fast, well tested, its four words of state seeded through splitmix64,
/// as its authors advise.
class Xoshiro256 {
  public:
    constexpr explicit Xoshiro256(std::uint64_t seed = 1) { Seed(seed); }

    constexpr void Seed(std::uint64_t seed) {
        std::uint64_t x = seed;
        for (auto& w : word_) {
            w = random_detail::SplitMix64(x);
        }
    }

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

  private:
    std::uint64_t word_[4] = {};
};

/// The ten-node program's draws from xoshiro256**: its top 15 bits are uniform on 0..32767
/// exactly, so no reduction bias arises. Inline, so that the trials' three draws a step cost no
/// calls; a generator seeded alike gives the same draws.
class Random {
  public:
    /// Seeded even before anyone seeds it, so a draw is never made from the all-zero state.
    constexpr explicit Random(unsigned seed = 1) : bits_(seed) {}

    /// Restarts the sequence; the count of draws goes on.
    constexpr void Seed(unsigned seed) { bits_.Seed(seed); }

    /// The next draw, uniform on 0..kRandomMax.
    int Draw() {
        ++draws_;
        return static_cast<int>(bits_.Next() >> 49);
    }

    /// Draws made since the generator was made; lets the benchmark time the draws a run makes.
    unsigned long long Draws() const { return draws_; }

  private:
    Xoshiro256 bits_;
    unsigned long long draws_ = 0;
};

/// One stream of xoshiro256** for one trial of a graph's run, with the full precision of a
/// double: a trial's draws depend only on the run's seed and the trial's index, so that a seeded
/// run repeats exactly however its trials are shared out over threads.
class TrialRandom {
  public:
    /// Stream `index` of `seed`: splitmix64 mixes the seed and the index apart before it seeds
    /// the four words, so that the streams of neighbouring trials have nothing in common.
    TrialRandom(std::uint64_t seed, std::uint64_t index) {
        std::uint64_t x = seed;
        std::uint64_t y = index;
        bits_.Seed(random_detail::SplitMix64(x) ^ random_detail::SplitMix64(y));
    }

    /// Uniform on (0, 1): the middle of one of 2^53 equal slices, so never 0 or 1.
    double Uniform() { return (static_cast<double>(bits_.Next() >> 11) + 0.5) * 0x1p-53; }

    /// Exponential with mean 1, by inversion: at most 37.4, never 0.
    double Exponential() { return -std::log(Uniform()); }

    /// Uniform on 0 .. n - 1 for n from 1 to 2^32, without bias: the top 32 bits scaled by n,
    /// drawn again in the rare case that would favour some values (Lemire's method).
    std::uint32_t Below(std::uint64_t n) {
        std::uint64_t product = (bits_.Next() >> 32) * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const auto threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % n);
            while (low < threshold) {
                product = (bits_.Next() >> 32) * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

  private:
    Xoshiro256 bits_;
};

/// The generator of the process's own runner, which the window's runs draw from.
extern Random& process_random;

/// Restarts the process's sequence. The program seeds once at start-up with the calendar time;
/// tests seed with fixed values so their runs repeat.
void SeedRandom(unsigned seed);

/// Draws the process's generator has made since the program started.
unsigned long long RandomDrawCount();

/// The process generator's next draw, uniform on 0..kRandomMax.
inline int RandomDraw() {
    return process_random.Draw();
}

}  // namespace engine
