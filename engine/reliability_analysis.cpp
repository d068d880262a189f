// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reliability_analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/element_odds.h"
#include "engine/element_variants.h"
#include "engine/exact_reliability.h"
#include "engine/minimal_cuts.h"
#include "engine/network_checks.h"
#include "engine/parallel_work.h"
#include "engine/run_settings.h"
#include "engine/simple_paths.h"
#include "engine/survival_integral.h"

namespace engine {

namespace {

void CheckAnalysis(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                   double link_rate, int start, int end, double t, int max_cut_order) {
    CheckModellableNetwork(matrix, node_rates, link_rate, start, end);
    CheckAnalysisSettings(t, max_cut_order);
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
    // The element's failure deciding is one way of losing the connection: a share of at most 1,
    // which the rounding of the ratio must not pass.
    const double lost = at.whole.unreliability;
    importance.criticality =
        lost > 0 ? std::min(1.0, importance.birnbaum * OddsAt(element.rate, t).dead / lost) : 0.0;
    return importance;
}

std::vector<CutSet> Cuts(const int matrix[kNodes][kNodes], const FailureElement elements[],
                         int count, int start, int end, double t, int max_order) {
    std::vector<CutSet> cuts;
    for (const std::vector<int>& cut :
         MinimalCuts(matrix, elements, count, start, end, max_order)) {
        // The product starts from 1, so elements dead with chances 0.1 and 0.2 make a cut of 0.02.
        CutSet set{{}, 1};
        for (int i : cut) {
            set.elements.push_back(elements[i]);
            set.probability *= OddsAt(elements[i].rate, t).dead;
        }
        cuts.push_back(std::move(set));
    }
    // Found in the element list's order, which a stable sort keeps among equals.
    std::stable_sort(cuts.begin(), cuts.end(), [](const CutSet& a, const CutSet& b) {
        // Size decides before probability: a single element with 0.001 stands ahead of a pair with
        // 0.02.
        return a.elements.size() != b.elements.size() ? a.elements.size() < b.elements.size()
                                                      : a.probability > b.probability;
    });
    return cuts;
}

// A new link changes nothing the exact method reads unless it joins two nodes that lie on some
// path once it is there, or brings new nodes onto the paths. The networks it does change share
// one integral: all of them on the same points, so that the chances of the nodes and the links
// at each point are found once for all. `tau` is the time scale of the network without them;
// `mttf` and `reliability` at `mission_time` are its own, which a link that changes nothing
// keeps.
std::vector<LinkSuggestion> Links(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                                  double link_rate, int start, int end, double mttf,
                                  double reliability, double mission_time, double tau,
                                  int threads) {
    bool connected = false;
    const unsigned between = NodesBetween(matrix, start, end, connected);
    std::vector<LinkSuggestion> links;
    // The networks with a link joined, counted afterwards on every thread.
    struct Joined {
        int matrix[kNodes][kNodes];
    };
    std::vector<Joined> changed_network;
    std::vector<std::size_t> changed_link;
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
            links.push_back({j, k, mttf, reliability});
            if (now_between != between || inside) {
                if (HasImmortalPath(joined, node_rates, link_rate, start, end)) {
                    links.back().mttf = std::numeric_limits<double>::infinity();
                    links.back().reliability = 1;
                } else {
                    changed_network.emplace_back();
                    std::memcpy(changed_network.back().matrix, joined, sizeof joined);
                    changed_link.push_back(links.size() - 1);
                }
            }
            joined[j][k] = matrix[j][k];
            joined[k][j] = matrix[k][j];
        }
    }
    std::vector<std::optional<ExactReliability>> counted(changed_network.size());
    const long long work = static_cast<long long>(counted.size()) << std::popcount(between);
    ShareOut(
        static_cast<int>(counted.size()), ThreadsWorthIt(work, threads), [] { return 0; },
        [&](int, int i) {
            const auto at = static_cast<std::size_t>(i);
            counted[at].emplace(changed_network[at].matrix, node_rates, link_rate, start, end);
        });
    std::vector<ExactReliability> changed;
    changed.reserve(counted.size());
    for (std::optional<ExactReliability>& exact : counted) {
        changed.push_back(std::move(*exact));
    }
    std::vector<double> means(changed.size());
    IntegrateSurvivals(
        tau, std::vector<bool>(changed.size(), true),
        [&](double t, double values[], const std::vector<bool>& needed) {
            Odds nodes[kNodes];
            for (int node = 0; node < kNodes; ++node) {
                nodes[node] = OddsAt(node_rates[node], t);
            }
            const Odds link = OddsAt(link_rate, t);
            for (std::size_t i = 0; i < changed.size(); ++i) {
                values[i] = needed[i] ? changed[i].AtOdds(nodes, link) : 0.0;
            }
        },
        means.data());
    for (std::size_t i = 0; i < changed.size(); ++i) {
        links[changed_link[i]].mttf = means[i];
        // A link more never lowers the chance: a rounding step below the network's own is none.
        links[changed_link[i]].reliability = std::max(reliability, changed[i].At(mission_time));
    }
    std::stable_sort(
        links.begin(), links.end(),
        [](const LinkSuggestion& a, const LinkSuggestion& b) { return a.mttf > b.mttf; });
    return links;
}

// The analysis on up to `threads` threads.
ReliabilityAnalysis Analyse(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                            double link_rate, int start, int end, double t, int max_cut_order,
                            int threads) {
    CheckAnalysis(matrix, node_rates, link_rate, start, end, t, max_cut_order);
    // A time of -0 is the time 0, which every chance at it and every output takes for +0.
    t = t == 0 ? 0.0 : t;
    FailureElement elements[kMaxElements];
    const int count = ListElements(matrix, node_rates, link_rate, start, end, elements);

    const ElementVariants variants(matrix, node_rates, link_rate, start, end, threads);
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
    for (ElementImportance& importance : analysis.elements) {
        const FailureElement& e = importance.element;
        importance.single_point =
            std::any_of(analysis.cuts.begin(), analysis.cuts.end(), [&](const CutSet& cut) {
                return cut.elements.size() == 1 && cut.elements[0].kind == e.kind &&
                       cut.elements[0].j == e.j && cut.elements[0].k == e.k;
            });
    }
    analysis.links = Links(matrix, node_rates, link_rate, start, end, analysis.mttf,
                           analysis.reliability, t, variants.TimeScale(), threads);
    return analysis;
}

}  // namespace

ReliabilityAnalysis AnalyseReliability(const int matrix[kNodes][kNodes],
                                       const double node_rates[kNodes], double link_rate, int start,
                                       int end, double t, int max_cut_order) {
    return Analyse(matrix, node_rates, link_rate, start, end, t, max_cut_order, CoreCount());
}

ReliabilityAnalysis AnalyseReliability(const Network& network, int start, int end, double t,
                                       int max_cut_order, int threads) {
    return Analyse(network.links, network.node_rates, network.link_rate, start, end, t,
                   max_cut_order, threads);
}

}  // namespace engine
