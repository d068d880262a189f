// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis_network.h"
#include "engine/failure_elements.h"
#include "engine/path_search.h"
#include "engine/reliability_analysis.h"
#include "network_fixture.h"

namespace {

using analysis_test::ExpectClose;
using analysis_test::Name;
using analysis_test::Network;
using analysis_test::Node;
using analysis_test::Same;
using engine::FailureElement;
using engine::kLinkElement;
using engine::kNodeElement;
using engine::kNodes;
using engine::ReliabilityAnalysis;

// ---------------------------------------------------------------------------------------------
// Every state of a small network, tried one by one.

// Every up/down state of the nodes that touch an arc and of the link elements, each element at
// its own rate, and a search along the arcs that survive in it. Knows nothing of the code under
// test but the rules: an arc a -> b is a cell holding exactly 1 off the diagonal; it needs both
// its nodes, and the link element of its pair when the cell below the diagonal holds exactly 1.
class EveryState {
  public:
    explicit EveryState(const Network& n) : start_(n.start), end_(n.end) {
        const auto node_element = [&](int node) {
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                if (Same(elements_[i], Node(node))) {
                    return static_cast<int>(i);
                }
            }
            elements_.push_back({kNodeElement, node, 0, n.node_rates[node]});
            return static_cast<int>(elements_.size()) - 1;
        };
        node_element(n.start);
        node_element(n.end);
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if (a != b && n.matrix[a][b] == 1) {
                    node_element(a);
                    node_element(b);
                }
            }
        }
        int element_of_link[kNodes][kNodes];
        for (int j = 0; j < kNodes; ++j) {
            for (int k = 0; k < j; ++k) {
                element_of_link[j][k] = -1;
                if (n.matrix[j][k] == 1) {
                    element_of_link[j][k] = static_cast<int>(elements_.size());
                    elements_.push_back({kLinkElement, j, k, n.link_rate});
                }
            }
        }
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if (a == b || n.matrix[a][b] != 1) {
                    continue;
                }
                std::uint32_t needs = 1u << node_element(a) | 1u << node_element(b);
                const int link = element_of_link[std::max(a, b)][std::min(a, b)];
                if (link >= 0) {
                    needs |= 1u << link;
                }
                arcs_.push_back({a, b, needs});
            }
        }
        const std::size_t states = std::size_t{1} << elements_.size();
        connected_.resize(states);
        for (std::size_t up = 0; up < states; ++up) {
            connected_[up] = Connected(static_cast<std::uint32_t>(up));
        }
    }

    int Elements() const { return static_cast<int>(elements_.size()); }
    const FailureElement& Element(int i) const { return elements_[i]; }
    int IndexOf(const FailureElement& e) const {
        for (int i = 0; i < Elements(); ++i) {
            if (Same(elements_[i], e)) {
                return i;
            }
        }
        return -1;
    }
    bool ConnectedWithout(std::uint32_t failed) const {
        return connected_[(connected_.size() - 1) & ~std::size_t{failed}];
    }

    // The chance of a path at t (or, with `lost`, of none), with element `forced` (if any)
    // working throughout or failed from the start.
    long double At(long double t, int forced = -1, bool works = true, bool lost = false) const {
        const int e = Elements();
        std::vector<long double> alive(e), dead(e);
        for (int i = 0; i < e; ++i) {
            const long double x = elements_[i].rate * t;
            alive[i] = std::exp(-x);
            dead[i] = -std::expm1(-x);
        }
        if (forced >= 0) {
            alive[forced] = works ? 1 : 0;
            dead[forced] = works ? 0 : 1;
        }
        long double sum = 0;
        for (std::size_t up = 0; up < connected_.size(); ++up) {
            if (connected_[up] == lost) {
                continue;
            }
            long double chance = 1;
            for (int i = 0; i < e; ++i) {
                chance *= (up >> i & 1u) != 0 ? alive[i] : dead[i];
            }
            sum += chance;
        }
        return sum;
    }

    // The mean time to disconnection as the elements fail one by one: from a set of working
    // elements that connects, the next failure comes after 1 / (their total rate) on average
    // and is each one's with a chance in proportion to its rate; every term positive.
    long double Mttf(int forced = -1, bool works = true) const {
        std::vector<long double> rates(elements_.size());
        for (int i = 0; i < Elements(); ++i) {
            rates[i] = i == forced && works ? 0 : elements_[i].rate;
        }
        std::vector<long double> mean(connected_.size(), 0);
        for (std::size_t up = 0; up < connected_.size(); ++up) {
            if (!connected_[up]) {
                continue;
            }
            long double total = 0;
            long double sum = 1;
            for (int i = 0; i < Elements(); ++i) {
                if ((up >> i & 1u) != 0 && rates[i] > 0) {
                    total += rates[i];
                    sum += rates[i] * mean[up & ~(std::size_t{1} << i)];
                }
            }
            mean[up] = total == 0 ? std::numeric_limits<long double>::infinity() : sum / total;
        }
        std::size_t all = connected_.size() - 1;
        if (forced >= 0 && !works) {
            all &= ~(std::size_t{1} << forced);
        }
        return mean[all];
    }

    // Every set of at most `order` elements that can fail whose failure disconnects while no
    // smaller part of it does, as elements in increasing order of their index here.
    std::vector<std::uint32_t> MinimalCuts(int order) const {
        std::vector<std::uint32_t> cuts;
        for (std::uint32_t set = 1; set < connected_.size(); ++set) {
            bool can_fail = std::popcount(set) <= order;
            for (int i = 0; i < Elements() && can_fail; ++i) {
                can_fail = (set >> i & 1u) == 0 || elements_[i].rate > 0;
            }
            if (!can_fail || ConnectedWithout(set)) {
                continue;
            }
            bool minimal = true;
            for (int i = 0; i < Elements(); ++i) {
                if ((set >> i & 1u) != 0 && !ConnectedWithout(set & ~(1u << i))) {
                    minimal = false;
                }
            }
            if (minimal) {
                cuts.push_back(set);
            }
        }
        return cuts;
    }

  private:
    struct Arc {
        int from;
        int to;
        std::uint32_t needs;
    };

    bool Connected(std::uint32_t up) const {
        bool reached[kNodes] = {};
        reached[start_] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Arc& arc : arcs_) {
                if (reached[arc.from] && !reached[arc.to] && (arc.needs & ~up) == 0) {
                    reached[arc.to] = true;
                    grew = true;
                }
            }
        }
        return reached[end_];
    }

    int start_;
    int end_;
    std::vector<FailureElement> elements_;
    std::vector<Arc> arcs_;
    std::vector<char> connected_;
};

