// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The look of the main window's chart: labelled bars, the independent-paths curve, the exact
/// curve, the trials' steps and their histogram, and showing or hiding them; the legend is
/// chart_legend's.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>
#include <vector>

#include "files/run_report.h"
#include "ui/chart_legend.h"
#include "ui/chart_library.h"

/// Bars that carry a text each, shown in a small box above the bar on a short white stem.
/// QCustomPlot's bars have no marks of their own; the texts are kept in the order of the data,
/// which stays the order of adding as long as bars come in ascending order of key. The labels
/// are drawn on a layer of their own (PlaceLabelsOn), over the curves, the axes and the legend.
///
/// Labels that would not fit are left out: from the left, a label is drawn only when its box
/// stays inside the chart's viewport and clears every label drawn before it, box and stem, by a
/// small gap. Bar 0, the tallest, is thus drawn whenever it fits at all. Bars too narrow on
/// screen for an outline are filled only; both follow the size of the chart as it is drawn.
class LabelledBars : public QCPBars {
    Q_OBJECT

  public:
    /// Bars narrower than this many pixels are drawn without their outline.
    static constexpr double kLeastOutlinedWidth = 4;

    LabelledBars(QCPAxis* key_axis, QCPAxis* value_axis);

    void AddBar(double key, double value, const QString& label);
    void ClearBars();
    const QVector<QString>& Labels() const { return labels_; }

    void SetLabelFont(const QFont& font);
    void SetLabelColours(const QColor& text, const QColor& background);
    /// Gap in pixels between the top of a bar and its label's box.
    void SetStemLength(int pixels);
    /// Height the tallest bar's label takes above the bar, for the room the chart leaves.
    int LabelRoom() const;
    /// Draws the labels on `layer` of the bars' chart, which must exist; once.
    void PlaceLabelsOn(const QString& layer);
    /// The layer the labels are drawn on; null before PlaceLabelsOn.
    QCPLayer* LabelLayer() const;
    /// Where the label of bar `index` (in the order of adding) is drawn, in chart pixels as of
    /// the last layout; empty when it isn't drawn: no text, no finite height, off the axis, no
    /// room, or the bars or their labels hidden.
    QRectF LabelBox(int index) const;
    /// Whether the bars are wide enough on screen, as of the last layout, for their outline.
    bool OutlinesShown() const;
    /// Whether the user has chosen these bars for their part of the chart, where two kinds of
    /// bars share one place; they show only while the part does.
    bool Chosen() const { return chosen_; }
    void SetChosen(bool chosen) { chosen_ = chosen; }

    void DrawLabels(QCPPainter* painter) const;

  protected:
    void draw(QCPPainter* painter) override;

  private:
    // What the places of the labels depend on besides the bars themselves.
    struct Geometry {
        QRect axis_rect;
        QRect viewport;
        QCPRange keys;
        QCPRange values;
        double width = 0;
        bool operator==(const Geometry&) const = default;
    };

    QRectF WantedBox(int index) const;
    const QVector<QRectF>& Placed() const;

    QVector<QString> labels_;
    QFont label_font_;
    QColor label_text_;
    QColor label_background_;
    int stem_length_ = 10;
    bool chosen_ = true;
    QPointer<QCPLayerable> label_drawer_;

    // The boxes of the labels that are drawn, empty for the others, for `placed_for_` and the
    // bars as they were when `placed_valid_` was set.
    mutable QVector<QRectF> placed_;
    mutable Geometry placed_for_;
    mutable bool placed_valid_ = false;
};

/// The curves as their unreliability, 1 - R, for the chart's logarithmic view: each on the
/// layer kUnreliabilityLayer, shown and hidden with the series it stands for, and filled from
/// it by FillUnreliability.
struct UnreliabilityGraphs {
    QCPGraph* curve = nullptr;
    QCPGraph* trials = nullptr;
    QCPGraph* exact = nullptr;
    /// 1 - A(t), the unavailability, while the chart shows A(t).
    QCPGraph* availability = nullptr;
    /// The trials' 95 % interval as a band, filled between its two edges.
    QCPGraph* band_low = nullptr;
    QCPGraph* band_high = nullptr;
};

/// The layer of the unreliability view's graphs, hidden while the chart shows reliabilities,
/// and the one of every series of those, the bars among them.
inline const QString kUnreliabilityLayer = QStringLiteral("unreliability");
inline const QString kReliabilityLayer = QStringLiteral("reliability");
/// Under each of the two: the kept designs' curves, shown with the layer above them.
inline const QString kKeptLayer = QStringLiteral("kept");
inline const QString kKeptUnreliabilityLayer = QStringLiteral("kept unreliability");

/// The chart's series, owned by the chart.
struct ReliabilitySeries {
    LabelledBars* bars = nullptr;
    QCPGraph* curve = nullptr;
    QCPGraph* trials = nullptr;  ///< drawn last, over the exact line it follows
    QCPGraph* exact = nullptr;
    /// The trials' histogram, which takes the bars' place when chosen; the bars stay the ones a
    /// report holds.
    LabelledBars* histogram = nullptr;
    /// A(t) of the model of independent repair, no series of a run: the analysis window gives
    /// it while its part of that model is on.
    QCPGraph* availability = nullptr;
    UnreliabilityGraphs unreliability;
};

/// Gives `chart` its fixed look (gradient background, fixed axes with their titles, no
/// interaction: ChartZoom adds those), formats tick labels in `locale`, creates the six series,
/// their unreliability graphs on a hidden layer, and the legend at the top right, whose entries
/// explain themselves in a tooltip. The legend lists the series that are drawn: shown, on a
/// layer shown, and with points.
ReliabilitySeries SetUpReliabilityChart(QCustomPlot& chart, const QLocale& locale);

/// The parts of the chart a user may show or hide.
enum class ChartPart {
    Exact,
    Trials,
    IndependentPaths,  ///< the violet curve, the bars and their labels
    /// The trials' histogram in the place of the bars, shown and hidden with the curve.
    TrialHistogram,
};

/// Shows or hides `part` on the plot and in the legend at once, in both views. A hidden part
/// keeps its points and goes on taking new ones, so showing it again shows the latest run.
/// Redraws queued.
void ShowChartPart(const ReliabilitySeries& series, ChartPart part, bool shown);

/// Draws A(t) at `points`, in ascending order of time, in place of what it showed, and 1 - A(t)
/// in the unreliability view where it is above 0; none hides it from the chart and the legend.
/// Redraws queued.
void ShowAvailabilityCurve(const ReliabilitySeries& series, const QVector<QPointF>& points);

/// Every point of the four series of a run as the chart holds them, named as a report names them,
/// in the order of the series a run fills.
std::vector<files::ReportSeries> ChartSeries(const ReliabilitySeries& series);
