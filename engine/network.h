// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The ten-node network as a value, the process's own network, and the model state of one run.
#pragma once

#include <limits>

namespace engine {

inline constexpr int kNodes = 10;
/// Every simple path between two nodes of the complete ten-node network (109,601), plus the
/// all -1 row that ends the table, so no network that ten nodes allow can overflow it.
inline constexpr int kMaxPaths = 109601;
inline constexpr int kPathRows = kMaxPaths + 1;
/// All ten nodes and all 45 links.
inline constexpr int kMaxElements = 55;
inline constexpr int kMaxTrials = 1000000;
/// Bar heights and histogram counters; the histogram may touch counter `nbars` itself.
inline constexpr int kMaxBars = 999;
inline constexpr int kBarEntries = kMaxBars + 1;

/// A network as one value: which node a path may step to from which (only a cell holding
/// exactly 1 is a link), the failure rate of every node and the one failure rate shared by every
/// link. Every engine operation that reads a network takes one, so that runs on networks of
/// their own never meet.
struct Network {
    int links[kNodes][kNodes] = {};
    double node_rates[kNodes] = {};
    double link_rate = 0;
};

/// The compiled-in default network: the chain 0-1-2-3-4-5 crossed by the chain 7-6-2-8-9.
Network DefaultNetwork();

/// The network of the whole process, the one the window edits and shows, and its three tables
/// under the names the window's code knows them by; it starts as the default network.
extern Network process_network;
extern int (&connectivity)[kNodes][kNodes];
extern double (&jfr)[kNodes];
extern double& frtie;

/// Puts the three tables back to the default network.
void ResetNetworkTables();

/// One modelling run's settings, working tables and results. About 9 MB: keep it on the heap.
struct ModelState {
    int jstart = 0;
    int jend = 5;
    int nbars = 30;
    int ntests = 6000;
    int t = 20000;
    int npaths = 0;
    double repair_speed = 0.001;
    double Tc = 0;
    double Pc = 0;
    double Tmax = 0;
    double Tmin = 0;
    double Trep = 0;
    double Kr = 0;
    /// The exact mean time to disconnection without repair; not-a-number where there is none.
    double Texact = std::numeric_limits<double>::quiet_NaN();
    /// Half the width of the 95 % confidence interval of Tc; not-a-number below two trials.
    double Tc_ci = std::numeric_limits<double>::quiet_NaN();
    double total_rate = 0;
    bool repair = false;
    int on_path[kNodes] = {};
    int tie_listed[kNodes][kNodes] = {};
    int work_connectivity[kNodes][kNodes] = {};
    /// Path tables: each row one path from the start node to the end node, padded with -1; the
    /// table ends at the first row whose first cell is -1.
    int paths[kPathRows][kNodes] = {};
    int saved_paths[kPathRows][kNodes] = {};
    double bar_values[kBarEntries] = {};
    int bar_counts[kBarEntries] = {};

    /// How many leading rows of each path table may hold anything but -1; every row from there
    /// on is all -1. A fresh state is all 0, so everything counts. Lets the search and the table
    /// copies touch only the rows a search used instead of all 4 MB.
    int paths_extent = kPathRows;
    int saved_paths_extent = kPathRows;
};

/// Copies `paths` into `saved_paths` (the intact network's table, taken once per run).
void SavePathTable(ModelState& model);
/// Copies `saved_paths` back into `paths`.
void RestorePathTable(ModelState& model);

}  // namespace engine
