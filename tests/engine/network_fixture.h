// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Helpers that build test networks in the process-wide tables and read path tables back.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/network.h"

namespace engine_test {

using Path = std::vector<int>;

/// Removes every link, keeping the rates.
inline void ClearLinks() {
    for (auto& row : engine::connectivity) {
        for (int& cell : row) {
            cell = 0;
        }
    }
}

inline void AddLinks(std::initializer_list<std::pair<int, int>> links) {
    for (auto [a, b] : links) {
        engine::connectivity[a][b] = 1;
        engine::connectivity[b][a] = 1;
    }
}

inline void LinkAll() {
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            engine::connectivity[a][b] = a == b ? 0 : 1;
        }
    }
}

/// The rows of a path table up to the row that ends it, each without its -1 padding.
inline std::vector<Path> ReadPaths(const int (*table)[engine::kNodes]) {
    std::vector<Path> rows;
    for (int r = 0; r < engine::kPathRows && table[r][0] != -1; ++r) {
        Path p;
        for (int c = 0; c < engine::kNodes && table[r][c] != -1; ++c) {
            p.push_back(table[r][c]);
        }
        rows.push_back(p);
    }
    return rows;
}

/// Every row from `first` on holds -1 in all ten cells.
inline bool AllMinusOneFrom(const int (*table)[engine::kNodes], int first) {
    for (int r = first; r < engine::kPathRows; ++r) {
        for (int c = 0; c < engine::kNodes; ++c) {
            if (table[r][c] != -1) {
                return false;
            }
        }
    }
    return true;
}

/// Every result of a run in `m`, bit for bit, so that a not-a-number left in place compares as
/// unchanged: what a refused or stopped run must leave alone.
inline std::vector<std::uint64_t> ResultBits(const engine::ModelState& m) {
    std::vector<std::uint64_t> bits;
    for (double v : {m.Tc, m.Tc_ci, m.Texact, m.Pc, m.Tmax, m.Tmin, m.Trep, m.Kr}) {
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    }
    bits.push_back(static_cast<std::uint64_t>(m.npaths));
    for (int i = 0; i < engine::kBarEntries; ++i) {
        bits.push_back(std::bit_cast<std::uint64_t>(m.bar_values[i]));
        bits.push_back(static_cast<std::uint64_t>(m.bar_counts[i]));
    }
    return bits;
}

/// Every test starts and ends on the default network.
class NetworkTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::ResetNetworkTables(); }
    void TearDown() override { engine::ResetNetworkTables(); }

    // About 9 MB: never on the stack.
    std::unique_ptr<engine::ModelState> model = std::make_unique<engine::ModelState>();
};

}  // namespace engine_test
