// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a report shows, worked out from a document and its run: one way for the window's
/// "Отчёт…" and the tool's --report, so that the two say the same of one file.
#pragma once

#include <optional>

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "engine/frontier_diagram.h"
#include "engine/run_progress.h"
#include "files/any_document.h"
#include "files/availability_report.h"
#include "files/design_comparison.h"
#include "files/run_report.h"
#include "report/report_content.h"

namespace report {

/// The trials of the mean time to the first disconnection, where the chain cannot take the
/// network, draw from this seed: the window's analysis and `irventa-cli --availability --seed 1`
/// show the same figure.
inline constexpr unsigned kAvailabilitySeed = 1;

/// What a report is asked to show beside its run.
struct ReportAsk {
    /// The name the document goes by; empty for the default network.
    QString name;
    files::AnyDocument document;
    /// The run, with the series of its chart.
    files::RunReport run;
    /// The analysis' mission time and the most elements of its cuts.
    double t = 20000;
    int cut_order = 3;
    /// For the diagrams of a network beyond the ten-node form; its stop gives the work up.
    engine::DiagramLimit limit;
    int threads = 1;
    /// Hears the trials of the availability's mean time to the first disconnection, and may stop
    /// them with engine::RunStopped.
    engine::RunProgress* progress = nullptr;
    /// Designs side by side, the first the current one, when designs are kept.
    std::optional<files::DesignComparison> comparison;
    QLocale numbers = QLocale();
    QDateTime made = QDateTime::currentDateTime();
};

/// Whether `document` repairs some element in the model of independent repair: a repair rate for
/// the elements without one, or one of an element's own. The ten-node form never does.
bool GivesRepairRates(const files::AnyDocument& document);

/// The availability of the model of independent repair between the run's ends (or among its
/// terminals), as files::BuildAvailabilityReport works it out for the tool and the analysis
/// window, in the report's words with its numbers in `numbers`.
AvailabilityResults AvailabilityResultsOf(const files::AvailabilityReport& availability,
                                          const QLocale& numbers);

/// The report's content: the document and its run; the analysis at `ask.t` by the ten-node
/// engine for a ten-node network between two ends, else by the engines for any network; the
/// availability whenever the document gives repair rates; and the comparison when given. Throws
/// SettingsError for a time or a cut order the analysis refuses, engine::RunStopped where
/// `ask.progress` stops the trials; a stop of `ask.limit` leaves the diagrams out, as a run's.
ReportContent BuildReportContent(const ReportAsk& ask);

}  // namespace report
