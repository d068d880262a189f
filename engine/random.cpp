#include "engine/random.h"

#include <cstdint>

namespace engine {

namespace {

// xoshiro256** seeded through splitmix64: fast, well tested, and its top 15 bits are uniform on
// 0..32767 exactly, so no reduction bias arises.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct State {
    std::uint64_t word[4];
};

constexpr State Seeded(unsigned seed) {
    std::uint64_t x = seed;
    State s{};
    for (auto& w : s.word) {
        w = SplitMix64(x);
    }
    return s;
}

// Seeded even before start-up seeds it, so a draw is never made from the all-zero state.
constinit State state = Seeded(1);
unsigned long long draws = 0;

std::uint64_t Next() {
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

}  // namespace

void SeedRandom(unsigned seed) {
    state = Seeded(seed);
}

int RandomDraw() {
    ++draws;
    return static_cast<int>(Next() >> 49);
}

unsigned long long RandomDrawCount() {
    return draws;
}

}  // namespace engine
