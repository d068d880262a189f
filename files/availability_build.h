// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The availability of a network whose every element is repaired on its own, worked out as the
/// tool prints it and the analysis window shows it: one way for both.
#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"
#include "engine/run_progress.h"
#include "files/availability_report.h"
#include "files/graph_document.h"

namespace files {

/// Histories the mean time to the first disconnection is found by where the chain cannot take
/// the network and no trials were asked for.
inline constexpr int kMttffHistories = 1000;

/// What the availability is asked of a network, and its limits.
struct AvailabilityAsk {
    /// The two ends, or the terminals of a set.
    std::vector<int> terminals;
    /// `terminals` are a set, which the report names; else they are the run's two ends.
    bool among_terminals = false;
    QStringList names;  ///< the nodes', for the report
    /// The repair rate of every element without one of its own; 0: none.
    double element_repair_rate = 0;
    TimeUnit time_unit = TimeUnit::None;
    engine::DiagramLimit limit;
    int threads = 1;
    /// Histories of the trials of the model asked for, whose estimates the report gives, and
    /// their horizon (DefaultRepairHorizon of the part without one).
    std::optional<int> trials;
    std::optional<double> horizon;
    unsigned seed = 0;
    /// The trials played for the mean time to the first disconnection alone end at 100 mean up
    /// times of the network where the exact steady state gives one, and at DefaultRepairHorizon
    /// otherwise. Every history draws in time order, so a first disconnection within the shorter
    /// horizon is the one the longer would meet; one later comes about once in e^100 histories.
    bool mttff_within_up_times = false;
    /// A(t) at these times, where the diagram is made.
    std::vector<double> times;
    /// Hears the trials' progress and may stop them with engine::RunStopped.
    engine::RunProgress* progress = nullptr;
};

/// The report of the model of independent repair on `graph` as `ask` says: the steady state and
/// every element's weight from the decision diagram between the terminals (or why there is
/// none), the mean time to the first disconnection by the Markov chain where it takes the
/// elements that matter and by trials otherwise, the trials asked for and A(t) at the times
/// asked. Throws SettingsError for what a run refuses among the terminals or between the ends,
/// a default repair rate out of range and a number of trials out of range; engine::RunStopped
/// where `ask.progress` stops the trials.
AvailabilityReport BuildAvailabilityReport(const engine::Graph& graph, const AvailabilityAsk& ask);

}  // namespace files
