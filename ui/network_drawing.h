// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The drawing of a network beyond the ten-node form on a QGraphicsScene: every node and link
/// in one item, drawn at its places on the plane at the sizes of the screen, whatever the zoom.
#pragma once

#include <optional>
#include <vector>

#include <QGraphicsItem>
#include <QPointF>
#include <QStaticText>
#include <QStringList>
#include <QTransform>

#include "ui/graph_colouring.h"

struct GraphNetwork;

/// One link as the drawing shows it.
struct DrawnLink {
    int from = 0;
    int to = 0;
    bool one_way = false;
    /// Fails only with its nodes (a rate of 0): dashed and grey where the style says so.
    bool never_fails = false;
    /// Links between the same two nodes bow apart, each by its own share: 0 for a straight line.
    double bow = 0;
};

/// The style of a drawing: the picture beside the main window's fields, or the editor.
struct DrawingStyle {
    /// The width of links and outlines in screen pixels.
    double line_width = 1;
    /// Links that fail only with their nodes dashed and grey, as the ten-node editor draws them.
    bool mark_never_failing = false;
};

/// Draws nodes as circles and links as lines (bowed apart where several join one pair, with an
/// arrow head where one-way), the start and the end marked as in the ten-node picture, and each
/// node's name beside it wherever it fits clear of every node and of the names drawn before it
/// (the ends' first). Lines, circles and names keep their screen size under any zoom, so that a
/// network of hundreds of nodes stays legible from the whole of it to a street; everything is
/// drawn in screen pixels from places worked out once per change.
class NetworkDrawing final : public QGraphicsItem {
  public:
    explicit NetworkDrawing(DrawingStyle style);

    /// Draws `links` between nodes at `places` on the plane, labelled with `names`; the ends
    /// and the choice stay as they were set.
    void SetNetwork(std::vector<QPointF> places, std::vector<DrawnLink> links,
                    const QStringList& names);
    /// The ends of the path; a node outside the network marks nothing.
    void SetEnds(int start, int end);
    /// The chosen node (-1 for none) and the nodes and links selected: one flag per element, or
    /// none.
    void SetChoice(int chosen, std::vector<char> nodes, std::vector<char> links);
    /// Moves one node while it is dragged.
    void MoveNode(int node, QPointF place);
    /// An analysis to show in place of the usual marks of the ends (see graph_colouring.h), or
    /// none; one for another number of nodes or links is none.
    void SetColouring(std::optional<GraphColouring> colouring);
    const std::optional<GraphColouring>& Colouring() const { return colouring_; }

    int NodeCount() const { return static_cast<int>(places_.size()); }
    int LinkCount() const { return static_cast<int>(links_.size()); }
    QPointF Place(int node) const { return places_[node]; }
    const std::vector<QPointF>& Places() const { return places_; }

    /// The radius of a node's circle in screen pixels under `transform`, from the plane to the
    /// screen: a fraction of the usual length of a link there, within bounds.
    double NodeRadius(const QTransform& transform) const;
    /// The node whose circle holds `point` on the screen, the nearest if several do, or -1.
    int NodeAt(QPointF point, const QTransform& transform) const;
    /// The link drawn nearest to `point` on the screen, within `reach` pixels, or -1.
    int LinkAt(QPointF point, const QTransform& transform, double reach) const;
    /// The middle of a link's line or curve on the screen under `transform`.
    QPointF LinkMiddle(int link, const QTransform& transform) const;
    /// The number of names the last painting drew; tests read it.
    int NamesDrawn() const { return names_drawn_; }

    /// The places' bounds; the circles and names reach a little beyond, in screen pixels.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    /// The control point of a link's curve on the screen, where `p` and `q` are its ends there.
    QPointF Control(const DrawnLink& link, QPointF p, QPointF q) const;
    /// The links and the new links of the colouring, each in the colour of its element, the
    /// highlighted over the others; `at` holds the nodes' places on the screen.
    void PaintColouredLinks(QPainter& painter, const std::vector<QPointF>& at, double radius,
                            const QRectF& near_screen) const;
    void UpdateBounds();

    DrawingStyle style_;
    std::vector<QPointF> places_;
    std::vector<DrawnLink> links_;
    std::vector<QStaticText> names_;
    /// The median length of a link on the plane, for the size of the circles.
    double usual_link_ = 1;
    QRectF bounds_;
    int start_ = -1;
    int end_ = -1;
    int chosen_ = -1;
    std::vector<char> selected_nodes_;
    std::vector<char> selected_links_;
    int names_drawn_ = 0;
    std::optional<GraphColouring> colouring_;
};

/// The links of `network` as the drawing shows them, those between the same two nodes bowed
/// apart.
std::vector<DrawnLink> DrawnLinks(const GraphNetwork& network);
