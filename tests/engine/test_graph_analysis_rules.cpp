// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of any network beside the ten-node one on the same network, the rules that choose
// the new links and the notes that say which, what is given when the diagram's limit is reached,
// the refusals, and the same bits on any number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_analysis.h"
#include "engine/link_candidates.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"

namespace {

using engine::AnalyseReliability;
using engine::CandidateRule;
using engine::ElementImportance;
using engine::Graph;
using engine::GraphAnalysis;
using engine::GraphAnalysisSettings;
using engine::Refused;

void ExpectClose(double expected, double actual, const char* what) {
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected) << what;
        return;
    }
    EXPECT_NEAR(actual, expected, std::max(1e-12, 1e-9 * std::abs(expected))) << what;
}

// The default network with the links 5-9 and 2-7 more, every link two-way.
engine::Network TenNodes() {
    engine::Network network = engine::DefaultNetwork();
    for (const auto& [a, b] : {std::pair{5, 9}, std::pair{2, 7}}) {
        network.links[a][b] = network.links[b][a] = 1;
    }
    return network;
}

// Its graph's element of the ten-node element `e`.
bool SameElement(const Graph& graph, const engine::FailureElement& ten,
                 const engine::FailureElement& any) {
    if (ten.kind != any.kind) {
        return false;
    }
    if (ten.kind == engine::kNodeElement) {
        return ten.j == any.index;
    }
    const engine::GraphLink& link = graph.links[any.index];
    return std::max(link.from, link.to) == ten.j && std::min(link.from, link.to) == ten.k;
}

TEST(GraphAnalysisRulesTest, AgreesWithTheTenNodeAnalysis) {
    const engine::Network network = TenNodes();
    const Graph graph = engine::GraphOf(network);
    const double t = 15000;
    const engine::ReliabilityAnalysis ten = AnalyseReliability(network, 0, 5, t, 3, 2);
    GraphAnalysisSettings settings;
    settings.t = t;
    settings.max_cut_order = 3;
    const GraphAnalysis any = AnalyseReliability(graph, 0, 5, settings);
    const engine::ReliabilityAnalysis& a = any.analysis;
    ExpectClose(ten.reliability, a.reliability, "R");
    ExpectClose(ten.mttf, a.mttf, "mean");
    std::size_t failing = 0;
    for (const ElementImportance& e : ten.elements) {
        if (e.element.rate == 0) {
            continue;
        }
        ++failing;
        const auto found = std::find_if(a.elements.begin(), a.elements.end(), [&](const auto& g) {
            return SameElement(graph, e.element, g.element);
        });
        ASSERT_NE(found, a.elements.end()) << e.element.j << "-" << e.element.k;
        ExpectClose(e.birnbaum, found->birnbaum, "Birnbaum");
        ExpectClose(e.criticality, found->criticality, "criticality");
        ExpectClose(e.reliability_if_perfect, found->reliability_if_perfect, "R if perfect");
        ExpectClose(e.reliability_if_failed, found->reliability_if_failed, "R if failed");
        ExpectClose(e.mttf_if_perfect, found->mttf_if_perfect, "mean if perfect");
        ExpectClose(e.mttf_if_failed, found->mttf_if_failed, "mean if failed");
        EXPECT_EQ(e.single_point, found->single_point);
    }
    EXPECT_EQ(a.elements.size(), failing);
    EXPECT_EQ(a.cuts.size(), ten.cuts.size());
    EXPECT_EQ(any.candidate_link_rate, network.link_rate);
    ASSERT_EQ(a.links.size(), ten.links.size());
    for (const engine::LinkSuggestion& link : ten.links) {
        const auto found = std::find_if(a.links.begin(), a.links.end(), [&](const auto& g) {
            return g.j == link.j && g.k == link.k;
        });
        ASSERT_NE(found, a.links.end());
        ExpectClose(link.mttf, found->mttf, "new mean");
        ExpectClose(link.reliability, found->reliability, "new R");
    }
}

// A ring of `nodes` nodes with a chord from node 0 to the middle.
Graph Ring(int nodes) {
    Graph graph;
    graph.node_rates.assign(static_cast<std::size_t>(nodes), 1e-5);
    for (int v = 0; v < nodes; ++v) {
        graph.links.push_back({v, (v + 1) % nodes, 1e-5 * (1 + v % 3)});
    }
    graph.links.push_back({0, nodes / 2, 4e-5});
    return graph;
}

