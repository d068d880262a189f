// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "ui/network_colouring.h"
#include "ui/network_marks.h"
#include "ui/network_state.h"
#include "ui/screen_cover.h"

namespace {

// A node's circle is this share of the usual link on the screen, within these bounds: large
// enough to aim at when zoomed in, small enough not to cover its neighbours in a whole backbone
// drawn small.
constexpr double kRadiusShare = 0.28;
constexpr double kLeastRadius = 2;
constexpr double kGreatestRadius = 8;
// The start and the end are never drawn smaller than this.
constexpr double kLeastEndRadius = 4.5;
// Parallel links: the middle of each curve this many pixels apart from the next.
constexpr double kBowPixels = 10;
// A name stands this far right of its circle.
constexpr double kNameGap = 2;

double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    if (length2 == 0) {
        return Distance(p, a);
    }
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    return Distance(p, a + t * ab);
}

QPointF OnCurve(QPointF from, QPointF control, QPointF to, double t) {
    const double s = 1 - t;
    return s * s * from + 2 * s * t * control + t * t * to;
}

// The arrow head of a one-way link at `tip`, pointing along `direction` (a unit vector).
QPolygonF ArrowHead(QPointF tip, QPointF direction, double length) {
    const QPointF side(-direction.y() * length / 2, direction.x() * length / 2);
    const QPointF base = tip - length * direction;
    return QPolygonF({tip, base + side, base - side});
}

QFont NameFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    return font;
}

}  // namespace

std::vector<DrawnLink> DrawnLinks(const GraphNetwork& network) {
    const std::vector<engine::GraphLink>& links = network.graph.links;
    std::vector<DrawnLink> drawn(links.size());
    std::map<std::pair<int, int>, std::vector<int>> pairs;
    for (std::size_t l = 0; l < links.size(); ++l) {
        const engine::GraphLink& link = links[l];
        drawn[l] = {link.from, link.to, link.one_way, link.rate == 0, 0};
        pairs[{std::min(link.from, link.to), std::max(link.from, link.to)}].push_back(
            static_cast<int>(l));
    }
    for (const auto& [pair, members] : pairs) {
        const double middle = (static_cast<double>(members.size()) - 1) / 2;
        for (std::size_t i = 0; i < members.size(); ++i) {
            drawn[static_cast<std::size_t>(members[i])].bow = static_cast<double>(i) - middle;
        }
    }
    return drawn;
}

NetworkDrawing::NetworkDrawing(DrawingStyle style) : style_(style) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void NetworkDrawing::SetNetwork(std::vector<QPointF> places, std::vector<DrawnLink> links,
                                const QStringList& names) {
    prepareGeometryChange();
    places_ = std::move(places);
    links_ = std::move(links);
    const QFont font = NameFont();
    names_.assign(places_.size(), QStaticText());
    for (std::size_t n = 0; n < places_.size(); ++n) {
        QStaticText& text = names_[n];
        text.setTextFormat(Qt::PlainText);
        text.setText(n < static_cast<std::size_t>(names.size()) && !names[n].isEmpty()
                         ? names[static_cast<int>(n)]
                         : QString::number(n));
        text.prepare(QTransform(), font);
    }
    std::vector<double> lengths;
    lengths.reserve(links_.size());
    for (const DrawnLink& link : links_) {
        const double length = Distance(places_[link.from], places_[link.to]);
        if (length > 0) {
            lengths.push_back(length);
        }
    }
    if (!lengths.empty()) {
        auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
        std::nth_element(lengths.begin(), middle, lengths.end());
        usual_link_ = *middle;
    }
    UpdateBounds();
    update();
}

void NetworkDrawing::SetEnds(int start, int end) {
    start_ = start;
    end_ = end;
    update();
}

void NetworkDrawing::SetChoice(int chosen, std::vector<char> nodes, std::vector<char> links) {
    chosen_ = chosen;
    selected_nodes_ = std::move(nodes);
    selected_links_ = std::move(links);
    update();
}

void NetworkDrawing::MoveNode(int node, QPointF place) {
    prepareGeometryChange();
    places_[node] = place;
    UpdateBounds();
    update();
}

void NetworkDrawing::SetColouring(std::optional<GraphColouring> colouring) {
    colouring_ = std::move(colouring);
    update();
}

void NetworkDrawing::UpdateBounds() {
    if (places_.empty()) {
        bounds_ = QRectF();
        return;
    }
    double left = places_[0].x();
    double right = left;
    double top = places_[0].y();
    double bottom = top;
    for (const QPointF& place : places_) {
        left = std::min(left, place.x());
        right = std::max(right, place.x());
        top = std::min(top, place.y());
        bottom = std::max(bottom, place.y());
    }
    // Room for the circles and the names at the edges, whatever the zoom: a part of the usual
    // link, and of the whole.
    const double margin = std::max({usual_link_, (right - left) / 20, (bottom - top) / 20});
    bounds_ = QRectF(QPointF(left, top), QPointF(right, bottom))
                  .adjusted(-margin, -margin, margin, margin);
}

