// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chart as "Экспорт графика…" draws it into a PNG or a PDF: in the window's look or the
/// print theme, at the window's size or one of the user's, with the title line of its run.
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>

#include "files/run_report.h"
#include "report/print_chart.h"
#include "ui/chart_export_dialog.h"
#include "ui/run_record.h"

class QCustomPlot;

/// What the chart shows, for the print theme to draw anew.
struct ChartContents {
    std::vector<files::ReportSeries> series;
    report::PrintChartOptions options;
};

/// The bytes of the chart exported as `choice` says, a PDF when `pdf` and a PNG otherwise:
/// `window`, the window's chart, in its own look, or `contents` in the print theme; the title
/// line of `run` with `mission_time` above the plot. At the window's size a PNG has twice its
/// pixels and a PDF a point a pixel; at a size of the user's a PNG has those pixels and a PDF
/// `choice.dpi` of them to the inch. Empty when the image could not be drawn.
QByteArray ExportedChart(QCustomPlot& window, const ChartExportChoice& choice, bool pdf,
                         const ChartContents& contents, const std::optional<RunRecord>& run,
                         std::optional<double> mission_time);
