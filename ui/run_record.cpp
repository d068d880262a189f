// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_record.h"

#include <algorithm>
#include <iterator>

#include <QFileInfo>

#include "engine/run_scratch.h"
#include "ui/window_document.h"

bool RunRecord::PlayedOn(const ModelDocument& document) const {
    const files::NetworkDocument& ran = state.TenNode();
    const files::NetworkDocument& now = document.TenNode();
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            if ((ran.connectivity[a][b] == 1) != (now.connectivity[a][b] == 1)) {
                return false;
            }
        }
    }
    return std::equal(std::begin(ran.node_rates), std::end(ran.node_rates), now.node_rates) &&
           ran.link_rate == now.link_rate && ran.settings.jstart == now.settings.jstart &&
           ran.settings.jend == now.settings.jend;
}

RunRecord RecordRun(const ModelDocument& state, const WindowDocument& document,
                    const engine::ModelState& model, unsigned seed) {
    RunRecord record;
    record.state = state;
    record.results = files::ShownResults(model);
    // The trials keep one counter past the last bar, for the trial that ended at Tmax.
    const int bars = std::clamp(model.nbars, 0, engine::kMaxBars);
    record.histogram.assign(model.bar_counts, model.bar_counts + bars);
    if (bars > 0) {
        record.histogram.back() += model.bar_counts[bars];
    }
    const double* times = engine::run_scratch.trial_times;
    record.trial_times.assign(times, times + std::clamp(model.ntests, 0, engine::kMaxTrials));
    record.seed = seed;
    if (document.IsOpen()) {
        record.document_name = QFileInfo(document.Path()).fileName();
    }
    // An untitled document holds the default network the window started with.
    record.network_changed = !state.SameNetwork(document.Saved());
    record.finished = QDateTime::currentDateTime();
    return record;
}

files::RunReport ReportOf(const RunRecord& run) {
    files::RunReport report;
    static_cast<files::RunResults&>(report) = run.results;
    report.settings = run.state.Settings();
    report.seed = run.seed;
    return report;
}
