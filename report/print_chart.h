// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chart of a run in a plain print theme: white, dark lines, no gradient, the run's series
/// with a legend, drawn as lines and text wherever it goes.
#pragma once

#include <optional>
#include <vector>

#include <QLocale>
#include <QRectF>
#include <QSize>

#include "files/any_document.h"
#include "files/graph_document.h"
#include "files/run_report.h"

class QCustomPlot;
class QPainter;

namespace report {

struct PrintChartOptions {
    /// How the ticks write numbers.
    QLocale numbers = QLocale();
    /// The unit of the time axis' title, "Время, ч".
    files::TimeUnit unit = files::TimeUnit::None;
    /// The end of the time axis, the run's Tmax; none: the latest time of the series.
    std::optional<double> time_end;
    /// The size of the chart's text in its own pixels.
    int font_pixels = 11;
};

/// The options the chart of `run`, a run of `document`, is drawn with: its unit, its axis to the
/// run's Tmax, numbers in `numbers`.
PrintChartOptions PrintOptionsOf(const files::RunReport& run, const files::AnyDocument& document,
                                 const QLocale& numbers);

/// Gives `chart`, an empty one, the print theme and the points of `series`, named as
/// files::SeriesName names them ("bars", "curve", "exact", "trials"; any other is left out):
/// the bars 0.9 of their spacing wide, the independent-paths curve dashed, the exact curve solid
/// and the trials' steps, each in the legend at the top right when it has points, under the
/// axis titles "Время" (with the unit) and "Вероятность связи".
void SetUpPrintChart(QCustomPlot& chart, const std::vector<files::ReportSeries>& series,
                     const PrintChartOptions& options);

/// Draws `chart` laid out at `size` of its own pixels into `target` of `painter`, as lines and
/// text whatever the painter draws on: a PDF keeps it vector.
void PaintChart(QCustomPlot& chart, QPainter& painter, const QRectF& target, QSize size);

}  // namespace report
