// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A run of a network beyond the ten-node form in the window: the engines the tool runs it with,
/// the exact part made while the window keeps answering, with its progress and its stop.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/run_chart.h"
#include "files/graph_document.h"
#include "files/run_report.h"

class RunProgressDialog;

/// What a completed run found, and how.
struct WindowGraphRun {
    engine::GraphRun run;
    files::RunMethod method;
    /// The diagram the exact values came from; none where the run made none.
    std::shared_ptr<const engine::GraphReliability> exact;
};

/// Runs `document` from `seed` as `irventa-cli` does by default: the decision diagram between
/// its ends within the tool's memory limit for the exact curve and mean (none with repair), then
/// RunGraph on every core with the diagram's values, the chart's series through `sink`. The
/// diagram is made on a thread of its own while `progress` keeps the window painted and its
/// "Отмена" answering; stopped there (the diagram gives up at once) or in the trials, the run
/// throws engine::RunStopped with the chart as it was.
/// `horizon` is the time Pc is the share of the trials that lasted to.
WindowGraphRun RunGraphInWindow(const files::GraphDocument& document, std::uint64_t seed,
                                double horizon, engine::ChartSink& sink,
                                RunProgressDialog& progress);
