// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_record.h"

#include <algorithm>
#include <iterator>

#include <QFileInfo>

#include "engine/run_scratch.h"

#include "ui/window_document.h"

bool RunRecord::PlayedOn(const int matrix[engine::kNodes][engine::kNodes],
                         const double node_rates[engine::kNodes], double link_rate, int start,
                         int end) const {
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            if ((state.connectivity[a][b] == 1) != (matrix[a][b] == 1)) {
                return false;
            }
        }
    }
    return std::equal(std::begin(state.node_rates), std::end(state.node_rates), node_rates) &&
           state.link_rate == link_rate && state.settings.jstart == start &&
           state.settings.jend == end;
}

RunRecord RecordRun(const files::NetworkDocument& state, const WindowDocument& document,
                    const engine::ModelState& model, unsigned seed) {
    RunRecord record;
    record.seed = seed;
    const double* times = engine::run_scratch.trial_times;
    record.trial_times.assign(times, times + model.ntests);
    record.state = state;
    record.finished = QDateTime::currentDateTime();
    if (document.IsOpen()) {
        record.document_name = QFileInfo(document.Path()).fileName();
    }
    // An untitled document holds the default network the window started with.
    record.network_changed = !files::SameNetwork(state, document.Saved());
    return record;
}
