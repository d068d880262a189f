// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trials' own curve: the share of the trials still connected at each time.
#pragma once

namespace engine {

/// Most points the curve has: as many as a line on a screen can show.
inline constexpr int kMaxSurvivalPoints = 1000;

/// The share of the `n` trials whose time exceeds t, as points (x[i], y[i]) from (0, 1) to
/// (tmax, 0) in ascending x: at the trials' own times when there are fewer of them than
/// kMaxSurvivalPoints, else at kMaxSurvivalPoints evenly spaced times. `tmax` is the longest
/// of the times. Returns the number of points written (at most kMaxSurvivalPoints).
int SurvivalCurve(const double times[], int n, double tmax, double x[], double y[]);

}  // namespace engine
