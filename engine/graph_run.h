// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One whole modelling run on a graph, from its settings to a value holding everything the run
/// shows, and the chart's series through ChartSink as the ten-node run draws them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graph.h"
#include "engine/run_chart.h"
#include "engine/run_progress.h"
#include "engine/run_settings.h"

namespace engine {

/// What a run on a graph is given beside the graph: the settings a document keeps, with the
/// ends as node indexes, the terminals when it asks about more than two nodes, and what makes it
/// repeat.
struct GraphRunSettings {
    RunSettings run;
    /// The nodes that must all stay connected, at least two; two are the two ends, the first the
    /// start. Empty for the run between run.jstart and run.jend, which a run among terminals
    /// neither uses nor checks.
    std::vector<int> terminals;
    /// Pc is the share of the trials that lasted at least this long.
    double horizon = 20000;
    /// Trial i draws from stream i of the seed, whatever the number of threads.
    std::uint64_t seed = 1;
    /// The trials are shared out over up to this many threads, the calling one among them.
    int threads = 1;
};

/// Why a run has no curve of independent paths, no bars and no path count.
enum class PathsLeftOut {
    TooMany,    ///< more simple paths than the ten-node path table holds (kMaxPaths)
    TooLong,    ///< their count was given up after kMostPathSearchWork steps, before it knew
                ///< whether they fit
    Terminals,  ///< more than two terminals, which no path joins all of
};

/// Why a run has no exact curve and no exact mean.
enum class ExactLeftOut {
    NoMethod,  ///< no exact method was given the run
    Repair,    ///< the exact values are those without repair
    Off,       ///< the exact method was switched off
    Memory,    ///< its decision diagram would have taken more memory than allowed
    Nodes,     ///< or more nodes
    TooWide,   ///< its frontier is wider than a state of the diagram can hold
    OneWay,    ///< one-way links with more than two terminals
};

/// What an exact method gives a run for its graph and terminals, without repair.
class ExactSource {
  public:
    virtual ~ExactSource() = default;
    /// Why the method has no values for this network after all; none when it has.
    virtual std::optional<ExactLeftOut> LeftOut() const { return std::nullopt; }
    /// R(t), the chance the terminals are still connected at t, at each of `n` ascending times.
    virtual void ReliabilityAt(const double times[], int n, double out[]) const = 0;
    /// The mean time to disconnection: the integral of R.
    virtual double MeanTime() const = 0;
};

/// Everything a completed run on a graph shows.
struct GraphRun {
    GraphRunSettings settings;
    int elements = 0;  ///< the nodes and links the trials played
    double Tmin = 0;
    double Tmax = 0;
    double Tc = 0;
    double Tc_ci = 0;  ///< half the width of Tc's 95 % interval; not-a-number below two trials
    double Pc = 0;     ///< the share of the trials that lasted to the horizon
    /// With repair: the mean over the trials of the longest repair time drawn in a trial, and
    /// the total time to disconnection over itself plus the total longest repair time. 0
    /// without repair, as every view shows them.
    double Trep = 0;
    double Kr = 0;
    /// The simple paths between the two ends, or why they were not counted.
    std::optional<int> paths;
    std::optional<PathsLeftOut> paths_left_out;
    /// The heights of the curve's `nbars` bars; empty where the curve is left out.
    std::vector<double> bar_values;
    /// How many trials ended within each of the nbars intervals of width Tmax / nbars, and
    /// last, those that ended at Tmax itself.
    std::vector<int> histogram;
    std::vector<double> trial_times;
    /// The exact mean time to disconnection, or why there is none.
    std::optional<double> Texact;
    std::optional<ExactLeftOut> exact_left_out;
};

/// The terminals a run asks about: settings.terminals, or the two ends where it has none.
std::vector<int> TerminalsOf(const GraphRunSettings& settings);

/// Throws SettingsError for what a run on `graph` refuses, in this order: what CheckGraph
/// refuses, the settings' ranges (CheckRunSettings with the graph's node count), and what
/// CheckModellableGraph refuses between the ends.
void CheckGraphRun(const Graph& graph, const RunSettings& settings);
/// The same for a run among terminals, where it has them: what CheckGraph refuses, the ranges
/// of the other settings, and what CheckModellableTerminals refuses.
void CheckGraphRun(const Graph& graph, const GraphRunSettings& settings);

/// Plays the trials among the terminals (TerminalsOf). Between two, it counts the simple paths
/// up to the ten-node table's kMaxPaths and, while they fit, draws the curve of independent
/// paths and its bars exactly as the ten-node run does (each path failing at the sum of its
/// nodes' and links' rates; with repair the same scaled rates on the stretched time scale); among
/// more it leaves them out (PathsLeftOut::Terminals). Then, without repair and with `exact`, made
/// for the same terminals, the exact curve (series Exact) and mean; then the trials' own curve.
/// Two terminals run exactly as the two ends. A run refused (CheckGraphRun) or stopped by
/// `progress` with RunStopped leaves the chart as it was and returns nothing. The run's working
/// storage, about 26 MB mapped only where it writes, is its own.
GraphRun RunGraph(const Graph& graph, const GraphRunSettings& settings, ChartSink& sink,
                  RunProgress* progress = nullptr, const ExactSource* exact = nullptr);

}  // namespace engine
