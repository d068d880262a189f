// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The report of a run the tool writes with --report: a PDF, in place of the printed results.
#pragma once

#include "cli/request.h"
#include "files/any_document.h"
#include "files/run_report.h"

namespace cli {

/// Writes the report of `run`, the run of `document` the options asked for, with its series, all
/// or nothing to the file --report names, as report::BuildReportContent makes it: the analysis
/// at --time with cuts of up to --cut-order elements on up to `threads` threads, and the
/// availability where the document repairs its elements. Needs a QApplication. Throws
/// SettingsError for a time or a cut order the analysis refuses and DocumentError when the file
/// cannot be written.
void WriteRunReport(const Request& request, const files::AnyDocument& document,
                    const files::RunReport& run, int threads);

}  // namespace cli
