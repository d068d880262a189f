// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ten_node_modes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/all_pairs.h"
#include "cli/analysis_text.h"
#include "cli/run_options.h"
#include "cli/tool_text.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"
#include "files/network_document.h"
#include "files/run_report.h"

namespace cli {

QByteArray RunOne(const Loaded& loaded, const Request& request, unsigned seed) {
    const auto model = std::make_unique<engine::ModelState>();
    engine::ApplySettings(*model, loaded.settings);
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(seed);
    engine::RunModel(runner, loaded.network, *model, recorder);
    files::RunReport report = files::ReportOf(*model, seed);
    if (request.curve || request.report) {
        report.series = recorder.Series();
    }
    return Output(report, files::DocumentOf(loaded.network, loaded.settings), request);
}

QByteArray RunAllPairs(const Loaded& loaded, const Request& request, unsigned seed) {
    return PairTableOutput(
        ComputePairTable(
            loaded.network,
            request.trials ? std::optional<engine::RunSettings>(loaded.settings) : std::nullopt,
            seed, Threads(request)),
        request.format);
}

QByteArray RunAnalysis(const Loaded& loaded, const Request& request) {
    // The ten-node network's exact method needs no diagram, and so has no limit to set.
    if (request.exact || request.exact_memory) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--exact and --exact-memory apply to networks beyond ten "
                                    "nodes and one link rate: the ten-node network is analysed "
                                    "by its own exact method")));
    }
    const std::vector<std::pair<int, int>> asked = CandidateLinksOf(request, engine::kNodes);
    for (const auto& [i, j] : asked) {
        if (loaded.network.links[i][j] == 1 || loaded.network.links[j][i] == 1) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                        "--candidate-link %1-%2: these nodes are joined already, "
                                        "and the ten-node network holds one link between two "
                                        "nodes"))
                       .arg(i)
                       .arg(j));
        }
    }
    const engine::RunSettings& settings = loaded.settings;
    const int cut_order = request.cut_order.value_or(kDefaultCutOrder);
    engine::ReliabilityAnalysis analysis = engine::AnalyseReliability(
        loaded.network, settings.jstart, settings.jend, request.time.value_or(kDefaultAnalysisTime),
        cut_order, Threads(request));
    // Every new link is tried all the same, on one integral: those asked keep the values they
    // have among all of them.
    if (!asked.empty()) {
        std::erase_if(analysis.links, [&](const engine::LinkSuggestion& link) {
            return std::none_of(asked.begin(), asked.end(), [&](const std::pair<int, int>& pair) {
                return (pair.first == link.j && pair.second == link.k) ||
                       (pair.first == link.k && pair.second == link.j);
            });
        });
    }
    switch (request.format) {
        case Format::Json:
            return files::AnalysisJson(analysis);
        case Format::Csv:
            return files::AnalysisCsv(analysis);
        case Format::Text:
            break;
    }
    return AnalysisText(analysis, settings.jstart, settings.jend, cut_order).toUtf8();
}

}  // namespace cli
