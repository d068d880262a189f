// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The reliability analysis of a network in the forms it is exported in: CSV and JSON.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include <QStringList>

#include "engine/failure_elements.h"
#include "engine/graph_analysis.h"
#include "engine/reliability_analysis.h"
#include "files/run_method.h"

// The CSV form, which the tool prints and the analysis window exports, holds four tables one
// after the other. Every row's first field names its table, and each table begins with a header
// row of its columns, so that filtering the first column gives one table with its header:
//
//     summary,t,reliability,mttf
//     summary,20000,0.0002,2347.31
//     importance,element,rate,birnbaum,criticality,reliability_if_perfect,
//         reliability_if_failed,mttf_if_perfect,mttf_if_failed      (one line in the file)
//     importance,node 0,6.77718e-05,...                             every element, in list order
//     cuts,order,probability,share,element_1,element_2,element_3,element_4
//     cuts,1,0.74,0.09,node 4,,,                                    every cut, in the analysis'
//     order links,link,mttf,gain links,link 0-5,2900.1,0.23 every suggestion, best first
//
// An element is "node N" or "link K-J", the lower-numbered end first. A cut's share is its
// probability over the sum of the listed cuts' probabilities, a link's gain its mean over the
// network's own less 1; both are fractions. Numbers are those of the results export: a decimal
// point, the shortest form that reads back as the same double, an empty field for a value that
// is not finite (a mean time that is infinite). No field holds a comma, a quote or a line break.

namespace files {

/// "node 3" or "link 2-3", the lower-numbered end of a link first.
QString ElementName(const engine::FailureElement& element);

/// Whether `element` is a cut of one element of `analysis`: its failure alone disconnects.
bool IsSinglePoint(const engine::ReliabilityAnalysis& analysis,
                   const engine::FailureElement& element);
/// Each cut's probability over the sum of the probabilities of all of `analysis`'s cuts, in the
/// order of its cuts; 0 when that sum is 0 (at t = 0).
std::vector<double> CutShares(const engine::ReliabilityAnalysis& analysis);
/// How much longer the mean time to disconnection is with the link than without: a fraction.
double LinkGain(const engine::ReliabilityAnalysis& analysis, const engine::LinkSuggestion& link);

/// What an analysis of a network beyond the ten-node form says besides its tables: among which
/// terminals, the names of the nodes, how it got its values and how far its limits let it go.
/// The ten-node analysis has none, and its forms stay as they are.
struct AnalysisNotes {
    std::vector<int> terminals;  ///< empty: between the settings' two ends
    QStringList names;           ///< the nodes' names, "" where one has none; empty for none
    RunMethod method;            ///< whether the diagram was made, its width, why not
    long long cuts_found = 0;
    int cuts_complete_order = 0;
    bool cuts_stopped_short = false;
    engine::CandidateRule link_rule = engine::CandidateRule::EveryAbsentPair;
    double candidate_link_rate = 0;
    int candidates_left_out = 0;
};

/// The notes of `analysis` of a network whose node names are `names`.
AnalysisNotes NotesOf(const engine::GraphAnalysis& analysis, const QStringList& names,
                      const std::vector<int>& terminals);

/// The word the forms give a rule that chose the new links: "every_absent_pair", ….
const char* CandidateRuleCode(engine::CandidateRule rule);

/// The analysis as the CSV tables described above; with `notes`, the importance table adds the
/// columns node_index, link_index (the element's index in the document's lists, empty for the
/// other kind) and single_point (1 or 0), and a fifth table `method,name,value` says what the
/// notes hold.
QByteArray AnalysisCsv(const engine::ReliabilityAnalysis& analysis,
                       const AnalysisNotes* notes = nullptr);
/// The analysis as one indented JSON object, UTF-8:
/// {"t": ..., "reliability": ..., "mttf": ...,
///  "elements": [{"element": "node 0", "rate": ..., "birnbaum": ..., ...,
///                "single_point": true}, ...],
///  "cuts": [{"elements": ["node 4"], "probability": ..., "share": ...}, ...],
///  "links": [{"link": "link 0-5", "mttf": ..., "gain": ...}, ...]};
/// the members of an element are the CSV's columns, then "single_point", true or false on every
/// element: whether it is a cut of its own (IsSinglePoint); a number that is not finite is null.
/// With `notes`, the object begins with "terminals" (when among a set), "exact" ("diagram" or
/// "none"), "frontier_width", "exact_left_out" (when no diagram), "cuts_found",
/// "cuts_complete_order", "cuts_stopped_short", "links_chosen", "candidate_link_rate" and
/// "candidates_left_out", and each element adds "node_index" or "link_index" and, where the
/// node or the link's ends have names, "name".
QByteArray AnalysisJson(const engine::ReliabilityAnalysis& analysis,
                        const AnalysisNotes* notes = nullptr);

}  // namespace files
