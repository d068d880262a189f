// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis_network.h"
#include "engine/failure_elements.h"
#include "engine/path_search.h"
#include "engine/reliability_analysis.h"
#include "every_state.h"
#include "network_fixture.h"

namespace {

using analysis_test::ExpectClose;
using analysis_test::Name;
using analysis_test::Network;
using analysis_test::Same;
using engine::FailureElement;
using engine::kNodes;
using engine::ReliabilityAnalysis;
using engine_test::EveryState;
using engine_test::NodeOnNoSimplePath;
using engine_test::OneWayLinks;
using engine_test::RandomSmallNetwork;

// ---------------------------------------------------------------------------------------------
// Every state of a small network, tried one by one.

struct SmallCase {
    std::string name;
    std::function<Network()> network;
};

void PrintTo(const SmallCase& c, std::ostream* os) {
    *os << c.name;
}

// Besides node 8 on no simple path, node 6 hangs off the path and matters for nothing either;
// a third route runs over node 3, which never fails.
Network WithNodesOnNoPath() {
    Network n = NodeOnNoSimplePath();
    n.Link(5, 6);
    n.Link(0, 3);
    n.Link(3, 5);
    n.node_rates[3] = 0;
    n.node_rates[6] = 7e-5;
    return n;
}

// The one-way links with an end that fails, 3 -> 0 besides them lasting as long as its nodes,
// and 1 -> 3 with the element of 3-1, which leads back and so lies on no path.
Network OneWayArcs() {
    Network n = OneWayLinks();
    n.matrix[3][0] = 2;
    n.matrix[0][3] = 2;
    n.matrix[1][3] = 1;
    n.node_rates[0] = 3e-5;
    return n;
}

// A link rate far above the nodes' and a few nodes that never fail: most links fail early.
Network FastLinks() {
    Network n = RandomSmallNetwork(77, 6, 14);
    n.link_rate = 5e-2;
    return n;
}

const SmallCase kSmallCases[] = {
    {"RandomA", [] { return RandomSmallNetwork(101, 5, 14); }},
    {"RandomB", [] { return RandomSmallNetwork(202, 6, 14); }},
    {"RandomC", [] { return RandomSmallNetwork(303, 6, 14); }},
    {"RandomD", [] { return RandomSmallNetwork(404, 7, 14); }},
    {"RandomE", [] { return RandomSmallNetwork(505, 7, 14); }},
    {"RandomF", [] { return RandomSmallNetwork(606, 5, 14); }},
    {"NodesOnNoPath", WithNodesOnNoPath},
    {"OneWayArcs", OneWayArcs},
    {"FastLinks", FastLinks},
};

class AnalysisEveryStateTest : public ::testing::TestWithParam<SmallCase> {};

// Every value of every element, its cuts and the suggested links against the sum over every
// state and the chain of failures, at times from the very first failures to long after the
// mean.
TEST_P(AnalysisEveryStateTest, EveryValueAgreesWithEveryState) {
    const Network n = GetParam().network();
    const EveryState states(n);
    const long double mttf = states.MttfByFailureOrder();
    for (long double share : {0.0L, 1e-7L, 0.01L, 0.3L, 1.0L, 4.0L}) {
        const double t = static_cast<double>(share * mttf);
        SCOPED_TRACE("t " + std::to_string(t));
        const ReliabilityAnalysis analysis = n.Analyse(t);
        const long double reliability = states.At(t);
        const long double lost = states.At(t, -1, true, true);
        ExpectClose(analysis.reliability, reliability, "R");
        ExpectClose(analysis.mttf, mttf, "mttf");
        for (const engine::ElementImportance& importance : analysis.elements) {
            const std::string name = Name(importance.element);
            const int i = states.IndexOf(importance.element);
            ASSERT_GE(i, 0) << name;
            EXPECT_EQ(importance.element.rate, states.Element(i).rate) << name;
            const long double perfect = states.At(t, i, true);
            const long double failed = states.At(t, i, false);
            ExpectClose(importance.reliability_if_perfect, perfect, name + " perfect");
            ExpectClose(importance.reliability_if_failed, failed, name + " failed");
            // Where both are near 1 the difference of the two losses keeps the digits.
            const long double birnbaum =
                failed > 0.5L ? states.At(t, i, false, true) - states.At(t, i, true, true)
                              : perfect - failed;
            ExpectClose(importance.birnbaum, birnbaum, name + " Birnbaum");
            const long double dead =
                -std::expm1(-importance.element.rate * static_cast<long double>(t));
            ExpectClose(importance.criticality, lost > 0 ? birnbaum * dead / lost : 0,
                        name + " criticality");
            ExpectClose(importance.mttf_if_perfect, states.MttfByFailureOrder(i, true),
                        name + " mttf perfect");
            ExpectClose(importance.mttf_if_failed, states.MttfByFailureOrder(i, false),
                        name + " mttf failed");
        }
        // The minimal cuts, as sets of elements, with their chances.
        std::vector<std::uint32_t> expected = states.MinimalCuts(4);
        ASSERT_EQ(analysis.cuts.size(), expected.size());
        for (const engine::CutSet& cut : analysis.cuts) {
            std::uint32_t set = 0;
            long double chance = 1;
            for (const FailureElement& e : cut.elements) {
                set |= 1u << states.IndexOf(e);
                chance *= -std::expm1(-states.Element(states.IndexOf(e)).rate *
                                      static_cast<long double>(t));
            }
            const auto found = std::find(expected.begin(), expected.end(), set);
            EXPECT_NE(found, expected.end()) << "a cut that is no minimal cut";
            if (found != expected.end()) {
                expected.erase(found);
            }
            ExpectClose(cut.probability, chance, "cut chance");
        }
    }
    // Each suggested link: the network with it, tried state by state, its R at the start and
    // at a time of failures.
    const ReliabilityAnalysis analysis = n.Analyse(1000);
    const ReliabilityAnalysis at_start = n.Analyse(0);
    int pairs = 0;
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            pairs += n.matrix[j][k] != 1 && n.matrix[k][j] != 1 ? 1 : 0;
        }
    }
    ASSERT_EQ(static_cast<int>(analysis.links.size()), pairs);
    int tried = 0;
    ASSERT_EQ(at_start.links.size(), analysis.links.size());
    for (std::size_t i = 0; i < analysis.links.size(); ++i) {
        const engine::LinkSuggestion& link = analysis.links[i];
        Network joined = n;
        joined.Link(link.j, link.k);
        const EveryState with(joined);
        if (with.Elements() <= 17) {
            const std::string name =
                "link " + std::to_string(link.j) + "-" + std::to_string(link.k);
            ExpectClose(link.mttf, with.MttfByFailureOrder(), name);
            ExpectClose(link.reliability, with.At(1000), name + " R");
            // Sorted by the same means, the suggestions come in the same order at any time.
            EXPECT_EQ(at_start.links[i].j, link.j);
            EXPECT_EQ(at_start.links[i].k, link.k);
            ExpectClose(at_start.links[i].reliability, with.At(0), name + " R at 0");
            ++tried;
        }
    }
    EXPECT_GT(tried, 0);
}

