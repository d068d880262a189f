// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The titles of the chart's axes, with the time unit of the network where it has one, and the
/// words for that unit.
#pragma once

#include <QString>

#include "files/graph_document.h"

class QCustomPlot;

/// "ч", "сут", "лет"; empty for none.
QString TimeUnitSymbol(files::TimeUnit unit);

/// "t = 1234,57 ч": a time of the chart, in the window's numbers, with its unit.
QString ChartTimeText(double t, files::TimeUnit unit);

/// Titles the axes: "Время" and "Вероятность", as the chart has always been drawn, for a network
/// without a time unit in the reliability view; "Время, ч" and "Вероятность связи" with a unit;
/// the probability of disconnection in the unreliability view.
void TitleChartAxes(QCustomPlot& chart, files::TimeUnit unit, bool unreliability);
