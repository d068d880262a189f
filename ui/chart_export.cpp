// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_export.h"

#include <memory>

#include "ui/chart_image.h"
#include "ui/chart_library.h"
#include "ui/chart_title.h"

QByteArray ExportedChart(QCustomPlot& window, const ChartExportChoice& choice, bool pdf,
                         const ChartContents& contents, const std::optional<RunRecord>& run,
                         std::optional<double> mission_time) {
    std::unique_ptr<QCustomPlot> printed;
    QCustomPlot* chart = &window;
    if (choice.print_theme) {
        printed = std::make_unique<QCustomPlot>();
        report::SetUpPrintChart(*printed, contents.series, contents.options);
        chart = printed.get();
    }
    const ExportTitle title(*chart, run, mission_time);
    if (!choice.size) {
        // Twice the pixels of the chart on the screen, for print; a PDF is drawn as lines.
        return pdf ? ChartPdf(*chart, window.width(), window.height())
                   : ChartPng(*chart, window.width(), window.height(), 2.0);
    }
    const int width = choice.size->width();
    const int height = choice.size->height();
    return pdf ? ChartPdf(*chart, width, height, choice.dpi) : ChartPng(*chart, width, height, 1.0);
}
