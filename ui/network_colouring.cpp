// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_colouring.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

namespace {

using engine::kNodes;

constexpr QColor kLight(0x4c, 0xaf, 0x50);
constexpr QColor kMiddle(0xff, 0xb3, 0x00);
constexpr QColor kHeavy(0xe5, 0x39, 0x35);
// What lies on no path between the ends recedes into grey.
constexpr QColor kIdle(0xa0, 0xa0, 0xa0);
// The highlight is of none of the scale's hues, and seen through so nothing under it is lost.
constexpr QColor kHalo(0x29, 0x79, 0xff, 150);
constexpr double kLinkWidth = 2.5;
constexpr double kEdgeWidth = 5;
constexpr double kHaloWidth = 10;
constexpr double kHaloRing = 4;
constexpr double kSingleRingWidth = 2.5;

QColor Between(const QColor& a, const QColor& b, double share) {
    const auto mix = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

NetworkColouring ColouringOf(const engine::ReliabilityAnalysis& analysis) {
    NetworkColouring colouring{};
    std::fill(std::begin(colouring.node_scale), std::end(colouring.node_scale), -1.0);
    std::fill(&colouring.link_scale[0][0], &colouring.link_scale[0][0] + kNodes * kNodes, -1.0);
    for (const engine::ElementImportance& e : analysis.elements) {
        colouring.top = std::max(colouring.top, e.criticality);
    }
    for (const engine::ElementImportance& e : analysis.elements) {
        // With every criticality 0 (at t = 0, say) the whole network sits at the bottom.
        const double position = colouring.top > 0 ? e.criticality / colouring.top : 0.0;
        if (e.element.kind == engine::kNodeElement) {
            colouring.node_scale[e.element.j] = position;
        } else {
            colouring.link_scale[e.element.j][e.element.k] = position;
        }
    }
    for (const engine::CutSet& cut : analysis.cuts) {
        if (cut.elements.size() != 1) {
            continue;
        }
        const engine::FailureElement& e = cut.elements.front();
        if (e.kind == engine::kNodeElement) {
            colouring.node_single[e.j] = true;
        } else {
            colouring.link_single[e.j][e.k] = true;
        }
    }
    return colouring;
}

void Highlight(NetworkColouring& colouring, const engine::FailureElement& element) {
    if (element.kind == engine::kNodeElement) {
        colouring.node_highlighted[element.j] = true;
    } else if (element.kind == engine::kLinkElement) {
        colouring.link_highlighted[element.j][element.k] = true;
    }
}

QColor ScaleColour(double position) {
    const double p = std::clamp(position, 0.0, 1.0);
    return p < 0.5 ? Between(kLight, kMiddle, 2 * p) : Between(kMiddle, kHeavy, 2 * p - 1);
}

QString ColouringLegend() {
    return QCoreApplication::translate(
        "NetworkColouring",
        "Цвет узла или связи — его критичность при времени t окна анализа: от зелёного (0) до "
        "красного (наибольшая, число у шкалы). Толстый контур — единственная точка отказа. "
        "Серое не лежит ни на одном пути между концами.");
}

void DrawMarkedLink(QPainter& painter, const QPainterPath& path, const ElementMarks& marks,
                    bool present, double width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (marks.highlighted) {
        painter.setPen(QPen(kHalo, kHaloWidth * width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }
    if (!present) {
        if (marks.highlighted) {
            painter.setPen(QPen(Qt::black, width, Qt::DashLine));
            painter.drawPath(path);
        }
    } else if (marks.position < 0) {
        painter.setPen(QPen(kIdle, width));
        painter.drawPath(path);
    } else {
        if (marks.single) {
            painter.setPen(QPen(Qt::black, kEdgeWidth * width, Qt::SolidLine, Qt::FlatCap));
            painter.drawPath(path);
        }
        painter.setPen(
            QPen(ScaleColour(marks.position), kLinkWidth * width, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(path);
    }
    painter.restore();
}

void DrawColouredLink(QPainter& painter, const QPainterPath& path,
                      const NetworkColouring& colouring, int j, int k, bool present) {
    DrawMarkedLink(
        painter, path,
        {colouring.link_scale[j][k], colouring.link_single[j][k], colouring.link_highlighted[j][k]},
        present);
}

void DrawMarkedNode(QPainter& painter, QPointF centre, double radius, const ElementMarks& marks,
                    const QString& label) {
    painter.save();
    if (marks.highlighted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHalo);
        painter.drawEllipse(centre, radius + kHaloRing, radius + kHaloRing);
    }
    const QColor ink = marks.position < 0 ? kIdle : QColor(Qt::black);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(marks.position < 0 ? QColor(Qt::white) : ScaleColour(marks.position));
    painter.drawEllipse(centre, radius, radius);
    if (marks.single) {
        // Inwards from the outline, as the end node's ring, so the circle keeps its size.
        const double ring = std::max(radius / 2, radius + 0.5 - kSingleRingWidth / 2);
        painter.setPen(QPen(Qt::black, std::min(kSingleRingWidth, radius)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, ring, ring);
        painter.setPen(QPen(ink, 1));
    }
    if (!label.isEmpty()) {
        const QRectF cell(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        painter.drawText(cell, Qt::AlignCenter, label);
    }
    painter.restore();
}

void DrawColouredNode(QPainter& painter, QPointF centre, double radius,
                      const NetworkColouring& colouring, int node) {
    DrawMarkedNode(
        painter, centre, radius,
        {colouring.node_scale[node], colouring.node_single[node], colouring.node_highlighted[node]},
        QString::number(node));
}

void DrawScaleKey(QPainter& painter, const NetworkColouring& colouring, const QLocale& numbers) {
    DrawScaleKeyAt(painter, QPointF(0, 98), colouring.top, numbers);
}

void DrawScaleKeyAt(QPainter& painter, QPointF top_left, double top, const QLocale& numbers) {
    // The strip within the key's white ground, which starts at `top_left`.
    const QRectF strip(top_left.x() + 3, top_left.y() + 6, 5, 34);
    painter.save();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    painter.setFont(small);
    const QString top_text = numbers.toString(top, 'g', 2);
    const QString bottom = numbers.toString(0.0);
    const double text_width = std::max(painter.fontMetrics().horizontalAdvance(top_text),
                                       painter.fontMetrics().horizontalAdvance(bottom));
    // A white ground keeps the key legible over anything that might pass behind it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(top_left.x(), strip.top() - 6,
                            strip.right() - top_left.x() + 4 + text_width, strip.height() + 9));
    QLinearGradient gradient(strip.bottomLeft(), strip.topLeft());
    for (const double stop : {0.0, 0.5, 1.0}) {
        gradient.setColorAt(stop, ScaleColour(stop));
    }
    painter.setBrush(gradient);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawRect(strip);
    painter.setPen(Qt::black);
    const double left = strip.right() + 2;
    painter.drawText(QRectF(left, strip.top() - 6, text_width + 2, 12),
                     Qt::AlignLeft | Qt::AlignVCenter, top_text);
    painter.drawText(QRectF(left, strip.bottom() - 6, text_width + 2, 12),
                     Qt::AlignLeft | Qt::AlignVCenter, bottom);
    painter.restore();
}
