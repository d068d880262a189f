// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Where the nodes of a network beyond the ten-node form are drawn: its places on the drawing's
/// plane, and for the nodes without one the places a layout gives them, worked out once for
/// each shape of network.
#pragma once

#include <vector>

#include <QPointF>

#include "engine/graph.h"
#include "ui/network_state.h"

/// From a network's places to the drawing's plane and back. Planar places are drawn as they
/// are, y downwards; geographic ones in an equirectangular projection, the longitude scaled by
/// the cosine of the mean latitude of the placed nodes (so that distances near that latitude
/// keep their proportions) and north up.
class PlaceProjection {
  public:
    /// Planar.
    PlaceProjection() = default;
    explicit PlaceProjection(const GraphNetwork& network);

    QPointF ToPlane(const engine::NodePosition& place) const;
    engine::NodePosition FromPlane(QPointF point) const;

  private:
    bool geographic_ = false;
    double longitude_scale_ = 1;
};

/// One point of the plane for every node of `network`: a placed node where its place projects,
/// the others where LaidOut puts them among the placed ones (all of them when none is placed).
/// A layout is kept for the next networks of the same shape (the same nodes, links and places),
/// so that an edit of a rate or a name, or undoing one, lays nothing out again.
std::vector<QPointF> DrawnPlaces(const GraphNetwork& network);

/// The same as places of the network's own, in its units: what a node takes where it is drawn
/// when an edit fixes it there.
std::vector<engine::NodePosition> DrawnPositions(const GraphNetwork& network);

/// How many layouts DrawnPlaces has made since the program started; tests count them.
int LayoutsMade();
/// Drops the layouts kept, so that the next network is laid out as the first one is; the
/// benchmark of the first drawing of a network takes it.
void ForgetLayouts();
