// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/any_document.h"

#include <QCoreApplication>

#include "files/document_reading.h"
#include "files/document_schema.h"
#include "files/file_access.h"
#include "files/graph_document_schema.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

[[noreturn]] void Throw(const QString& message) {
    throw DocumentError(message.toStdString());
}

constexpr int kNewestVersion = 2;

}  // namespace

engine::RunSettings SettingsOf(const AnyDocument& document) {
    return std::visit([](const auto& d) { return d.settings; }, document);
}

engine::Graph GraphOf(const AnyDocument& document) {
    if (const auto* ten = std::get_if<NetworkDocument>(&document)) {
        return engine::GraphOf(NetworkOf(*ten));
    }
    return std::get<GraphDocument>(document).graph;
}

int NodeCountOf(const AnyDocument& document) {
    if (const auto* graph = std::get_if<GraphDocument>(&document)) {
        return graph->graph.NodeCount();
    }
    return engine::kNodes;
}

AnyDocument Simplest(GraphDocument document) {
    if (auto ten = TenNodeDocumentOf(document, engine::DefaultNetwork().link_rate)) {
        return *ten;
    }
    return document;
}

bool SameAnyDocument(const AnyDocument& a, const AnyDocument& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* ten = std::get_if<NetworkDocument>(&a)) {
        return SameDocument(*ten, std::get<NetworkDocument>(b));
    }
    return SameGraphDocument(std::get<GraphDocument>(a), std::get<GraphDocument>(b));
}

AnyDocument ParseAnyDocument(const QByteArray& bytes, const QString& file_name) {
    DocumentReading reading(bytes, file_name);
    const QJsonObject top = reading.Open(kNewestVersion);
    if (reading.Version() == 1) {
        return ReadTenNodeMembers(reading, top);
    }
    return Simplest(ReadGraphMembers(reading, top));
}

AnyDocument ReadAnyDocument(const QString& path) {
    const QByteArray bytes = ReadRegularFile(path, kMaxAnyDocumentBytes);
    if (bytes.size() > kMaxAnyDocumentBytes) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                   "Файл «%1» слишком велик для файла сети: он больше 256 МБ."))
                  .arg(ShownName(path)));
    }
    return ParseAnyDocument(bytes, path);
}

QByteArray SerializeAnyDocument(const AnyDocument& document) {
    if (const auto* ten = std::get_if<NetworkDocument>(&document)) {
        return SerializeNetworkDocument(*ten);
    }
    const AnyDocument simplest = Simplest(std::get<GraphDocument>(document));
    if (const auto* ten = std::get_if<NetworkDocument>(&simplest)) {
        return SerializeNetworkDocument(*ten);
    }
    return SerializeGraphDocument(std::get<GraphDocument>(simplest));
}

QString AnyDocumentValueFault(const AnyDocument& document) {
    if (const auto* ten = std::get_if<NetworkDocument>(&document)) {
        return DocumentValueFault(*ten);
    }
    return GraphDocumentValueFault(std::get<GraphDocument>(document));
}

void WriteAnyDocument(const QString& path, const AnyDocument& document) {
    const QString shown = ShownName(path);
    const auto not_saved = [&](const QString& fault) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1» не сохранён: %2."))
                  .arg(shown, fault));
    };
    if (const QString fault = AnyDocumentValueFault(document); !fault.isEmpty()) {
        not_saved(fault);
    }
    if (const QString fault = SaveAtomically(path, SerializeAnyDocument(document));
        !fault.isEmpty()) {
        not_saved(fault);
    }
}

}  // namespace files
