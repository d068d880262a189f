// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Networks that other programs wrote: GraphML, GML and edge lists, read into a graph document
/// with the notes the user reads of what was made of the file.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "files/graph_document.h"

namespace files {

/// A network read from another program's file. The rates the file gives none for are NaN, to
/// be filled by FillMissingRates; the run's ends are the first node and the last.
struct ImportedNetwork {
    GraphDocument document;
    /// What the user is told: what was left out, renamed or not found, in the file's order.
    QStringList notes;
};

enum class ImportFormat { GraphMl, Gml, EdgeList };

/// A larger file is refused before a byte of it is read.
inline constexpr qint64 kMaxImportBytes = 256LL * 1024 * 1024;

/// The format a file's extension says: .graphml, .gml, or .csv, .tsv and .txt for an edge
/// list, in any case; nothing for any other.
std::optional<ImportFormat> ImportFormatOfPath(const QString& path);
/// The format named "graphml", "gml" or "csv", in any case; nothing for any other name.
std::optional<ImportFormat> ImportFormatNamed(const QString& name);

/// The bytes of the file at `path`; throws DocumentError naming it when it cannot be read or is
/// larger than kMaxImportBytes.
QByteArray ReadImportedFile(const QString& path);

/// Reads the file at `path` in `format`; an edge list takes its nodes from the file at
/// `nodes_path` when it is not empty. Throws DocumentError naming the file, the place and the
/// fault.
ImportedNetwork ImportNetwork(const QString& path, ImportFormat format,
                              const QString& nodes_path = {});

}  // namespace files
