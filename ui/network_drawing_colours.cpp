// SPDX-License-Identifier: GPL-3.0-or-later
// The links of a drawing that shows an analysis, each in the colour of its element.
#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "ui/network_colouring.h"
#include "ui/network_drawing.h"

namespace {

// Lines are as wide as the ten-node picture draws them where the nodes are drawn this large, the
// most a drawing draws them, and thinner where a whole backbone is drawn small.
constexpr double kFullWidthRadius = 8;
constexpr double kLeastWidthShare = 0.4;

}  // namespace

void NetworkDrawing::PaintColouredLinks(QPainter& painter, const std::vector<QPointF>& at,
                                        double radius, const QRectF& near_screen) const {
    const GraphColouring& c = *colouring_;
    const double width =
        style_.line_width * std::clamp(radius / kFullWidthRadius, kLeastWidthShare, 1.0);
    const auto path_of = [&](const DrawnLink& link) {
        const QPointF p = at[link.from];
        const QPointF q = at[link.to];
        QPainterPath path(p);
        if (link.bow == 0) {
            path.lineTo(q);
        } else {
            path.quadTo(Control(link, p, q), q);
        }
        return path;
    };
    for (const bool highlighted : {false, true}) {
        for (int l = 0; l < LinkCount(); ++l) {
            if ((c.link_highlighted[l] != 0) != highlighted) {
                continue;
            }
            const DrawnLink& link = links_[l];
            const QPainterPath path = path_of(link);
            if (path.boundingRect().intersects(near_screen)) {
                DrawMarkedLink(painter, path, {c.link_scale[l], c.link_single[l] != 0, highlighted},
                               true, width);
            }
        }
    }
    for (const auto& [a, b] : c.new_links) {
        if (a >= 0 && b >= 0 && a < NodeCount() && b < NodeCount()) {
            DrawMarkedLink(painter, path_of({a, b, false, false, 0}), {-1, false, true}, false,
                           width);
        }
    }
}
