// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A network document of either version, as the programs open and save it: the ten-node form
/// the original program models, or a network of any size.
#pragma once

#include <variant>

#include <QByteArray>
#include <QString>

#include "engine/graph.h"
#include "engine/run_settings.h"
#include "files/graph_document.h"
#include "files/network_document.h"

namespace files {

/// The ten-node form, which version 1 keeps as its matrix, or any other network.
using AnyDocument = std::variant<NetworkDocument, GraphDocument>;

/// Whether `document` holds the ten-node form.
inline bool IsTenNode(const AnyDocument& document) {
    return std::holds_alternative<NetworkDocument>(document);
}

/// The settings of its run.
engine::RunSettings SettingsOf(const AnyDocument& document);
/// Its network as a graph, a ten-node one by engine::GraphOf.
engine::Graph GraphOf(const AnyDocument& document);
/// Its number of nodes.
int NodeCountOf(const AnyDocument& document);

/// The ten-node form when `document` is in it (TenNodeDocumentOf, a network none of whose links
/// fails taking the default network's link rate), else the document as it is.
AnyDocument Simplest(GraphDocument document);

/// Bit for bit, of the same form.
bool SameAnyDocument(const AnyDocument& a, const AnyDocument& b);

/// Version 2 documents hold networks of up to 100,000 nodes and more; a larger file is refused
/// unread.
inline constexpr qint64 kMaxAnyDocumentBytes = 256LL * 1024 * 1024;

/// Reads a document of either version from the bytes of a file, or throws DocumentError naming
/// the file and the fault: a version-1 document as its matrix, a version-2 one in the ten-node
/// form as that form (Simplest), any other as it is.
AnyDocument ParseAnyDocument(const QByteArray& bytes, const QString& file_name);
/// The same from the file at `path`.
AnyDocument ReadAnyDocument(const QString& path);

/// Version 1 for the ten-node form, version 2 otherwise.
QByteArray SerializeAnyDocument(const AnyDocument& document);
/// The first value a reader would refuse, or an empty text.
QString AnyDocumentValueFault(const AnyDocument& document);

/// Saves all or nothing, refusing first what a reader would refuse, as WriteNetworkDocument; a
/// network in the ten-node form is written as version 1, byte for byte as a ten-node document.
void WriteAnyDocument(const QString& path, const AnyDocument& document);

}  // namespace files
