// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/network_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "engine/network.h"
#include "files/graph_document.h"
#include "files/network_document.h"
#include "report/graph_layout.h"

namespace report {

namespace {

// The window's picture of the ten-node form, 128 by 142 of its pixels: node 0 on top, 1 to 5
// below it in a column, and 7, 6, 2, 8, 9 across through node 2; circles of radius 8.
constexpr QPointF kTenNodeCentres[engine::kNodes] = {{64, 11},  {64, 35},  {64, 59}, {64, 83},
                                                     {64, 107}, {64, 131}, {38, 59}, {12, 59},
                                                     {90, 59},  {116, 59}};
constexpr double kTenNodeRadius = 8;

// Past this many nodes the picture is a map of dots: no names, and lines straight through.
constexpr int kMostNamedNodes = 60;
constexpr int kMostRoutedNodes = 150;

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF OnCurve(QPointF from, QPointF control, QPointF to, double t) {
    const double u = 1 - t;
    return u * u * from + 2 * u * t * control + t * t * to;
}

// A link's line: straight, or bent round the circles it would cross, the least bend that clears
// them all; where none does, the one that passes farthest from them, so that a link never hides
// along two others through a node between its ends.
struct Route {
    QPointF from;
    QPointF control;
    QPointF to;
};

Route RouteOf(const std::vector<QPointF>& at, int a, int b, double clearance, bool avoid) {
    const QPointF from = at[a];
    const QPointF to = at[b];
    const Route straight{from, (from + to) / 2, to};
    const double length = Distance(from, to);
    if (!avoid || length <= 0) {
        return straight;
    }
    // How near the route comes to the centre of a node it does not end at.
    const auto nearest = [&](const Route& route) {
        constexpr int kSamples = 24;
        double least = INFINITY;
        for (int s = 1; s < kSamples; ++s) {
            const QPointF point =
                OnCurve(route.from, route.control, route.to, static_cast<double>(s) / kSamples);
            for (std::size_t c = 0; c < at.size(); ++c) {
                if (static_cast<int>(c) != a && static_cast<int>(c) != b) {
                    least = std::min(least, Distance(point, at[c]));
                }
            }
        }
        return least;
    };
    Route best = straight;
    double best_distance = nearest(straight);
    if (best_distance >= clearance) {
        return straight;
    }
    const QPointF normal((from.y() - to.y()) / length, (to.x() - from.x()) / length);
    for (const double bend : {0.2, 0.35, 0.5, 0.7, 0.9, 1.2, 1.6}) {
        for (const double side : {1.0, -1.0}) {
            const Route bent{from, (from + to) / 2 + side * bend * length * normal, to};
            const double distance = nearest(bent);
            if (distance >= clearance) {
                return bent;
            }
            if (distance > best_distance) {
                best = bent;
                best_distance = distance;
            }
        }
    }
    return best;
}

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF towards, double size) {
    const double length = Distance(tip, towards);
    if (length <= 0) {
        return;
    }
    const QPointF back = (towards - tip) / length;
    const QPointF side(-back.y(), back.x());
    const QPointF base = tip + size * back;
    const QPointF head[3] = {tip, base + 0.45 * size * side, base - 0.45 * size * side};
    painter.drawPolygon(head, 3);
}

}  // namespace

std::vector<QPointF> PlanePlaces(const engine::Graph& graph, bool geographic) {
    double longitude_scale = 1;
    if (geographic) {
        double sum = 0;
        int known = 0;
        for (const engine::NodePosition& place : graph.positions) {
            if (place.Known()) {
                sum += place.y;
                ++known;
            }
        }
        const double mean = known > 0 ? sum / known : 0;
        // Near the poles the scale would vanish; no network there needs it this small.
        longitude_scale = std::max(0.05, std::cos(mean * std::numbers::pi / 180));
    }
    // The layout works on the plane, and only on what it reads: nodes, links, places.
    engine::Graph planar;
    planar.node_rates.assign(graph.node_rates.size(), 0);
    planar.links = graph.links;
    planar.positions = graph.positions;
    for (engine::NodePosition& place : planar.positions) {
        if (place.Known() && geographic) {
            place = {place.x * longitude_scale, -place.y};
        }
    }
    const std::vector<engine::NodePosition> laid = LaidOut(planar);
    std::vector<QPointF> points;
    points.reserve(laid.size());
    for (const engine::NodePosition& place : laid) {
        points.emplace_back(place.x, place.y);
    }
    return points;
}

NetworkFigure FigureOf(const files::AnyDocument& document, const std::vector<int>& ends) {
    NetworkFigure figure;
    const engine::Graph graph = files::GraphOf(document);
    const auto* any = std::get_if<files::GraphDocument>(&document);
    figure.numbered = any == nullptr;
    std::vector<QPointF> places;
    if (figure.numbered) {
        places.assign(std::begin(kTenNodeCentres), std::end(kTenNodeCentres));
    } else {
        places = PlanePlaces(graph, any->geographic);
    }
    for (int n = 0; n < graph.NodeCount(); ++n) {
        NetworkFigure::Node node;
        node.at = places[static_cast<std::size_t>(n)];
        node.label = any != nullptr ? files::NodeName(*any, n) : QString::number(n);
        figure.nodes.push_back(node);
    }
    for (std::size_t e = 0; e < ends.size(); ++e) {
        if (ends[e] >= 0 && ends[e] < graph.NodeCount()) {
            figure.nodes[static_cast<std::size_t>(ends[e])].end = true;
            figure.nodes[static_cast<std::size_t>(ends[e])].start = e == 0;
        }
    }
    for (const engine::GraphLink& link : graph.links) {
        figure.links.push_back({link.from, link.to, link.one_way, link.rate > 0});
    }
    return figure;
}

