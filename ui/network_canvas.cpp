// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_canvas.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "files/conversions.h"
#include "ui/network_picture.h"

namespace {

// Lines two screen pixels wide however large the picture is drawn.
constexpr double kLinePixels = 2;
// How near the mouse must come to a link for its tooltip, in screen pixels.
constexpr double kLinkReachPixels = 6;
// The picture's own size three times over: nodes large enough to aim at.
constexpr int kPreferredScale = 3;

}  // namespace

NetworkCanvas::NetworkCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

void NetworkCanvas::ShowNetwork(const files::NetworkDocument& tables, int start, int end) {
    tables_ = tables;
    start_ = start;
    end_ = end;
    update();
}

void NetworkCanvas::SetChosen(int node) {
    chosen_ = node;
    update();
}

QSize NetworkCanvas::sizeHint() const {
    return NetworkPictureSize() * kPreferredScale;
}

QSize NetworkCanvas::minimumSizeHint() const {
    return NetworkPictureSize();
}

QTransform NetworkCanvas::PictureToWidget() const {
    const QSize picture = NetworkPictureSize();
    const double scale = std::min(static_cast<double>(width()) / picture.width(),
                                  static_cast<double>(height()) / picture.height());
    QTransform transform;
    transform.translate((width() - scale * picture.width()) / 2,
                        (height() - scale * picture.height()) / 2);
    transform.scale(scale, scale);
    return transform;
}

QPoint NetworkCanvas::NodeCentre(int node) const {
    return PictureToWidget().map(::NodeCentre(node)).toPoint();
}

int NetworkCanvas::NodeUnder(QPoint position) const {
    return NodeAt(PictureToWidget().inverted().map(QPointF(position)));
}

void NetworkCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QTransform transform = PictureToWidget();
    painter.setTransform(transform);
    NetworkPictureStyle style;
    style.line_width = kLinePixels / transform.m11();
    style.mark_arcs_that_cannot_fail = true;
    style.chosen = chosen_;
    PaintNetwork(painter, tables_.connectivity, start_, end_, style);
}

void NetworkCanvas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && chosen_ >= 0) {
        Q_EMIT choiceDropAsked();
        return;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        Q_EMIT deleteAsked();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        Q_EMIT renameAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NetworkCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int node = NodeUnder(event->position().toPoint());
    if (node >= 0) {
        Q_EMIT nodeClicked(node, event->modifiers());
    } else {
        Q_EMIT choiceDropAsked();
    }
}

void NetworkCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int node = NodeUnder(event->position().toPoint());
    if (node >= 0) {
        Q_EMIT nodeDoubleClicked(node);
    } else {
        Q_EMIT emptyDoubleClicked(PictureToWidget().inverted().map(event->position()));
    }
}

void NetworkCanvas::contextMenuEvent(QContextMenuEvent* event) {
    const int node = NodeUnder(event->pos());
    if (node >= 0) {
        Q_EMIT nodeMenuAsked(node, event->globalPos());
    }
}

bool NetworkCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

QString NetworkCanvas::ToolTipAt(QPoint position) const {
    const QLocale numbers = locale();
    const QTransform transform = PictureToWidget();
    const QPointF point = transform.inverted().map(QPointF(position));
    const int node = NodeAt(point);
    if (node >= 0) {
        return tr("Узел %1, интенсивность отказов %2")
            .arg(node)
            .arg(FloatToStr(tables_.node_rates[node], numbers));
    }
    const auto link = LinkNear(tables_.connectivity, point, kLinkReachPixels / transform.m11());
    if (!link) {
        return {};
    }
    // The failing element of a link is the arc from the higher-numbered node to the lower; the
    // arc the other way fails with its nodes only, unless that arc is there as well.
    const auto [low, high] = *link;
    const QString rate = FloatToStr(tables_.link_rate, numbers);
    const bool up = tables_.connectivity[low][high] == 1;
    const bool down = tables_.connectivity[high][low] == 1;
    if (up && down) {
        return tr("Связь %1–%2 в обе стороны: может отказать, интенсивность отказов %3")
            .arg(low)
            .arg(high)
            .arg(rate);
    }
    if (down) {
        return tr("Дуга %1 → %2: связь, которая может отказать, интенсивность отказов %3")
            .arg(high)
            .arg(low)
            .arg(rate);
    }
    return tr("Дуга %1 → %2: сама не отказывает, пропадает только с отказом узла %1 или %2 "
              "(отказывает дуга от большего номера к меньшему)")
        .arg(low)
        .arg(high);
}
