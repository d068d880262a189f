// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A decision diagram of whether a network connects its terminals, built level by level along a
/// sweep of its nodes: each level decides one element, each of its nodes is a frontier state,
/// and equal states are one node. Built within a limit of memory and of nodes, or not at all.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/diagram_network.h"

namespace engine {

/// Where a branch goes: parted, connected, or node i of the next level as i + kFirstNode.
inline constexpr std::uint32_t kParted = 0;
inline constexpr std::uint32_t kConnected = 1;
inline constexpr std::uint32_t kFirstNode = 2;

/// A node's two branches: its level's element failed (low) and working (high).
struct DiagramNode {
    std::uint32_t low;
    std::uint32_t high;
};

struct DiagramLevel {
    int element = -1;
    std::vector<DiagramNode> nodes;
};

/// How far a build may go. The memory counts everything the build holds at once: the levels
/// kept and the states, tables and growth of the level being made.
struct DiagramLimit {
    std::int64_t most_bytes = std::int64_t{2} << 30;
    std::int64_t most_nodes = std::int64_t{1} << 32;
    /// When not empty: no more nodes in levels 0 .. k together than most_nodes_by_level[k], to
    /// give up early on an order that does worse than one already made.
    std::vector<std::int64_t> most_nodes_by_level;
    /// No diagram is tried at all.
    bool off = false;
    /// When set, a build gives up as soon as it reads true here, as though switched off: a
    /// window's run that is stopped while its diagram is made.
    const std::atomic<bool>* stop = nullptr;
};

/// Why a diagram was not made.
enum class DiagramStop {
    None,     ///< it was made
    Off,      ///< the limit switched it off
    Memory,   ///< the next level would have taken more than the limit's bytes
    Nodes,    ///< or more nodes
    TooWide,  ///< its frontier is wider than a state can hold
    OneWay,   ///< one-way links and more than two terminals, which the diagram cannot take
};

/// What a build reached: all of it when made, else as far as it came.
struct DiagramSize {
    int frontier_width = 0;
    std::int64_t nodes = 0;         ///< nodes in all levels, made or begun
    std::int64_t bytes = 0;         ///< the most the build held at once
    std::int64_t widest_level = 0;  ///< nodes of the largest level
    int levels_done = 0;
    int levels = 0;
};

class FrontierDiagram {
  public:
    /// No diagram: always parted.
    FrontierDiagram() = default;
    /// Builds over `network` along the sweep of its nodes in `order`; the frontier states of
    /// two-way links when none is one-way, else reachability (two terminals only).
    FrontierDiagram(const DiagramNetwork& network, const std::vector<int>& order,
                    const DiagramLimit& limit);

    DiagramStop Stop() const { return stop_; }
    bool Made() const { return stop_ == DiagramStop::None; }
    const DiagramSize& Size() const { return size_; }
    /// kParted, kConnected or kFirstNode (the one node of level 0). Meaningful when made.
    std::uint32_t Root() const { return root_; }
    const std::vector<DiagramLevel>& Levels() const { return levels_; }

  private:
    template <typename States>
    friend class DiagramBuilder;

    DiagramStop stop_ = DiagramStop::None;
    DiagramSize size_;
    std::uint32_t root_ = kParted;
    std::vector<DiagramLevel> levels_;
};

}  // namespace engine
