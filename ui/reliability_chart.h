/// @file
/// The look of the main window's chart and its series: labelled bars, the independent-paths
/// curve, the exact curve and the trials' steps.
#pragma once

#include <qcustomplot.h>
#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

/// Bars that carry a text each, shown in a small box above the bar on a short white stem.
/// QCustomPlot's bars have no marks of their own; the texts are kept in the order of the data,
/// which stays the order of adding as long as bars come in ascending order of key. The chart
/// draws them on a layer of their own, over the curve and the axes (DrawLabels).
class LabelledBars : public QCPBars {
    Q_OBJECT

  public:
    LabelledBars(QCPAxis* key_axis, QCPAxis* value_axis);

    void AddBar(double key, double value, const QString& label);
    void ClearBars();
    const QVector<QString>& Labels() const { return labels_; }

    void SetLabelFont(const QFont& font) { label_font_ = font; }
    void SetLabelColours(const QColor& text, const QColor& background);
    /// Gap in pixels between the top of a bar and its label's box.
    void SetStemLength(int pixels) { stem_length_ = pixels; }
    /// Height the tallest bar's label takes above the bar, for the room the chart leaves.
    int LabelRoom() const;
    /// Where the label of bar `index` (in the order of adding) is drawn, in chart pixels as of
    /// the last layout; empty when it isn't drawn: no text, no finite height or off the axis.
    QRectF LabelBox(int index) const;

    void DrawLabels(QCPPainter* painter) const;

  private:
    QVector<QString> labels_;
    QFont label_font_;
    QColor label_text_;
    QColor label_background_;
    int stem_length_ = 10;
};

/// The chart's series, owned by the chart, in the order they are drawn.
struct ReliabilitySeries {
    LabelledBars* bars = nullptr;
    QCPGraph* curve = nullptr;
    QCPGraph* trials = nullptr;
    QCPGraph* exact = nullptr;
};

/// Gives `chart` its fixed look (gradient background, fixed axes with their titles, no legend,
/// no zoom), formats tick labels in `locale`, and creates the four series.
ReliabilitySeries SetUpReliabilityChart(QCustomPlot& chart, const QLocale& locale);
