// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/graph_document.h"

#include <cstring>

namespace files {

bool SameGraphDocument(const GraphDocument& a, const GraphDocument& b) {
    return engine::SameGraph(a.graph, b.graph) && a.names == b.names &&
           a.geographic == b.geographic && SameSettings(a.settings, b.settings) &&
           std::memcmp(&a.element_repair_rate, &b.element_repair_rate, sizeof(double)) == 0 &&
           a.time_unit == b.time_unit;
}

std::optional<NetworkDocument> TenNodeDocumentOf(const GraphDocument& document, double link_rate) {
    if (!document.names.isEmpty() || document.geographic || document.element_repair_rate != 0 ||
        document.time_unit != TimeUnit::None) {
        return std::nullopt;
    }
    const std::optional<engine::Network> network =
        engine::TenNodeNetworkOf(document.graph, link_rate);
    if (!network) {
        return std::nullopt;
    }
    return DocumentOf(*network, document.settings);
}

GraphDocument GraphDocumentOf(const NetworkDocument& document) {
    GraphDocument graph;
    graph.graph = engine::GraphOf(NetworkOf(document));
    graph.settings = document.settings;
    return graph;
}

QString NodeName(const GraphDocument& document, int node) {
    if (node >= 0 && node < document.names.size() && !document.names[node].isEmpty()) {
        return document.names[node];
    }
    return QString::number(node);
}

}  // namespace files
