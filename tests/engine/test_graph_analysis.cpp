// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of any network against every state of small graphs (two terminals, one-way links,
// more terminals): each element's importance, its R(t) and mean when perfect and failed, the
// single points, the cuts by their graph indexes, and the new links with their own networks'
// values; the ten-node analysis on the same network; the rules that choose the new links; the
// limit of the diagram; the refusals; and the same bits on any number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

#include "engine/graph.h"
#include "engine/graph_analysis.h"
#include "engine/graph_reliability.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"
#include "engine/settings_error.h"
#include "graph_every_state.h"

namespace {

using engine::AnalyseReliability;
using engine::ElementImportance;
using engine::Graph;
using engine::GraphAnalysis;
using engine::GraphAnalysisSettings;
using engine_test::GraphEveryState;
using engine_test::RandomSmallGraph;

void ExpectClose(long double expected, double actual, const char* what, int element = -1) {
    if (std::isinf(static_cast<double>(expected))) {
        EXPECT_TRUE(std::isinf(actual)) << what << " of element " << element;
        return;
    }
    const long double tolerance =
        std::max(1e-9L * std::abs(expected), static_cast<long double>(1e-12));
    EXPECT_NEAR(actual, static_cast<double>(expected), static_cast<double>(tolerance))
        << what << " of element " << element;
}

int NumberOf(const Graph& graph, const engine::FailureElement& e) {
    return e.kind == engine::kNodeElement ? e.index : graph.NodeCount() + e.index;
}

struct AnalysisCase {
    unsigned seed;
    int nodes;
    int links;
    double one_way;
    int terminals;
    double t;
};

class GraphAnalysisTest : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(GraphAnalysisTest, AgreesWithEveryState) {
    const AnalysisCase& c = GetParam();
    // The first node, the last, and those after the first; or every node.
    std::vector<int> terminals(static_cast<std::size_t>(c.terminals));
    std::iota(terminals.begin(), terminals.end(), 0);
    if (c.terminals < c.nodes) {
        terminals[1] = c.nodes - 1;
    }
    GraphAnalysisSettings settings;
    settings.t = c.t;
    settings.max_cut_order = 4;
    settings.threads = 2;
    // The first graph from the seed on that a run takes.
    Graph graph;
    GraphAnalysis result;
    for (unsigned seed = c.seed;; seed += 1000) {
        graph = RandomSmallGraph(seed, c.nodes, c.links, c.one_way);
        try {
            result = AnalyseReliability(graph, terminals, settings);
            break;
        } catch (const engine::SettingsError&) {
            ASSERT_LT(seed, c.seed + 10000);
        }
    }
    const GraphEveryState states(graph, terminals);
    const engine::ReliabilityAnalysis& a = result.analysis;
    ASSERT_EQ(result.stop, engine::DiagramStop::None);
    const long double t = c.t;
    const long double lost = states.At(t, -1, true, true);
    ExpectClose(states.At(t), a.reliability, "R");
    EXPECT_EQ(a.mttf, engine::GraphReliability(graph, terminals).Mean());
    ExpectClose(states.MttfByFailureOrder(), a.mttf, "mean");

    std::set<int> listed;
    for (const ElementImportance& e : a.elements) {
        const int n = NumberOf(graph, e.element);
        listed.insert(n);
        EXPECT_EQ(e.element.rate, static_cast<double>(states.Rate(n)));
        const long double perfect = states.At(t, n, true);
        const long double failed = states.At(t, n, false);
        ExpectClose(perfect, e.reliability_if_perfect, "R if perfect", n);
        ExpectClose(failed, e.reliability_if_failed, "R if failed", n);
        ExpectClose(perfect - failed, e.birnbaum, "Birnbaum", n);
        const long double dies = -std::expm1(-states.Rate(n) * t);
        ExpectClose(lost > 0 ? std::min(1.0L, (perfect - failed) * dies / lost) : 0, e.criticality,
                    "criticality", n);
        ExpectClose(states.MttfByFailureOrder(n, true), e.mttf_if_perfect, "mean if perfect", n);
        ExpectClose(states.MttfByFailureOrder(n, false), e.mttf_if_failed, "mean if failed", n);
        EXPECT_EQ(e.single_point, states.At(1, n, false) == 0) << n;
        EXPECT_GE(e.reliability_if_perfect, a.reliability);
        EXPECT_LE(e.reliability_if_failed, a.reliability);
        EXPECT_GE(e.mttf_if_perfect, a.mttf);
        EXPECT_LE(e.mttf_if_failed, a.mttf);
    }
    // Every element that weighs on the connection is among them.
    for (int n = 0; n < states.Elements(); ++n) {
        if (states.Rate(n) > 0 && states.At(t, n, true) > states.At(t, n, false)) {
            EXPECT_EQ(listed.count(n), 1u) << n;
        }
    }
    // The cuts of every state, each by the graph's own indexes.
    std::vector<std::uint64_t> cuts;
    for (const engine::CutSet& cut : a.cuts) {
        std::uint64_t bits = 0;
        for (const engine::FailureElement& e : cut.elements) {
            bits |= std::uint64_t{1} << NumberOf(graph, e);
        }
        cuts.push_back(bits);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::uint64_t> expected = states.MinimalCuts(4);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cuts, expected);
    EXPECT_EQ(result.cuts_found, static_cast<long long>(expected.size()));

    // Every pair without a link, each with its own network's values, the longest mean first.
    ASSERT_EQ(result.link_rule, engine::CandidateRule::EveryAbsentPair);
    int absent = 0;
    for (int j = 1; j < graph.NodeCount(); ++j) {
        for (int k = 0; k < j; ++k) {
            absent += std::none_of(graph.links.begin(), graph.links.end(), [&](const auto& l) {
                return (l.from == j && l.to == k) || (l.from == k && l.to == j);
            });
        }
    }
    EXPECT_EQ(static_cast<int>(a.links.size()), absent);
    for (std::size_t i = 0; i < a.links.size(); ++i) {
        const engine::LinkSuggestion& link = a.links[i];
        Graph joined = graph;
        joined.links.push_back({link.j, link.k, result.candidate_link_rate});
        const GraphEveryState with(joined, terminals);
        ExpectClose(std::max<long double>(with.MttfByFailureOrder(), a.mttf), link.mttf,
                    "new mean");
        ExpectClose(with.At(t), link.reliability, "new R");
        EXPECT_GE(link.reliability, a.reliability);
        if (i > 0) {
            EXPECT_GE(a.links[i - 1].mttf, link.mttf);
        }
    }
}

std::vector<AnalysisCase> AnalysisCases() {
    std::vector<AnalysisCase> cases;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const double t = seed % 2 == 0 ? 3000 : 20000;
        cases.push_back(
            {seed, 4 + static_cast<int>(seed % 3), 7 + static_cast<int>(seed % 3), 0, 2, t});
        cases.push_back({40 + seed, 4 + static_cast<int>(seed % 2), 8, 0.4, 2, t});
        cases.push_back({80 + seed, 5, 8, 0, 3, t});
    }
    for (unsigned seed = 1; seed <= 3; ++seed) {
        cases.push_back({120 + seed, 4 + static_cast<int>(seed % 2), 8, 0,
                         4 + static_cast<int>(seed % 2), 5000});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Graphs, GraphAnalysisTest, ::testing::ValuesIn(AnalysisCases()));

}  // namespace
