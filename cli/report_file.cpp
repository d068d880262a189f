// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_file.h"

#include "cli/run_options.h"
#include "files/file_access.h"
#include "report/report_building.h"
#include "report/report_document.h"

namespace cli {

void WriteRunReport(const Request& request, const files::AnyDocument& document,
                    const files::RunReport& run, int threads) {
    report::ReportAsk ask;
    if (request.file) {
        ask.name = files::ShownName(*request.file);
    }
    ask.document = document;
    ask.run = run;
    ask.t = request.time.value_or(kDefaultAnalysisTime);
    ask.cut_order = request.cut_order.value_or(kDefaultCutOrder);
    ask.limit = LimitOf(request);
    ask.threads = threads;
    report::WriteReport(*request.report, report::BuildReportContent(ask));
}

}  // namespace cli
