// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_model_document.h"

#include <algorithm>

#include "files/document_schema.h"
#include "ui/network_picture.h"

namespace {

// The places of the ten-node form's fixed drawing, which a network takes as it leaves that form
// (see graph_edits.h): ten nodes at exactly those places have no places of their own, so that
// taking the eleventh node away again gives the ten-node form back.
bool AtTheFixedDrawing(const engine::Graph& graph) {
    if (graph.NodeCount() != engine::kNodes ||
        graph.positions.size() != static_cast<std::size_t>(engine::kNodes)) {
        return false;
    }
    for (int node = 0; node < engine::kNodes; ++node) {
        const QPointF centre = NodeCentre(node);
        if (graph.positions[node].x != centre.x() || graph.positions[node].y != centre.y()) {
            return false;
        }
    }
    return true;
}

// What says nothing is left out: names that are all empty, places that are all unknown, and
// being geographic without a place.
void LeaveOutEmpty(files::GraphDocument& document) {
    if (std::all_of(document.names.begin(), document.names.end(),
                    [](const QString& name) { return name.isEmpty(); })) {
        document.names.clear();
    }
    std::vector<engine::NodePosition>& places = document.graph.positions;
    if (std::none_of(places.begin(), places.end(),
                     [](const engine::NodePosition& place) { return place.Known(); }) ||
        (!document.geographic && AtTheFixedDrawing(document.graph))) {
        places.clear();
    }
    if (places.empty()) {
        document.geographic = false;
    }
    std::vector<double>& repairs = document.graph.node_repair_rates;
    if (std::all_of(repairs.begin(), repairs.end(), [](double rate) { return rate == 0; })) {
        repairs.clear();
    }
}

// A document's graph as the values of a run see it: no places, no names, and nothing of the
// model of independent repair, which the analysis window alone works out.
files::GraphDocument AsRun(files::GraphDocument document) {
    document.graph.positions.clear();
    document.names.clear();
    document.geographic = false;
    document.graph.node_repair_rates.clear();
    for (engine::GraphLink& link : document.graph.links) {
        link.repair_rate = 0;
    }
    document.element_repair_rate = 0;
    document.time_unit = files::TimeUnit::None;
    return document;
}

}  // namespace

ModelDocument::ModelDocument() : document_(files::DefaultNetworkDocument(engine::RunSettings())) {}

ModelDocument::ModelDocument(const files::NetworkDocument& ten_node) : document_(ten_node) {}

ModelDocument::ModelDocument(const files::AnyDocument& document) : document_(document) {
    if (const files::GraphDocument* graph = Graph()) {
        document_ = files::Simplest(*graph);
    }
}

const engine::RunSettings& ModelDocument::Settings() const {
    return std::visit([](const auto& d) -> const engine::RunSettings& { return d.settings; },
                      document_);
}

QString ModelDocument::NodeName(int node) const {
    if (const files::GraphDocument* graph = Graph()) {
        return files::NodeName(*graph, node);
    }
    return QString::number(node);
}

NetworkState ModelDocument::State() const {
    const engine::RunSettings& s = Settings();
    if (const files::NetworkDocument* ten = TenNode()) {
        return {files::NetworkOf(*ten), s.jstart, s.jend};
    }
    const files::GraphDocument& graph = *Graph();
    return {GraphNetwork{graph.graph, graph.names, graph.geographic}, s.jstart, s.jend};
}

ModelDocument ModelDocument::With(const NetworkState& state) const {
    engine::RunSettings settings = Settings();
    settings.jstart = state.start;
    settings.jend = state.end;
    if (const engine::Network* ten = state.TenNode()) {
        return ModelDocument(files::DocumentOf(*ten, settings));
    }
    // What a step does not change (the repair rate of every element, the unit of time) stays
    // as the document had it.
    files::GraphDocument document = Graph() != nullptr ? *Graph() : files::GraphDocument();
    const GraphNetwork& network = *state.Graph();
    document.graph = network.graph;
    document.names = network.names;
    document.geographic = network.geographic;
    document.settings = settings;
    LeaveOutEmpty(document);
    ModelDocument made;
    // A ten-node network none of whose links fails keeps the link rate it had.
    if (const files::NetworkDocument* ten = TenNode()) {
        if (auto back = files::TenNodeDocumentOf(document, ten->link_rate)) {
            made.document_ = *back;
            return made;
        }
    }
    made.document_ = files::Simplest(std::move(document));
    return made;
}

ModelDocument ModelDocument::With(const engine::RunSettings& settings) const {
    ModelDocument document = *this;
    std::visit([&settings](auto& d) { d.settings = settings; }, document.document_);
    return document;
}

ModelDocument ModelDocument::WithRepairDefaults(double element_repair_rate,
                                                files::TimeUnit time_unit) const {
    files::GraphDocument document =
        Graph() != nullptr ? *Graph() : files::GraphDocumentOf(*TenNode());
    document.element_repair_rate = element_repair_rate;
    document.time_unit = time_unit;
    ModelDocument made;
    // Back in the ten-node form, a network none of whose links fails keeps the link rate it had.
    if (const files::NetworkDocument* ten = TenNode()) {
        if (auto back = files::TenNodeDocumentOf(document, ten->link_rate)) {
            made.document_ = *back;
            return made;
        }
    }
    made.document_ = files::Simplest(std::move(document));
    return made;
}

double ModelDocument::ElementRepairRate() const {
    return Graph() != nullptr ? Graph()->element_repair_rate : 0;
}

files::TimeUnit ModelDocument::TimeUnit() const {
    return Graph() != nullptr ? Graph()->time_unit : files::TimeUnit::None;
}

QByteArray ModelDocument::Bytes() const {
    return files::SerializeAnyDocument(document_);
}

bool ModelDocument::operator==(const ModelDocument& other) const {
    return files::SameAnyDocument(document_, other.document_);
}

bool ModelDocument::SameNetwork(const ModelDocument& other) const {
    return With(other.Settings()) == other;
}

bool ModelDocument::SameRun(const ModelDocument& other) const {
    if (IsTenNode() || other.IsTenNode()) {
        return *this == other;
    }
    return files::SameGraphDocument(AsRun(*Graph()), AsRun(*other.Graph()));
}

int NodeNumber(const QString& text) {
    bool ok = false;
    const int node = text.trimmed().toInt(&ok);
    return ok ? node : -1;
}

QString NodeText(int node) {
    return node < 0 ? QString() : QString::number(node);
}
