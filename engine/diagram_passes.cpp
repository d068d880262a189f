// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diagram_passes.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kLanes = kDiagramLanes;
using Lanes = double[kLanes];

// The chances of level's element at the lanes' times, from `first` on.
void LoadChances(const ElementChances& chances, int element, int first, int times, Lanes alive,
                 Lanes dead) {
    const std::size_t at = static_cast<std::size_t>(element) * chances.stride;
    for (int l = 0; l < kLanes; ++l) {
        const int i = std::min(first + l, times - 1);
        alive[l] = chances.alive[at + static_cast<std::size_t>(i)];
        dead[l] = chances.dead[at + static_cast<std::size_t>(i)];
    }
}

std::size_t WidestLevel(const FrontierDiagram& diagram) {
    std::size_t widest = 1;
    for (const DiagramLevel& level : diagram.Levels()) {
        widest = std::max(widest, level.nodes.size());
    }
    return widest;
}

// to[l] += scale[l] * from[l]; no two of them overlap.
inline void AddScaled(double* __restrict to, const double* __restrict scale,
                      const double* __restrict from) {
    for (int l = 0; l < kLanes; ++l) {
        to[l] += scale[l] * from[l];
    }
}

// The lanes are one wide vector where the processor has them: the spreading is most of a pass.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void Spread(const std::vector<DiagramNode>& nodes, const Lanes alive, const Lanes dead,
            const double* from, double* to, double* connected, double* parted) {
    const auto target = [&](std::uint32_t branch) {
        return branch == kConnected ? connected
               : branch == kParted  ? parted
                                    : to + static_cast<std::size_t>(branch - kFirstNode) * kLanes;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double* f = from + i * kLanes;
        double* low = target(nodes[i].low);
        if (nodes[i].low == nodes[i].high) {
            // The element does not matter here: all of it goes on, whatever its chances.
            for (int l = 0; l < kLanes; ++l) {
                low[l] += f[l];
            }
            continue;
        }
        AddScaled(low, dead, f);
        AddScaled(target(nodes[i].high), alive, f);
    }
}

void Gather(const std::vector<DiagramNode>& nodes, const Lanes alive, const Lanes dead,
            const double* below, double* values, const Lanes at_connected, const Lanes at_parted) {
    const auto source = [&](std::uint32_t branch) {
        return branch == kConnected ? at_connected
               : branch == kParted  ? at_parted
                                   : below + static_cast<std::size_t>(branch - kFirstNode) * kLanes;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        double* v = values + i * kLanes;
        const double* low = source(nodes[i].low);
        if (nodes[i].low == nodes[i].high) {
            std::copy(low, low + kLanes, v);
            continue;
        }
        const double* high = source(nodes[i].high);
        for (int l = 0; l < kLanes; ++l) {
            v[l] = alive[l] * high[l] + dead[l] * low[l];
        }
    }
}

}  // namespace

void ReachEnds(const FrontierDiagram& diagram, const ElementChances& chances, int times,
               double connected[], double parted[], const LevelValues& reach) {
    const std::vector<DiagramLevel>& levels = diagram.Levels();
    if (diagram.Root() != kFirstNode) {
        std::fill(connected, connected + times, diagram.Root() == kConnected ? 1.0 : 0.0);
        std::fill(parted, parted + times, diagram.Root() == kParted ? 1.0 : 0.0);
        return;
    }
    const std::size_t widest = WidestLevel(diagram);
    std::vector<double> from(widest * kLanes);
    std::vector<double> to(widest * kLanes);
    for (int first = 0; first < times; first += kLanes) {
        Lanes ends_connected = {};
        Lanes ends_parted = {};
        std::fill(from.begin(), from.begin() + kLanes, 1.0);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const std::vector<DiagramNode>& nodes = levels[k].nodes;
            if (reach) {
                reach(static_cast<int>(k), first, from.data(), nodes.size());
            }
            const std::size_t below = k + 1 < levels.size() ? levels[k + 1].nodes.size() : 0;
            std::fill(to.begin(), to.begin() + static_cast<std::ptrdiff_t>(below * kLanes), 0.0);
            Lanes alive;
            Lanes dead;
            LoadChances(chances, levels[k].element, first, times, alive, dead);
            Spread(nodes, alive, dead, from.data(), to.data(), ends_connected, ends_parted);
            from.swap(to);
        }
        for (int l = 0; l < kLanes && first + l < times; ++l) {
            connected[first + l] = ends_connected[l];
            parted[first + l] = ends_parted[l];
        }
    }
}

void WeighFromBottom(const FrontierDiagram& diagram, const ElementChances& chances, int times,
                     double connected[], double parted[], const LevelValues& connected_side,
                     const LevelValues& parted_side) {
    const std::vector<DiagramLevel>& levels = diagram.Levels();
    if (diagram.Root() != kFirstNode) {
        std::fill(connected, connected + times, diagram.Root() == kConnected ? 1.0 : 0.0);
        std::fill(parted, parted + times, diagram.Root() == kParted ? 1.0 : 0.0);
        return;
    }
    const std::size_t widest = WidestLevel(diagram);
    // The two sides, each with its level and the one below it.
    std::vector<double> side[2][2];
    for (auto& pair : side) {
        for (std::vector<double>& values : pair) {
            values.resize(widest * kLanes);
        }
    }
    Lanes ones;
    Lanes zeros = {};
    std::fill(ones, ones + kLanes, 1.0);
    for (int first = 0; first < times; first += kLanes) {
        for (std::size_t k = levels.size(); k-- > 0;) {
            const std::vector<DiagramNode>& nodes = levels[k].nodes;
            Lanes alive;
            Lanes dead;
            LoadChances(chances, levels[k].element, first, times, alive, dead);
            Gather(nodes, alive, dead, side[0][1].data(), side[0][0].data(), ones, zeros);
            Gather(nodes, alive, dead, side[1][1].data(), side[1][0].data(), zeros, ones);
            if (connected_side) {
                connected_side(static_cast<int>(k), first, side[0][0].data(), nodes.size());
            }
            if (parted_side) {
                parted_side(static_cast<int>(k), first, side[1][0].data(), nodes.size());
            }
            side[0][0].swap(side[0][1]);
            side[1][0].swap(side[1][1]);
        }
        for (int l = 0; l < kLanes && first + l < times; ++l) {
            connected[first + l] = side[0][1][static_cast<std::size_t>(l)];
            parted[first + l] = side[1][1][static_cast<std::size_t>(l)];
        }
    }
}

}  // namespace engine
