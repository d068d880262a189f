// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The trial times of a completed run and the network and ends they were played on, for what is
/// asked of them later at another time.
#pragma once

#include <vector>

#include "engine/network.h"

/// Taken from the tables and the run's scratch storage right after a run, before anything can
/// change either.
struct RunTrialsRecord {
    int matrix[engine::kNodes][engine::kNodes] = {};
    double node_rates[engine::kNodes] = {};
    double link_rate = 0;
    int start = 0;
    int end = 0;
    bool repair = false;
    std::vector<double> times;

    /// Whether the trials were played on this network between these ends: the same links (only a
    /// cell of 1 is one), the same rates and the same two nodes.
    bool PlayedOn(const int matrix_now[engine::kNodes][engine::kNodes],
                  const double node_rates_now[engine::kNodes], double link_rate_now, int start_now,
                  int end_now) const;
};

/// The record of the run `model` has just completed on the network tables.
RunTrialsRecord RecordTrials(const engine::ModelState& model);
