// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analysis_network.h"
#include "engine/exact_reliability.h"
#include "engine/failure_elements.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"

namespace {

using analysis_test::CompleteNetwork;
using analysis_test::DefaultNetwork;
using analysis_test::ExpectClose;
using analysis_test::Find;
using analysis_test::kInf;
using analysis_test::Link;
using analysis_test::Name;
using analysis_test::Network;
using analysis_test::Node;
using analysis_test::Same;
using engine::FailureElement;
using engine::kNodeElement;
using engine::ReliabilityAnalysis;
using engine_test::Chain;
using engine_test::Survival;

// ---------------------------------------------------------------------------------------------
// Closed forms.

long double RateSum(const Network& n, int nodes, int links) {
    long double rate = static_cast<long double>(links) * n.link_rate;
    for (int a = 0; a < nodes; ++a) {
        rate += n.node_rates[a];
    }
    return rate;
}

// In a series system each element's loss is the loss of all: the reliability without its
// failures is R / p, with it failed 0, and every element is a cut on its own.
void ExpectSeries(const Network& n, int nodes, int links, long double t) {
    const long double rate = RateSum(n, nodes, links);
    const ReliabilityAnalysis analysis = n.Analyse(static_cast<double>(t));
    ASSERT_EQ(static_cast<int>(analysis.elements.size()), nodes + links);
    ExpectClose(analysis.reliability, Survival(rate, t), "R");
    ExpectClose(analysis.mttf, 1 / rate, "mttf");
    for (const engine::ElementImportance& e : analysis.elements) {
        const std::string name = Name(e.element);
        const long double r = e.element.rate;
        ExpectClose(e.reliability_if_perfect, Survival(rate - r, t), name);
        EXPECT_EQ(e.reliability_if_failed, 0) << name;
        ExpectClose(e.birnbaum, Survival(rate, t) / Survival(r, t), name + " R / p");
        ExpectClose(e.criticality,
                    Survival(rate - r, t) * -std::expm1(-r * t) / -std::expm1(-rate * t),
                    name + " criticality");
        ExpectClose(e.mttf_if_perfect, 1 / (rate - r), name);
        EXPECT_EQ(e.mttf_if_failed, 0) << name;
    }
    ASSERT_EQ(analysis.cuts.size(), analysis.elements.size());
    for (const engine::CutSet& cut : analysis.cuts) {
        ASSERT_EQ(cut.elements.size(), 1u);
        ExpectClose(cut.probability, -std::expm1(-cut.elements[0].rate * t), Name(cut.elements[0]));
    }
}

TEST(AnalysisClosedFormTest, SeriesChainHasOnlySinglePointsOfFailure) {
    const Network n = Chain();
    for (long double t : {1.0L, 300.0L, 2500.0L, 20000.0L, 90000.0L}) {
        SCOPED_TRACE(static_cast<double>(t));
        ExpectSeries(n, 5, 4, t);
    }
}

// Only node 2 of the chain can fail: without its failures nothing can, and the mean is endless.
TEST(AnalysisClosedFormTest, RepairOfTheOnlyElementThatCanFailMakesTheMeanEndless) {
    Network n = Chain();
    std::fill(std::begin(n.node_rates), std::end(n.node_rates), 0.0);
    n.node_rates[2] = 3e-5;
    n.link_rate = 0;
    const ReliabilityAnalysis analysis = n.Analyse(1e4);
    ExpectClose(analysis.reliability, Survival(3e-5L, 1e4L), "R");
    ExpectClose(analysis.mttf, 1 / 3e-5L, "mttf");
    for (const engine::ElementImportance& e : analysis.elements) {
        const bool fails = Same(e.element, Node(2));
        EXPECT_EQ(e.mttf_if_perfect, fails ? kInf : analysis.mttf) << Name(e.element);
        EXPECT_EQ(e.reliability_if_perfect, fails ? 1 : analysis.reliability) << Name(e.element);
        EXPECT_EQ(e.mttf_if_failed, 0) << Name(e.element);
        EXPECT_EQ(e.criticality, fails ? 1 : 0) << Name(e.element);
    }
    ASSERT_EQ(analysis.cuts.size(), 1u);
    EXPECT_TRUE(Same(analysis.cuts[0].elements[0], Node(2)));
}

// At a time so small that R(t) rounds to within a few parts in 1e16 of 1, the criticality
// still has all its digits: it is about the element's share of the rates.
TEST(AnalysisClosedFormTest, CriticalityKeepsItsDigitsAtTinyTimes) {
    const Network n = Chain();
    const long double rate = RateSum(n, 5, 4);
    for (long double t : {1e-9L, 1e-7L, 1e-4L, 1e-1L}) {
        const ReliabilityAnalysis analysis = n.Analyse(static_cast<double>(t));
        double sum = 0;
        for (const engine::ElementImportance& e : analysis.elements) {
            const long double r = e.element.rate;
            const long double expected =
                Survival(rate - r, t) * -std::expm1(-r * t) / -std::expm1(-rate * t);
            EXPECT_NEAR(e.criticality, static_cast<double>(expected),
                        1e-9 * static_cast<double>(expected))
                << Name(e.element) << " at " << static_cast<double>(t);
            sum += e.criticality;
        }
        // Shares of the rates, nearly: together about 1.
        EXPECT_NEAR(sum, 1, 1e-3);
    }
}

// One link between two nodes that never fail: its failure is every disconnection, so its
// criticality is 1, which the rounding of the two chances it is the ratio of must not pass.
TEST(AnalysisClosedFormTest, TheOnlyElementIsCriticalToTheLastDigit) {
    Network n;
    n.Link(0, 1);
    n.end = 1;
    for (const auto& [rate, t] : {std::pair{7.4742870280914049e-05, 3143.9310329107025},
                                  std::pair{8.3072801166075803e-05, 372.62606590905324},
                                  std::pair{1.7407339176202996e-06, 561.15646264076418}}) {
        n.link_rate = rate;
        const ReliabilityAnalysis analysis = n.Analyse(t);
        const engine::ElementImportance& link = Find(analysis, Link(1, 0));
        EXPECT_LE(link.criticality, 1.0) << rate;
        EXPECT_NEAR(link.criticality, 1.0, 1e-15) << rate;
        ExpectClose(analysis.reliability, Survival(rate, t), "R");
        EXPECT_EQ(link.reliability_if_perfect, 1);
        EXPECT_EQ(link.reliability_if_failed, 0);
    }
}

TEST(AnalysisClosedFormTest, DefaultNetworkHasElevenSinglePointsOfFailure) {
    const Network n = DefaultNetwork();
    ExpectSeries(n, 6, 5, 20000);
    // Most likely first: the nodes by falling rate, then the links in the list's order.
    const FailureElement expected[] = {Node(4),    Node(3),    Node(2),    Node(0),
                                       Node(1),    Node(5),    Link(1, 0), Link(2, 1),
                                       Link(3, 2), Link(4, 3), Link(5, 4)};
    const ReliabilityAnalysis analysis = n.Analyse(20000, 3);
    ASSERT_EQ(analysis.cuts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(Same(analysis.cuts[i].elements[0], expected[i]))
            << i << ": " << Name(analysis.cuts[i].elements[0]);
    }
}

// Two routes 0-1-3 and 0-2-3 that share only their ends, which fail too.
Network ParallelPair() {
    return engine_test::ParallelPair(4e-5, 9e-5);
}

TEST(AnalysisClosedFormTest, ParallelPair) {
    const Network n = ParallelPair();
    const long double ends = 4e-5L + 9e-5L;
    const long double link = 3e-5L;
    const long double one = 2e-4L + 2 * link;
    const long double two = 7e-5L + 2 * link;
    // Both ends and one of the routes, whose rates are `a` and `b`.
    const auto reliability = [&](long double a, long double b, long double t) {
        return Survival(ends, t) *
               (Survival(a, t) + Survival(b, t) - Survival(a, t) * Survival(b, t));
    };
    const auto mttf = [&](long double a, long double b) {
        return 1 / (ends + a) + 1 / (ends + b) - 1 / (ends + a + b);
    };
    for (long double t : {10.0L, 3000.0L, 40000.0L}) {
        SCOPED_TRACE(static_cast<double>(t));
        const ReliabilityAnalysis analysis = n.Analyse(static_cast<double>(t));
        ExpectClose(analysis.reliability, reliability(one, two, t), "R");
        ExpectClose(analysis.mttf, mttf(one, two), "mttf");
        const engine::ElementImportance& node = Find(analysis, Node(1));
        ExpectClose(node.reliability_if_perfect, reliability(2 * link, two, t), "node 1");
        ExpectClose(node.reliability_if_failed, Survival(ends + two, t), "node 1");
        ExpectClose(node.mttf_if_perfect, mttf(2 * link, two), "node 1");
        ExpectClose(node.mttf_if_failed, 1 / (ends + two), "node 1");
        const engine::ElementImportance& wire = Find(analysis, Link(3, 2));
        ExpectClose(wire.reliability_if_perfect, reliability(one, two - link, t), "link 3-2");
        ExpectClose(wire.reliability_if_failed, Survival(ends + one, t), "link 3-2");
        ExpectClose(wire.birnbaum, reliability(one, two - link, t) - Survival(ends + one, t),
                    "link 3-2");
        ExpectClose(wire.mttf_if_perfect, mttf(one, two - link), "link 3-2");
        const engine::ElementImportance& end = Find(analysis, Node(3));
        ExpectClose(end.reliability_if_perfect, reliability(one, two, t) / Survival(9e-5L, t),
                    "node 3");
        EXPECT_EQ(end.reliability_if_failed, 0);
        EXPECT_EQ(end.mttf_if_failed, 0);
    }
}

// Cuts by size, the more likely first, and equals in the element list's order: nodes 0, 1, 3,
// 2 (as the paths 0-1-3 and 0-2-3 meet them), then the links 1-0, 2-0, 3-1, 3-2.
TEST(AnalysisClosedFormTest, CutsComeBySizeThenChanceThenTheListsOrder) {
    const ReliabilityAnalysis analysis = ParallelPair().Analyse(5000);
    const std::vector<std::vector<FailureElement>> expected = {
        {Node(3)},
        {Node(0)},
        {Node(1), Node(2)},
        {Node(1), Link(2, 0)},
        {Node(1), Link(3, 2)},
        {Node(2), Link(1, 0)},
        {Node(2), Link(3, 1)},
        {Link(1, 0), Link(2, 0)},
        {Link(1, 0), Link(3, 2)},
        {Link(2, 0), Link(3, 1)},
        {Link(3, 1), Link(3, 2)},
    };
    ASSERT_EQ(analysis.cuts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<FailureElement>& cut = analysis.cuts[i].elements;
        ASSERT_EQ(cut.size(), expected[i].size()) << i;
        for (std::size_t e = 0; e < cut.size(); ++e) {
            EXPECT_TRUE(Same(cut[e], expected[i][e])) << i << ": " << Name(cut[e]);
        }
    }
    // A smaller order leaves the larger cuts out.
    EXPECT_EQ(ParallelPair().Analyse(5000, 1).cuts.size(), 2u);
}

// The bridge 0-1, 0-2, 1-2, 1-3, 2-3 with nodes that never fail and links at one rate. With
// the bridge link 1-2 working, 1 and 2 are one node: two pairs in parallel one after the other;
// with it failed, two paths of two links side by side.
TEST(AnalysisClosedFormTest, BridgeLinkOfTheBridgeWithPerfectNodes) {
    constexpr double kRate = 1e-3;
    const Network n = engine_test::Bridge(kRate);
    for (long double t : {1.0L, 200.0L, 1000.0L, 5000.0L}) {
        SCOPED_TRACE(static_cast<double>(t));
        const long double p = Survival(kRate, t);
        const long double q = -std::expm1(-kRate * t);
        const long double joined = (1 - q * q) * (1 - q * q);
        const long double apart = 1 - (1 - p * p) * (1 - p * p);
        const ReliabilityAnalysis analysis = n.Analyse(static_cast<double>(t));
        ExpectClose(analysis.reliability,
                    2 * p * p + 2 * p * p * p - 5 * p * p * p * p + 2 * p * p * p * p * p, "R");
        ExpectClose(analysis.mttf, 49.0L / (60 * kRate), "mttf");
        const engine::ElementImportance& bridge = Find(analysis, Link(2, 1));
        ExpectClose(bridge.reliability_if_perfect, joined, "joined");
        ExpectClose(bridge.reliability_if_failed, apart, "apart");
        ExpectClose(bridge.birnbaum, joined - apart, "Birnbaum");
        // The integrals of 4p^2 - 4p^3 + p^4 and of 2p^2 - p^4.
        ExpectClose(bridge.mttf_if_perfect, 11.0L / (12 * kRate), "mttf joined");
        ExpectClose(bridge.mttf_if_failed, 3.0L / (4 * kRate), "mttf apart");
        // A node that never fails is listed, with no criticality and no cut.
        const engine::ElementImportance& node = Find(analysis, Node(1));
        EXPECT_EQ(node.criticality, 0);
        ExpectClose(node.reliability_if_perfect, analysis.reliability, "node 1");
        ExpectClose(node.reliability_if_failed, p * p, "node 1 failed");
        ExpectClose(node.mttf_if_failed, 1.0L / (2 * kRate), "node 1 failed");
        ASSERT_EQ(analysis.cuts.size(), 4u);
        EXPECT_TRUE(Same(analysis.cuts[0].elements[0], Link(1, 0)));
        EXPECT_TRUE(Same(analysis.cuts[1].elements[0], Link(3, 1)));
        EXPECT_TRUE(Same(analysis.cuts[2].elements[1], Link(2, 1)));
        EXPECT_TRUE(Same(analysis.cuts[3].elements[0], Link(2, 0)));
        ExpectClose(analysis.cuts[2].probability, q * q * q, "cut of three");
    }
}

// Every middle node of the complete network has a direct link to both ends, and every link
// another way round: no four failures can part the ends but a failure of an end itself.
TEST(AnalysisClosedFormTest, CompleteNetworkIsCutOnlyAtItsEnds) {
    const Network n = CompleteNetwork();
    const ReliabilityAnalysis analysis = n.Analyse(20000, 4);
    EXPECT_EQ(analysis.elements.size(), 55u);
    ASSERT_EQ(analysis.cuts.size(), 2u);
    EXPECT_TRUE(Same(analysis.cuts[0].elements[0], Node(0)));  // the faster of the two
    EXPECT_TRUE(Same(analysis.cuts[1].elements[0], Node(9)));
    EXPECT_TRUE(analysis.links.empty());
    EXPECT_EQ(analysis.mttf,
              engine::ExactReliability(n.matrix, n.node_rates, n.link_rate, n.start, n.end).Mttf());
    for (const engine::ElementImportance& e : analysis.elements) {
        EXPECT_LE(e.reliability_if_failed, analysis.reliability) << Name(e.element);
        EXPECT_GE(e.reliability_if_perfect, analysis.reliability) << Name(e.element);
    }
}

// The best link for the default network joins its two ends: a route of one link beside the
// chain. Links that touch no path change nothing; equals keep the order of their pairs.
TEST(AnalysisClosedFormTest, LinkSuggestionsOfTheDefaultNetwork) {
    const Network n = DefaultNetwork();
    const ReliabilityAnalysis analysis = n.Analyse(20000);
    ASSERT_EQ(analysis.links.size(), 36u);
    const long double ends = static_cast<long double>(n.node_rates[0]) + n.node_rates[5];
    const long double chain = RateSum(n, 5, 5) - n.node_rates[0];
    const long double link = n.link_rate;
    EXPECT_EQ(analysis.links[0].j, 5);
    EXPECT_EQ(analysis.links[0].k, 0);
    ExpectClose(analysis.links[0].mttf,
                1 / (ends + link) + 1 / (ends + chain) - 1 / (ends + link + chain), "5-0");
    // Both ends alive, and the new link or the chain between them.
    const long double t = 20000;
    ExpectClose(analysis.links[0].reliability,
                Survival(ends, t) * (1 - (1 - Survival(link, t)) * (1 - Survival(chain, t))),
                "R with 5-0");
    std::vector<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < analysis.links.size(); ++i) {
        const engine::LinkSuggestion& s = analysis.links[i];
        EXPECT_GT(s.j, s.k);
        EXPECT_GE(s.mttf, analysis.mttf * (1 - 1e-12)) << s.j << "-" << s.k;
        EXPECT_GE(s.reliability, analysis.reliability) << s.j << "-" << s.k;
        EXPECT_LE(s.reliability, 1) << s.j << "-" << s.k;
        if (i > 0) {
            const engine::LinkSuggestion& before = analysis.links[i - 1];
            EXPECT_LE(s.mttf, before.mttf);
            if (s.mttf == before.mttf) {
                EXPECT_LT(std::pair(before.j, before.k), std::pair(s.j, s.k));
            }
        }
        seen.emplace_back(s.j, s.k);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    // Nodes 6 and 7 hang off node 2, 8 and 9 off another: a link between them, or from
    // either to node 2, leaves every path as it was.
    for (const engine::LinkSuggestion& s : analysis.links) {
        if ((s.j == 7 && s.k == 6) || (s.j == 9 && s.k == 8) || (s.j == 7 && s.k == 2)) {
            EXPECT_EQ(s.mttf, analysis.mttf) << s.j << "-" << s.k;
            EXPECT_EQ(s.reliability, analysis.reliability) << s.j << "-" << s.k;
        }
    }
}

// At 0 nothing has failed, and at -0, which is the same time: no value comes out as -0.
TEST(AnalysisClosedFormTest, AtTimeZeroNothingHasFailed) {
    for (const double zero : {0.0, -0.0}) {
        const ReliabilityAnalysis analysis = ParallelPair().Analyse(zero);
        EXPECT_EQ(analysis.t, 0);
        EXPECT_FALSE(std::signbit(analysis.t));
        EXPECT_EQ(analysis.reliability, 1);
        for (const engine::ElementImportance& e : analysis.elements) {
            EXPECT_EQ(e.reliability_if_perfect, 1) << Name(e.element);
            EXPECT_EQ(e.criticality, 0) << Name(e.element);
            EXPECT_FALSE(std::signbit(e.criticality)) << Name(e.element);
            // Only an end takes the connection with it.
            EXPECT_EQ(
                e.reliability_if_failed,
                e.element.kind == kNodeElement && (e.element.j == 0 || e.element.j == 3) ? 0 : 1)
                << Name(e.element);
        }
        for (const engine::CutSet& cut : analysis.cuts) {
            EXPECT_EQ(cut.probability, 0);
            EXPECT_FALSE(std::signbit(cut.probability));
        }
    }
}

}  // namespace
