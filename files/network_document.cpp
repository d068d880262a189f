// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/network_document.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <QCoreApplication>

#include "files/document_schema.h"

namespace files {

namespace {

// Every message is marked for translation where it is written; this looks it up.
QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

using engine::kNodes;

[[noreturn]] void Throw(const QString& message) {
    throw DocumentError(message.toStdString());
}

}  // namespace

engine::Network NetworkOf(const NetworkDocument& document) {
    engine::Network network;
    std::memcpy(network.links, document.connectivity, sizeof network.links);
    std::copy(std::begin(document.node_rates), std::end(document.node_rates), network.node_rates);
    network.link_rate = document.link_rate;
    return network;
}

NetworkDocument DocumentOf(const engine::Network& network, const engine::RunSettings& settings) {
    NetworkDocument document;
    std::memcpy(document.connectivity, network.links, sizeof document.connectivity);
    std::copy(std::begin(network.node_rates), std::end(network.node_rates), document.node_rates);
    document.link_rate = network.link_rate;
    document.settings = settings;
    return document;
}

NetworkDocument DocumentOfTables(const engine::RunSettings& settings) {
    return DocumentOf(engine::process_network, settings);
}

void InstallTables(const NetworkDocument& document) {
    engine::process_network = NetworkOf(document);
}

namespace {

bool SameBits(double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

}  // namespace

bool SameNetwork(const NetworkDocument& a, const NetworkDocument& b) {
    for (int r = 0; r < kNodes; ++r) {
        for (int c = 0; c < kNodes; ++c) {
            if (a.connectivity[r][c] != b.connectivity[r][c]) {
                return false;
            }
        }
        if (!SameBits(a.node_rates[r], b.node_rates[r])) {
            return false;
        }
    }
    return SameBits(a.link_rate, b.link_rate);
}

bool SameSettings(const engine::RunSettings& x, const engine::RunSettings& y) {
    return x.jstart == y.jstart && x.jend == y.jend && x.ntests == y.ntests && x.nbars == y.nbars &&
           x.repair == y.repair && SameBits(x.repair_speed, y.repair_speed);
}

bool SameDocument(const NetworkDocument& a, const NetworkDocument& b) {
    return SameNetwork(a, b) && SameSettings(a.settings, b.settings);
}

NetworkDocument DefaultNetworkDocument(const engine::RunSettings& settings) {
    return DocumentOf(engine::DefaultNetwork(), settings);
}

NetworkDocument ReadNetworkDocument(const QString& path) {
    const QByteArray bytes = ReadRegularFile(path, kMaxDocumentBytes);
    if (bytes.size() > kMaxDocumentBytes) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                   "Файл «%1» слишком велик для файла сети: он больше 1 МБ."))
                  .arg(ShownName(path)));
    }
    return ParseNetworkDocument(bytes, path);
}

void WriteNetworkDocument(const QString& path, const NetworkDocument& document) {
    const QString shown = ShownName(path);
    const auto not_saved = [&](const QString& fault) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1» не сохранён: %2."))
                  .arg(shown, fault));
    };
    if (const QString fault = DocumentValueFault(document); !fault.isEmpty()) {
        not_saved(fault);
    }
    if (const QString fault = SaveAtomically(path, SerializeNetworkDocument(document));
        !fault.isEmpty()) {
        not_saved(fault);
    }
}

}  // namespace files