TEST(GraphAnalysisRulesTest, ChoosesTheNewLinksByItsRules) {
    // 26 nodes, 27 links: 325 - 27 = 298 pairs without one, every one of them tried.
    GraphAnalysisSettings settings;
    settings.t = 10000;
    GraphAnalysis small = AnalyseReliability(Ring(26), 0, 7, settings);
    EXPECT_EQ(small.link_rule, CandidateRule::EveryAbsentPair);
    EXPECT_EQ(small.candidates_tried, 298);
    EXPECT_EQ(small.analysis.links.size(), 298u);
    EXPECT_EQ(small.candidate_link_rate, 2e-5);

    // 40 nodes: 780 - 41 pairs; those two links apart are 40 along the ring and 4 by the chord.
    const Graph ring = Ring(40);
    const GraphAnalysis large = AnalyseReliability(ring, 0, 7, settings);
    EXPECT_EQ(large.link_rule, CandidateRule::NearImportantPairs);
    EXPECT_EQ(large.candidates_tried, 44);
    std::set<std::pair<int, int>> near;
    for (int v = 0; v < 40; ++v) {
        near.insert({std::max(v, (v + 2) % 40), std::min(v, (v + 2) % 40)});
    }
    near.insert({20, 1});
    near.insert({39, 20});
    for (int v : {19, 21}) {
        near.insert({v, 0});
    }
    ASSERT_EQ(near.size(), 44u);
    for (const engine::LinkSuggestion& link : large.analysis.links) {
        EXPECT_EQ(near.count({link.j, link.k}), 1u) << link.j << "-" << link.k;
    }
    // The links that join nothing between the ends keep the network's values; the others
    // lengthen the mean.
    for (const engine::LinkSuggestion& link : large.analysis.links) {
        EXPECT_GE(link.mttf, large.analysis.mttf);
    }
    EXPECT_GT(large.analysis.links.front().mttf, large.analysis.mttf);

    settings.candidate_links = {{3, 9}, {9, 3}, {5, 30}};
    const GraphAnalysis asked = AnalyseReliability(ring, 0, 7, settings);
    EXPECT_EQ(asked.link_rule, CandidateRule::AskedPairs);
    ASSERT_EQ(asked.analysis.links.size(), 2u);
    settings.candidate_links = {{3, 3}};
    EXPECT_THROW(AnalyseReliability(ring, 0, 7, settings), std::invalid_argument);
    settings.candidate_links = {{3, 40}};
    EXPECT_THROW(AnalyseReliability(ring, 0, 7, settings), std::invalid_argument);
}

TEST(GraphAnalysisRulesTest, GivesTheCutsWhereTheDiagramStops) {
    GraphAnalysisSettings settings;
    settings.limit.most_nodes = 3;
    const Graph ring = Ring(12);
    const GraphAnalysis stopped = AnalyseReliability(ring, 0, 4, settings);
    EXPECT_EQ(stopped.stop, engine::DiagramStop::Nodes);
    EXPECT_FALSE(stopped.exact_made);
    EXPECT_TRUE(std::isnan(stopped.analysis.reliability));
    EXPECT_TRUE(std::isnan(stopped.analysis.mttf));
    EXPECT_TRUE(stopped.analysis.elements.empty());
    EXPECT_TRUE(stopped.analysis.links.empty());
    settings.limit = {};
    const GraphAnalysis made = AnalyseReliability(ring, 0, 4, settings);
    ASSERT_EQ(made.stop, engine::DiagramStop::None);
    ASSERT_EQ(stopped.analysis.cuts.size(), made.analysis.cuts.size());
    for (std::size_t i = 0; i < made.analysis.cuts.size(); ++i) {
        EXPECT_EQ(stopped.analysis.cuts[i].probability, made.analysis.cuts[i].probability);
    }
    EXPECT_EQ(stopped.cuts_found, made.cuts_found);
    EXPECT_GT(made.cuts_found, 0);
}

TEST(GraphAnalysisRulesTest, RefusesWhatARunRefuses) {
    const Graph ring = Ring(6);
    GraphAnalysisSettings settings;
    const auto refusal = [&](const Graph& graph, const std::vector<int>& terminals) {
        try {
            AnalyseReliability(graph, terminals, settings);
        } catch (const engine::SettingsError& error) {
            return error.refusal().what;
        }
        ADD_FAILURE() << "not refused";
        return Refused::NodeRate;
    };
    EXPECT_EQ(refusal(ring, {0, 0}), Refused::SameTerminal);
    EXPECT_EQ(refusal(ring, {0, 6}), Refused::TerminalNode);
    EXPECT_EQ(refusal(ring, {0, 2, 2}), Refused::SameTerminal);
    EXPECT_EQ(refusal(ring, {0, 2, 9}), Refused::TerminalNode);
    EXPECT_EQ(refusal(ring, {3}), Refused::TerminalCount);
    Graph apart = ring;
    apart.node_rates.push_back(1e-5);
    EXPECT_EQ(refusal(apart, {0, 6}), Refused::NoPath);
    EXPECT_EQ(refusal(apart, {0, 2, 6}), Refused::NoPath);
    Graph lasting = ring;
    std::fill(lasting.node_rates.begin(), lasting.node_rates.end(), 0.0);
    lasting.links[0].rate = lasting.links[1].rate = 0;
    EXPECT_EQ(refusal(lasting, {0, 1}), Refused::ImmortalPath);
    EXPECT_EQ(refusal(lasting, {0, 1, 2}), Refused::ImmortalPath);
    Graph one_way = ring;
    one_way.links[0].one_way = true;
    EXPECT_EQ(refusal(one_way, {0, 2, 4}), Refused::OneWayTerminals);
    settings.t = -1;
    EXPECT_EQ(refusal(ring, {0, 2}), Refused::MissionTime);
    settings.t = 100;
    settings.max_cut_order = 5;
    EXPECT_EQ(refusal(ring, {0, 2, 3}), Refused::CutOrder);
    settings.max_cut_order = 3;
    // Two ends given as such are refused as a run between them is.
    const auto ends_refusal = [&](int start, int end) {
        try {
            AnalyseReliability(ring, start, end, settings);
        } catch (const engine::SettingsError& error) {
            return error.refusal().what;
        }
        ADD_FAILURE() << "not refused";
        return Refused::NodeRate;
    };
    EXPECT_EQ(ends_refusal(0, 0), Refused::SameEnds);
    EXPECT_EQ(ends_refusal(0, 6), Refused::EndNode);
    EXPECT_EQ(ends_refusal(-1, 3), Refused::StartNode);
}

