// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One whole modelling run, from the settings in the model state to the results and the chart,
/// which it reaches only through ChartSink.
#pragma once

#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/run_chart.h"
#include "engine/run_progress.h"

namespace engine {

/// Lists the paths of `network` from `jstart` to `jend`, plays the trials, then draws the analytic
/// reliability curve (one minus the product over the paths of 1 - exp(-rate * t)) as a line and as
/// `nbars` bars labelled with their share of `ntests`; then, without repair, the exact reliability
/// (series Exact) with the exact mean time to disconnection in Texact, and the share of trials
/// still connected (series Trials).
///
/// Settings and networks a run cannot model are refused with SettingsError before any result
/// or the chart changes: settings outside CheckRunSettings and networks CheckModellableNetwork
/// refuses (a rate out of range, no path, a path that cannot fail or fails more slowly than
/// kLeastTotalRate). `progress`, when given, hears how far the trials and then the curve are and
/// may stop the run with RunStopped, which leaves the results and the chart as they were.
/// Errors pass to the caller. Everything the run works in beside `model` is the runner's.
void RunModel(ModelRunner& runner, const Network& network, ModelState& model, ChartSink& sink,
              RunProgress* progress = nullptr);
/// The same on the process's network, in the process's runner: the window's run.
void RunModel(ModelState& model, ChartSink& sink, RunProgress* progress = nullptr);

}  // namespace engine
