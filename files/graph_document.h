// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A network document beyond the ten-node form: a graph of any size, the names of its nodes,
/// whether its positions are geographic, and the settings of its run.
#pragma once

#include <optional>

#include <QStringList>

#include "engine/graph.h"
#include "engine/run_settings.h"
#include "files/network_document.h"

namespace files {

/// The longest name a node may have, in characters.
inline constexpr int kLongestNodeName = 200;

/// The unit the times of a network are shown in; none: the model's own, unnamed.
enum class TimeUnit { None, Hour, Day, Year };

/// A network of any size with the settings of its run, as a file keeps it. Names are either
/// absent or one per node, an empty one where a node has none (its index is shown); positions
/// and the elements' own repair rates live in the graph. The settings' ends are node indexes.
struct GraphDocument {
    engine::Graph graph;
    QStringList names;
    /// Positions are a longitude (x) and a latitude (y) in degrees.
    bool geographic = false;
    engine::RunSettings settings;
    /// In the model of independent repair, the repair rate of every element without one of its
    /// own; 0: none.
    double element_repair_rate = 0;
    TimeUnit time_unit = TimeUnit::None;
};

/// Bit for bit, rates and positions included.
bool SameGraphDocument(const GraphDocument& a, const GraphDocument& b);

/// The ten-node document `document` is, when it is in the ten-node form: no names, no positions,
/// no repair rate of the model of independent repair, no time unit, and a graph
/// engine::TenNodeNetworkOf takes; nothing otherwise. `link_rate` is the link rate
/// of a network none of whose links fails.
std::optional<NetworkDocument> TenNodeDocumentOf(const GraphDocument& document, double link_rate);

/// A ten-node document as a graph document, by engine::GraphOf.
GraphDocument GraphDocumentOf(const NetworkDocument& document);

/// The name shown for node `node`: its own, or its index.
QString NodeName(const GraphDocument& document, int node);

}  // namespace files