TEST(GraphAnalysisRulesTest, KeepsItsBoundsToTheLastDigit) {
    GraphAnalysisSettings settings;
    settings.suggest_links = false;
    for (const auto& [rate, t] : {std::pair{7.4742870280914049e-05, 3143.9310329107025},
                                  std::pair{8.3072801166075803e-05, 372.62606590905324},
                                  std::pair{1.7407339176202996e-06, 561.15646264076418}}) {
        Graph link;
        link.node_rates = {0, 0};
        link.links = {{0, 1, rate}};
        settings.t = t;
        const GraphAnalysis one = AnalyseReliability(link, 0, 1, settings);
        ASSERT_EQ(one.analysis.elements.size(), 1u);
        const ElementImportance& e = one.analysis.elements[0];
        EXPECT_LE(e.criticality, 1.0) << rate;
        EXPECT_NEAR(e.criticality, 1.0, 1e-15) << rate;
        EXPECT_EQ(e.reliability_if_perfect, 1);
        EXPECT_EQ(e.reliability_if_failed, 0);
        EXPECT_TRUE(e.single_point);
        EXPECT_EQ(e.mttf_if_failed, 0);
        EXPECT_TRUE(std::isinf(e.mttf_if_perfect));
    }
    for (unsigned seed : {3u, 8u, 21u}) {
        const Graph graph = engine_test::RandomSmallGraph(seed, 7, 13);
        settings.t = 1;
        const double mttf = AnalyseReliability(graph, 0, 6, settings).analysis.mttf;
        for (double share : {1e-7, 1e-3, 0.1, 0.7, 2.0, 9.0}) {
            settings.t = share * mttf;
            const engine::ReliabilityAnalysis a =
                AnalyseReliability(graph, 0, 6, settings).analysis;
            EXPECT_TRUE(a.reliability >= 0 && a.reliability <= 1);
            for (const ElementImportance& e : a.elements) {
                EXPECT_LE(e.reliability_if_perfect, 1);
                EXPECT_GE(e.reliability_if_perfect, a.reliability);
                EXPECT_LE(e.reliability_if_failed, a.reliability);
                EXPECT_GE(e.reliability_if_failed, 0);
                EXPECT_TRUE(e.birnbaum >= 0 && e.birnbaum <= 1);
                EXPECT_TRUE(e.criticality >= 0 && e.criticality <= 1);
            }
            for (const engine::CutSet& cut : a.cuts) {
                EXPECT_TRUE(cut.probability >= 0 && cut.probability <= 1);
            }
        }
    }
}

TEST(GraphAnalysisRulesTest, IsTheSameOnAnyNumberOfThreads) {
    const Graph graph = engine_test::RandomSmallGraph(5, 9, 18);
    GraphAnalysisSettings settings;
    settings.t = 5000;
    settings.threads = 1;
    const GraphAnalysis one = AnalyseReliability(graph, {0, 8}, settings);
    settings.threads = 4;
    const GraphAnalysis four = AnalyseReliability(graph, {0, 8}, settings);
    ASSERT_EQ(one.stop, engine::DiagramStop::None);
    EXPECT_EQ(one.analysis.mttf, four.analysis.mttf);
    ASSERT_EQ(one.analysis.elements.size(), four.analysis.elements.size());
    for (std::size_t i = 0; i < one.analysis.elements.size(); ++i) {
        const ElementImportance& a = one.analysis.elements[i];
        const ElementImportance& b = four.analysis.elements[i];
        for (const auto field :
             {&ElementImportance::reliability_if_perfect, &ElementImportance::reliability_if_failed,
              &ElementImportance::birnbaum, &ElementImportance::criticality,
              &ElementImportance::mttf_if_perfect, &ElementImportance::mttf_if_failed}) {
            EXPECT_EQ(a.*field, b.*field);
        }
    }
    ASSERT_EQ(one.analysis.links.size(), four.analysis.links.size());
    for (std::size_t i = 0; i < one.analysis.links.size(); ++i) {
        EXPECT_EQ(one.analysis.links[i].mttf, four.analysis.links[i].mttf);
        EXPECT_EQ(one.analysis.links[i].j, four.analysis.links[i].j);
    }
}

}  // namespace
