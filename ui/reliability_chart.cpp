// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reliability_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QSharedPointer>

#include "ui/chart_tickers.h"

namespace {

constexpr int kLabelPadding = 2;  // pixels between a label's text and the edge of its box
constexpr double kLabelGap = 2;   // least pixels between two labels that are drawn

// The bars' labels on a layer over the curves, the axes and the legend. The labels of the
// tallest bars stand above the axis rectangle, so the layer may draw anywhere on the chart.
class BarLabelLayer : public QCPLayerable {
  public:
    BarLabelLayer(QCustomPlot& chart, const QString& layer, const LabelledBars& bars)
        : QCPLayerable(&chart, layer), bars_(bars) {}

  protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
    }
    QRect clipRect() const override { return mParentPlot->viewport(); }
    void draw(QCPPainter* painter) override { bars_.DrawLabels(painter); }

  private:
    const LabelledBars& bars_;
};

// Each kind of bars shows while its part of the chart does and the user has chosen it.
void ShowBars(const ReliabilitySeries& series) {
    const bool shown = series.curve->visible();
    for (LabelledBars* bars : {series.bars, series.histogram}) {
        if (bars != nullptr) {
            bars->setVisible(shown && bars->Chosen());
        }
    }
    // The labels stand over bars, which the unreliability view leaves out.
    if (QCPLayer* labels = series.bars->LabelLayer()) {
        labels->setVisible(shown && series.bars->layer()->visible());
    }
}

QLinearGradient TopToBottom(const QColor& top, const QColor& bottom) {
    // Object mode spans the gradient over each filled shape, so every bar gets the whole of it.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void SetUpAxis(QCPAxis& axis, const QFont& font, const QString& title, double upper) {
    axis.setRange(0, upper);
    axis.setLabel(title);
    axis.setLabelFont(font);
    axis.setTickLabelFont(font);
    axis.setBasePen(QPen(Qt::white, 1));
}

QCPGraph* AddLine(QCustomPlot& chart, const QString& name, const QPen& pen,
                  QCPGraph::LineStyle style, bool antialiased) {
    QCPGraph* graph = chart.addGraph(chart.xAxis, chart.yAxis);
    graph->setName(name);
    graph->setSelectable(QCP::stNone);
    graph->setPen(pen);
    graph->setLineStyle(style);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    graph->setAntialiased(antialiased);
    return graph;
}

// The bars as a run's bars look, in the gradient from white to `colour`.
LabelledBars* AddBars(QCustomPlot& chart, const QString& name, const QColor& colour,
                      const QString& label_layer) {
    auto* bars = new LabelledBars(chart.xAxis, chart.yAxis);
    bars->setName(name);
    bars->setSelectable(QCP::stNone);
    bars->setPen(QPen(Qt::black));
    bars->setBrush(QBrush(TopToBottom(Qt::white, colour)));
    bars->setWidthType(QCPBars::wtPlotCoords);
    QFont label_font = chart.font();
    label_font.setPixelSize(9);
    bars->SetLabelFont(label_font);
    bars->SetLabelColours(Qt::yellow, QColor(0, 128, 255));
    bars->SetStemLength(10);
    bars->PlaceLabelsOn(label_layer);
    return bars;
}

}  // namespace

LabelledBars::LabelledBars(QCPAxis* key_axis, QCPAxis* value_axis)
    : QCPBars(key_axis, value_axis) {}

void LabelledBars::AddBar(double key, double value, const QString& label) {
    addData(key, value);
    labels_.append(label);
    placed_valid_ = false;
}

void LabelledBars::ClearBars() {
    data()->clear();
    labels_.clear();
    placed_valid_ = false;
}

void LabelledBars::SetLabelFont(const QFont& font) {
    label_font_ = font;
    placed_valid_ = false;
}

void LabelledBars::SetLabelColours(const QColor& text, const QColor& background) {
    label_text_ = text;
    label_background_ = background;
}

void LabelledBars::SetStemLength(int pixels) {
    stem_length_ = pixels;
    placed_valid_ = false;
}

int LabelledBars::LabelRoom() const {
    return QFontMetrics(label_font_).height() + 2 * kLabelPadding + stem_length_;
}

void LabelledBars::PlaceLabelsOn(const QString& layer) {
    label_drawer_ = new BarLabelLayer(*parentPlot(), layer, *this);
}

