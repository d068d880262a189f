// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/diagram_importance.h"
#include "engine/diagram_passes.h"
#include "engine/element_odds.h"
#include "engine/graph_checks.h"
#include "engine/graph_cuts.h"
#include "engine/graph_reliability.h"
#include "engine/run_settings.h"
#include "engine/survival_integral.h"

namespace engine {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The values of a batch of the integral's points stay within about this.
constexpr std::size_t kBatchBytes = std::size_t{64} << 20;

// The means with each element perfect and failed, from one integral of every variant on the
// same points: the network's own at 0, element j's perfect at 1 + 2j and failed at 2 + 2j.
std::vector<double> Means(const GraphReliability& exact, const DiagramImportance& importance,
                          const ElementVariant at_start[], const ElementVariant at_end[],
                          double end_reliability, int threads) {
    const std::size_t listed = importance.Elements().size();
    const std::size_t count = 1 + 2 * listed;
    std::vector<bool> wanted(count, true);
    std::vector<double> results(count, 0);
    // What lasts for ever has no finite mean; what its loss alone parts, none at all.
    const auto lasting = [&](std::size_t i, bool lasts) {
        if (lasts) {
            wanted[i] = false;
            results[i] = kInfinity;
        }
    };
    lasting(0, end_reliability > 0);
    for (std::size_t j = 0; j < listed; ++j) {
        lasting(1 + 2 * j, at_end[j].reliability_if_perfect > 0);
        lasting(2 + 2 * j, at_end[j].reliability_if_failed > 0);
        if (at_start[j].reliability_if_failed == 0) {
            wanted[2 + 2 * j] = false;
        }
    }
    const std::size_t per_point = count * sizeof(double) + listed * sizeof(ElementVariant);
    const int most_per_batch = static_cast<int>(std::clamp<std::size_t>(
        kBatchBytes / per_point / kDiagramLanes * kDiagramLanes, kDiagramLanes, 1 << 20));
    std::vector<double> r;
    std::vector<double> q;
    std::vector<ElementVariant> variants;
    IntegrateSurvivalBatches(
        exact.TimeScale(), wanted, most_per_batch,
        [&](const double times[], int n, double values[], const std::vector<bool>&) {
            const std::size_t points = static_cast<std::size_t>(n);
            r.resize(points);
            q.resize(points);
            variants.resize(points * listed);
            importance.AtTimes(times, n, r.data(), q.data(), variants.data(), threads);
            for (std::size_t p = 0; p < points; ++p) {
                double* v = values + p * count;
                v[0] = r[p];
                for (std::size_t j = 0; j < listed; ++j) {
                    v[1 + 2 * j] = variants[p * listed + j].reliability_if_perfect;
                    v[2 + 2 * j] = variants[p * listed + j].reliability_if_failed;
                }
            }
        },
        results.data());
    return results;
}

// What each node weighs for the choice of new links: its Birnbaum importance where it can fail;
// for a node in series that never fails, R(t), as its loss would part the terminals; for another
// that never fails, the largest of its links', no more than its own would be.
std::vector<double> NodeWeights(const Graph& graph, const GraphReliability& exact,
                                const ReliabilityAnalysis& analysis) {
    std::vector<double> weights(static_cast<std::size_t>(graph.NodeCount()), 0);
    for (int node : exact.SeriesNodes()) {
        weights[node] = analysis.reliability;
    }
    for (const ElementImportance& e : analysis.elements) {
        if (e.element.kind == kNodeElement) {
            weights[e.element.index] = e.birnbaum;
        }
    }
    for (const ElementImportance& e : analysis.elements) {
        if (e.element.kind != kLinkElement) {
            continue;
        }
        const GraphLink& link = graph.links[e.element.index];
        for (int node : {link.from, link.to}) {
            if (graph.node_rates[node] == 0) {
                weights[node] = std::max(weights[node], e.birnbaum);
            }
        }
    }
    return weights;
}

// The analysis of a network a run takes.
GraphAnalysis Analyse(const Graph& graph, const std::vector<int>& terminals,
                      const GraphAnalysisSettings& settings) {
    CheckAnalysisSettings(settings.t, settings.max_cut_order);
    // A time of -0 is the time 0, which every chance at it and every output takes for +0.
    const double t = settings.t == 0 ? 0.0 : settings.t;
    GraphAnalysis out;
    ReliabilityAnalysis& analysis = out.analysis;
    analysis.t = t;
    analysis.reliability = kNotANumber;
    analysis.mttf = kNotANumber;

    std::vector<double> dead;
    for (int e = 0; e < graph.NodeCount() + graph.LinkCount(); ++e) {
        dead.push_back(OddsAt(GraphElementOf(graph, e).rate, t).dead);
    }
    const GraphCuts cuts = FindMinimalCuts(
        graph, terminals, dead,
        {settings.max_cut_order, settings.most_cut_steps, settings.most_cuts_listed});
    for (std::size_t c = 0; c < cuts.cuts.size(); ++c) {
        CutSet set{{}, cuts.probabilities[c]};
        for (int e : cuts.cuts[c]) {
            set.elements.push_back(GraphElementOf(graph, e));
        }
        analysis.cuts.push_back(std::move(set));
    }
    out.cuts_found = cuts.found;
    out.cuts_complete_order = cuts.complete_order;
    out.cuts_stopped_short = cuts.stopped_short;
    out.cut_steps = cuts.steps;

    const GraphReliability exact(graph, terminals, settings.limit);
    out.size = exact.Size();
    if (!exact.Exact()) {
        out.stop = exact.Stop();
        return out;
    }
    out.exact_made = true;
    const DiagramImportance importance(exact, graph);
    const std::int64_t bytes = importance.Bytes();
    if (bytes > settings.limit.most_bytes) {
        out.stop = DiagramStop::Memory;
        analysis.reliability = exact.At(t);
        analysis.mttf = exact.Mean();
        return out;
    }
    const int threads = static_cast<int>(
        std::clamp<std::int64_t>(settings.limit.most_bytes / std::max<std::int64_t>(bytes, 1), 1,
                                 std::max(settings.threads, 1)));

    // At the mission time, at 0 (what a failure alone parts) and for ever (what never fails).
    const std::size_t listed = importance.Elements().size();
    const double times[] = {t, 0, kInfinity};
    double r[3];
    double q[3];
    std::vector<ElementVariant> variants(3 * listed);
    importance.AtTimes(times, 3, r, q, variants.data(), threads);
    analysis.reliability = r[0];
    for (std::size_t j = 0; j < listed; ++j) {
        const ElementVariant& v = variants[j];
        ElementImportance e{};
        e.element = GraphElementOf(graph, importance.Elements()[j]);
        e.reliability_if_perfect = v.reliability_if_perfect;
        e.reliability_if_failed = v.reliability_if_failed;
        e.birnbaum = v.birnbaum;
        // The element's failure deciding is one way of losing the connection: a share of at
        // most 1, which the rounding of the ratio must not pass.
        e.criticality =
            q[0] > 0 ? std::min(1.0, v.birnbaum * OddsAt(e.element.rate, t).dead / q[0]) : 0.0;
        e.single_point = variants[listed + j].reliability_if_failed == 0;
        analysis.elements.push_back(e);
    }
    const std::vector<double> means = Means(exact, importance, variants.data() + listed,
                                            variants.data() + 2 * listed, r[2], threads);
    analysis.mttf = means[0];
    for (std::size_t j = 0; j < listed; ++j) {
        ElementImportance& e = analysis.elements[j];
        // A part that never fails cannot shorten the mean, nor one failed lengthen it.
        e.mttf_if_perfect = std::max(means[1 + 2 * j], analysis.mttf);
        e.mttf_if_failed = std::min(means[2 + 2 * j], analysis.mttf);
    }

    if (settings.suggest_links) {
        const CandidateLinks candidates = ChooseCandidateLinks(graph, settings.candidate_links,
                                                               NodeWeights(graph, exact, analysis));
        out.link_rule = candidates.rule;
        out.candidate_link_rate = candidates.rate;
        out.candidates_tried = static_cast<int>(candidates.pairs.size());
        RatedCandidates rated =
            RateCandidateLinks(graph, terminals, candidates, t, analysis.reliability, analysis.mttf,
                               settings.limit, out.size.bytes, settings.threads);
        analysis.links = std::move(rated.links);
        out.candidates_left_out = rated.left_out;
    }
    return out;
}

}  // namespace

GraphAnalysis AnalyseReliability(const Graph& graph, const std::vector<int>& terminals,
                                 const GraphAnalysisSettings& settings) {
    CheckModellableTerminals(graph, terminals);
    return Analyse(graph, terminals, settings);
}

GraphAnalysis AnalyseReliability(const Graph& graph, int start, int end,
                                 const GraphAnalysisSettings& settings) {
    CheckModellableGraph(graph, start, end);
    return Analyse(graph, {start, end}, settings);
}

}  // namespace engine
