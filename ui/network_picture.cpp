// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include "ui/network_colouring.h"
#include "ui/network_marks.h"

namespace {

using engine::kNodes;

constexpr int kWidth = 128;
constexpr int kHeight = 142;
constexpr double kRadius = 8;

// Centres of nodes 0 to 9: the column at x 64, rows 24 pixels apart; the cross row at node 2's
// height, 26 pixels apart.
constexpr QPointF kCentres[kNodes] = {{64, 11},  {64, 35}, {64, 59}, {64, 83}, {64, 107},
                                      {64, 131}, {38, 59}, {12, 59}, {90, 59}, {116, 59}};

// A line keeps this far from the centre of every node it does not end at: its antialiased
// pixels stay two pixels clear of the circle's outline, so nobody takes the line for one that
// ends there. The gaps of the cross (24 and 26 pixels between centres) leave a few pixels of
// room at this distance.
constexpr double kClearance = kRadius + 3;
// What picks a curve among those that keep clear. A node passed nearer than kComfort counts as
// crowded, by the square of the shortfall; running beside another line counts for each point
// (see Traffic); length counts per pixel. Only curves at most kDetour times the shortest clear
// one plus kDetourSlack pixels are candidates at all: a wide detour reads worse than a crossing.
// The weights were set by looking at the pictures of sparse networks and the complete one.
constexpr double kComfort = kRadius + 6;
constexpr double kCrowdWeight = 1;
constexpr double kAlongsideWeight = 2;
constexpr double kDetour = 1.05;
constexpr double kDetourSlack = 2;
// Control points tried along the chord, in tenths of it either side of the middle; sideways, in
// whole pixels up to the width of the picture.
constexpr int kShifts = 2;
// Curves stay this far inside the picture, so none loses a piece at the edge.
constexpr double kEdge = 2;
// Points a curve is checked at. No curve chosen is much over 150 pixels long, so neighbouring
// points are under 2 pixels apart, and the curve between them comes nearer a centre 11 pixels
// away than both of them by a few hundredths of a pixel, which the slack on the clearance covers.
constexpr int kSamples = 96;
constexpr double kSampleSlack = 0.1;

// The arrow head of a one-way link: its tip one pixel outside the circle, so the outline stays
// whole, and short enough to fit between two neighbours of the column.
constexpr double kArrowTip = kRadius + 1;
constexpr double kArrowLength = 6;
constexpr double kArrowHalfWidth = 3;

// The shape of the link between two nodes: a straight line, or a quadratic curve through
// `control`.
struct Route {
    QPointF from;
    QPointF to;
    QPointF control;
    bool curved = false;

    QPointF At(double t) const {
        const double s = 1 - t;
        return s * s * from + 2 * s * t * control + t * t * to;
    }
    /// The unit tangent at `t`.
    QPointF Direction(double t) const {
        const QPointF d = 2 * (1 - t) * (control - from) + 2 * t * (to - control);
        return d / std::hypot(d.x(), d.y());
    }
};

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return Distance(p, a + t * ab);
}

// Which way the lines routed so far run through each pixel and the two around it each side. A
// curve pays for running beside one of them, the more the closer to parallel they are, so the
// curves of a dense network spread out and cross at steep angles, where no reader mistakes
// which line goes on where. Each cell sums d d^T over the lines through it (d their unit
// direction); u^T of that u is then the sum of the squared cosines between u and each of them.
class Traffic {
  public:
    Traffic() : cells_(static_cast<std::size_t>(kWidth * kHeight)) {}

