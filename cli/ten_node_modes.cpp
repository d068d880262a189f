// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ten_node_modes.h"

#include <memory>
#include <optional>

#include "cli/all_pairs.h"
#include "cli/analysis_text.h"
#include "cli/run_options.h"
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
    const engine::RunSettings& settings = loaded.settings;
    const int cut_order = request.cut_order.value_or(kDefaultCutOrder);
    const engine::ReliabilityAnalysis analysis = engine::AnalyseReliability(
        loaded.network, settings.jstart, settings.jend, request.time.value_or(kDefaultAnalysisTime),
        cut_order, Threads(request));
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
