// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the network picture shows of an analysis: each element's criticality as a colour of a
/// scale, the single points of failure outlined, and the element the user picked highlighted.
#pragma once

#include <QColor>
#include <QLocale>
#include <QPointF>
#include <QString>

#include "engine/failure_elements.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"

class QPainter;
class QPainterPath;

/// The marks of every node and link element of one analysis.
struct NetworkColouring {
    /// Where each node and each link element ([j][k], j > k) sits on the colour scale, from 0
    /// to 1 (the greatest criticality of the analysis); -1 for what is no element.
    double node_scale[engine::kNodes];
    double link_scale[engine::kNodes][engine::kNodes];
    /// Whether its failure alone disconnects the ends: a cut of one element.
    bool node_single[engine::kNodes];
    bool link_single[engine::kNodes][engine::kNodes];
    /// The criticality the top of the scale stands for.
    double top = 0;
    /// What the user picked: elements, or a link the network does not have yet ([j][k], j > k).
    bool node_highlighted[engine::kNodes];
    bool link_highlighted[engine::kNodes][engine::kNodes];
};

/// The colouring of `analysis`, nothing highlighted.
NetworkColouring ColouringOf(const engine::ReliabilityAnalysis& analysis);

/// Highlights `element` in `colouring`.
void Highlight(NetworkColouring& colouring, const engine::FailureElement& element);

/// The colour at `position` (0 to 1) of the scale: green for no weight, through amber, to red
/// for the heaviest. Each stays dark enough for a line on white and light enough for black
/// digits.
QColor ScaleColour(double position);

/// What the colours and outlines mean, for the picture's tooltip.
QString ColouringLegend();

/// How one element is marked: its place on the scale (-1 for what is no element), whether it is
/// a single point of failure, and whether the user picked it.
struct ElementMarks {
    double position = -1;
    bool single = false;
    bool highlighted = false;
};

/// Draws a link along `path` as `marks` say: in its colour, thicker and with a dark edge as a
/// single point of failure, over a halo when highlighted; grey and thin when it is no element.
/// A link the network lacks (`present` false) shows only when highlighted: dashed in its halo.
/// Every line is `width` times as wide as in the ten-node picture.
void DrawMarkedLink(QPainter& painter, const QPainterPath& path, const ElementMarks& marks,
                    bool present = true, double width = 1);

/// Draws a node as a circle of `radius` around `centre` filled with its colour, its outline
/// thick as a single point of failure, over a halo when highlighted, with `label` in it (the
/// painter's font) unless that is empty.
void DrawMarkedNode(QPainter& painter, QPointF centre, double radius, const ElementMarks& marks,
                    const QString& label);

/// Draws the link j-k (j > k) of `colouring` along `path`, as DrawMarkedLink does.
void DrawColouredLink(QPainter& painter, const QPainterPath& path,
                      const NetworkColouring& colouring, int j, int k, bool present = true);

/// Draws `node` of `colouring`, as DrawMarkedNode does, with its number in it.
void DrawColouredNode(QPainter& painter, QPointF centre, double radius,
                      const NetworkColouring& colouring, int node);

/// The key of the scale in the picture's lower left corner, where no link runs: a strip from
/// green to red between 0 and the criticality of its top, in `numbers`.
void DrawScaleKey(QPainter& painter, const NetworkColouring& colouring, const QLocale& numbers);
/// The same key for a scale whose top stands for `top`, its white ground from `top_left` and 43
/// pixels high.
void DrawScaleKeyAt(QPainter& painter, QPointF top_left, double top, const QLocale& numbers);
