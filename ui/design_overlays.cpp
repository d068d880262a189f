// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_overlays.h"

#include <array>

#include <QCoreApplication>

#include "ui/chart_legend.h"
#include "ui/chart_readings.h"
#include "ui/kept_designs.h"
#include "ui/reliability_chart.h"
#include "ui/series_reading.h"

namespace {

// Apart from the run's violet, dark and orange and from each other, on the grey-to-pink
// background as on white.
constexpr std::array<QRgb, KeptDesigns::kMost> kColours = {0x0050c8, 0x008c3c, 0xb4006e, 0x8c5a00,
                                                           0x00828c};

QCPGraph* AddCurve(QCustomPlot& chart, const QString& layer, const QString& name, const QPen& pen,
                   QCPGraph::LineStyle style) {
    QCPGraph* graph = chart.addGraph(chart.xAxis, chart.yAxis);
    graph->setLayer(layer);
    graph->setName(name);
    graph->setSelectable(QCP::stNone);
    graph->setPen(pen);
    graph->setLineStyle(style);
    graph->setAntialiased(true);
    return graph;
}

void Fill(QCPGraph& graph, const std::vector<files::ReportPoint>& points, bool unreliability) {
    QVector<double> keys;
    QVector<double> values;
    for (const files::ReportPoint& p : points) {
        const double value = unreliability ? 1 - p.y : p.y;
        // A logarithmic axis shows no 0.
        if (!unreliability || value > 0) {
            keys.append(p.x);
            values.append(value);
        }
    }
    graph.setData(keys, values, true);
}

}  // namespace

DesignOverlays::DesignOverlays(QCustomPlot& chart, const KeptDesigns& designs,
                               ChartReadings& readings)
    : QObject(&chart), chart_(chart), designs_(designs) {
    connect(&designs, &KeptDesigns::changed, this, &DesignOverlays::draw);
    readings.AddReading([this](double t, bool unreliability) {
        std::vector<ReadValue> values;
        for (std::size_t i = 0; i < overlays_.size(); ++i) {
            const KeptDesign& design = designs_.Designs()[i];
            const Overlay& overlay = overlays_[i];
            const std::optional<double> exact = LineAt(design.exact, t);
            const std::optional<double> trials = StepsAt(design.trials, t);
            for (const auto& [value, graph] :
                 {std::pair(exact, overlay.exact), std::pair(trials, overlay.trials)}) {
                if (value && graph->visible()) {
                    ReadValue read;
                    read.name = graph->name();
                    read.value = unreliability ? 1 - *value : *value;
                    read.how =
                        graph == overlay.exact ? ChartReadings::BetweenPointsText() : QString();
                    read.colour = graph->pen().color();
                    values.push_back(read);
                }
            }
        }
        return values;
    });
    draw();
}

void DesignOverlays::draw() {
    for (const Overlay& overlay : overlays_) {
        for (QCPGraph* graph : {overlay.exact, overlay.trials, overlay.exact_unreliability,
                                overlay.trials_unreliability}) {
            chart_.removeGraph(graph);
        }
    }
    overlays_.clear();
    for (std::size_t i = 0; i < designs_.Designs().size(); ++i) {
        const KeptDesign& design = designs_.Designs()[i];
        const QColor colour = QColor::fromRgb(kColours[i % kColours.size()]);
        const QPen dashed(colour, 1.5, Qt::DashLine);
        const QPen dotted(colour, 1.5, Qt::DotLine);
        const QString exact_name =
            QCoreApplication::translate("DesignOverlays", "%1: точная").arg(design.Title());
        const QString trials_name =
            QCoreApplication::translate("DesignOverlays", "%1: по испытаниям").arg(design.Title());
        Overlay overlay;
        overlay.exact = AddCurve(chart_, kKeptLayer, exact_name, dashed, QCPGraph::lsLine);
        overlay.trials = AddCurve(chart_, kKeptLayer, trials_name, dotted, QCPGraph::lsStepLeft);
        overlay.exact_unreliability =
            AddCurve(chart_, kKeptUnreliabilityLayer, exact_name, dashed, QCPGraph::lsLine);
        overlay.trials_unreliability =
            AddCurve(chart_, kKeptUnreliabilityLayer, trials_name, dotted, QCPGraph::lsStepLeft);
        Fill(*overlay.exact, design.exact, false);
        Fill(*overlay.trials, design.trials, false);
        Fill(*overlay.exact_unreliability, design.exact, true);
        Fill(*overlay.trials_unreliability, design.trials, true);
        // One entry a design, by its exact curve where it has one (a run with repair has none),
        // in each view.
        const QString tip =
            QCoreApplication::translate(
                "DesignOverlays",
                "Закреплённый вариант %1: точная кривая штрихом, кривая испытаний точками")
                .arg(design.path.isEmpty() ? design.Title() : design.path);
        const bool exact = !design.exact.empty();
        ListInLegend(exact ? *overlay.exact : *overlay.trials, tip);
        ListInLegend(exact ? *overlay.exact_unreliability : *overlay.trials_unreliability, tip);
        overlays_.push_back(overlay);
    }
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