struct SmallCase {
    std::string name;
    std::function<Network()> network;
};

void PrintTo(const SmallCase& c, std::ostream* os) {
    *os << c.name;
}

// A directed network on `nodes` of the ten numbers, cells drawn from 1, 0, 2 and -1, the
// diagonal included, each node at a rate of its own, some at 0, until it has a path that can
// fail and few enough elements to try every state.
Network RandomSmallNetwork(unsigned seed, int nodes) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw] { return draw() / 4294967296.0; };
    const int values[] = {1, 1, 1, 0, 0, 2, -1};
    for (;;) {
        Network n;
        std::vector<int> labels(kNodes);
        for (int i = 0; i < kNodes; ++i) {
            labels[i] = i;
        }
        for (int i = kNodes - 1; i > 0; --i) {
            std::swap(labels[i], labels[draw() % (i + 1)]);
        }
        labels.resize(nodes);
        for (int a : labels) {
            for (int b : labels) {
                n.matrix[a][b] = values[draw() % 7];
            }
            n.node_rates[a] = uniform() < 0.2 ? 0 : 1e-5 + 3e-4 * uniform();
        }
        n.link_rate = 1e-5 + 2e-4 * uniform();
        n.start = labels[0];
        n.end = labels[1];
        int links = 0;
        for (int j = 0; j < kNodes; ++j) {
            for (int k = 0; k < j; ++k) {
                links += n.matrix[j][k] == 1 ? 1 : 0;
            }
        }
        if (nodes + links <= 14) {
            const EveryState states(n);
            if (states.At(0) == 1 && std::isfinite(states.Mttf())) {
                return n;
            }
        }
    }
}

