// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How a run of a network beyond the ten-node form got its values, and why some are missing,
/// in the words and codes its reports use.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "engine/graph_run.h"

namespace files {

/// How a run of a network beyond the ten-node form found its values, which its reports say and
/// the ten-node program's, made by its exact counting method, do not: whether a decision diagram
/// gave the exact values and how wide it was, and why values are missing.
struct RunMethod {
    bool diagram = false;
    std::optional<int> frontier_width;
    /// The diagram's nodes and the most memory its build held, in bytes: all of it when made,
    /// as far as it came when it was given up.
    std::int64_t diagram_nodes = 0;
    std::int64_t diagram_bytes = 0;
    /// The memory it was allowed, in bytes.
    std::int64_t memory_limit = 0;
    /// Why there is no exact curve or mean; none when there is.
    std::optional<engine::ExactLeftOut> exact_left_out;
    /// Why there is no path count, no curve of independent paths and no bars; none when counted.
    std::optional<engine::PathsLeftOut> paths_left_out;
};

/// Why a run has no exact values, with the diagram's width and size where they tell, or no path
/// count, in the words of the program's language.
QString ExactLeftOutText(const RunMethod& method);
QString PathsLeftOutText(engine::PathsLeftOut why);
/// "12 MB", "1.5 GB": a size in bytes as the program's language writes it.
QString BytesText(std::int64_t bytes);

/// The word a report's CSV gives a reason by: "memory", "too_many", ….
const char* ExactLeftOutCode(engine::ExactLeftOut why);
const char* PathsLeftOutCode(engine::PathsLeftOut why);

}  // namespace files
