// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The two passes over a decision diagram at many times at once: from the top, the chance of
/// reaching each node, and the chances of ending connected and parted as sums of what reaches
/// each end; from the bottom, each node's chance of ending connected and of ending parted. Both
/// keep every sum positive, and both visit each level once per eight times, holding only two
/// levels' values: the pass is bound by memory, so the times share it.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/frontier_diagram.h"

namespace engine {

/// The times one visit of a level works on together.
inline constexpr int kDiagramLanes = 8;

/// The chances, at each of a batch of times, that each element works and that it has failed:
/// element e at time i is alive[e * stride + i] and dead[e * stride + i].
struct ElementChances {
    const double* alive = nullptr;
    const double* dead = nullptr;
    std::size_t stride = 0;
};

/// Sees the values of one level at kDiagramLanes times: node i's at values[i * kDiagramLanes ..
/// + kDiagramLanes), for the times from `first_time` on (those past the batch's end are copies).
using LevelValues =
    std::function<void(int level, int first_time, const double* values, std::size_t nodes)>;

/// From the top: connected[i] and parted[i] for each of the `times` times, the sums of the
/// chances of the branches that end connected and parted. `reach`, when given, sees each level's
/// chances of being reached.
void ReachEnds(const FrontierDiagram& diagram, const ElementChances& chances, int times,
               double connected[], double parted[], const LevelValues& reach = {});

/// From the bottom: the same two chances as each node's own, at the root. `connected_side` and
/// `parted_side`, when given, see each level's values of each.
void WeighFromBottom(const FrontierDiagram& diagram, const ElementChances& chances, int times,
                     double connected[], double parted[], const LevelValues& connected_side = {},
                     const LevelValues& parted_side = {});

}  // namespace engine
