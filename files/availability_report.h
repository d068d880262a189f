// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The availability of a network whose every element is repaired on its own, as the tool prints
/// it and the window and the report show it: the steady state exactly, the mean time to the
/// first disconnection, what each element weighs, the trials of the model and A(t).
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "engine/graph.h"
#include "engine/graph_availability.h"
#include "engine/repair_estimates.h"
#include "files/graph_document.h"
#include "files/run_method.h"

// The CSV form holds four tables, each row's first field naming its table, each table headed by
// a row of its columns:
//
//     availability,name,value             element_repair_rate, time_unit (with one), seed
//     availability,availability,0.999     (where trials were played), availability,
//                                         unavailability, failure_frequency, mean_up_time,
//                                         mean_down_time, mttff, mttff_method,
//                                         downtime_per_year (with a time unit)
//     elements,element,node_index,link_index,failure_rate,repair_rate,
//         availability_importance,downtime_share,failure_share     (one line)
//     trials,name,value,low,high          with trials: availability, failure_frequency,
//                                         mean_up_time, mean_down_time, mttff
//     series,name,time,value              with the curve: the points of A(t)
//
// An element is named as in the analysis export; a value that does not exist is empty.

namespace files {

/// How the mean time to the first disconnection was found.
enum class MttffMethod {
    MarkovChain,  ///< exactly, from the chain over the states of the elements that matter
    Trials,       ///< by the trials of the model, there being too many elements for the chain
    None,         ///< not at all: too many elements for the chain and no trials
};

/// Everything the tool says of the model of independent repair between two ends or among
/// terminals.
struct AvailabilityReport {
    std::vector<int> terminals;
    QStringList names;               ///< the nodes' names for the text; empty where none
    double element_repair_rate = 0;  ///< for the elements without one of their own
    TimeUnit time_unit = TimeUnit::None;
    /// The seed the trials of the model drew from, when any were played (those asked for, or
    /// those of the MTTFF): what a later run is given to repeat them.
    std::optional<unsigned> seed;
    /// Why the steady state is missing (the diagram was given up); none when it is there.
    std::optional<RunMethod> diagram_left_out;
    engine::SteadyAvailability steady;
    std::optional<double> mttff;
    MttffMethod mttff_method = MttffMethod::None;
    int mttff_elements = 0;   ///< the elements that matter, which decide the method
    int mttff_censored = 0;   ///< by trials: the histories that never parted
    int mttff_histories = 0;  ///< by trials: how many were played
    /// By trials: the estimate with its 95 % interval, where some history parted.
    std::optional<engine::IntervalEstimate> mttff_interval;
    /// With trials of the model.
    std::optional<engine::RepairEstimates> trials;
    /// With the curve: A(t) at these times.
    std::vector<double> times;
    std::vector<double> availability_at;
};

/// One year in `unit`: 8766 hours, 365.25 days, 1 year; none without a unit.
std::optional<double> YearIn(TimeUnit unit);
/// The expected down time per year, in the report's unit; none without one.
std::optional<double> DowntimePerYear(const AvailabilityReport& report);
/// "hour", "day", "year", as the document and the forms name a unit; empty for none.
const char* TimeUnitName(TimeUnit unit);
/// "markov_chain", "trials" or "none".
const char* MttffMethodName(MttffMethod method);
/// Why the chain was not used, in the words of the program's language; empty where it was.
QString MttffMethodNote(const AvailabilityReport& report);

QByteArray AvailabilityCsv(const AvailabilityReport& report);
/// As one indented JSON object: "terminals", "element_repair_rate", "time_unit" (with one),
/// "seed" (where trials were played), "availability", "unavailability", "failure_frequency",
/// "mean_up_time", "mean_down_time" (null with "up_down_left_out" where the frequency is 0),
/// "mttff", "mttff_method" (and "mttff_note", "mttff_censored" by trials), "downtime_per_year"
/// (with a unit), "elements" with "availability_importance", "downtime_share" and "failure_share",
/// "trials" (with trials) and "series": {"availability": [[t, A], ...]} (with the curve).
QByteArray AvailabilityJson(const AvailabilityReport& report);

}  // namespace files
