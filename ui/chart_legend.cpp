// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_legend.h"

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "ui/reliability_chart.h"

namespace {

constexpr int kLegendFontPixels = 9;
constexpr int kLegendInset = 4;  // pixels between the legend and the corner of the plot

// QCustomPlot's legend items have no tooltips; this one keeps the text that says what its
// series is.
class ExplainedLegendItem : public QCPPlottableLegendItem {
  public:
    ExplainedLegendItem(QCPLegend* legend, QCPAbstractPlottable* plottable, QString tool_tip)
        : QCPPlottableLegendItem(legend, plottable), tool_tip_(std::move(tool_tip)) {}

    const QString& ToolTip() const { return tool_tip_; }

  private:
    QString tool_tip_;
};

// The name of the property that lists a plottable in the legend with its tooltip.
constexpr char kLegendTipProperty[] = "legendTip";

QString CurveTip() {
    return QCoreApplication::translate(
        "ReliabilityChart",
        "Пути отказывают независимо, интенсивность пути — сумма интенсивностей его узлов и "
        "связей; общие узлы и связи завышают надёжность");
}
QString ExactTip() {
    return QCoreApplication::translate(
        "ReliabilityChart",
        "Точная вероятность, что к моменту t от начала до конца остался путь (без "
        "восстановления; с ним не строится)");
}
QString TrialsTip() {
    return QCoreApplication::translate(
        "ReliabilityChart",
        "Доля испытаний Монте-Карло, в которых к моменту t начало и конец ещё связаны");
}
QString AvailabilityTip() {
    return QCoreApplication::translate(
        "ReliabilityChart",
        "Точная вероятность, что в момент t связь цела, когда каждый узел и связь "
        "восстанавливаются сами по себе (модель независимого восстановления окна анализа)");
}

// The legend's entries in their order, each with what its tooltip says: the run's series, then
// the same as unreliabilities, which show one view at a time.
std::vector<std::pair<QCPAbstractPlottable*, QString>> LegendEntries(
    const ReliabilitySeries& series) {
    const UnreliabilityGraphs& u = series.unreliability;
    return {
        {series.curve, CurveTip()},
        {series.exact, ExactTip()},
        {series.trials, TrialsTip()},
        {series.availability, AvailabilityTip()},
        {series.bars,
         QCoreApplication::translate("ReliabilityChart",
                                     "Кривая по независимым путям, взятая по разу на столбец; "
                                     "подпись столбца — его доля суммы высот всех столбцов, "
                                     "пересчитанная на Nmod")},
        {series.histogram,
         QCoreApplication::translate("ReliabilityChart",
                                     "Доля испытаний, закончившихся в промежутке столбца "
                                     "(испытание длиной Tmax — в последнем); подпись — их число")},
        {u.curve, CurveTip()},
        {u.exact, ExactTip()},
        {u.trials, TrialsTip()},
        {u.availability, AvailabilityTip()},
        {u.band_high, QCoreApplication::translate(
                          "ReliabilityChart",
                          "Доверительный интервал 95 % (Уилсона) доли испытаний, в которых связь "
                          "к моменту t разорвана")},
    };
}

// The fixed entries, then every other plottable ListInLegend has named, in the order the
// chart holds them.
std::vector<std::pair<QCPAbstractPlottable*, QString>> AllEntries(QCustomPlot& chart,
                                                                  const ReliabilitySeries& series) {
    auto entries = LegendEntries(series);
    for (int i = 0; i < chart.plottableCount(); ++i) {
        QCPAbstractPlottable* plottable = chart.plottable(i);
        const QVariant tip = plottable->property(kLegendTipProperty);
        if (tip.isValid()) {
            entries.emplace_back(plottable, tip.toString());
        }
    }
    return entries;
}

// A series is drawn when it is shown, on a layer shown, and has points: with repair, the exact
// curve has none.
bool Drawn(QCPAbstractPlottable* plottable) {
    const QCPPlottableInterface1D* points = plottable->interface1D();
    return plottable->realVisibility() && points != nullptr && points->dataCount() > 0;
}

}  // namespace

