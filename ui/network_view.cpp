// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_view.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "files/conversions.h"
#include "ui/network_colouring.h"

namespace {

// How near the mouse must come to a link for it, in screen pixels.
constexpr double kLinkReach = 5;
// How far the view zooms in and out from the whole network's scale.
constexpr double kFarthestOut = 0.25;
constexpr double kNearestIn = 500;
// A notch of the wheel, 120 in its units, zooms by a fifth.
constexpr double kZoomPerUnit = 1.2;
// Room to pan beyond the drawing, in widths of it.
constexpr double kPanRoom = 3;
// The whole network in view leaves this share of the view free at its edges.
constexpr double kFitMargin = 0.04;

}  // namespace

NetworkView::NetworkView(Use use, QWidget* parent) : QGraphicsView(parent), use_(use) {
    DrawingStyle style;
    style.line_width = use == Use::Editor ? 1.5 : 1;
    style.mark_never_failing = use == Use::Editor;
    drawing_ = new NetworkDrawing(style);
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.addItem(drawing_);
    setScene(&scene_);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
    // The drawing is one item that draws what it covers of the screen: every update is of all
    // of it, and Qt need not work out which part.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState |
                         QGraphicsView::DontAdjustForAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setMouseTracking(true);
    if (use == Use::Picture) {
        setFrameShape(QFrame::NoFrame);
    } else {
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    fit_ = new QAction(tr("Показать всё"), this);
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fit_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(fit_);
    connect(fit_, &QAction::triggered, this, &NetworkView::FitAll);
}

void NetworkView::ShowNetwork(const GraphNetwork& network, int start, int end) {
    if (!(network == shown_) || drawing_->NodeCount() != network.NodeCount()) {
        shown_ = network;
        projection_ = PlaceProjection(network);
        drawing_->SetNetwork(DrawnPlaces(network), DrawnLinks(network), network.names);
        FollowDrawing();
    }
    drawing_->SetEnds(start, end);
}

void NetworkView::SetChoice(int chosen, std::vector<char> nodes, std::vector<char> links) {
    drawing_->SetChoice(chosen, std::move(nodes), std::move(links));
}

void NetworkView::SetColouring(std::optional<GraphColouring> colouring) {
    drawing_->SetColouring(std::move(colouring));
    viewport()->update();
}

void NetworkView::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawForeground(painter, rect);
    if (!drawing_->Colouring()) {
        return;
    }
    // In the viewport's pixels, where the key keeps its size and its corner at any zoom.
    constexpr double kKeyHeight = 43;
    painter->save();
    painter->resetTransform();
    DrawScaleKeyAt(*painter, QPointF(0, viewport()->height() - kKeyHeight - 2),
                   drawing_->Colouring()->top, locale());
    painter->restore();
}

void NetworkView::FollowDrawing() {
    const QRectF bounds = drawing_->boundingRect();
    const double room = kPanRoom * std::max(bounds.width(), bounds.height());
    scene_.setSceneRect(bounds.adjusted(-room, -room, room, room));
    if (!moved_by_user_) {
        FitAll();
    }
}

double NetworkView::FittingScale() const {
    const QRectF bounds = drawing_->boundingRect();
    const QRectF room = viewport()->rect();
    if (bounds.width() <= 0 || bounds.height() <= 0 || room.isEmpty()) {
        return 1;
    }
    return (1 - 2 * kFitMargin) *
           std::min(room.width() / bounds.width(), room.height() / bounds.height());
}

void NetworkView::FitAll() {
    const QRectF bounds = drawing_->boundingRect();
    if (bounds.isEmpty()) {
        return;
    }
    const double scale = FittingScale();
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(bounds.center());
    moved_by_user_ = false;
}

QPoint NetworkView::NodeCentre(int node) const {
    return mapFromScene(drawing_->Place(node));
}

QPoint NetworkView::LinkMiddle(int link) const {
    return drawing_->LinkMiddle(link, viewportTransform()).toPoint();
}

engine::NodePosition NetworkView::PlaceAt(QPoint point) const {
    return projection_.FromPlane(mapToScene(point));
}

std::vector<engine::NodePosition> NetworkView::DrawnPositions() const {
    return ::DrawnPositions(shown_);
}

int NetworkView::NodeUnder(QPoint point) const {
    return drawing_->NodeAt(QPointF(point), viewportTransform());
}

int NetworkView::LinkUnder(QPoint point) const {
    return drawing_->LinkAt(QPointF(point), viewportTransform(), kLinkReach);
}

