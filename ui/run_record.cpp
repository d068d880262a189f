// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_record.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/run_scratch.h"
#include "ui/window_document.h"

namespace {

// The one network beyond the ten-node form as its trials play it: no places, no names.
engine::Graph PlayedGraph(const files::GraphDocument& document) {
    engine::Graph graph = document.graph;
    graph.positions.clear();
    return graph;
}

// What the record of any run holds beside its results: what it ran on, where that came from,
// its seed and when it ended.
RunRecord Record(const ModelDocument& state, const WindowDocument& document, unsigned seed) {
    RunRecord record;
    record.state = state;
    record.seed = seed;
    record.document_name = document.ShownName();
    record.imported = document.Imported();
    // An untitled document holds the default network the window started with, or the network
    // imported into it.
    record.network_changed = !state.SameNetwork(document.Saved());
    record.finished = QDateTime::currentDateTime();
    return record;
}

}  // namespace

bool RunRecord::PlayedOn(const ModelDocument& document) const {
    const engine::RunSettings& ran_on = state.Settings();
    const engine::RunSettings& now_on = document.Settings();
    if (state.Graph() != nullptr || document.Graph() != nullptr) {
        return state.Graph() != nullptr && document.Graph() != nullptr &&
               engine::SameGraph(PlayedGraph(*state.Graph()), PlayedGraph(*document.Graph())) &&
               ran_on.jstart == now_on.jstart && ran_on.jend == now_on.jend;
    }
    const files::NetworkDocument& ran = *state.TenNode();
    const files::NetworkDocument& now = *document.TenNode();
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
    RunRecord record = Record(state, document, seed);
    record.results = files::ShownResults(model);
    // The trials keep one counter past the last bar, for the trial that ended at Tmax.
    const int bars = std::clamp(model.nbars, 0, engine::kMaxBars);
    record.histogram.assign(model.bar_counts, model.bar_counts + bars);
    if (bars > 0) {
        record.histogram.back() += model.bar_counts[bars];
    }
    const double* times = engine::run_scratch.trial_times;
    record.trial_times.assign(times, times + std::clamp(model.ntests, 0, engine::kMaxTrials));
    return record;
}

RunRecord RecordRun(const ModelDocument& state, const WindowDocument& document,
                    const engine::GraphRun& run, const files::RunMethod& method, unsigned seed,
                    std::shared_ptr<const engine::GraphReliability> exact) {
    RunRecord record = Record(state, document, seed);
    if (exact != nullptr && exact->Size().nodes <= kKeptDiagramNodes) {
        record.exact_diagram = std::move(exact);
    }
    const files::RunReport report = files::ReportOf(run, seed);
    record.results = report;
    record.method = method;
    // As in the ten-node record: the trial that ended at Tmax in the last bar.
    record.histogram = run.histogram;
    if (record.histogram.size() > 1) {
        const int at_tmax = record.histogram.back();
        record.histogram.pop_back();
        record.histogram.back() += at_tmax;
    }
    record.trial_times = run.trial_times;
    return record;
}

files::RunReport ReportOf(const RunRecord& run) {
    files::RunReport report;
    static_cast<files::RunResults&>(report) = run.results;
    report.settings = run.state.Settings();
    report.seed = run.seed;
    report.method = run.method;
    return report;
}
