// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The report of a run the tool writes with --report: a PDF, in place of the printed results.
#pragma once

#include "cli/request.h"
#include "files/any_document.h"
#include "files/run_report.h"

namespace cli {

/// Writes the report of `run`, the run of `document` the options asked for, with its series, all
/// or nothing to the file --report names; with the analysis at --time on up to `threads` threads
/// where the network is in the ten-node form and the run between two ends, and a line saying
/// the analysis is not in the report yet where it is not. Needs a QApplication. Throws
/// SettingsError for a time or a cut order the analysis refuses and DocumentError when the file
/// cannot be written.
void WriteRunReport(const Request& request, const files::AnyDocument& document,
                    const files::RunReport& run, int threads);

}  // namespace cli