    void Add(const Route& route) {
        std::vector<bool> seen(cells_.size(), false);
        // Finer than a pixel on the longest curve the picture holds.
        constexpr int kSteps = 1024;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            const QPointF p = route.At(t);
            const QPointF d = route.Direction(t);
            const int x = static_cast<int>(std::floor(p.x()));
            const int y = static_cast<int>(std::floor(p.y()));
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    if (!Inside(x + dx, y + dy) || seen[Index(x + dx, y + dy)]) {
                        continue;
                    }
                    seen[Index(x + dx, y + dy)] = true;
                    Cell& cell = cells_[Index(x + dx, y + dy)];
                    cell.xx += d.x() * d.x();
                    cell.xy += d.x() * d.y();
                    cell.yy += d.y() * d.y();
                }
            }
        }
    }

    double Alongside(QPointF p, QPointF u) const {
        const int x = static_cast<int>(std::floor(p.x()));
        const int y = static_cast<int>(std::floor(p.y()));
        if (!Inside(x, y)) {
            return 0;
        }
        const Cell& cell = cells_[Index(x, y)];
        return u.x() * u.x() * cell.xx + 2 * u.x() * u.y() * cell.xy + u.y() * u.y() * cell.yy;
    }

  private:
    static constexpr int kReach = 2;
    struct Cell {
        double xx = 0;
        double xy = 0;
        double yy = 0;
    };
    static bool Inside(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y * kWidth + x); }

    std::vector<Cell> cells_;
};

// How a candidate curve for the link a-b fares: whether it keeps clear of every other node and
// inside the picture, its length, how much it crowds the nodes it passes, and how much it runs
// beside lines already there (not counting the stretches near its own ends, where every line of
// a node meets). Most candidates fail, so the first pass only looks for the failure, in squared
// distances.
struct Candidate {
    Route route;
    bool clear = false;
    double length = 0;
    double crowding = 0;
    double alongside = 0;
};

Candidate Assess(const Route& route, int a, int b, const Traffic& traffic) {
    constexpr double kClear2 = (kClearance + kSampleSlack) * (kClearance + kSampleSlack);
    Candidate result{route};
    double nearest2[kNodes];
    std::fill(std::begin(nearest2), std::end(nearest2), std::numeric_limits<double>::infinity());
    QPointF points[kSamples + 1];
    for (int i = 0; i <= kSamples; ++i) {
        const QPointF p = route.At(static_cast<double>(i) / kSamples);
        if (p.x() < kEdge || p.x() > kWidth - kEdge || p.y() < kEdge || p.y() > kHeight - kEdge) {
            return result;
        }
        for (int node = 0; node < kNodes; ++node) {
            const QPointF d = p - kCentres[node];
            const double distance2 = d.x() * d.x() + d.y() * d.y();
            if (distance2 < kClear2 && node != a && node != b) {
                return result;
            }
            nearest2[node] = std::min(nearest2[node], distance2);
        }
        points[i] = p;
    }
    result.clear = true;
    for (int i = 1; i <= kSamples; ++i) {
        result.length += Distance(points[i - 1], points[i]);
        if (Distance(points[i], kCentres[a]) > kComfort &&
            Distance(points[i], kCentres[b]) > kComfort) {
            const QPointF step = points[i] - points[i - 1];
            result.alongside += traffic.Alongside(points[i], step / std::hypot(step.x(), step.y()));
        }
    }
    for (int node = 0; node < kNodes; ++node) {
        if (node != a && node != b) {
            const double short_by = std::max(0.0, kComfort - std::sqrt(nearest2[node]));
            result.crowding += short_by * short_by;
        }
    }
    return result;
}

