// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Pseudo-random generators of uniform integers from 0 to 32767 inclusive: one per runner, and
/// the process's own behind SeedRandom and RandomDraw.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kRandomMax = 32767;

namespace random_detail {

// Seeds the four words through splitmix64, as its authors advise.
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

/// xoshiro256**: fast, well tested, and its top 15 bits are uniform on 0..32767 exactly, so no
/// reduction bias arises. Inline, so that the trials' three draws a step cost no calls; a
/// generator seeded alike gives the same draws.
class Random {
  public:
    /// Seeded even before anyone seeds it, so a draw is never made from the all-zero state.
    constexpr explicit Random(unsigned seed = 1) { Seed(seed); }

    /// Restarts the sequence; the count of draws goes on.
    constexpr void Seed(unsigned seed) {
        std::uint64_t x = seed;
        for (auto& w : word_) {
            w = random_detail::SplitMix64(x);
        }
    }

    /// The next draw, uniform on 0..kRandomMax.
    int Draw() {
        ++draws_;
        return static_cast<int>(Next() >> 49);
    }

    /// Draws made since the generator was made; lets the benchmark time the draws a run makes.
    unsigned long long Draws() const { return draws_; }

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
    unsigned long long draws_ = 0;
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