QString NetworkView::ToolTipAt(QPoint point) const {
    const QLocale numbers = locale();
    const auto rate = [&numbers](double value) { return FloatToStr(value, numbers); };
    const engine::Graph& graph = shown_.graph;
    const auto named = [this](int node) {
        const QString name = shown_.NodeName(node);
        return name == QString::number(node) ? name
                                             : QStringLiteral("%1 (№ %2)").arg(name).arg(node);
    };
    const int node = NodeUnder(point);
    if (node >= 0) {
        const double repair = graph.node_repair_rates.empty() ? 0 : graph.node_repair_rates[node];
        return tr("Узел %1\nИнтенсивность отказов: %2\nИнтенсивность восстановления: %3")
            .arg(named(node), rate(graph.node_rates[node]), rate(repair));
    }
    const int link = LinkUnder(point);
    if (link < 0) {
        return {};
    }
    const engine::GraphLink& l = graph.links[static_cast<std::size_t>(link)];
    const QString ends = l.one_way ? tr("Связь %1 → %2 (№ %3), в одну сторону")
                                   : tr("Связь %1 – %2 (№ %3), в обе стороны");
    const QString failing =
        l.rate == 0 ? tr("Интенсивность отказов: 0, отказывает только с узлом %1 или %2")
                          .arg(shown_.NodeName(l.from), shown_.NodeName(l.to))
                    : tr("Интенсивность отказов: %1").arg(rate(l.rate));
    return ends.arg(shown_.NodeName(l.from), shown_.NodeName(l.to)).arg(link) +
           QStringLiteral("\n") + failing + QStringLiteral("\n") +
           tr("Интенсивность восстановления: %1").arg(rate(l.repair_rate));
}

bool NetworkView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Beside every node and link, the view's own tip, if it has one.
        QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            tip = toolTip();
        }
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, viewport());
        }
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}

void NetworkView::wheelEvent(QWheelEvent* event) {
    const double units = event->angleDelta().y();
    if (units == 0) {
        event->ignore();
        return;
    }
    const double now = std::sqrt(std::abs(transform().determinant()));
    const double fitting = FittingScale();
    const double wanted = std::clamp(now * std::pow(kZoomPerUnit, units / 120),
                                     kFarthestOut * fitting, kNearestIn * fitting);
    const double factor = wanted / now;
    // Around the point under the mouse, which stays where it is.
    const QPointF under = mapToScene(event->position().toPoint());
    scale(factor, factor);
    const QPointF moved = mapFromScene(under);
    const QPointF shift = moved - event->position();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(shift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(shift.y()));
    moved_by_user_ = true;
    event->accept();
}

void NetworkView::mousePressEvent(QMouseEvent* event) {
    if (use_ == Use::Editor) {
        setFocus(Qt::MouseFocusReason);
    }
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    pressed_ = true;
    pressed_at_ = at;
    last_at_ = at;
    dragging_ = false;
    panning_ = false;
    pressed_node_ = use_ == Use::Editor ? NodeUnder(at) : -1;
    event->accept();
}

void NetworkView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!pressed_) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const bool far_enough =
        (at - pressed_at_).manhattanLength() >= QApplication::startDragDistance();
    if (pressed_node_ >= 0) {
        if (far_enough || dragging_) {
            dragging_ = true;
            drawing_->MoveNode(pressed_node_, mapToScene(at));
        }
    } else if (far_enough || panning_) {
        if (!panning_) {
            panning_ = true;
            viewport()->setCursor(Qt::ClosedHandCursor);
        }
        const QPoint shift = at - last_at_;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - shift.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - shift.y());
        moved_by_user_ = true;
    }
    last_at_ = at;
    event->accept();
}

void NetworkView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    const QPoint at = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (panning_) {
        panning_ = false;
        viewport()->unsetCursor();
    } else if (dragging_) {
        dragging_ = false;
        const int node = pressed_node_;
        pressed_node_ = -1;
        Q_EMIT nodeDragged(node, projection_.FromPlane(mapToScene(at)));
        // Drawn as the network now is: where the step put the node, or where it was when the
        // drag made none (let go where it started, or refused).
        drawing_->SetNetwork(DrawnPlaces(shown_), DrawnLinks(shown_), shown_.names);
    } else if (use_ == Use::Editor) {
        if (pressed_node_ >= 0) {
            Q_EMIT nodeClicked(pressed_node_, modifiers);
        } else if (const int link = LinkUnder(at); link >= 0) {
            Q_EMIT linkClicked(link, modifiers);
        } else {
            Q_EMIT choiceDropAsked();
        }
    }
    pressed_node_ = -1;
    event->accept();
}

void NetworkView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const int node = use_ == Use::Editor ? NodeUnder(at) : -1;
    if (node >= 0) {
        Q_EMIT nodeDoubleClicked(node);
    } else if (use_ == Use::Picture || LinkUnder(at) < 0) {
        Q_EMIT backgroundDoubleClicked(PlaceAt(at));
    }
    event->accept();
}

void NetworkView::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->pos();
    if (const int node = NodeUnder(at); node >= 0) {
        Q_EMIT nodeMenuAsked(node, event->globalPos());
    } else if (const int link = use_ == Use::Editor ? LinkUnder(at) : -1; link >= 0) {
        Q_EMIT linkMenuAsked(link, event->globalPos());
    } else {
        Q_EMIT backgroundMenuAsked(event->globalPos(), PlaceAt(at));
    }
    event->accept();
}

void NetworkView::keyPressEvent(QKeyEvent* event) {
    if (use_ == Use::Editor) {
        switch (event->key()) {
            case Qt::Key_Escape:
                Q_EMIT choiceDropAsked();
                return;
            case Qt::Key_Delete:
            case Qt::Key_Backspace:
                Q_EMIT deleteAsked();
                return;
            case Qt::Key_F2:
                Q_EMIT renameAsked();
                return;
            default:
                break;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void NetworkView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (!moved_by_user_) {
        FitAll();
    }
}
