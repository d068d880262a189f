// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/series_reading.h"

#include <algorithm>
#include <iterator>

#include "ui/chart_library.h"

namespace {

using files::ReportPoint;

// The first point after `t`, when t lies within the points.
std::optional<std::vector<ReportPoint>::const_iterator> After(
    const std::vector<ReportPoint>& points, double t) {
    if (points.empty() || !(t >= points.front().x && t <= points.back().x)) {
        return std::nullopt;
    }
    return std::upper_bound(points.begin(), points.end(), t,
                            [](double time, const ReportPoint& p) { return time < p.x; });
}

}  // namespace

std::vector<ReportPoint> PointsOf(const QCPGraph& graph) {
    std::vector<ReportPoint> points;
    points.reserve(static_cast<std::size_t>(graph.data()->size()));
    for (auto point = graph.data()->constBegin(); point != graph.data()->constEnd(); ++point) {
        points.push_back({point->key, point->value});
    }
    return points;
}

std::optional<double> LineAt(const std::vector<ReportPoint>& points, double t) {
    const auto after = After(points, t);
    if (!after) {
        return std::nullopt;
    }
    if (*after == points.end()) {
        return points.back().y;
    }
    const ReportPoint& b = **after;
    const ReportPoint& a = *std::prev(*after);
    // Points of one time, as a step of the line would have, give the later one's value.
    if (b.x == a.x) {
        return b.y;
    }
    return a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x);
}

std::optional<double> StepsAt(const std::vector<ReportPoint>& points, double t) {
    const auto after = After(points, t);
    if (!after) {
        return std::nullopt;
    }
    return std::prev(*after)->y;
}
