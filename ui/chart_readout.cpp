// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_readout.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>

#include "files/conversions.h"

namespace {

constexpr int kBoxFontPixels = 9;
constexpr int kBoxOffset = 12;  // pixels between the mouse and the box
constexpr double kMarkSize = 7;

}  // namespace

QCPLayer* ReadingLayer(QCustomPlot& chart) {
    const QString name = QStringLiteral("reading");
    if (QCPLayer* layer = chart.layer(name)) {
        return layer;
    }
    chart.addLayer(name, chart.layer(chart.layerCount() - 1), QCustomPlot::limAbove);
    return chart.layer(name);
}

ChartReadout::ChartReadout(QCustomPlot& chart, const ChartReadings& readings,
                           std::function<QString(double)> time_text)
    : QObject(&chart), chart_(chart), readings_(readings), time_text_(std::move(time_text)) {
    QCPLayer* layer = ReadingLayer(chart);
    line_ = new QCPItemStraightLine(&chart);
    line_->setLayer(layer);
    line_->setPen(QPen(QColor(60, 60, 60, 160), 1, Qt::DotLine));
    line_->setSelectable(false);
    box_ = new QCPItemText(&chart);
    box_->setLayer(layer);
    box_->setClipToAxisRect(false);
    box_->setSelectable(false);
    QFont font = chart.font();
    font.setPixelSize(kBoxFontPixels);
    box_->setFont(font);
    box_->setColor(Qt::black);
    box_->setBrush(Qt::white);
    box_->setPen(QPen(QColor(96, 96, 96)));
    box_->setPadding(QMargins(4, 2, 4, 2));
    box_->setTextAlignment(Qt::AlignLeft);
    box_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    box_->position->setType(QCPItemPosition::ptAbsolute);
    Hide();
    chart.setMouseTracking(true);
    chart.installEventFilter(this);
    connect(&chart, &QCustomPlot::mouseMove, this, &ChartReadout::followMouse);
}

bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_ && event->type() == QEvent::Leave && Shown()) {
        Hide();
        chart_.replot(QCustomPlot::rpQueuedReplot);
    }
    return QObject::eventFilter(watched, event);
}

void ChartReadout::followMouse(QMouseEvent* event) {
    ShowAt(event->position().toPoint());
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

bool ChartReadout::Shown() const {
    return box_->visible();
}

void ChartReadout::Hide() {
    box_->setVisible(false);
    line_->setVisible(false);
    for (QCPItemTracer* mark : marks_) {
        mark->setVisible(false);
    }
    values_.clear();
}

QString ChartReadout::Text() const {
    return Shown() ? box_->text() : QString();
}

void ChartReadout::ShowAt(QPoint pixel) {
    QCPAxisRect& plot = *chart_.axisRect();
    if (!plot.rect().contains(pixel)) {
        Hide();
        return;
    }
    time_ = chart_.xAxis->pixelToCoord(pixel.x());
    values_ = readings_.At(time_);
    if (values_.empty()) {
        Hide();
        return;
    }
    QStringList lines = {time_text_(time_)};
    for (const ReadValue& value : values_) {
        QString line =
            QStringLiteral("%1: %2").arg(value.name, ShortFloatToStr(value.value, QLocale()));
        if (!value.how.isEmpty()) {
            line += QStringLiteral(" (%1)").arg(value.how);
        }
        lines.append(line);
    }
    box_->setText(lines.join(QLatin1Char('\n')));
    box_->setVisible(true);

    // Beside the mouse, turned to the other side where the plot would end first.
    const QFontMetrics metrics(box_->font());
    const QRect text = metrics.boundingRect(QRect(), Qt::AlignLeft, box_->text());
    const QMargins padding = box_->padding();
    const int width = text.width() + padding.left() + padding.right();
    const int height = text.height() + padding.top() + padding.bottom();
    int x = pixel.x() + kBoxOffset;
    if (x + width > plot.right()) {
        x = pixel.x() - kBoxOffset - width;
    }
    int y = pixel.y() + kBoxOffset;
    if (y + height > plot.bottom()) {
        y = pixel.y() - kBoxOffset - height;
    }
    box_->position->setCoords(std::max(x, plot.left()), std::max(y, plot.top()));

    line_->point1->setCoords(time_, chart_.yAxis->range().lower);
    line_->point2->setCoords(time_, chart_.yAxis->range().upper);
    line_->setVisible(true);

    std::size_t used = 0;
    for (const ReadValue& value : values_) {
        if (!value.marked) {
            continue;
        }
        if (used == marks_.size()) {
            auto* mark = new QCPItemTracer(&chart_);
            mark->setLayer(box_->layer());
            mark->setSelectable(false);
            mark->setStyle(QCPItemTracer::tsCircle);
            mark->setSize(kMarkSize);
            marks_.push_back(mark);
        }
        QCPItemTracer* mark = marks_[used++];
        mark->position->setCoords(time_, value.value);
        mark->setPen(QPen(value.colour, 1.5));
        mark->setBrush(QColor(255, 255, 255, 200));
        mark->setVisible(true);
    }
    for (; used < marks_.size(); ++used) {
        marks_[used]->setVisible(false);
    }
}