// Node 8 reaches the end and is reached from the start, yet lies on no simple path: it only
// comes back to 2. Nodes 6 and 7 hang off the path and matter for nothing either.
Network WithNodesOnNoPath() {
    Network n;
    n.Link(0, 2);
    n.Link(2, 5);
    n.Link(2, 8);
    n.Link(0, 5);
    n.Link(5, 6);
    n.Link(0, 3);
    n.Link(3, 5);
    n.node_rates[0] = 1e-5;
    n.node_rates[2] = 1e-4;
    n.node_rates[3] = 0;
    n.node_rates[5] = 2e-5;
    n.node_rates[6] = 7e-5;
    n.node_rates[8] = 5e-4;
    n.link_rate = 2e-4;
    n.start = 0;
    n.end = 5;
    return n;
}

// One-way arcs, one of them without a link element: 1 -> 0 and 2 -> 0 have link elements, 3 ->
// 1 and 3 -> 2 too, 2 -> 1 is one-way, and 3 -> 0 lasts as long as its nodes.
Network OneWayArcs() {
    Network n;
    n.matrix[3][1] = 1;
    n.matrix[1][0] = 1;
    n.matrix[3][2] = 1;
    n.matrix[2][0] = 1;
    n.matrix[2][1] = 1;
    n.matrix[3][0] = 2;
    n.matrix[0][3] = 2;
    n.matrix[1][3] = 1;  // 1 -> 3 with the element of 3-1; leads back, so on no path
    n.node_rates[0] = 3e-5;
    n.node_rates[1] = 1e-4;
    n.node_rates[2] = 3e-4;
    n.node_rates[3] = 2e-5;
    n.link_rate = 5e-5;
    n.start = 3;
    n.end = 0;
    return n;
}

// A link rate far above the nodes' and a few nodes that never fail: most links fail early.
Network FastLinks() {
    Network n = RandomSmallNetwork(77, 6);
    n.link_rate = 5e-2;
    return n;
}

const SmallCase kSmallCases[] = {
    {"RandomA", [] { return RandomSmallNetwork(101, 5); }},
    {"RandomB", [] { return RandomSmallNetwork(202, 6); }},
    {"RandomC", [] { return RandomSmallNetwork(303, 6); }},
    {"RandomD", [] { return RandomSmallNetwork(404, 7); }},
    {"RandomE", [] { return RandomSmallNetwork(505, 7); }},
    {"RandomF", [] { return RandomSmallNetwork(606, 5); }},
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
    const long double mttf = states.Mttf();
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
            ExpectClose(importance.mttf_if_perfect, states.Mttf(i, true), name + " mttf perfect");
            ExpectClose(importance.mttf_if_failed, states.Mttf(i, false), name + " mttf failed");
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
    // Each suggested link: the network with it, tried state by state.
    const ReliabilityAnalysis analysis = n.Analyse(1000);
    int pairs = 0;
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            pairs += n.matrix[j][k] != 1 && n.matrix[k][j] != 1 ? 1 : 0;
        }
    }
    ASSERT_EQ(static_cast<int>(analysis.links.size()), pairs);
    int tried = 0;
    for (const engine::LinkSuggestion& link : analysis.links) {
        Network joined = n;
        joined.Link(link.j, link.k);
        const EveryState with(joined);
        if (with.Elements() <= 17) {
            ExpectClose(link.mttf, with.Mttf(),
                        "link " + std::to_string(link.j) + "-" + std::to_string(link.k));
            ++tried;
        }
    }
    EXPECT_GT(tried, 0);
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
