// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trials' histogram of a completed run, drawn as labelled bars on the probability axis.
#pragma once

#include "engine/network.h"

class LabelledBars;

/// Fills `bars` from the histogram the trials of `model` left: bar k stands over the time
/// interval [k, k + 1) * Tmax / nbars, 90 % as wide, as high as the share of the trials that
/// ended within it, labelled with their number. The trial that ended at Tmax counts in the last
/// bar. A model without trials, or without a time axis, leaves the bars empty.
void FillTrialHistogram(LabelledBars& bars, const engine::ModelState& model);
