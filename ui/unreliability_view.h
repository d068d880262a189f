// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The chart's logarithmic view: 1 - R from 1e-12 to 1, where small unreliabilities can be read.
#pragma once

#include <optional>
#include <vector>

#include "ui/exact_curve.h"
#include "ui/reliability_chart.h"

class QCustomPlot;

/// The vertical axis of the unreliability view.
inline constexpr double kLeastUnreliability = 1e-12;

/// Fills the unreliability graphs of `series` from its series as they stand: the curve of
/// independent paths and the trials' share as 1 - R at their points, the exact curve at its
/// points by `exact` (which keeps the digits of a small unreliability where its engine does),
/// and by an engine also at times from a 10^-12th of its last one up to its first point,
/// and the band of the trials' 95 % Wilson interval over `trials` trials. A graph takes only
/// the points where its unreliability is above 0, which a logarithmic axis can show; the band's
/// lower edge, 0 where every trial or none was connected, lies below the axis instead.
void FillUnreliability(const ReliabilitySeries& series, const std::optional<ExactCurve>& exact,
                       int trials);

/// Shows the chart's unreliability view, or its reliabilities as before: the one layer of
/// graphs or the other, the vertical axis from kLeastUnreliability to 1 in powers of ten or from
/// 0 to 1 in tenths, and the legend in the corner the curves leave free (the bottom right where
/// they rise to 1, the top right where they fall from it). Redraws queued.
void ShowUnreliability(QCustomPlot& chart, const ReliabilitySeries& series, bool on);
