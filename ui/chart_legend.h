// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The legend of the main window's chart: its look in the plot's top right corner, the series
/// it lists (those drawn) and the tooltip that says what each is.
#pragma once

#include <QPoint>
#include <QString>

class QCPAbstractPlottable;
class QCPLegend;
class QCustomPlot;
struct ReliabilitySeries;

/// Gives the legend of `chart` its look and place and its entries' tooltips, and lists what of
/// `series` is drawn.
void SetUpLegend(QCustomPlot& chart, const ReliabilitySeries& series);

/// Lists the series that are drawn, shown and with points, in their fixed order and then those
/// of ListInLegend, anew only when the list changes; with none, the legend is hidden.
void FillLegend(QCPLegend& legend, const ReliabilitySeries& series);

/// Lists `plottable`, a series beside the run's own, in the legend after them while it is drawn,
/// with `tool_tip`.
void ListInLegend(QCPAbstractPlottable& plottable, const QString& tool_tip);

/// The tooltip of the legend entry at `position` in chart pixels, as of the last layout; empty
/// off the entries or with the legend hidden.
QString LegendToolTipAt(const QCustomPlot& chart, QPoint position);
