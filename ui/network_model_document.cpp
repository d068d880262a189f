// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_model_document.h"

#include <cstring>

#include "files/document_schema.h"

bool NetworkState::operator==(const NetworkState& other) const {
    // The rates as bits: another way of writing the rate in force is no change, another rate is.
    const engine::Network& a = network;
    const engine::Network& b = other.network;
    return std::memcmp(a.links, b.links, sizeof a.links) == 0 &&
           std::memcmp(a.node_rates, b.node_rates, sizeof a.node_rates) == 0 &&
           std::memcmp(&a.link_rate, &b.link_rate, sizeof a.link_rate) == 0 &&
           start == other.start && end == other.end;
}

NetworkState NetworkState::WithLink(int a, int b) const {
    NetworkState state = *this;
    state.network.links[a][b] = 1;
    state.network.links[b][a] = 1;
    return state;
}

ModelDocument::ModelDocument() : ten_node_(files::DefaultNetworkDocument(engine::RunSettings())) {}

ModelDocument::ModelDocument(const files::NetworkDocument& ten_node) : ten_node_(ten_node) {}

NetworkState ModelDocument::State() const {
    return {files::NetworkOf(ten_node_), ten_node_.settings.jstart, ten_node_.settings.jend};
}

ModelDocument ModelDocument::With(const NetworkState& state) const {
    engine::RunSettings settings = ten_node_.settings;
    settings.jstart = state.start;
    settings.jend = state.end;
    return ModelDocument(files::DocumentOf(state.network, settings));
}

ModelDocument ModelDocument::With(const engine::RunSettings& settings) const {
    ModelDocument document = *this;
    document.ten_node_.settings = settings;
    return document;
}

QByteArray ModelDocument::Bytes() const {
    return files::SerializeNetworkDocument(ten_node_);
}

bool ModelDocument::operator==(const ModelDocument& other) const {
    return files::SameDocument(ten_node_, other.ten_node_);
}

bool ModelDocument::SameNetwork(const ModelDocument& other) const {
    return files::SameNetwork(ten_node_, other.ten_node_);
}

int NodeNumber(const QString& text) {
    bool ok = false;
    const int node = text.trimmed().toInt(&ok);
    return ok ? node : -1;
}

QString NodeText(int node) {
    return node < 0 ? QString() : QString::number(node);
}
