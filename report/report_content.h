// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a report says, as values: the network, the run, and what the window or the tool worked
/// out beside it. The report draws itself from these alone.
#pragma once

#include <optional>

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "engine/reliability_analysis.h"
#include "files/any_document.h"
#include "files/design_comparison.h"
#include "files/run_report.h"

namespace report {

/// The answers of the model of independent repair, each element failing at its rate and repaired
/// at its own, for the run's ends. Times are in the network's unit.
struct AvailabilityResults {
    /// Why there is no steady state (the decision diagram was given up), in words; empty where
    /// there is one, as the values below.
    QString why_no_steady_state;
    double availability = 0;
    double unavailability = 0;
    /// How often the connection is lost, per unit of time.
    double failure_frequency = 0;
    /// None where the connection is never lost (a frequency of 0); `why_no_up_down` says so.
    std::optional<double> mean_up_time;
    std::optional<double> mean_down_time;
    QString why_no_up_down;
    /// The mean time to the first disconnection, and how it was found, in words.
    std::optional<double> mttff;
    QString mttff_method;
    /// The expected time down in a year, in the network's unit; only with a unit.
    std::optional<double> downtime_per_year;
};

/// Why the report has no analysis at the mission time.
enum class AnalysisLeftOut {
    NotAsked,    ///< none was asked: the report has no such part
    AnyNetwork,  ///< the network is beyond the ten-node form
    Terminals,   ///< the run was among a set of terminals
};

/// Everything a report shows.
struct ReportContent {
    /// The name the document goes by, as the window's title shows it; empty for the default
    /// network.
    QString name;
    files::AnyDocument document;
    /// The run: its settings, results, series and how it found them.
    files::RunReport run;
    /// The analysis at its mission time, between the run's ends, with cuts of up to
    /// `cut_order` elements; without one, `analysis_left_out` says why.
    std::optional<engine::ReliabilityAnalysis> analysis;
    int cut_order = 3;
    AnalysisLeftOut analysis_left_out = AnalysisLeftOut::NotAsked;
    std::optional<AvailabilityResults> availability;
    /// Designs side by side, the first the one the others are told against.
    std::optional<files::DesignComparison> comparison;
    /// How numbers are written: the window's locale; dates follow the program's language.
    QLocale numbers = QLocale();
    QDateTime made = QDateTime::currentDateTime();
};

}  // namespace report
