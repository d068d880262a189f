// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Network documents: one network with the settings of its run, and the files that keep them.
#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/file_access.h"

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

/// Bit for bit, the repair rate included.
bool SameSettings(const engine::RunSettings& a, const engine::RunSettings& b);
/// Bit for bit, doubles included.
bool SameDocument(const NetworkDocument& a, const NetworkDocument& b);
/// The same, for the networks alone: their settings may differ.
bool SameNetwork(const NetworkDocument& a, const NetworkDocument& b);

/// The default network with `settings`.
NetworkDocument DefaultNetworkDocument(const engine::RunSettings& settings);

/// No network document comes anywhere near this; a larger file is refused unread.
inline constexpr qint64 kMaxDocumentBytes = 1024 * 1024;

/// Reads the file at `path`; throws DocumentError when it cannot be read or is no document.
NetworkDocument ReadNetworkDocument(const QString& path);

/// Saves the document at `path` all or nothing: a failed or interrupted save leaves the file that
/// was there as it was. Throws DocumentError when the save fails, and before touching anything
/// when the document holds a value the reader would refuse, so that every saved file opens again.
void WriteNetworkDocument(const QString& path, const NetworkDocument& document);

}  // namespace files
