// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chart drawn into memory as a PNG or a PDF file's bytes, so that an export can save them
/// all or nothing like every other file.
#pragma once

#include <QByteArray>

class QCustomPlot;

/// The chart at `width` x `height` pixels of the screen, `scale` times as many in the image.
QByteArray ChartPng(QCustomPlot& chart, int width, int height, double scale);

/// The chart laid out at `width` x `height` pixels, as lines on one page of `dpi` of them to the
/// inch: at 72, a point a pixel.
QByteArray ChartPdf(QCustomPlot& chart, int width, int height, int dpi = 72);
