// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The one process-wide pseudo-random generator: uniform integers from 0 to 32767 inclusive.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kRandomMax = 32767;

/// Restarts the sequence. The program seeds once at start-up with the calendar time; tests seed
/// with fixed values so their runs repeat.
void SeedRandom(unsigned seed);

/// Draws made since the program started; lets the benchmark time the draws a run makes alone.
unsigned long long RandomDrawCount();

namespace random_detail {

// xoshiro256**: fast, well tested, and its top 15 bits are uniform on 0..32767 exactly, so no
// reduction bias arises. Kept here so that the trials' three draws a step cost no calls.
struct State {
    std::uint64_t word[4];
};
extern State state;
extern unsigned long long draws;

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

inline std::uint64_t Next() {
    auto& s = state.word;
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

}  // namespace random_detail

/// The next draw, uniform on 0..kRandomMax.
inline int RandomDraw() {
    ++random_detail::draws;
    return static_cast<int>(random_detail::Next() >> 49);
}

}  // namespace engine
