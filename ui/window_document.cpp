// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_document.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/network.h"

files::NetworkDocument DocumentOfTables(const engine::RunSettings& settings) {
    files::NetworkDocument document;
    std::memcpy(document.connectivity, engine::connectivity, sizeof document.connectivity);
    std::copy(std::begin(engine::jfr), std::end(engine::jfr), document.node_rates);
    document.link_rate = engine::frtie;
    document.settings = settings;
    return document;
}

void InstallTables(const files::NetworkDocument& document) {
    std::memcpy(engine::connectivity, document.connectivity, sizeof document.connectivity);
    std::copy(std::begin(document.node_rates), std::end(document.node_rates), engine::jfr);
    engine::frtie = document.link_rate;
}

void WindowDocument::Hold(const QString& path, const files::NetworkDocument& document) {
    path_ = path;
    saved_ = document;
}

bool WindowDocument::Differs(const files::NetworkDocument& current) const {
    return !files::SameDocument(current, saved_);
}
