// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trials' histogram of a completed run, drawn as labelled bars on the probability axis.
#pragma once

struct RunRecord;
class LabelledBars;

/// Fills `bars` from the histogram of `run`: bar k stands over the time interval
/// [k, k + 1) * Tmax / bars, 90 % as wide, as high as the share of the trials that ended within
/// it, labelled with their number. A run without trials, or without a time axis, leaves the bars
/// empty.
void FillTrialHistogram(LabelledBars& bars, const RunRecord& run);
