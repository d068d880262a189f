// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// New links to suggest for a network of any size: which pairs of nodes are tried, by a rule
/// the answer names, and the exact mean time to disconnection and reliability with each.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frontier_diagram.h"
#include "engine/graph.h"
#include "engine/reliability_analysis.h"

namespace engine {

/// Every pair of nodes without a link either way is tried while there are at most this many.
inline constexpr int kMostCandidateLinks = 300;

/// How the pairs tried were chosen.
enum class CandidateRule {
    EveryAbsentPair,     ///< every pair of nodes without a link either way
    AskedPairs,          ///< the pairs the caller asked for
    NearImportantPairs,  ///< of the pairs two links apart, those whose nodes weigh the most
};

struct CandidateLinks {
    CandidateRule rule = CandidateRule::EveryAbsentPair;
    double rate = 0;  ///< every new link's: two-way, at the median of the network's link rates
    std::vector<std::pair<int, int>> pairs;  ///< (j, k) with j > k, in increasing order
};

/// The median of the links' rates (the mean of the middle two of an even count); 0 without
/// links.
double MedianLinkRate(const Graph& graph);

/// The pairs to try: those `asked` when any are (each two different nodes of the graph, else
/// std::invalid_argument; a pair asked twice is tried once, and one already joined by a link
/// gets a link more); else every pair of nodes joined by no link either way while there are at
/// most kMostCandidateLinks; else, among the pairs so joined that share a neighbour, the
/// kMostCandidateLinks with the largest sum of their nodes' `weights` (ties: the lower pair).
CandidateLinks ChooseCandidateLinks(const Graph& graph,
                                    const std::vector<std::pair<int, int>>& asked,
                                    const std::vector<double>& weights);

/// What the candidates give.
struct RatedCandidates {
    std::vector<LinkSuggestion> links;  ///< the largest mean first, ties in the order tried
    int left_out = 0;  ///< candidates whose diagram passed its limit, which are not listed
};

/// Each candidate's exact mean time to disconnection and reliability at `t` once its link joins
/// the network (the values of GraphReliability of the network with it), never below the
/// network's own `mttf` and `reliability`; a link that joins nothing on the ways between the
/// terminals keeps them. Each diagram is made within `limit`, with at most the more of 256 MB
/// and 8 x `own_bytes` (what the network's own diagrams took); the candidates are shared out
/// over up to `threads` threads, as many as those bytes allow within the limit, and the values
/// do not depend on how many.
RatedCandidates RateCandidateLinks(const Graph& graph, const std::vector<int>& terminals,
                                   const CandidateLinks& candidates, double t, double reliability,
                                   double mttf, const DiagramLimit& limit, std::int64_t own_bytes,
                                   int threads);

}  // namespace engine
