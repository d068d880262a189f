// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What matters in a network between two nodes, exactly and without repair: how much each
/// element's failure weighs on the connection, the minimal sets of elements whose failure
/// disconnects it, and which new link would help most; all at a mission time t.
#pragma once

#include <vector>

#include "engine/failure_elements.h"
#include "engine/network.h"
#include "engine/parallel_work.h"

namespace engine {

struct ElementImportance {
    FailureElement element;         ///< kind, j, k as the element list names it; rate: its rate
    double reliability_if_perfect;  ///< R(t) when this element never fails
    double reliability_if_failed;   ///< R(t) when it has failed at time 0
    double birnbaum;                ///< reliability_if_perfect - reliability_if_failed
    /// birnbaum * (1 - exp(-rate * t)) / (1 - R(t)); 0 where R(t) is 1
    double criticality;
    double mttf_if_perfect;  ///< exact mean time to disconnection when it never fails (may be +inf)
    double mttf_if_failed;  ///< the same when it failed at time 0 (0 where its loss leaves no path)
    /// Its failure alone parts the ends: it is a minimal cut of one.
    bool single_point = false;
};

struct CutSet {
    std::vector<FailureElement> elements;  ///< a minimal cut
    double probability;  ///< P(all of them have failed by t): the product of 1 - exp(-rate * t)
};

struct LinkSuggestion {
    int j, k;     ///< j > k: a pair of nodes with no cell set either way
    double mttf;  ///< the exact mean time to disconnection once a two-way link joins them
    double reliability = 0;  ///< R(t) once it joins them
};

struct ReliabilityAnalysis {
    double t, reliability, mttf;  ///< the time asked (-0 as 0), R(t), the exact mean (Texact)
    std::vector<ElementImportance> elements;  ///< the element list's elements, in its order
    std::vector<CutSet> cuts;                 ///< by size, then the most likely first
    std::vector<LinkSuggestion> links;        ///< the largest mttf first
};

/// Throws SettingsError for what a run refuses about the network and the ends, for a time `t`
/// that is no finite number of at least 0, and for a `max_cut_order` outside 1 .. 4. The work of
/// each element and each link to add is shared out over up to `threads` threads; the analysis is
/// the same, to the bit, for any number.
ReliabilityAnalysis AnalyseReliability(const Network& network, int start, int end, double t,
                                       int max_cut_order, int threads = CoreCount());
/// The same on every core.
ReliabilityAnalysis AnalyseReliability(const int matrix[kNodes][kNodes],
                                       const double node_rates[kNodes], double link_rate, int start,
                                       int end, double t, int max_cut_order);

}  // namespace engine
