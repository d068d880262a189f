// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_image.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPixmap>

#include "ui/chart_library.h"

QByteArray ChartPng(QCustomPlot& chart, int width, int height, double scale) {
    const QPixmap image = chart.toPixmap(width, height, scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

QByteArray ChartPdf(QCustomPlot& chart, int width, int height, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // The page is the chart's size, a pixel a dot of the writer's.
        writer.setResolution(dpi);
        writer.setCreator(QStringLiteral("Irventa"));
        const double points = 72.0 / dpi;
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(width * points, height * points), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QCPPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        chart.toPainter(&painter, width, height);
        painter.end();
    }
    return bytes;
}