QRectF FigureBounds(const NetworkFigure& figure) {
    if (figure.numbered) {
        return {0, 0, 128, 142};
    }
    if (figure.nodes.empty()) {
        return {};
    }
    QPointF least = figure.nodes.front().at;
    QPointF most = least;
    for (const NetworkFigure::Node& node : figure.nodes) {
        least = {std::min(least.x(), node.at.x()), std::min(least.y(), node.at.y())};
        most = {std::max(most.x(), node.at.x()), std::max(most.y(), node.at.y())};
    }
    return {least, most};
}

namespace {

// Where the picture's plane lands in the target, and how large its circles and names are drawn.
struct Placement {
    double scale = 1;
    QPointF offset;
    double radius = 1;
    QFont font;
    bool named = false;
};

Placement PlacementOf(const NetworkFigure& figure, const QRectF& target, const QFont& base) {
    Placement placement;
    placement.font = base;
    const QRectF plane = FigureBounds(figure);
    if (figure.numbered) {
        // The window's drawing, scaled whole: its circles with it.
        placement.scale =
            std::min(target.width() / plane.width(), target.height() / plane.height());
        placement.radius = kTenNodeRadius * placement.scale;
        placement.font.setPixelSize(std::max(1, static_cast<int>(placement.radius * 1.2)));
        placement.offset = target.center() - placement.scale * plane.center();
        return placement;
    }
    const int count = static_cast<int>(figure.nodes.size());
    const double room = std::min(target.width(), target.height());
    // Circles that shrink as nodes crowd in, never to nothing and never large.
    placement.radius =
        std::clamp(room / (8 * std::sqrt(static_cast<double>(count))), room * 0.004, room * 0.035);
    placement.named = count <= kMostNamedNodes;
    placement.font.setPixelSize(
        std::max(1, static_cast<int>(std::max(placement.radius * 1.5, room * 0.02))));
    // The room round the nodes' places: their circles, and their names under them.
    const QFontMetricsF metrics(placement.font);
    double widest = 0;
    double name_height = 0;
    if (placement.named) {
        name_height = metrics.height() * 1.2;
        for (const NetworkFigure::Node& node : figure.nodes) {
            widest = std::max(widest, metrics.horizontalAdvance(node.label));
        }
    }
    const double side = std::max(placement.radius, widest / 2) + placement.radius * 0.5;
    const double top = placement.radius * 1.5;
    const double free_width = std::max(target.width() - 2 * side, 1.0);
    const double free_height = std::max(target.height() - 2 * top - name_height, 1.0);
    if (plane.width() > 0 || plane.height() > 0) {
        placement.scale = std::min(free_width / std::max(plane.width(), 1e-300),
                                   free_height / std::max(plane.height(), 1e-300));
    }
    // Centred, the names' room under the lowest nodes counted in.
    const QPointF middle(target.center().x(), target.center().y() - name_height / 2);
    placement.offset = middle - placement.scale * plane.center();
    return placement;
}

}  // namespace

void PaintNetworkFigure(QPainter& painter, const QRectF& target, const NetworkFigure& figure) {
    if (figure.nodes.empty() || target.isEmpty()) {
        return;
    }
    const Placement placement = PlacementOf(figure, target, painter.font());
    const double radius = placement.radius;
    std::vector<QPointF> at;
    at.reserve(figure.nodes.size());
    for (const NetworkFigure::Node& node : figure.nodes) {
        at.push_back(placement.offset + placement.scale * node.at);
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(radius * 0.12, std::min(target.width(), target.height()) * 0.0012);
    const QColor ink(0, 0, 0);
    const bool avoid = static_cast<int>(figure.nodes.size()) <= kMostRoutedNodes;
    for (const NetworkFigure::Link& link : figure.links) {
        const Route route = RouteOf(at, link.from, link.to, radius * 1.4, avoid);
        QPainterPath path(route.from);
        path.quadTo(route.control, route.to);
        QPen pen(link.can_fail ? ink : QColor(110, 110, 110), line);
        if (!link.can_fail) {
            pen.setStyle(Qt::DashLine);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        if (link.one_way) {
            // The head touches the circle it points to, along the line's last direction.
            const QPointF towards = route.control == route.to ? route.from : route.control;
            const double length = Distance(route.to, towards);
            if (length > radius) {
                const QPointF tip = route.to + (towards - route.to) * (radius / length);
                painter.setBrush(pen.color());
                painter.setPen(QPen(pen.color(), line * 0.5));
                DrawArrowHead(painter, tip, towards, radius * 1.1);
            }
        }
    }
    painter.setFont(placement.font);
    const QFontMetricsF metrics(placement.font);
    for (std::size_t n = 0; n < figure.nodes.size(); ++n) {
        const NetworkFigure::Node& node = figure.nodes[n];
        painter.setPen(QPen(ink, node.end ? line * 2.5 : line));
        painter.setBrush(node.start ? QColor(200, 200, 200) : QColor(Qt::white));
        painter.drawEllipse(at[n], radius, radius);
        painter.setPen(ink);
        if (figure.numbered) {
            painter.drawText(QRectF(at[n].x() - radius, at[n].y() - radius, 2 * radius, 2 * radius),
                             Qt::AlignCenter, node.label);
        } else if (placement.named) {
            const double width = metrics.horizontalAdvance(node.label);
            painter.drawText(
                QPointF(at[n].x() - width / 2, at[n].y() + radius * 1.15 + metrics.ascent()),
                node.label);
        }
    }
    painter.restore();
}

}  // namespace report
