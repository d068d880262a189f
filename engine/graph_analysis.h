// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What matters in a network of any size between two nodes or among a set of terminals,
/// exactly and without repair: every element's importance at a mission time and the mean with
/// it perfect or failed, the minimal cuts, and the new links that would help most, each part
/// within its limits and saying so where one was reached.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"
#include "engine/link_candidates.h"
#include "engine/parallel_work.h"
#include "engine/reliability_analysis.h"

namespace engine {

/// What an analysis is asked, and its limits.
struct GraphAnalysisSettings {
    double t = 20000;  ///< the mission time
    int max_cut_order = 3;
    long long most_cut_steps = 10'000'000;  ///< the cut search's budget (CutSearchLimits)
    int most_cuts_listed = 1000;
    DiagramLimit limit;  ///< for the network's diagrams, and the candidates' (RateCandidateLinks)
    /// The new links to try (node indexes); none: ChooseCandidateLinks's own choice.
    std::vector<std::pair<int, int>> candidate_links;
    bool suggest_links = true;  ///< false: no candidates tried at all
    /// Every part is shared out over up to this many threads; the analysis is the same, to the
    /// bit, for any number.
    int threads = CoreCount();
};

/// An analysis and how it got its values.
struct GraphAnalysis {
    /// Its elements name a node (kind kNodeElement, j and index the node) or a link (kind
    /// kLinkElement, index the link, j and k its from and to); each listed is one that can fail
    /// and lies in a block between the terminals or in series with them, nodes first, each in
    /// the graph's order. The cuts are the most likely first; the links the largest mean first,
    /// j > k. Where `stop` is not None, R(t), the mean, the elements and the links are missing
    /// (NaN and empty) and only the cuts are given; where the diagrams were made but the passes
    /// over them would pass the limit's bytes (`stop` Memory and `exact_made`), R(t) and the
    /// mean are given too.
    ReliabilityAnalysis analysis;
    DiagramStop stop = DiagramStop::None;
    bool exact_made = false;  ///< the network's diagrams were made
    DiagramSize size;         ///< theirs (GraphReliability::Size)
    /// The cut search (GraphCuts): all cuts found, the order up to which they are complete,
    /// whether its budget ran out first and the steps it took.
    long long cuts_found = 0;
    int cuts_complete_order = 0;
    bool cuts_stopped_short = false;
    long long cut_steps = 0;
    /// How the new links were chosen, at what rate, and how many were left out because their
    /// diagram passed its limit.
    CandidateRule link_rule = CandidateRule::EveryAbsentPair;
    double candidate_link_rate = 0;
    int candidates_tried = 0;
    int candidates_left_out = 0;
};

/// Throws SettingsError for what a run refuses among the terminals (CheckModellableTerminals;
/// between two ends given as such, CheckModellableGraph), and for the time and the cut order
/// (CheckAnalysisSettings); std::invalid_argument for a candidate link that is not two
/// different nodes.
///
/// Importance: from one evaluation of every element's variants at each time (DiagramImportance):
/// Birnbaum's, R(t) when the element never fails less R(t) when it has failed at 0, as the
/// side of each diagram node that keeps the more digits gives it; the criticality, Birnbaum
/// times its chance of failing by t over 1 - R(t) (0 where that is 0, at most 1); R(t) with it
/// perfect and failed, within [0, 1] and on either side of R(t) to the last digit; and the means
/// with it perfect and failed, all on the points of one integral (IntegrateSurvivalBatches on
/// the network's TimeScale), on either side of the mean, +infinity where it perfect leaves a
/// connection by what never fails, 0 where its loss alone parts the terminals. The mean is
/// GraphReliability::Mean's to the bit.
GraphAnalysis AnalyseReliability(const Graph& graph, const std::vector<int>& terminals,
                                 const GraphAnalysisSettings& settings);
GraphAnalysis AnalyseReliability(const Graph& graph, int start, int end,
                                 const GraphAnalysisSettings& settings);

}  // namespace engine