QRectF NetworkDrawing::boundingRect() const {
    return bounds_;
}

double NetworkDrawing::NodeRadius(const QTransform& transform) const {
    const double scale = std::sqrt(std::abs(transform.determinant()));
    return std::clamp(kRadiusShare * usual_link_ * scale, kLeastRadius, kGreatestRadius);
}

QPointF NetworkDrawing::Control(const DrawnLink& link, QPointF p, QPointF q) const {
    const QPointF middle = (p + q) / 2;
    if (link.bow == 0) {
        return middle;
    }
    // Sideways from the lower-numbered node's end, so that links either way between one pair
    // bow to sides of their own.
    const QPointF along = link.from < link.to ? q - p : p - q;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0) {
        return middle;
    }
    const QPointF across(-along.y() / length, along.x() / length);
    // A quadratic curve's middle lies half way to its control point.
    return middle + (2 * kBowPixels * link.bow) * across;
}

int NetworkDrawing::NodeAt(QPointF point, const QTransform& transform) const {
    const double reach = NodeRadius(transform) + 1;
    int nearest = -1;
    double nearest_distance = reach;
    for (int n = 0; n < NodeCount(); ++n) {
        const double distance = Distance(transform.map(places_[n]), point);
        if (distance <= nearest_distance) {
            nearest_distance = distance;
            nearest = n;
        }
    }
    return nearest;
}

int NetworkDrawing::LinkAt(QPointF point, const QTransform& transform, double reach) const {
    int nearest = -1;
    double nearest_distance = reach;
    constexpr int kPieces = 12;
    for (int l = 0; l < LinkCount(); ++l) {
        const DrawnLink& link = links_[l];
        const QPointF p = transform.map(places_[link.from]);
        const QPointF q = transform.map(places_[link.to]);
        double distance = 0;
        if (link.bow == 0) {
            distance = DistanceToSegment(point, p, q);
        } else {
            const QPointF c = Control(link, p, q);
            distance = nearest_distance + 1;
            for (int i = 0; i < kPieces; ++i) {
                distance = std::min(distance,
                                    DistanceToSegment(point, OnCurve(p, c, q, double(i) / kPieces),
                                                      OnCurve(p, c, q, double(i + 1) / kPieces)));
            }
        }
        if (distance <= nearest_distance) {
            nearest_distance = distance;
            nearest = l;
        }
    }
    return nearest;
}

QPointF NetworkDrawing::LinkMiddle(int link, const QTransform& transform) const {
    const DrawnLink& l = links_[static_cast<std::size_t>(link)];
    const QPointF p = transform.map(places_[l.from]);
    const QPointF q = transform.map(places_[l.to]);
    return OnCurve(p, Control(l, p, q), q, 0.5);
}