// The curve for the link a-b: the control point walks sideways off the middle of the chord, on
// either side and somewhat along it. Of the shapes that keep clear, only those not much longer
// than the shortest one count, since a wide detour reads worse than a crossing; among them the
// one that crowds nodes and other lines least wins. Should none keep clear (the cross leaves
// room for every pair, so it does not happen), the straight line stays.
Route CurveBetween(int a, int b, const Traffic& traffic) {
    const QPointF from = kCentres[a];
    const QPointF to = kCentres[b];
    const double length = Distance(from, to);
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    const QPointF middle = (from + to) / 2;

    std::vector<Candidate> clear;
    double shortest = std::numeric_limits<double>::infinity();
    for (int shift = -kShifts; shift <= kShifts; ++shift) {
        for (int bow = 1; bow <= kWidth; ++bow) {
            for (const int side : {1, -1}) {
                const QPointF control =
                    middle + (0.1 * shift * length) * along + (side * bow) * across;
                Candidate candidate = Assess({from, to, control, true}, a, b, traffic);
                if (candidate.clear) {
                    shortest = std::min(shortest, candidate.length);
                    clear.push_back(candidate);
                }
            }
        }
    }
    Route best{from, to, middle, false};
    double best_cost = std::numeric_limits<double>::infinity();
    for (const Candidate& candidate : clear) {
        if (candidate.length > kDetour * shortest + kDetourSlack) {
            continue;
        }
        const double cost = candidate.length + kCrowdWeight * candidate.crowding +
                            kAlongsideWeight * candidate.alongside;
        if (cost < best_cost) {
            best_cost = cost;
            best = candidate.route;
        }
    }
    return best;
}

// The shapes of all 45 links, worked out once. A link keeps its shape whatever else the network
// holds, so an edit never moves the links it leaves alone. Straight lines that keep clear come
// first; the curves follow, the longest (which have the least room) first, each avoiding the
// lines before it.
using RouteTable = std::array<std::array<Route, kNodes>, kNodes>;

RouteTable MakeRoutes() {
    RouteTable routes{};
    Traffic traffic;
    std::vector<std::array<int, 2>> blocked;
    for (int a = 0; a < kNodes; ++a) {
        for (int b = a + 1; b < kNodes; ++b) {
            bool clear = true;
            for (int node = 0; node < kNodes; ++node) {
                if (node != a && node != b &&
                    DistanceToSegment(kCentres[node], kCentres[a], kCentres[b]) < kClearance) {
                    clear = false;
                }
            }
            routes[a][b] = {kCentres[a], kCentres[b], (kCentres[a] + kCentres[b]) / 2, false};
            if (clear) {
                traffic.Add(routes[a][b]);
            } else {
                blocked.push_back({a, b});
            }
        }
    }
    std::stable_sort(blocked.begin(), blocked.end(), [](const auto& x, const auto& y) {
        return Distance(kCentres[x[0]], kCentres[x[1]]) > Distance(kCentres[y[0]], kCentres[y[1]]);
    });
    for (const auto& [a, b] : blocked) {
        routes[a][b] = CurveBetween(a, b, traffic);
        traffic.Add(routes[a][b]);
    }
    return routes;
}

const RouteTable& Routes() {
    static const RouteTable routes = MakeRoutes();
    return routes;
}

// The point of `route` at `radius` from the centre of the node it ends at on the `to` side (or
// the `from` side): the last step along the route that is still inside, then halving.
QPointF PointAtRadius(const Route& route, bool at_to, double radius) {
    const QPointF centre = at_to ? route.to : route.from;
    const auto point = [&](double u) { return route.At(at_to ? 1 - u : u); };
    double inside = 0;
    double outside = 1;
    for (int i = 1; i <= 256; ++i) {
        const double u = i / 256.0;
        if (Distance(point(u), centre) >= radius) {
            outside = u;
            break;
        }
        inside = u;
    }
    for (int i = 0; i < 30; ++i) {
        const double u = (inside + outside) / 2;
        (Distance(point(u), centre) < radius ? inside : outside) = u;
    }
    return point(outside);
}

QPolygonF ArrowHead(const Route& route, bool at_to) {
    const QPointF tip = PointAtRadius(route, at_to, kArrowTip);
    const QPointF back = PointAtRadius(route, at_to, kArrowTip + kArrowLength);
    const QPointF direction = (tip - back) / Distance(tip, back);
    const QPointF side(-direction.y() * kArrowHalfWidth, direction.x() * kArrowHalfWidth);
    const QPointF base = tip - kArrowLength * direction;
    return QPolygonF({tip, base + side, base - side});
}