// Chances are within [0, 1] and the reliability without an element's failures is no lower than
// R(t), with it failed no higher, exactly: not one rounding step out, which an export would show.
TEST_P(AnalysisEveryStateTest, BoundsHoldToTheLastDigit) {
    const Network n = GetParam().network();
    const double mttf = n.Exact().Mttf();
    for (double share : {1e-7, 1e-3, 0.01, 0.1, 0.3, 0.7, 1.0, 2.0, 4.0, 9.0}) {
        const ReliabilityAnalysis analysis = n.Analyse(share * mttf);
        SCOPED_TRACE("t " + std::to_string(analysis.t));
        EXPECT_TRUE(analysis.reliability >= 0 && analysis.reliability <= 1);
        for (const engine::ElementImportance& e : analysis.elements) {
            const std::string name = Name(e.element);
            EXPECT_LE(e.reliability_if_perfect, 1) << name;
            EXPECT_GE(e.reliability_if_perfect, analysis.reliability) << name;
            EXPECT_LE(e.reliability_if_failed, analysis.reliability) << name;
            EXPECT_GE(e.reliability_if_failed, 0) << name;
            EXPECT_TRUE(e.birnbaum >= 0 && e.birnbaum <= 1) << name;
            EXPECT_TRUE(e.criticality >= 0 && e.criticality <= 1) << name;
        }
        for (const engine::CutSet& cut : analysis.cuts) {
            EXPECT_TRUE(cut.probability >= 0 && cut.probability <= 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, AnalysisEveryStateTest, ::testing::ValuesIn(kSmallCases),
                         [](const auto& test_info) { return test_info.param.name; });

// ---------------------------------------------------------------------------------------------
// The element list.

// The list is the one a run makes from its path table, on networks of every density.
class AnalysisElementListTest : public engine_test::NetworkTest {};

TEST_F(AnalysisElementListTest, ElementsAreTheRunsElementListInItsOrder) {
    std::mt19937 draw(5);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        const double density = (round % 6 + 1) / 7.0;
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                engine::connectivity[a][b] = a != b && draw() / 4294967296.0 < density ? 1 : 0;
            }
            engine::jfr[a] = 1e-5 * (1 + static_cast<double>(draw() % 50));
        }
        engine::frtie = 3e-6;
        const int start = static_cast<int>(draw() % kNodes);
        const int end = (start + 1 + static_cast<int>(draw() % (kNodes - 1))) % kNodes;
        if (!engine::PathExists(engine::connectivity, start, end)) {
            continue;
        }
        FailureElement listed[engine::kMaxElements] = {};
        int links = 0;
        std::fill(&model->on_path[0], &model->on_path[0] + kNodes, 0);
        std::fill(&model->tie_listed[0][0], &model->tie_listed[0][0] + kNodes * kNodes, 0);
        engine::SearchPaths(*model, start, end, engine::connectivity, 1);
        const int count = engine::BuildElementList(*model, listed, links);
        const ReliabilityAnalysis analysis = engine::AnalyseReliability(
            engine::connectivity, engine::jfr, engine::frtie, start, end, 100, 1);
        ASSERT_EQ(static_cast<int>(analysis.elements.size()), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Same(analysis.elements[i].element, listed[i]))
                << Name(analysis.elements[i].element) << " for " << Name(listed[i]);
            EXPECT_EQ(analysis.elements[i].element.rate, listed[i].rate);
        }
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
