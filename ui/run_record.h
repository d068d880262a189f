// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a completed run ran on: its network and settings, where the network came from, and when.
#pragma once

#include <vector>

#include <QDateTime>
#include <QString>

#include "engine/network.h"

#include "files/network_document.h"

class WindowDocument;

/// Taken as a run completes, to tell later by comparison whether its results still hold, and to
/// say on an exported chart what it shows.
struct RunRecord {
    /// The network tables and the settings as the window showed them after the run.
    files::NetworkDocument state;
    /// The file name of the document open at the run; empty without one.
    QString document_name;
    /// Whether the run's network differs from the open document's, or without a file from the
    /// default network the window started with.
    bool network_changed = false;
    QDateTime finished;
    /// The seed the run's generator started from: `irventa-cli --seed` with it repeats the run.
    unsigned seed = 0;
    /// Each trial's time to disconnection, copied from the storage the next run overwrites.
    std::vector<double> trial_times;

    /// Whether the trials were played on this network between these ends: the same links (only a
    /// cell of 1 is one), the same rates and the same two nodes.
    bool PlayedOn(const int matrix[engine::kNodes][engine::kNodes],
                  const double node_rates[engine::kNodes], double link_rate, int start,
                  int end) const;
};

/// The record of the run `model` has just completed on `state` from `seed`, with `document` open.
RunRecord RecordRun(const files::NetworkDocument& state, const WindowDocument& document,
                    const engine::ModelState& model, unsigned seed);