// The Russian noun form for a count: one for 1, 21, 31, ...; few for 2-4, 22-24, ...; many for
// the rest, 11 to 14 among them. Each form is a text of its own, so that the Russian shows right
// without a catalogue, and a catalogue gives each form the plural forms of its own language.
QString CountWith(int count, const char* one, const char* few, const char* many) {
    const int last = count % 10;
    const int last_two = count % 100;
    const bool teens = last_two >= 11 && last_two <= 14;
    const char* noun = (last == 1 && !teens)                ? one
                       : (last >= 2 && last <= 4 && !teens) ? few
                                                            : many;
    return QCoreApplication::translate("NetworkPicture", noun, nullptr, count);
}

}  // namespace

void PaintNetwork(QPainter& painter, const int matrix[engine::kNodes][engine::kNodes], int start,
                  int end, const NetworkPictureStyle& style) {
    const double line = style.line_width;
    const NetworkColouring* colouring = style.colouring;
    const QPen plain_pen(Qt::black, line);
    // Dashed and grey: an arc that fails only with its nodes is no element of its own, and
    // reads as lighter than a link that can fail.
    QPen never_failing_pen(kNeverFailingColour, line);
    // Gaps as long as the dashes, wide enough to read as gaps at a glance.
    never_failing_pen.setDashPattern({3, 3});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(plain_pen);

    const RouteTable& routes = Routes();
    std::vector<QPolygonF> arrow_heads;
    std::vector<QPolygonF> never_failing_heads;
    for (int a = 0; a < kNodes; ++a) {
        for (int b = a + 1; b < kNodes; ++b) {
            const bool forth = matrix[a][b] == 1;
            const bool back = matrix[b][a] == 1;
            // A link the user is looking at adding shows where it would run.
            const bool proposed = colouring != nullptr && colouring->link_highlighted[b][a];
            if (!forth && !back && !proposed) {
                continue;
            }
            const bool never_fails = style.mark_arcs_that_cannot_fail && forth && !back;
            painter.setPen(never_fails ? never_failing_pen : plain_pen);
            const Route& route = routes[a][b];
            if (colouring != nullptr) {
                QPainterPath path(route.from);
                if (route.curved) {
                    path.quadTo(route.control, route.to);
                } else {
                    path.lineTo(route.to);
                }
                DrawColouredLink(painter, path, *colouring, b, a, forth || back);
            } else if (route.curved) {
                QPainterPath path(route.from);
                path.quadTo(route.control, route.to);
                painter.drawPath(path);
            } else {
                painter.drawLine(route.from, route.to);
            }
            if (forth != back) {
                (never_fails ? never_failing_heads : arrow_heads)
                    .push_back(ArrowHead(route, forth));
            }
        }
    }
    // Heads go over every line, so a line that passes close by does not cut into one.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPolygonF& head : arrow_heads) {
        painter.drawPolygon(head);
    }
    painter.setBrush(kNeverFailingColour);
    for (const QPolygonF& head : never_failing_heads) {
        painter.drawPolygon(head);
    }

    QFont digits(QStringLiteral("DejaVu Sans"));
    digits.setPixelSize(11);
    digits.setBold(true);
    painter.setFont(digits);
    for (int node = 0; node < kNodes; ++node) {
        const QPointF centre = kCentres[node];
        if (colouring != nullptr) {
            DrawColouredNode(painter, centre, kRadius, *colouring, node);
            continue;
        }
        painter.setPen(plain_pen);
        painter.setBrush(node == start ? kStartFill : node == end ? kEndFill : QColor(Qt::white));
        painter.drawEllipse(centre, kRadius, kRadius);
        if (node == end) {
            // Drawn inwards from the outline, so the mark stays inside the circle.
            const double ring_width = kEndRingWidth * line;
            const double ring = kRadius + line / 2 - ring_width / 2;
            painter.setPen(QPen(Qt::black, ring_width));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, ring, ring);
            painter.setPen(plain_pen);
        }
        const QRectF cell(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);
        painter.drawText(cell, Qt::AlignCenter, QString::number(node));
    }
    if (colouring != nullptr) {
        DrawScaleKey(painter, *colouring, QLocale());
    }
    if (style.chosen >= 0 && style.chosen < kNodes) {
        // Outside the circle, so the start and end marks stay as they are.
        painter.setPen(QPen(kChosenColour, 2 * line));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(kCentres[style.chosen], kRadius + 2 * line, kRadius + 2 * line);
    }
}