QCPLayer* LabelledBars::LabelLayer() const {
    return label_drawer_.isNull() ? nullptr : label_drawer_->layer();
}

QRectF LabelledBars::WantedBox(int index) const {
    QCPAxis* key_axis = keyAxis();
    if (key_axis == nullptr || valueAxis() == nullptr || index < 0 || index >= labels_.size() ||
        index >= data()->size() || labels_[index].isEmpty()) {
        return {};
    }
    const QCPBarsData& bar = *(data()->constBegin() + index);
    // A bar without a height has no top to stand a label on.
    if (!std::isfinite(bar.value) || !key_axis->range().contains(bar.key)) {
        return {};
    }
    const QRectF shape = getBarRect(bar.key, bar.value);
    const QFontMetrics metrics(label_font_);
    const double width = metrics.horizontalAdvance(labels_[index]) + 2 * kLabelPadding;
    const double height = metrics.height() + 2 * kLabelPadding;
    const double top = std::min(shape.top(), shape.bottom());
    return {shape.center().x() - width / 2, top - stem_length_ - height, width, height};
}

const QVector<QRectF>& LabelledBars::Placed() const {
    const QCustomPlot* chart = parentPlot();
    Geometry now;
    if (chart != nullptr && keyAxis() != nullptr && valueAxis() != nullptr) {
        now = {keyAxis()->axisRect()->rect(), chart->viewport(), keyAxis()->range(),
               valueAxis()->range(), width()};
    }
    if (placed_valid_ && now == placed_for_) {
        return placed_;
    }
    placed_.fill(QRectF(), labels_.size());
    const QRectF room = chart != nullptr ? QRectF(chart->viewport()) : QRectF();
    // Each label drawn so far, as its box and its stem; a box grown by the gap must miss both
    // of every one of them, and a stem must miss their boxes.
    QVector<std::pair<QRectF, QRectF>> drawn;
    for (int index = 0; index < labels_.size(); ++index) {
        const QRectF box = WantedBox(index);
        if (box.isEmpty() || !room.contains(box)) {
            continue;
        }
        const QRectF stem(box.center().x() - 0.5, box.bottom(), 1, stem_length_);
        const QRectF clear = box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
        const bool clashes = std::any_of(drawn.cbegin(), drawn.cend(), [&](const auto& other) {
            return clear.intersects(other.first) || clear.intersects(other.second) ||
                   stem.intersects(other.first);
        });
        if (!clashes) {
            placed_[index] = box;
            drawn.append({box, stem});
        }
    }
    placed_for_ = now;
    placed_valid_ = true;
    return placed_;
}

QRectF LabelledBars::LabelBox(int index) const {
    if (!realVisibility() || label_drawer_.isNull() || !label_drawer_->realVisibility()) {
        return {};
    }
    const QVector<QRectF>& placed = Placed();
    return index >= 0 && index < placed.size() ? placed[index] : QRectF();
}

bool LabelledBars::OutlinesShown() const {
    if (keyAxis() == nullptr) {
        return false;
    }
    double lower = 0;
    double upper = 0;
    getPixelWidth(keyAxis()->range().lower, lower, upper);
    return std::abs(upper - lower) >= kLeastOutlinedWidth;
}

void LabelledBars::draw(QCPPainter* painter) {
    // Outlines a pixel apart would melt into one black mass; narrow bars show their fill only.
    const QPen outline = pen();
    if (!OutlinesShown()) {
        setPen(Qt::NoPen);
    }
    QCPBars::draw(painter);
    setPen(outline);
}

void LabelledBars::DrawLabels(QCPPainter* painter) const {
    painter->save();
    painter->setFont(label_font_);
    painter->setBrush(label_background_);
    for (int index = 0; index < labels_.size(); ++index) {
        const QRectF box = LabelBox(index);
        if (box.isEmpty()) {
            continue;
        }
        const double x = box.center().x();
        painter->setPen(QPen(Qt::white, 1));
        painter->drawLine(QPointF(x, box.bottom()), QPointF(x, box.bottom() + stem_length_));
        painter->setPen(Qt::NoPen);
        painter->drawRect(box);
        painter->setPen(label_text_);
        painter->drawText(box, Qt::AlignCenter, labels_[index]);
    }
    painter->restore();
}

