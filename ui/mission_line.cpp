// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mission_line.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QStringList>

#include "files/conversions.h"
#include "ui/chart_readout.h"

namespace {

const QColor kLineColour(0, 60, 160);
constexpr int kHeadingFontPixels = 9;
// Digits of the values beside the line, which must stay short.
constexpr int kDigits = 4;
// Pixels between the heading and the top of the plot or the legend.
constexpr int kHeadingGap = 3;

}  // namespace

MissionLine::MissionLine(QCustomPlot& chart, const ChartReadings& readings,
                         std::function<QString(double)> time_text)
    : chart_(chart), readings_(readings), time_text_(std::move(time_text)) {
    QCPLayer* layer = ReadingLayer(chart);
    line_ = new QCPItemStraightLine(&chart);
    line_->setLayer(layer);
    line_->setSelectable(false);
    line_->setPen(QPen(kLineColour, 1.5, Qt::DashLine));
    // Across the plot whatever its vertical scale: the time in the axis' units, the height as a
    // share of the plot.
    for (QCPItemPosition* end : {line_->point1, line_->point2}) {
        end->setTypeX(QCPItemPosition::ptPlotCoords);
        end->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    heading_ = new QCPItemText(&chart);
    heading_->setLayer(layer);
    heading_->setSelectable(false);
    QFont font = chart.font();
    font.setPixelSize(kHeadingFontPixels);
    heading_->setFont(font);
    heading_->setColor(kLineColour);
    heading_->setBrush(QColor(255, 255, 255, 210));
    heading_->setPadding(QMargins(3, 1, 3, 1));
    heading_->setTextAlignment(Qt::AlignLeft);
    heading_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading_->position->setType(QCPItemPosition::ptAbsolute);
    // Placed in pixels once the plot is laid out, as the chart is drawn at any size.
    QObject::connect(&chart, &QCustomPlot::afterLayout, heading_, [this] { place(); });
    Show(std::nullopt);
}

void MissionLine::place() {
    // A time off the axis shown has no line to head.
    heading_->setVisible(Shown() && chart_.xAxis->range().contains(t_));
    if (!heading_->visible()) {
        return;
    }
    // Near the top, right of the line in the left half of the plot and left of it in the right
    // half, where the curves have fallen, and inside the plot; under the legend where it would
    // cover it.
    const QRect plot = chart_.axisRect()->rect();
    const double x = chart_.xAxis->coordToPixel(t_);
    const QFontMetrics metrics(heading_->font());
    const QMargins padding = heading_->padding();
    const QRect box = metrics.boundingRect(QRect(), Qt::AlignLeft, heading_->text());
    const double width = box.width() + padding.left() + padding.right();
    double left = x > plot.center().x() ? x - kHeadingGap - width : x + kHeadingGap;
    left = std::max<double>(plot.left(), std::min<double>(left, plot.right() - width));
    double top = plot.top() + kHeadingGap;
    const QCPLegend* legend = chart_.legend;
    if (legend != nullptr && legend->realVisibility()) {
        const QRect covered = legend->outerRect();
        if (covered.top() <= plot.top() + kHeadingGap + box.height() && left < covered.right() &&
            left + width > covered.left()) {
            top = covered.bottom() + kHeadingGap;
        }
    }
    heading_->position->setCoords(left, top);
}

bool MissionLine::Shown() const {
    return line_->visible();
}

bool MissionLine::HeadingShown() const {
    return heading_->visible();
}

QString MissionLine::Text() const {
    return Shown() ? heading_->text() : QString();
}

void MissionLine::Show(std::optional<double> t) {
    line_->setVisible(t.has_value());
    heading_->setVisible(t.has_value());
    if (!t) {
        return;
    }
    t_ = *t;
    line_->point1->setCoords(t_, 0);
    line_->point2->setCoords(t_, 1);
    // "R(t) = 0,9123 точно; 0,91 по испытаниям (95 %: 0,90 … 0,92)", the exact value where the
    // run has one.
    const auto number = [](double value) { return ShortFloatToStr(value, QLocale(), kDigits); };
    QStringList values;
    const ChartReadings::RunValues read = readings_.RunAt(t_);
    if (read.exact) {
        values.append(
            QCoreApplication::translate("MissionLine", "%1 точно").arg(number(read.exact->value)));
    }
    if (read.trials) {
        QString part = QCoreApplication::translate("MissionLine", "%1 по испытаниям")
                           .arg(number(read.trials->value));
        if (read.trials->low && read.trials->high) {
            part += QCoreApplication::translate("MissionLine", " (95 %: %1 … %2)")
                        .arg(number(*read.trials->low), number(*read.trials->high));
        }
        values.append(part);
    }
    // A line for each, so that the heading stays narrow beside the line.
    QString text = time_text_(t_);
    if (!values.isEmpty()) {
        text += QLatin1Char('\n') +
                (readings_.Unreliability() ? QStringLiteral("1 − R(t) = ")
                                           : QStringLiteral("R(t) = ")) +
                values.join(QLatin1Char('\n'));
    }
    heading_->setText(text);
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
