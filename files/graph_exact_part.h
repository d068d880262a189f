// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact part of a run on a network beyond the ten-node form, as the window and the tool
/// both make it: the decision diagram between the run's ends within a memory limit, and how the
/// run's report then says it found its values.
#pragma once

#include <optional>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/run_settings.h"
#include "files/run_report.h"

namespace files {

/// The diagram of `graph` among the terminals of `settings` (its ends, or the terminals it
/// names) within `limit`; none with repair, since the exact values are those without it. The
/// graph and the settings must pass CheckGraphRun.
std::optional<engine::GraphReliability> ExactPartOf(const engine::Graph& graph,
                                                    const engine::GraphRunSettings& settings,
                                                    const engine::DiagramLimit& limit);

/// How `run` found its values, with the diagram's width and size when one was tried.
RunMethod MethodOf(const engine::GraphRun& run,
                   const std::optional<engine::GraphReliability>& exact,
                   const engine::DiagramLimit& limit);

}  // namespace files
