// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_trials_record.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/run_scratch.h"

// Compares the copies held in the record, so later edits of the engine's tables can't alter the
// answer. `repair` and the times take no part in it.
bool RunTrialsRecord::PlayedOn(const int matrix_now[engine::kNodes][engine::kNodes],
                               const double node_rates_now[engine::kNodes], double link_rate_now,
                               int start_now, int end_now) const {
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            if ((matrix[a][b] == 1) != (matrix_now[a][b] == 1)) {
                return false;
            }
        }
    }
    // Exact comparison again: a rate of 0.1 retyped as 0.10 still matches, 0.1001 doesn't.
    return std::equal(std::begin(node_rates), std::end(node_rates), node_rates_now) &&
           link_rate == link_rate_now && start == start_now && end == end_now;
}

// Links and rates come from the engine's global tables, the ends, `repair` and the trial count
// from `model`; both must still belong to the same run.
RunTrialsRecord RecordTrials(const engine::ModelState& model) {
    RunTrialsRecord record;
    // The size is that of the record's matrix, so the table must keep the same element type and
    // dimensions.
    std::memcpy(record.matrix, engine::connectivity, sizeof record.matrix);
    std::copy(std::begin(engine::jfr), std::end(engine::jfr), record.node_rates);
    record.link_rate = engine::frtie;
    record.start = model.jstart;
    record.end = model.jend;
    record.repair = model.repair;
    const double* times = engine::run_scratch.trial_times;
    record.times.assign(times, times + model.ntests);
    return record;
}
