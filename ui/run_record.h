// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a completed run ran on: its network and settings, where the network came from, and when.
#pragma once

#include <QDateTime>
#include <QString>

#include "files/network_document.h"

class WindowDocument;

/// Taken as a run completes, to tell later by comparison whether its results still hold, and to
/// say on an exported chart what it shows.
struct RunRecord {
    /// The network tables and the settings as the window showed them after the run.
    files::NetworkDocument state;
    /// The file name of the document open at the run; empty without one.
    QString document_name;
    /// Whether the run's network differs from the open document's, or without a document from
    /// the default network.
    bool network_changed = false;
    QDateTime finished;
};

/// The record of a run on `state`, with `document` open, completed now.
RunRecord RecordRun(const files::NetworkDocument& state, const WindowDocument& document);
