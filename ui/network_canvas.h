// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The editor's drawing of the network: the main window's picture scaled to the widget, which
/// tells which node the user clicks and what a node or link is when the mouse rests on it.
#pragma once

#include <QPoint>
#include <QTransform>
#include <QWidget>

#include "files/network_document.h"

/// Draws the network of the tables it was last given, as large as the widget lets the picture
/// be with its proportions kept, the arcs that never fail dashed and the chosen node ringed.
/// Holds what it shows and changes nothing itself: clicks are signals for the editor.
class NetworkCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit NetworkCanvas(QWidget* parent = nullptr);

    /// The network to draw with `start` and `end` marked; a node outside 0..9 marks nothing.
    void ShowNetwork(const files::NetworkDocument& tables, int start, int end);
    /// The node chosen as the first of a pair, or -1 for none.
    void SetChosen(int node);
    int Chosen() const { return chosen_; }

    /// Where the centre of `node` is drawn, in the widget's coordinates.
    QPoint NodeCentre(int node) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    void nodeClicked(int node, Qt::KeyboardModifiers modifiers);
    void nodeDoubleClicked(int node);
    void nodeMenuAsked(int node, const QPoint& global_position);
    /// A click beside every node, or Escape.
    void choiceDropAsked();
    /// A double click beside every node, at `place` in the picture's coordinates.
    void emptyDoubleClicked(const QPointF& place);
    /// Delete and F2.
    void deleteAsked();
    void renameAsked();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    /// From the picture's coordinates to the widget's.
    QTransform PictureToWidget() const;
    int NodeUnder(QPoint position) const;
    /// What the node or link under `position` is, or an empty text.
    QString ToolTipAt(QPoint position) const;

    files::NetworkDocument tables_;
    int start_ = -1;
    int end_ = -1;
    int chosen_ = -1;
};
