// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A completed run as one value: what it ran on, what it found, where the network came from, and
/// when.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/network.h"
#include "files/run_report.h"
#include "files/run_results.h"
#include "ui/network_model_document.h"

class WindowDocument;

/// What one completed run settled, taken as it completes and kept by the network model as its
/// last run: to tell later by comparison whether its results still hold, to say on an exported
/// chart what it shows, and for every view of its results. A run stopped or refused since leaves
/// it as it was.
struct RunRecord {
    /// The network and the settings as the window showed them after the run.
    ModelDocument state;
    /// The results as every view shows them.
    files::RunResults results;
    /// The trials that ended within each of the bars' intervals of the time axis, the one that
    /// ended at Tmax in the last.
    std::vector<int> histogram;
    /// Each trial's time to disconnection, copied from the storage the next run overwrites.
    std::vector<double> trial_times;
    /// The seed the run's generator started from: `irventa-cli --seed` with it repeats the run.
    unsigned seed = 0;
    /// The file name of the document open at the run; empty without one.
    QString document_name;
    /// Whether that name is of another program's file the network was imported from.
    bool imported = false;
    /// Whether the run's network differs from the open document's, or without a file from the
    /// default network the window started with.
    bool network_changed = false;
    QDateTime finished;
    /// For a network beyond the ten-node form, how the run found its values and why some are
    /// missing; none for the ten-node form, whose method is always the same.
    std::optional<files::RunMethod> method;
    /// Beyond the ten-node form, the diagram the run's exact values came from, for the chart
    /// to read the exact curve at any time; none where the run made none or one larger than
    /// kKeptDiagramNodes, which is let go with the run.
    std::shared_ptr<const engine::GraphReliability> exact_diagram;

    /// Whether the trials were played on the network and between the ends of `document`: the
    /// same links (only a cell of 1 is one), the same rates and the same two nodes.
    bool PlayedOn(const ModelDocument& document) const;
};

/// The record of the run `model` has just completed on `state` from `seed`, with `document` open.
RunRecord RecordRun(const ModelDocument& state, const WindowDocument& document,
                    const engine::ModelState& model, unsigned seed);

/// The most nodes a diagram a run record keeps may have: one pass over them, as reading the
/// curve at a time takes, stays within a few milliseconds.
inline constexpr std::int64_t kKeptDiagramNodes = std::int64_t{1} << 22;

/// The record of the run on a network beyond the ten-node form, `run`, that has just completed
/// on `state` from `seed` as `method` says, with `document` open; `exact` is the diagram it
/// made, if any.
RunRecord RecordRun(const ModelDocument& state, const WindowDocument& document,
                    const engine::GraphRun& run, const files::RunMethod& method, unsigned seed,
                    std::shared_ptr<const engine::GraphReliability> exact = nullptr);

/// The report of `run`: its settings, its results, its seed and its method; its series stay
/// empty.
files::RunReport ReportOf(const RunRecord& run);
