// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/graph_exact_part.h"

namespace files {

std::optional<engine::GraphReliability> ExactPartOf(const engine::Graph& graph,
                                                    const engine::GraphRunSettings& settings,
                                                    const engine::DiagramLimit& limit) {
    if (settings.run.repair) {
        return std::nullopt;
    }
    return std::optional<engine::GraphReliability>(std::in_place, graph,
                                                   engine::TerminalsOf(settings), limit);
}

RunMethod MethodOf(const engine::GraphRun& run,
                   const std::optional<engine::GraphReliability>& exact,
                   const engine::DiagramLimit& limit) {
    RunMethod method;
    method.exact_left_out = run.exact_left_out;
    method.paths_left_out = run.paths_left_out;
    if (exact && !limit.off) {
        method.diagram = exact->Exact();
        method.frontier_width = exact->Size().frontier_width;
        method.diagram_nodes = exact->Size().nodes;
        method.diagram_bytes = exact->Size().bytes;
        method.memory_limit = limit.most_bytes;
    }
    return method;
}

}  // namespace files