namespace {

// The picture at its own size on white, as the main window shows it, plain or coloured.
QPixmap PictureOnWhite(const int matrix[kNodes][kNodes], int start, int end,
                       const NetworkPictureStyle& style) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintNetwork(painter, matrix, start, end, style);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap NetworkPicture(const int matrix[engine::kNodes][engine::kNodes], int start, int end) {
    return PictureOnWhite(matrix, start, end, NetworkPictureStyle());
}

QPixmap NetworkPicture(const int matrix[engine::kNodes][engine::kNodes],
                       const NetworkColouring& colouring) {
    NetworkPictureStyle style;
    style.colouring = &colouring;
    return PictureOnWhite(matrix, -1, -1, style);
}

QSize NetworkPictureSize() {
    return {kWidth, kHeight};
}

QPointF NodeCentre(int node) {
    return kCentres[node];
}

int NodeAt(QPointF point) {
    for (int node = 0; node < kNodes; ++node) {
        if (Distance(point, kCentres[node]) <= kRadius) {
            return node;
        }
    }
    return -1;
}

std::optional<std::pair<int, int>> LinkNear(const int matrix[engine::kNodes][engine::kNodes],
                                            QPointF point, double reach) {
    if (NodeAt(point) >= 0) {
        return std::nullopt;
    }
    std::optional<std::pair<int, int>> nearest;
    double nearest_distance = reach;
    constexpr int kPieces = 64;
    for (int a = 0; a < kNodes; ++a) {
        for (int b = a + 1; b < kNodes; ++b) {
            if (matrix[a][b] != 1 && matrix[b][a] != 1) {
                continue;
            }
            const Route& route = Routes()[a][b];
            for (int i = 0; i < kPieces; ++i) {
                const double distance =
                    DistanceToSegment(point, route.At(static_cast<double>(i) / kPieces),
                                      route.At(static_cast<double>(i + 1) / kPieces));
                if (distance <= nearest_distance) {
                    nearest_distance = distance;
                    nearest = std::pair(a, b);
                }
            }
        }
    }
    return nearest;
}

namespace {

// "Сеть: 9 узлов, 12 связей", in the plural forms that go with the numbers.
QString Summary(int nodes, int links) {
    return QCoreApplication::translate("NetworkPicture", "Сеть: %1, %2")
        .arg(CountWith(nodes, QT_TRANSLATE_N_NOOP("NetworkPicture", "%n узел"),
                       QT_TRANSLATE_N_NOOP("NetworkPicture", "%n узла"),
                       QT_TRANSLATE_N_NOOP("NetworkPicture", "%n узлов")),
             CountWith(links, QT_TRANSLATE_N_NOOP("NetworkPicture", "%n связь"),
                       QT_TRANSLATE_N_NOOP("NetworkPicture", "%n связи"),
                       QT_TRANSLATE_N_NOOP("NetworkPicture", "%n связей")));
}

}  // namespace

QString NetworkSummary(const int matrix[engine::kNodes][engine::kNodes]) {
    bool linked[kNodes] = {};
    int links = 0;
    for (int a = 0; a < kNodes; ++a) {
        for (int b = a + 1; b < kNodes; ++b) {
            if (matrix[a][b] == 1 || matrix[b][a] == 1) {
                ++links;
                linked[a] = true;
                linked[b] = true;
            }
        }
    }
    const int nodes = static_cast<int>(std::count(std::begin(linked), std::end(linked), true));
    return Summary(nodes, links);
}

QString GraphSummary(const engine::Graph& graph) {
    return Summary(graph.NodeCount(), graph.LinkCount());
}
