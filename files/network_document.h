// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Network documents: one network with the settings of its run, kept as a JSON file.
#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/file_access.h"

// A document is an object with exactly these members, each required:
//
//     {"format": "irventa-network", "version": 1,
//      "connectivity": [[10 whole numbers] x 10], "node_rates": [10 numbers], "link_rate": number,
//      "settings": {"start": int, "end": int, "trials": int, "bars": int, "repair": bool,
//                   "repair_rate": number}}
//
// connectivity[r][c] is the cell of row r, the node a link leaves, and column c; any whole number
// that fits an int may stand there, and only 1 is a link. Rates are finite and not negative.
// Numbers are written in their shortest form that reads back as the very same double, so a
// document survives a save and a load bit for bit, denormals included; a rate of -0 is written,
// and read back, as the rate 0 it means.

namespace files {

/// One network with the settings of its run, as a file keeps it.
struct NetworkDocument {
    int connectivity[engine::kNodes][engine::kNodes] = {};
    double node_rates[engine::kNodes] = {};
    double link_rate = 0;
    engine::RunSettings settings;  ///< the settings of its run
};

/// A document's network as the engine takes it.
engine::Network NetworkOf(const NetworkDocument& document);
/// `network` with `settings`, as a document.
NetworkDocument DocumentOf(const engine::Network& network, const engine::RunSettings& settings);

/// The process's network tables, the window's, as they stand, with `settings`.
NetworkDocument DocumentOfTables(const engine::RunSettings& settings);

/// Puts a document's network into the process's tables, the window's.
void InstallTables(const NetworkDocument& document);

/// Bit for bit, doubles included.
bool SameDocument(const NetworkDocument& a, const NetworkDocument& b);
/// The same, for the networks alone: their settings may differ.
bool SameNetwork(const NetworkDocument& a, const NetworkDocument& b);

/// The default network with `settings`.
NetworkDocument DefaultNetworkDocument(const engine::RunSettings& settings);

/// No network document comes anywhere near this; a larger file is refused unread.
inline constexpr qint64 kMaxDocumentBytes = 1024 * 1024;

/// Reads a document from the bytes of a file, or throws DocumentError naming the file and the
/// fault. `file_name` is only for the messages (shown without its folders).
NetworkDocument ParseNetworkDocument(const QByteArray& bytes, const QString& file_name);

/// The document as indented UTF-8 JSON. Values the reader would refuse are written as they are
/// (a number that is not finite as null), so that only the reader judges them.
QByteArray SerializeNetworkDocument(const NetworkDocument& document);

/// Reads the file at `path`; throws DocumentError when it cannot be read or is no document.
NetworkDocument ReadNetworkDocument(const QString& path);

/// Saves the document at `path` all or nothing: a failed or interrupted save leaves the file that
/// was there as it was. Throws DocumentError when the save fails, and before touching anything
/// when the document holds a value the reader would refuse, so that every saved file opens again.
void WriteNetworkDocument(const QString& path, const NetworkDocument& document);

}  // namespace files