void NetworkDrawing::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform transform = painter->worldTransform();
    const QPaintDevice* device = painter->device();
    const QRectF screen(0, 0, device->width(), device->height());
    const double radius = NodeRadius(transform);
    const double line = style_.line_width;
    painter->save();
    // Everything below is in the screen's pixels.
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing);

    const int nodes = NodeCount();
    std::vector<QPointF> at(static_cast<std::size_t>(nodes));
    for (int n = 0; n < nodes; ++n) {
        at[n] = transform.map(places_[n]);
    }
    const QRectF near_screen = screen.adjusted(-radius - 2, -radius - 2, radius + 2, radius + 2);
    // The ends stand out however small the others are drawn.
    const auto RadiusOf = [&](int n) {
        return n == start_ || n == end_ ? std::max(radius, kLeastEndRadius) : radius;
    };

    // Links first, gathered by pen so that each pen draws once; then the arrow heads over them.
    QVector<QLineF> lines[3];
    QPainterPath curves[3];
    std::vector<QPolygonF> heads[3];
    enum Pen { kPlain, kNeverFails, kSelected };
    const double head = std::clamp(0.8 * radius + 2, 3.0, 7.0);
    const bool coloured = colouring_ &&
                          colouring_->node_scale.size() == static_cast<std::size_t>(nodes) &&
                          colouring_->link_scale.size() == static_cast<std::size_t>(LinkCount());
    if (coloured) {
        PaintColouredLinks(*painter, at, radius, near_screen);
    }
    for (int l = 0; l < LinkCount(); ++l) {
        const DrawnLink& link = links_[l];
        if (coloured && !link.one_way) {
            continue;
        }
        const QPointF p = at[link.from];
        const QPointF q = at[link.to];
        const QPointF c = Control(link, p, q);
        const QRectF reach = QRectF(p, q).normalized().united(QRectF(c, c));
        if (!reach.intersects(near_screen)) {
            continue;
        }
        const bool selected = l < static_cast<int>(selected_links_.size()) && selected_links_[l];
        const Pen pen = selected                                        ? kSelected
                        : style_.mark_never_failing && link.never_fails ? kNeverFails
                                                                        : kPlain;
        if (coloured) {
            // The line is drawn in its colour already: only its head is to come.
        } else if (link.bow == 0) {
            lines[pen].append(QLineF(p, q));
        } else {
            curves[pen].moveTo(p);
            curves[pen].quadTo(c, q);
        }
        if (link.one_way) {
            const QPointF toward = q - (link.bow == 0 ? p : c);
            const double length = std::hypot(toward.x(), toward.y());
            const double tip = RadiusOf(link.to) + 1;
            if (length > tip + head) {
                const QPointF direction = toward / length;
                heads[pen].push_back(ArrowHead(q - tip * direction, direction, head));
            }
        }
    }
    QPen pens[3] = {QPen(Qt::black, line), QPen(kNeverFailingColour, line),
                    QPen(kChosenColour, 2.5 * line)};
    pens[kNeverFails].setDashPattern({3, 3});
    for (int pen = 0; pen < 3; ++pen) {
        painter->setPen(pens[pen]);
        painter->setBrush(Qt::NoBrush);
        painter->drawLines(lines[pen]);
        painter->drawPath(curves[pen]);
    }
    painter->setPen(Qt::NoPen);
    const QColor head_colours[3] = {Qt::black, kNeverFailingColour, kChosenColour};
    for (int pen = 0; pen < 3; ++pen) {
        painter->setBrush(head_colours[pen]);
        for (const QPolygonF& polygon : heads[pen]) {
            painter->drawPolygon(polygon);
        }
    }

    // The circles, and what they cover of the screen for the names.
    ScreenCover cover(screen);
    const QPen outline(Qt::black, line);
    std::vector<int> shown;
    shown.reserve(static_cast<std::size_t>(nodes));
    for (int n = 0; n < nodes; ++n) {
        if (!near_screen.contains(at[n])) {
            continue;
        }
        shown.push_back(n);
        const double r = RadiusOf(n);
        if (coloured) {
            DrawMarkedNode(*painter, at[n], r,
                           {colouring_->node_scale[n], colouring_->node_single[n] != 0,
                            colouring_->node_highlighted[n] != 0},
                           QString());
            cover.Take(QRectF(at[n].x() - r - 1, at[n].y() - r - 1, 2 * r + 2, 2 * r + 2));
            continue;
        }
        painter->setPen(outline);
        painter->setBrush(n == start_ ? kStartFill : n == end_ ? kEndFill : QColor(Qt::white));
        painter->drawEllipse(at[n], r, r);
        if (n == end_) {
            // Drawn inwards from the outline, so that the mark stays inside the circle.
            const double ring_width = std::min(kEndRingWidth * line, r / 2);
            const double ring = r + line / 2 - ring_width / 2;
            painter->setPen(QPen(Qt::black, ring_width));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(at[n], ring, ring);
        }
        const bool selected =
            n == chosen_ || (n < static_cast<int>(selected_nodes_.size()) && selected_nodes_[n]);
        if (selected) {
            painter->setPen(QPen(kChosenColour, 2 * line));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(at[n], r + 2 * line, r + 2 * line);
        }
        cover.Take(QRectF(at[n].x() - r - 1, at[n].y() - r - 1, 2 * r + 2, 2 * r + 2));
    }

    // The names that fit: the ends' and the chosen node's first, then in the nodes' order.
    std::vector<int> order;
    order.reserve(shown.size() + 3);
    for (const int first : {start_, end_, chosen_}) {
        if (first >= 0 && first < nodes && near_screen.contains(at[first])) {
            order.push_back(first);
        }
    }
    order.insert(order.end(), shown.begin(), shown.end());
    std::vector<char> named(static_cast<std::size_t>(nodes), 0);
    painter->setPen(Qt::black);
    painter->setFont(NameFont());
    names_drawn_ = 0;
    for (const int n : order) {
        if (named[n]) {
            continue;
        }
        named[n] = 1;
        // Right of the circle, else left of it, above or below: the first place that is free.
        const QSizeF size = names_[n].size();
        const double reach = RadiusOf(n) + kNameGap;
        const QPointF c = at[n];
        const QRectF places[] = {
            {c.x() + reach, c.y() - size.height() / 2, size.width(), size.height()},
            {c.x() - reach - size.width(), c.y() - size.height() / 2, size.width(), size.height()},
            {c.x() - size.width() / 2, c.y() - reach - size.height(), size.width(), size.height()},
            {c.x() - size.width() / 2, c.y() + reach, size.width(), size.height()}};
        for (const QRectF& box : places) {
            if (screen.contains(box) && cover.Free(box)) {
                cover.Take(box);
                painter->drawStaticText(box.topLeft(), names_[n]);
                ++names_drawn_;
                break;
            }
        }
    }
    painter->restore();
}