ReliabilitySeries SetUpReliabilityChart(QCustomPlot& chart, const QLocale& locale) {
    // Times run into the tens of thousands; a group separator would only crowd the axis.
    QLocale numbers = locale;
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    chart.setLocale(numbers);
    chart.setInteractions(QCP::Interactions());
    chart.setAutoAddPlottableToLegend(false);
    chart.setBackground(QBrush(TopToBottom(QColor(192, 192, 192), QColor(255, 128, 255))));
    chart.axisRect()->setBackground(Qt::NoBrush);

    QCPAxis& time = *chart.xAxis;
    QCPAxis& probability = *chart.yAxis;
    time.setTicker(QSharedPointer<TimeTicker>::create());
    SetUpAxis(time, chart.font(), QCoreApplication::translate("ReliabilityChart", "Время"), 50);
    probability.setTicker(TenthsTicker::Make());
    SetUpAxis(probability, chart.font(),
              QCoreApplication::translate("ReliabilityChart", "Вероятность"), 1);

    // Created in the order they are drawn: bars, the violet curve, the trials' steps, and the
    // exact line over them all.
    // Each view's series on a layer of their own over QCustomPlot's "main", which holds the
    // plot's layout and with it the plot itself.
    chart.addLayer(kKeptLayer, chart.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    chart.addLayer(kReliabilityLayer, chart.layer(kKeptLayer), QCustomPlot::limAbove);
    chart.setCurrentLayer(kReliabilityLayer);
    const QString marks = QStringLiteral("marks");
    chart.addLayer(marks, chart.layer(QStringLiteral("legend")), QCustomPlot::limAbove);
    LabelledBars* bars = AddBars(chart, QCoreApplication::translate("ReliabilityChart", "Столбцы"),
                                 QColor(0, 255, 0), marks);
    // Orange as the trials' steps, whose times it counts; apart from the green of the bars it
    // stands in for.
    LabelledBars* histogram =
        AddBars(chart, QCoreApplication::translate("ReliabilityChart", "Гистограмма испытаний"),
                QColor(255, 150, 40), marks);
    histogram->SetChosen(false);
    histogram->setVisible(false);

    ReliabilitySeries series;
    series.bars = bars;
    series.histogram = histogram;
    series.curve =
        AddLine(chart, QCoreApplication::translate("ReliabilityChart", "По независимым путям"),
                QPen(QColor(128, 0, 255), 3), QCPGraph::lsLine, true);
    // The trials' steps follow the exact line closely: drawn over it, thin and orange, they
    // show as a bright thread along the dark line instead of vanishing under it. Orange reads on
    // both ends of the grey-to-pink background and stays apart from the violet curve, the green
    // bars and the blue labels. Steps are only level and upright lines, crisp one pixel wide
    // without antialiasing, where it would blur them into two pale ones.
    series.exact = AddLine(chart, QCoreApplication::translate("ReliabilityChart", "Точная"),
                           QPen(QColor(32, 40, 56), 2), QCPGraph::lsLine, true);
    series.trials = AddLine(chart, QCoreApplication::translate("ReliabilityChart", "По испытаниям"),
                            QPen(QColor(220, 70, 0), 1), QCPGraph::lsStepLeft, false);
    // Dashed blue, of none of the run's hues: it settles at the steady state where the run's
    // curves fall to zero, so it must read apart from them over the whole background.
    QPen availability(QColor(0, 90, 200), 2);
    availability.setStyle(Qt::DashLine);
    series.availability =
        AddLine(chart, QCoreApplication::translate("ReliabilityChart", "Готовность A(t)"),
                availability, QCPGraph::lsLine, true);

    // The unreliability view's graphs, over the bars' and curves' layer, which they take the
    // place of; the band under the lines it belongs to.
    chart.addLayer(kKeptUnreliabilityLayer, chart.layer(kReliabilityLayer), QCustomPlot::limAbove);
    chart.addLayer(kUnreliabilityLayer, chart.layer(kKeptUnreliabilityLayer),
                   QCustomPlot::limAbove);
    chart.layer(kKeptUnreliabilityLayer)->setVisible(false);
    chart.layer(kUnreliabilityLayer)->setVisible(false);
    chart.setCurrentLayer(kUnreliabilityLayer);
    UnreliabilityGraphs& u = series.unreliability;
    const QColor band(220, 70, 0, 90);
    u.band_low = AddLine(chart, QString(), QPen(Qt::NoPen), QCPGraph::lsStepLeft, false);
    u.band_high =
        AddLine(chart, QCoreApplication::translate("ReliabilityChart", "Интервал испытаний 95 %"),
                QPen(band.darker(120), 0.5), QCPGraph::lsStepLeft, false);
    u.band_high->setBrush(band);
    u.band_high->setChannelFillGraph(u.band_low);
    u.curve = AddLine(chart, series.curve->name(), series.curve->pen(), QCPGraph::lsLine, true);
    u.exact = AddLine(chart, series.exact->name(), series.exact->pen(), QCPGraph::lsLine, true);
    u.trials =
        AddLine(chart, series.trials->name(), series.trials->pen(), QCPGraph::lsStepLeft, false);
    u.availability = AddLine(chart, series.availability->name(), series.availability->pen(),
                             QCPGraph::lsLine, true);
    chart.setCurrentLayer(QStringLiteral("main"));

    SetUpLegend(chart, series);

    // The time axis ends at 95 % of the width and the probability axis starts 5 % below the
    // top, and never so low that the label of a bar of height 1 would leave the chart.
    QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [&chart, series] {
        const QRect area = chart.viewport();
        chart.axisRect()->setMinimumMargins(
            QMargins(0, std::max(series.bars->LabelRoom() + 2, area.height() * 5 / 100),
                     area.width() * 5 / 100, 0));
        // A run fills or empties series as it goes; the legend follows before it is drawn.
        FillLegend(*chart.legend, series);
    });
    return series;
}

