// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network's picture in a report: its nodes at the document's places (or laid out where it
/// has none) and its links, in a plain print style, white with dark lines.
#pragma once

#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

#include "engine/graph.h"
#include "files/any_document.h"

class QPainter;

namespace report {

/// What the picture draws, on a plane of its own whose y grows downwards.
struct NetworkFigure {
    struct Node {
        QPointF at;
        QString label;
        /// One of the ends of the run, or of its terminals.
        bool end = false;
        /// The start of the run, filled.
        bool start = false;
    };
    struct Link {
        int from = 0;
        int to = 0;
        bool one_way = false;
        /// A link at rate 0 fails only with its nodes: drawn dashed.
        bool can_fail = true;
    };
    std::vector<Node> nodes;
    std::vector<Link> links;
    /// The labels are the nodes' numbers, written inside their circles; else names beside them.
    bool numbered = false;
};

/// Every node of `graph` on the drawing's plane: planar places as they are, y downwards;
/// geographic ones (a longitude as x, a latitude as y, in degrees) in an equirectangular
/// projection, the longitude scaled by the cosine of the mean latitude and north up. Nodes
/// without a place are laid out among the others by LaidOut, all of them when none has one.
std::vector<QPointF> PlanePlaces(const engine::Graph& graph, bool geographic);

/// The picture of `document`: the ten-node form at the places the window draws it, any other
/// network as PlanePlaces puts it. `ends` are marked: the first as the start; `start` is filled.
NetworkFigure FigureOf(const files::AnyDocument& document, const std::vector<int>& ends);

/// The place the picture's nodes take on its plane, each circle and label included.
QRectF FigureBounds(const NetworkFigure& figure);

/// Draws the picture with `painter`, as large as fits in `target` with its proportions kept,
/// centred there, in lines and text.
void PaintNetworkFigure(QPainter& painter, const QRectF& target, const NetworkFigure& figure);

}  // namespace report
