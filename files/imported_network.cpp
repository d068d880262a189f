// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/imported_network.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "files/edge_list_reader.h"
#include "files/file_access.h"
#include "files/gml_reader.h"
#include "files/graphml_reader.h"

namespace files {

namespace {

[[noreturn]] void TooLarge(const QString& path) {
    throw DocumentError(
        QCoreApplication::translate("NetworkImport", "Файл «%1» слишком велик: он больше 256 МБ.")
            .arg(ShownName(path))
            .toStdString());
}

}  // namespace

std::optional<ImportFormat> ImportFormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"graphml") {
        return ImportFormat::GraphMl;
    }
    if (suffix == u"gml") {
        return ImportFormat::Gml;
    }
    if (suffix == u"csv" || suffix == u"tsv" || suffix == u"txt") {
        return ImportFormat::EdgeList;
    }
    return std::nullopt;
}

std::optional<ImportFormat> ImportFormatNamed(const QString& name) {
    const QString lowered = name.toLower();
    if (lowered == u"graphml") {
        return ImportFormat::GraphMl;
    }
    if (lowered == u"gml") {
        return ImportFormat::Gml;
    }
    if (lowered == u"csv") {
        return ImportFormat::EdgeList;
    }
    return std::nullopt;
}

QByteArray ReadImportedFile(const QString& path) {
    // Told by its size before it is opened: a file this large is not read at all.
    if (const QFileInfo info(path); info.isFile() && info.size() > kMaxImportBytes) {
        TooLarge(path);
    }
    const QByteArray bytes = ReadRegularFile(path, kMaxImportBytes);
    if (bytes.size() > kMaxImportBytes) {
        TooLarge(path);
    }
    return bytes;
}

ImportedNetwork ImportNetwork(const QString& path, ImportFormat format, const QString& nodes_path) {
    switch (format) {
        case ImportFormat::GraphMl:
            return ReadGraphMl(path);
        case ImportFormat::Gml:
            return ReadGml(path);
        case ImportFormat::EdgeList:
            break;
    }
    return ReadEdgeList(path, nodes_path);
}

}  // namespace files
