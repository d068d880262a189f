// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

namespace engine {

namespace {

// Seeds the four words through splitmix64, as its authors advise.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr random_detail::State Seeded(unsigned seed) {
    std::uint64_t x = seed;
    random_detail::State s{};
    for (auto& w : s.word) {
        w = SplitMix64(x);
    }
    return s;
}

}  // namespace

namespace random_detail {

// Seeded even before start-up seeds it, so a draw is never made from the all-zero state.
constinit State state = Seeded(1);
unsigned long long draws = 0;

}  // namespace random_detail

void SeedRandom(unsigned seed) {
    random_detail::state = Seeded(seed);
}

unsigned long long RandomDrawCount() {
    return random_detail::draws;
}

}  // namespace engine
