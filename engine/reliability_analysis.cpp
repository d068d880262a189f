// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reliability_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/element_odds.h"
#include "engine/element_variants.h"
#include "engine/exact_reliability.h"
#include "engine/minimal_cuts.h"
#include "engine/network_checks.h"
#include "engine/run_settings.h"
#include "engine/simple_paths.h"

namespace engine {

namespace {

void CheckAnalysis(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                   double link_rate, int start, int end, double t, int max_cut_order) {
    CheckModellableNetwork(matrix, node_rates, link_rate, start, end);
    if (!(std::isfinite(t) && t >= 0)) {
        throw SettingsError(MissionTimeMessage());
    }
    if (max_cut_order < kLeastCutOrder || max_cut_order > kGreatestCutOrder) {
        throw SettingsError(CutOrderMessage());
    }
}

// The importance of the element of variant `v`: its Birnbaum importance is the difference of
// the two chances of the connection, or of the two chances of its loss, whichever pair is the
// smaller and so keeps the more digits of it.
ElementImportance Importance(const FailureElement& element, const ElementVariants::AtTime& at,
                             int v, double t) {
    const Chances& perfect = at.perfect[static_cast<std::size_t>(v)];
    const Chances& failed = at.failed[static_cast<std::size_t>(v)];
    ElementImportance importance{};
    importance.element = element;
    importance.reliability_if_perfect = perfect.reliability;
    importance.reliability_if_failed = failed.reliability;
    const double birnbaum = perfect.reliability <= failed.unreliability
                                ? perfect.reliability - failed.reliability
                                : failed.unreliability - perfect.unreliability;
    importance.birnbaum = std::max(0.0, birnbaum);
    const double lost = at.whole.unreliability;
    importance.criticality =
        lost > 0 ? importance.birnbaum * OddsAt(element.rate, t).dead / lost : 0.0;
    return importance;
}

std::vector<CutSet> Cuts(const int matrix[kNodes][kNodes], const FailureElement elements[],
                         int count, int start, int end, double t, int max_order) {
    std::vector<CutSet> cuts;
    for (const std::vector<int>& cut :
         MinimalCuts(matrix, elements, count, start, end, max_order)) {
        CutSet set{{}, 1};
        for (int i : cut) {
            set.elements.push_back(elements[i]);
            set.probability *= OddsAt(elements[i].rate, t).dead;
        }
        cuts.push_back(std::move(set));
    }
    // Found in the element list's order, which a stable sort keeps among equals.
    std::stable_sort(cuts.begin(), cuts.end(), [](const CutSet& a, const CutSet& b) {
        return a.elements.size() != b.elements.size() ? a.elements.size() < b.elements.size()
                                                      : a.probability > b.probability;
    });
    return cuts;
}

// A new link changes nothing the exact method reads unless it joins two nodes that lie on some
// path once it is there, or brings new nodes onto the paths.
std::vector<LinkSuggestion> Links(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                                  double link_rate, int start, int end, double mttf) {
    bool connected = false;
    const unsigned between = NodesBetween(matrix, start, end, connected);
    std::vector<LinkSuggestion> links;
    int joined[kNodes][kNodes];
    std::memcpy(joined, matrix, sizeof joined);
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            if (matrix[j][k] == 1 || matrix[k][j] == 1) {
                continue;
            }
            joined[j][k] = 1;
            joined[k][j] = 1;
            const unsigned now_between = NodesBetween(joined, start, end, connected);
            const unsigned on_paths = now_between | 1u << start | 1u << end;
            const bool inside = (on_paths >> j & 1u) != 0 && (on_paths >> k & 1u) != 0;
            const double with =
                now_between == between && !inside
                    ? mttf
                    : ExactReliability(joined, node_rates, link_rate, start, end).Mttf();
            links.push_back({j, k, with});
            joined[j][k] = matrix[j][k];
            joined[k][j] = matrix[k][j];
        }
    }
    std::stable_sort(
        links.begin(), links.end(),
        [](const LinkSuggestion& a, const LinkSuggestion& b) { return a.mttf > b.mttf; });
    return links;
}

}  // namespace

ReliabilityAnalysis AnalyseReliability(const int matrix[kNodes][kNodes],
                                       const double node_rates[kNodes], double link_rate, int start,
                                       int end, double t, int max_cut_order) {
    CheckAnalysis(matrix, node_rates, link_rate, start, end, t, max_cut_order);
    FailureElement elements[kMaxElements];
    const int count = ListElements(matrix, node_rates, link_rate, start, end, elements);

    const ElementVariants variants(matrix, node_rates, link_rate, start, end);
    const ElementVariants::AtTime at = variants.At(t);
    std::vector<double> mttf_if_perfect;
    std::vector<double> mttf_if_failed;
    variants.Mttfs(mttf_if_perfect, mttf_if_failed);

    ReliabilityAnalysis analysis;
    analysis.t = t;
    analysis.reliability = at.whole.reliability;
    analysis.mttf = variants.Mttf();
    for (int i = 0; i < count; ++i) {
        const FailureElement& element = elements[i];
        const int v = element.kind == kNodeElement ? variants.NodeVariant(element.j)
                                                   : variants.LinkVariant(element.j, element.k);
        ElementImportance importance = Importance(element, at, v, t);
        importance.mttf_if_perfect = mttf_if_perfect[static_cast<std::size_t>(v)];
        importance.mttf_if_failed = mttf_if_failed[static_cast<std::size_t>(v)];
        analysis.elements.push_back(importance);
    }
    analysis.cuts = Cuts(matrix, elements, count, start, end, t, max_cut_order);
    analysis.links = Links(matrix, node_rates, link_rate, start, end, analysis.mttf);
    return analysis;
}

}  // namespace engine