// A legend with no entry left is hidden, so that no empty frame stays in the corner.
void FillLegend(QCPLegend& legend, const ReliabilitySeries& series) {
    QList<const QCPAbstractPlottable*> listed;
    for (int i = 0; i < legend.itemCount(); ++i) {
        if (auto* item = dynamic_cast<QCPPlottableLegendItem*>(legend.item(i))) {
            listed.append(item->plottable());
        }
    }
    const auto entries = AllEntries(*legend.parentPlot(), series);
    QList<const QCPAbstractPlottable*> wanted;
    for (const auto& entry : entries) {
        if (entry.first != nullptr && Drawn(entry.first)) {
            wanted.append(entry.first);
        }
    }
    if (wanted != listed || legend.itemCount() != listed.size()) {
        legend.clearItems();
        for (const auto& [plottable, tool_tip] : entries) {
            if (wanted.contains(plottable)) {
                legend.addItem(new ExplainedLegendItem(&legend, plottable, tool_tip));
            }
        }
    }
    legend.setVisible(legend.itemCount() > 0);
}

namespace {

const ExplainedLegendItem* LegendItemAt(const QCustomPlot& chart, QPoint position) {
    const QCPLegend* legend = chart.legend;
    if (legend == nullptr || !legend->realVisibility()) {
        return nullptr;
    }
    for (int i = 0; i < legend->itemCount(); ++i) {
        const auto* item = dynamic_cast<const ExplainedLegendItem*>(legend->item(i));
        if (item != nullptr && item->realVisibility() && item->outerRect().contains(position)) {
            return item;
        }
    }
    return nullptr;
}

// Shows the tooltip of the legend entry under the mouse; elsewhere the chart has none.
class LegendToolTips : public QObject {
  public:
    explicit LegendToolTips(QCustomPlot& chart) : QObject(&chart), chart_(chart) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &chart_ || event->type() != QEvent::ToolTip) {
            return QObject::eventFilter(watched, event);
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const ExplainedLegendItem* item = LegendItemAt(chart_, help->pos())) {
            // The tip goes as the mouse leaves the entry, not only the chart.
            QToolTip::showText(help->globalPos(), item->ToolTip(), &chart_, item->outerRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

  private:
    QCustomPlot& chart_;
};

}  // namespace

void SetUpLegend(QCustomPlot& chart, const ReliabilitySeries& series) {
    // Top right, where the curves have fallen towards zero, a few pixels inside the corner.
    QCPLegend& legend = *chart.legend;
    QFont legend_font = chart.font();
    legend_font.setPixelSize(kLegendFontPixels);
    legend.setFont(legend_font);
    legend.setBrush(QColor(255, 255, 255, 200));
    legend.setBorderPen(QPen(QColor(128, 128, 128), 1));
    legend.setIconSize(22, 9);
    legend.setIconTextPadding(4);
    legend.setRowSpacing(0);
    legend.setMargins(QMargins(4, 2, 4, 2));
    legend.setSelectableParts(QCPLegend::spNone);
    QCPLayoutInset& corner = *chart.axisRect()->insetLayout();
    corner.setAutoMargins(QCP::msNone);
    corner.setMargins(QMargins(kLegendInset, kLegendInset, kLegendInset, kLegendInset));
    corner.setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    FillLegend(legend, series);
    chart.installEventFilter(new LegendToolTips(chart));
}

void ListInLegend(QCPAbstractPlottable& plottable, const QString& tool_tip) {
    plottable.setProperty(kLegendTipProperty, tool_tip);
}

QString LegendToolTipAt(const QCustomPlot& chart, QPoint position) {
    const ExplainedLegendItem* item = LegendItemAt(chart, position);
    return item != nullptr ? item->ToolTip() : QString();
}
