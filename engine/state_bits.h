// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A frontier state as a fixed run of 64-bit words, packed field by field, and what a step of
/// the sweep can make of one.
#pragma once

#include <cstdint>

namespace engine {

/// A step ends the branch connected, ends it parted, or leaves a state to go on from.
enum class StepEnd { Parted, Connected, State };

/// Writes fields of up to 64 bits one after another into words that start all 0.
class BitWriter {
  public:
    explicit BitWriter(std::uint64_t* words) : words_(words) {}
    void Put(std::uint64_t value, int bits) {
        const int word = at_ >> 6;
        const int shift = at_ & 63;
        words_[word] |= value << shift;
        if (shift + bits > 64) {
            words_[word + 1] |= value >> (64 - shift);
        }
        at_ += bits;
    }

  private:
    std::uint64_t* words_;
    int at_ = 0;
};

/// Reads the fields a BitWriter wrote, in the same order.
class BitReader {
  public:
    explicit BitReader(const std::uint64_t* words) : words_(words) {}
    std::uint64_t Get(int bits) {
        const int word = at_ >> 6;
        const int shift = at_ & 63;
        std::uint64_t value = words_[word] >> shift;
        if (shift + bits > 64) {
            value |= words_[word + 1] << (64 - shift);
        }
        at_ += bits;
        return bits == 64 ? value : value & ((std::uint64_t{1} << bits) - 1);
    }

  private:
    const std::uint64_t* words_;
    int at_ = 0;
};

/// Words that hold `bits` bits.
inline int WordsFor(int bits) {
    return bits <= 0 ? 1 : (bits + 63) / 64;
}

}  // namespace engine