void ShowChartPart(const ReliabilitySeries& series, ChartPart part, bool shown) {
    switch (part) {
        case ChartPart::Exact:
            series.exact->setVisible(shown);
            series.unreliability.exact->setVisible(shown);
            break;
        case ChartPart::Trials:
            series.trials->setVisible(shown);
            series.unreliability.trials->setVisible(shown);
            series.unreliability.band_low->setVisible(shown);
            series.unreliability.band_high->setVisible(shown);
            break;
        case ChartPart::IndependentPaths:
            series.curve->setVisible(shown);
            series.unreliability.curve->setVisible(shown);
            ShowBars(series);
            break;
        case ChartPart::TrialHistogram:
            series.bars->SetChosen(!shown);
            if (series.histogram != nullptr) {
                series.histogram->SetChosen(shown);
            }
            ShowBars(series);
            break;
    }
    QCustomPlot& chart = *series.bars->parentPlot();
    FillLegend(*chart.legend, series);
    chart.replot(QCustomPlot::rpQueuedReplot);
}

void ShowAvailabilityCurve(const ReliabilitySeries& series, const QVector<QPointF>& points) {
    QVector<double> times;
    QVector<double> values;
    for (const QPointF& point : points) {
        times.append(point.x());
        values.append(point.y());
    }
    series.availability->setData(times, values, true);
    QVector<double> down_times;
    QVector<double> unavailabilities;
    for (const QPointF& point : points) {
        // A logarithmic axis shows no 0, which A(0) = 1 leaves.
        if (1 - point.y() > 0) {
            down_times.append(point.x());
            unavailabilities.append(1 - point.y());
        }
    }
    series.unreliability.availability->setData(down_times, unavailabilities, true);
    QCustomPlot& chart = *series.availability->parentPlot();
    FillLegend(*chart.legend, series);
    chart.replot(QCustomPlot::rpQueuedReplot);
}

std::vector<files::ReportSeries> ChartSeries(const ReliabilitySeries& series) {
    const auto points = [](engine::SeriesId id, const QCPGraph* plot) {
        files::ReportSeries out{files::SeriesName(id), {}};
        for (auto point = plot->data()->constBegin(); point != plot->data()->constEnd(); ++point) {
            out.points.push_back({point->key, point->value});
        }
        return out;
    };
    files::ReportSeries bars{files::SeriesName(engine::SeriesId::Bars), {}};
    for (auto bar = series.bars->data()->constBegin(); bar != series.bars->data()->constEnd();
         ++bar) {
        bars.points.push_back({bar->key, bar->value});
    }
    return {bars, points(engine::SeriesId::Curve, series.curve),
            points(engine::SeriesId::Exact, series.exact),
            points(engine::SeriesId::Trials, series.trials)};
}
