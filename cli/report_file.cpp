// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_file.h"

#include "cli/run_options.h"
#include "engine/graph_analysis.h"
#include "engine/reliability_analysis.h"
#include "files/any_document.h"
#include "files/file_access.h"
#include "files/network_document.h"
#include "report/report_document.h"

namespace cli {

void WriteRunReport(const Request& request, const files::AnyDocument& document,
                    const files::RunReport& run, int threads) {
    report::ReportContent content;
    if (request.file) {
        content.name = files::ShownName(*request.file);
    }
    content.document = document;
    content.run = run;
    content.cut_order = request.cut_order.value_or(kDefaultCutOrder);
    const double t = request.time.value_or(kDefaultAnalysisTime);
    const auto* ten = std::get_if<files::NetworkDocument>(&document);
    if (ten != nullptr && run.terminals.empty()) {
        content.analysis =
            engine::AnalyseReliability(files::NetworkOf(*ten), run.settings.jstart,
                                       run.settings.jend, t, content.cut_order, threads);
    } else {
        // Any other network, or among terminals: the engines for any network, as --analysis.
        const engine::Graph graph = files::GraphOf(document);
        engine::GraphAnalysisSettings settings;
        settings.t = t;
        settings.max_cut_order = content.cut_order;
        settings.limit = LimitOf(request);
        settings.threads = threads;
        content.analysis =
            (run.terminals.empty() ? engine::AnalyseReliability(graph, run.settings.jstart,
                                                                run.settings.jend, settings)
                                   : engine::AnalyseReliability(graph, run.terminals, settings))
                .analysis;
    }
    report::WriteReport(*request.report, content);
}

}  // namespace cli
