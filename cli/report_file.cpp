// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_file.h"

#include "engine/reliability_analysis.h"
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
    const auto* ten = std::get_if<files::NetworkDocument>(&document);
    if (!run.terminals.empty()) {
        content.analysis_left_out = report::AnalysisLeftOut::Terminals;
    } else if (ten == nullptr) {
        content.analysis_left_out = report::AnalysisLeftOut::AnyNetwork;
    } else {
        content.analysis = engine::AnalyseReliability(
            files::NetworkOf(*ten), run.settings.jstart, run.settings.jend,
            request.time.value_or(kDefaultAnalysisTime), content.cut_order, threads);
    }
    report::WriteReport(*request.report, content);
}

}  // namespace cli
