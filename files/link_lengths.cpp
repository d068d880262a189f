// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/link_lengths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace files {

double GreatCircleKm(const engine::NodePosition& a, const engine::NodePosition& b) {
    constexpr double kRadian = std::numbers::pi / 180;
    const double sin_latitude = std::sin((b.y - a.y) * kRadian / 2);
    const double sin_longitude = std::sin((b.x - a.x) * kRadian / 2);
    const double h = sin_latitude * sin_latitude + std::cos(a.y * kRadian) *
                                                       std::cos(b.y * kRadian) * sin_longitude *
                                                       sin_longitude;
    // Rounding may carry h of two opposite places a hair past 1.
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::min(h, 1.0)));
}

double LinkLengthKm(const GraphDocument& document, int link) {
    const engine::Graph& graph = document.graph;
    if (!document.geographic || graph.positions.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const engine::GraphLink& ends = graph.links[static_cast<std::size_t>(link)];
    const engine::NodePosition& from = graph.positions[static_cast<std::size_t>(ends.from)];
    const engine::NodePosition& to = graph.positions[static_cast<std::size_t>(ends.to)];
    if (!from.Known() || !to.Known()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return GreatCircleKm(from, to);
}

}  // namespace files
