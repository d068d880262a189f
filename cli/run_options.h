// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What several of the tool's modes take from its options alike: the threads, the decision
/// diagram's limit, the terminals, and the form the results are printed in.
#pragma once

#include <utility>
#include <vector>

#include <QByteArray>

#include "cli/all_pairs.h"
#include "cli/request.h"
#include "engine/frontier_diagram.h"
#include "files/any_document.h"
#include "files/graph_document.h"
#include "files/run_report.h"

namespace cli {

/// The threads to share work out on: as many as asked, but no more than the cores, since each
/// takes memory of its own (a run's storage for every pair of --all-pairs) and more would gain
/// nothing.
int Threads(const Request& request);

/// How far the decision diagram may go, as the options say.
engine::DiagramLimit LimitOf(const Request& request);

/// The terminals --terminal and --all-terminal give in `document`; none for its two ends.
std::vector<int> TerminalsOf(const Request& request, const files::GraphDocument& document);

/// The new links --candidate-link asks for, each two different nodes of a network of `nodes`;
/// throws InputError for one that is not.
std::vector<std::pair<int, int>> CandidateLinksOf(const Request& request, int nodes);

/// A run's report in the form asked.
QByteArray Report(const files::RunReport& report, Format format);
/// A single run's results as the options ask for them: printed in the form asked, or, with
/// --report, its report of `document` written to the file named, with nothing printed.
QByteArray Output(const files::RunReport& report, const files::AnyDocument& document,
                  const Request& request);
/// The pairs' table in the form asked.
QByteArray PairTableOutput(const PairTable& table, Format format);

}  // namespace cli
