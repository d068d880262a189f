// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A network beyond the ten-node form on the screen: its drawing in a QGraphicsView that zooms
/// with the wheel, pans as the background is dragged and shows all of it on request, with a tip
/// for every node and link and, in the editor, the clicks and drags an edit starts from.
#pragma once

#include <optional>
#include <vector>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPoint>

#include "engine/graph.h"
#include "ui/drawn_places.h"
#include "ui/network_drawing.h"
#include "ui/network_state.h"

class QAction;

/// Shows the network it was last given and changes nothing itself: what the user does to a
/// node, a link or the background is a signal for the window it belongs to. A place it reports
/// is in the network's own units, a longitude and a latitude for a geographic network.
class NetworkView : public QGraphicsView {
    Q_OBJECT

  public:
    /// The picture beside the main window's fields, or the editor's drawing, which also reports
    /// the clicks, drags and keys of editing.
    enum class Use { Picture, Editor };

    explicit NetworkView(Use use, QWidget* parent = nullptr);

    /// Draws `network` with `start` and `end` marked; laid out where its nodes have no places.
    /// The whole of it is shown until the user zooms or pans, and after that as the user left it.
    void ShowNetwork(const GraphNetwork& network, int start, int end);
    /// The node chosen as the first of a pair (-1 for none), and the nodes and links selected.
    void SetChoice(int chosen, std::vector<char> nodes, std::vector<char> links);
    /// An analysis to show, with the key of its colour scale in the lower left corner, or none
    /// for the usual marks (see NetworkDrawing::SetColouring).
    void SetColouring(std::optional<GraphColouring> colouring);
    /// "Показать всё": the whole network in the view.
    void FitAll();
    /// The action that does it, with its shortcut, for a menu.
    QAction* FitAction() const { return fit_; }

    /// Where a node's centre and a link's middle are drawn, in the viewport's coordinates.
    QPoint NodeCentre(int node) const;
    QPoint LinkMiddle(int link) const;
    /// The place a point of the viewport stands for, in the network's units.
    engine::NodePosition PlaceAt(QPoint point) const;
    /// Every node's place as it is drawn, in the network's units: what the nodes take when an
    /// edit fixes them where they are (see DrawnPositions).
    std::vector<engine::NodePosition> DrawnPositions() const;
    const NetworkDrawing& Drawing() const { return *drawing_; }
    /// What the mouse resting at `point` of the viewport is told of the node or link there, or
    /// an empty text; beside them the view's own toolTip() is shown.
    QString ToolTipAt(QPoint point) const;

  Q_SIGNALS:
    void nodeClicked(int node, Qt::KeyboardModifiers modifiers);
    void linkClicked(int link, Qt::KeyboardModifiers modifiers);
    /// A click beside every node and link, or Escape.
    void choiceDropAsked();
    void nodeDoubleClicked(int node);
    /// A double click beside every node: in the picture, anywhere.
    void backgroundDoubleClicked(const engine::NodePosition& place);
    /// A node dragged and let go at `place`.
    void nodeDragged(int node, const engine::NodePosition& place);
    void nodeMenuAsked(int node, const QPoint& global_position);
    void linkMenuAsked(int link, const QPoint& global_position);
    void backgroundMenuAsked(const QPoint& global_position, const engine::NodePosition& place);
    /// Delete and F2 in the editor's drawing.
    void deleteAsked();
    void renameAsked();

  protected:
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    int NodeUnder(QPoint point) const;
    int LinkUnder(QPoint point) const;
    /// Room to pan around the drawing, and the whole of it in view unless the user has moved it.
    void FollowDrawing();
    /// The scale from the plane to the screen that shows all of the network.
    double FittingScale() const;

    Use use_;
    QGraphicsScene scene_;
    NetworkDrawing* drawing_ = nullptr;
    GraphNetwork shown_;
    PlaceProjection projection_;
    QAction* fit_ = nullptr;
    /// Whether the user has zoomed or panned since the whole network was last shown.
    bool moved_by_user_ = false;
    /// The mouse's press: on a node (to click or drag it), or on the background (to pan).
    int pressed_node_ = -1;
    QPoint pressed_at_;
    QPoint last_at_;
    bool dragging_ = false;
    bool panning_ = false;
    bool pressed_ = false;
};
