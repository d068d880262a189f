// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/graph_modes.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/all_pairs.h"
#include "cli/analysis_text.h"
#include "cli/network_input.h"
#include "cli/run_options.h"
#include "cli/tool_text.h"
#include "engine/diagram_source.h"
#include "engine/graph_analysis.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "files/analysis_report.h"
#include "files/graph_exact_part.h"
#include "files/run_report.h"

namespace cli {

QByteArray RunGraphOne(const files::GraphDocument& document, const Request& request,
                       unsigned seed) {
    engine::GraphRunSettings settings;
    settings.run = document.settings;
    settings.seed = seed;
    settings.threads = Threads(request);
    if (request.all_terminal) {
        settings.terminals = engine::AllTerminals(document.graph);
    }
    for (const QString& terminal : request.terminals) {
        settings.terminals.push_back(NodeOf(terminal, document));
    }
    engine::CheckGraphRun(document.graph, settings);
    const engine::DiagramLimit limit = LimitOf(request);
    const std::optional<engine::GraphReliability> exact =
        files::ExactPartOf(document.graph, settings, limit);
    std::optional<engine::DiagramSource> source;
    if (exact) {
        source.emplace(*exact);
    }
    files::SeriesRecorder recorder;
    const engine::GraphRun run =
        engine::RunGraph(document.graph, settings, recorder, nullptr, source ? &*source : nullptr);
    files::RunReport report = files::ReportOf(run, seed);
    report.terminals = settings.terminals;
    for (int terminal : settings.terminals) {
        report.terminal_names.push_back(files::NodeName(document, terminal));
    }
    report.method = files::MethodOf(run, exact, limit);
    if (request.curve || request.report) {
        report.series = recorder.Series();
    }
    return Output(report, document, request);
}

QByteArray RunGraphAnalysis(const files::GraphDocument& document, const Request& request) {
    engine::GraphAnalysisSettings settings;
    settings.t = request.time.value_or(kDefaultAnalysisTime);
    settings.max_cut_order = request.cut_order.value_or(kDefaultCutOrder);
    settings.limit = LimitOf(request);
    settings.threads = Threads(request);
    settings.candidate_links = CandidateLinksOf(request, document.graph.NodeCount());
    std::vector<int> terminals;
    if (request.all_terminal) {
        terminals = engine::AllTerminals(document.graph);
    }
    for (const QString& terminal : request.terminals) {
        terminals.push_back(NodeOf(terminal, document));
    }
    const engine::GraphAnalysis analysis =
        terminals.empty() ? engine::AnalyseReliability(document.graph, document.settings.jstart,
                                                       document.settings.jend, settings)
                          : engine::AnalyseReliability(document.graph, terminals, settings);
    files::AnalysisNotes notes = files::NotesOf(analysis, document.names, terminals);
    notes.method.memory_limit = settings.limit.most_bytes;
    switch (request.format) {
        case Format::Json:
            return files::AnalysisJson(analysis.analysis, &notes);
        case Format::Csv:
            return files::AnalysisCsv(analysis.analysis, &notes);
        case Format::Text:
            break;
    }
    return AnalysisText(analysis.analysis, document.settings.jstart, document.settings.jend,
                        settings.max_cut_order, &notes)
        .toUtf8();
}

QByteArray RunGraphAllPairs(const files::GraphDocument& document, const Request& request,
                            unsigned seed) {
    const int nodes = document.graph.NodeCount();
    if (nodes > kMostPairNodes) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--all-pairs takes networks of at most %1 nodes; this one "
                                    "has %2"))
                   .arg(kMostPairNodes)
                   .arg(nodes));
    }
    // Every pair has its own ends: the other settings are checked for any two nodes.
    engine::RunSettings checked = document.settings;
    checked.jstart = 0;
    checked.jend = 1;
    engine::CheckRunSettings(checked, document.graph.NodeCount());
    return PairTableOutput(
        ComputeGraphPairTable(
            document.graph, document.names,
            request.trials ? std::optional<engine::RunSettings>(document.settings) : std::nullopt,
            seed, Threads(request), LimitOf(request)),
        request.format);
}

}  // namespace cli
