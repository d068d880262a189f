// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The picture of a network that the main window shows beside its fields and the editor draws
/// large, its tooltip, and where its nodes and links lie.
#pragma once

#include <optional>
#include <utility>

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

#include "engine/graph.h"
#include "engine/network.h"

struct NetworkColouring;

/// The network of `matrix` (cell [a][b] exactly 1 is an arc from a to b; any other value is none)
/// with `start` and `end` marked; a node number outside 0..9 marks nothing.
///
/// Ten numbered circles, 128 by 142 pixels: node 0 on top, 1 to 5 below it in a column, and 7,
/// 6, 2, 8, 9 across through node 2. A pair of nodes with an arc either way is one link, a plain
/// line when both ways are there and a line with an arrow head at the node it points to when
/// only one is. A link whose straight line would come near another node's circle is drawn as a
/// curve that keeps clear of every circle but its own two; each pair of nodes has one such shape
/// whatever the rest of the network. The start node is filled light green, the end node light
/// orange with a thick outline; a node that is both gets the green fill and the thick outline.
QPixmap NetworkPicture(const int matrix[engine::kNodes][engine::kNodes], int start, int end);

/// The same network, its links in the same shapes, showing an analysis as `colouring` marks it
/// (see network_colouring.h) with the key of its colour scale, in place of the marks of the
/// start and the end node.
QPixmap NetworkPicture(const int matrix[engine::kNodes][engine::kNodes],
                       const NetworkColouring& colouring);

class QPainter;

/// What the editor draws beyond the main window's picture; the defaults draw exactly that.
struct NetworkPictureStyle {
    /// The width of lines and outlines in the picture's pixels; a painter that scales the
    /// picture up keeps them thin with less than 1.
    double line_width = 1;
    /// An arc from a lower-numbered node to a higher one with no arc back fails only with its
    /// nodes, since the failing link is the one from the higher node to the lower: drawn dashed
    /// and grey instead of black.
    bool mark_arcs_that_cannot_fail = false;
    /// A node outside 0..9 is none; the one chosen gets a blue ring around its circle.
    int chosen = -1;
    /// An analysis to show (see network_colouring.h), with the key of its colour scale, in place
    /// of the marks of the start and the end node; none when null.
    const NetworkColouring* colouring = nullptr;
};

/// Draws the picture with `painter`, in the picture's own coordinates (NetworkPictureSize()),
/// over whatever background is there; a painter with a scale draws it larger.
void PaintNetwork(QPainter& painter, const int matrix[engine::kNodes][engine::kNodes], int start,
                  int end, const NetworkPictureStyle& style);

/// The size of the picture in its own coordinates.
QSize NetworkPictureSize();

/// The centre of a node's circle in the picture's coordinates.
QPointF NodeCentre(int node);

/// The node whose circle holds `point` (in the picture's coordinates), or -1.
int NodeAt(QPointF point);

/// The pair of nodes (lower number first) of the link drawn nearest to `point`, if one of
/// `matrix` passes within `reach` of it outside every circle.
std::optional<std::pair<int, int>> LinkNear(const int matrix[engine::kNodes][engine::kNodes],
                                            QPointF point, double reach);

/// The tooltip of the picture: "Сеть: N узлов, M связей", N the nodes with at least one link and
/// M the links, each pair of nodes with an arc either way counted once, in the Russian plural
/// form that goes with the number.
QString NetworkSummary(const int matrix[engine::kNodes][engine::kNodes]);

/// The same for a network of any size: all its nodes, and every link counted.
QString GraphSummary(const engine::Graph& graph);
