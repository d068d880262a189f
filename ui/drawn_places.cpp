// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawn_places.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <numbers>
#include <utility>

#include "report/graph_layout.h"

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a layout depends on: the nodes, which pairs the links join, and the places known, as
// projected to the plane.
struct Shape {
    int nodes = 0;
    std::vector<std::pair<int, int>> links;
    std::vector<engine::NodePosition> places;

    bool operator==(const Shape& other) const {
        if (nodes != other.nodes || links != other.links || places.size() != other.places.size()) {
            return false;
        }
        for (std::size_t n = 0; n < places.size(); ++n) {
            if (!SameBits(places[n].x, other.places[n].x) ||
                !SameBits(places[n].y, other.places[n].y)) {
                return false;
            }
        }
        return true;
    }
};

// The last layouts made, the newest first: enough for the networks a session goes back and
// forth between, a handful of full copies at most.
constexpr std::size_t kKeptLayouts = 8;

struct KeptLayout {
    Shape shape;
    std::vector<engine::NodePosition> places;
};

std::mutex& KeptLock() {
    static std::mutex lock;
    return lock;
}

std::deque<KeptLayout>& Kept() {
    static std::deque<KeptLayout> kept;
    return kept;
}

int layouts_made = 0;

std::vector<engine::NodePosition> LaidOutOnce(const engine::Graph& planar) {
    Shape shape;
    shape.nodes = planar.NodeCount();
    shape.links.reserve(planar.links.size());
    for (const engine::GraphLink& link : planar.links) {
        shape.links.emplace_back(link.from, link.to);
    }
    shape.places = planar.positions;
    {
        const std::lock_guard<std::mutex> guard(KeptLock());
        std::deque<KeptLayout>& kept = Kept();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->shape == shape) {
                KeptLayout found = std::move(*it);
                kept.erase(it);
                kept.push_front(std::move(found));
                return kept.front().places;
            }
        }
    }
    std::vector<engine::NodePosition> places = LaidOut(planar);
    const std::lock_guard<std::mutex> guard(KeptLock());
    ++layouts_made;
    std::deque<KeptLayout>& kept = Kept();
    kept.push_front({std::move(shape), places});
    if (kept.size() > kKeptLayouts) {
        kept.pop_back();
    }
    return places;
}

}  // namespace

PlaceProjection::PlaceProjection(const GraphNetwork& network) : geographic_(network.geographic) {
    if (!geographic_) {
        return;
    }
    double sum = 0;
    int known = 0;
    for (const engine::NodePosition& place : network.graph.positions) {
        if (place.Known()) {
            sum += place.y;
            ++known;
        }
    }
    const double mean = known > 0 ? sum / known : 0;
    // Near the poles the scale would vanish; no network there needs it this small.
    longitude_scale_ = std::max(0.05, std::cos(mean * std::numbers::pi / 180));
}

QPointF PlaceProjection::ToPlane(const engine::NodePosition& place) const {
    if (geographic_) {
        return {place.x * longitude_scale_, -place.y};
    }
    return {place.x, place.y};
}

engine::NodePosition PlaceProjection::FromPlane(QPointF point) const {
    if (geographic_) {
        return {point.x() / longitude_scale_, -point.y()};
    }
    return {point.x(), point.y()};
}

std::vector<QPointF> DrawnPlaces(const GraphNetwork& network) {
    const engine::Graph& graph = network.graph;
    const PlaceProjection projection(network);
    const int nodes = graph.NodeCount();
    const bool all_known =
        static_cast<int>(graph.positions.size()) == nodes &&
        std::all_of(graph.positions.begin(), graph.positions.end(),
                    [](const engine::NodePosition& place) { return place.Known(); });
    std::vector<QPointF> points(static_cast<std::size_t>(nodes));
    if (all_known) {
        for (int n = 0; n < nodes; ++n) {
            points[n] = projection.ToPlane(graph.positions[n]);
        }
        return points;
    }
    // The layout works on the plane, and only on what it reads: nodes, links, places.
    engine::Graph planar;
    planar.node_rates.assign(static_cast<std::size_t>(nodes), 0);
    planar.links = graph.links;
    planar.positions.resize(graph.positions.size());
    for (std::size_t n = 0; n < graph.positions.size(); ++n) {
        if (graph.positions[n].Known()) {
            const QPointF point = projection.ToPlane(graph.positions[n]);
            planar.positions[n] = {point.x(), point.y()};
        } else {
            planar.positions[n] = graph.positions[n];
        }
    }
    const std::vector<engine::NodePosition> laid = LaidOutOnce(planar);
    for (int n = 0; n < nodes; ++n) {
        points[n] = {laid[n].x, laid[n].y};
    }
    return points;
}

std::vector<engine::NodePosition> DrawnPositions(const GraphNetwork& network) {
    const PlaceProjection projection(network);
    const std::vector<QPointF> points = DrawnPlaces(network);
    std::vector<engine::NodePosition> positions(points.size());
    for (std::size_t n = 0; n < points.size(); ++n) {
        const bool known = n < network.graph.positions.size() && network.graph.positions[n].Known();
        // A known place stays exactly as it is, not as it comes back through the projection.
        positions[n] = known ? network.graph.positions[n] : projection.FromPlane(points[n]);
    }
    return positions;
}

void ForgetLayouts() {
    const std::lock_guard<std::mutex> guard(KeptLock());
    Kept().clear();
}

int LayoutsMade() {
    const std::lock_guard<std::mutex> guard(KeptLock());
    return layouts_made;
}
