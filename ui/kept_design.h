// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A design kept beside the current one: a run's network and its exact and trials' curves, as
/// the program keeps them from one start to the next.
#pragma once

#include <vector>

#include <QString>

#include "files/run_report.h"
#include "ui/network_model_document.h"

/// One kept run: what it ran on, the document it came from, and its two curves as the chart
/// drew them.
struct KeptDesign {
    /// The document's file name, or "Вариант N" for a network without one.
    QString name;
    /// The document's path; empty without a file.
    QString path;
    /// The network and the settings of the run.
    ModelDocument network;
    std::vector<files::ReportPoint> exact;
    std::vector<files::ReportPoint> trials;

    /// "0 → 5", or by name beyond the ten-node form.
    QString Ends() const;
    /// "ring.irventa.json, 0 → 5".
    QString Title() const;
};
