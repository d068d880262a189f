// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/failure_elements.h"
#include "engine/path_search.h"
#include "engine/reliability_analysis.h"
#include "engine/run_settings.h"
#include "network_fixture.h"

namespace {

using engine::FailureElement;
using engine::kLinkElement;
using engine::kNodeElement;
using engine::kNodes;
using engine::ReliabilityAnalysis;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A network of its own, so that a case needs none of the process-wide tables.
struct Network {
    int matrix[kNodes][kNodes] = {};
    double node_rates[kNodes] = {};
    double link_rate = 0;
    int start = 0;
    int end = 0;

    void Link(int a, int b) {
        matrix[a][b] = 1;
        matrix[b][a] = 1;
    }
    ReliabilityAnalysis Analyse(double t, int max_cut_order = 4) const {
        return engine::AnalyseReliability(matrix, node_rates, link_rate, start, end, t,
                                          max_cut_order);
    }
};

Network DefaultNetwork() {
    engine::ResetNetworkTables();
    Network n;
    std::copy(&engine::connectivity[0][0], &engine::connectivity[0][0] + kNodes * kNodes,
              &n.matrix[0][0]);
    std::copy(engine::jfr, engine::jfr + kNodes, n.node_rates);
    n.link_rate = engine::frtie;
    n.start = 0;
    n.end = 5;
    return n;
}

Network CompleteNetwork() {
    Network n = DefaultNetwork();
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            n.matrix[a][b] = a == b ? 0 : 1;
        }
    }
    n.end = 9;
    return n;
}

// Within 1e-9 of the expected value, or 1e-12 of it where it is small.
void ExpectClose(double actual, long double expected, const std::string& what) {
    const double tolerance = std::max(1e-12, 1e-9 * std::abs(static_cast<double>(expected)));
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected) << what;
    } else {
        EXPECT_NEAR(actual, static_cast<double>(expected), tolerance) << what;
    }
}

std::string Name(const FailureElement& e) {
    return e.kind == kNodeElement ? "node " + std::to_string(e.j)
                                  : "link " + std::to_string(e.j) + "-" + std::to_string(e.k);
}

bool Same(const FailureElement& a, const FailureElement& b) {
    return a.kind == b.kind && a.j == b.j && a.k == b.k;
}

const engine::ElementImportance& Find(const ReliabilityAnalysis& analysis,
                                      const FailureElement& e) {
    for (const engine::ElementImportance& importance : analysis.elements) {
        if (Same(importance.element, e)) {
            return importance;
        }
    }
    ADD_FAILURE() << "no " << Name(e);
    return analysis.elements.front();
}

FailureElement Node(int j) {
    return {kNodeElement, j, 0, 0};
}
FailureElement Link(int j, int k) {
    return {kLinkElement, j, k, 0};
}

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

namespace {

// ---------------------------------------------------------------------------------------------
// Closed forms.

long double Survival(long double rate, long double t) {
    return std::exp(-rate * t);
}

constexpr double kChainNodes[] = {1e-4, 2e-4, 3e-5, 4e-5, 5e-5};
constexpr double kChainLink = 1e-5;

// The chain 0-1-2-3-4: every node and link must work.
Network Chain() {
    Network n;
    for (int a = 0; a < 4; ++a) {
        n.Link(a, a + 1);
    }
    std::copy(std::begin(kChainNodes), std::end(kChainNodes), n.node_rates);
    n.link_rate = kChainLink;
    n.end = 4;
    return n;
}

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
    engine::ResetNetworkTables();
}

// Two routes 0-1-3 and 0-2-3 that share only their ends, which fail too.
Network ParallelPair() {
    Network n;
    n.Link(0, 1);
    n.Link(1, 3);
    n.Link(0, 2);
    n.Link(2, 3);
    n.node_rates[0] = 4e-5;
    n.node_rates[1] = 2e-4;
    n.node_rates[2] = 7e-5;
    n.node_rates[3] = 9e-5;
    n.link_rate = 3e-5;
    n.end = 3;
    return n;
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
    Network n;
    n.Link(0, 1);
    n.Link(0, 2);
    n.Link(1, 2);
    n.Link(1, 3);
    n.Link(2, 3);
    n.link_rate = kRate;
    n.end = 3;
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
    engine::ResetNetworkTables();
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
    std::vector<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < analysis.links.size(); ++i) {
        const engine::LinkSuggestion& s = analysis.links[i];
        EXPECT_GT(s.j, s.k);
        EXPECT_GE(s.mttf, analysis.mttf * (1 - 1e-12)) << s.j << "-" << s.k;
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
        }
    }
    engine::ResetNetworkTables();
}

TEST(AnalysisClosedFormTest, AtTimeZeroNothingHasFailed) {
    const ReliabilityAnalysis analysis = ParallelPair().Analyse(0);
    EXPECT_EQ(analysis.reliability, 1);
    for (const engine::ElementImportance& e : analysis.elements) {
        EXPECT_EQ(e.reliability_if_perfect, 1) << Name(e.element);
        EXPECT_EQ(e.criticality, 0) << Name(e.element);
        // Only an end takes the connection with it.
        EXPECT_EQ(e.reliability_if_failed,
                  e.element.kind == kNodeElement && (e.element.j == 0 || e.element.j == 3) ? 0 : 1)
            << Name(e.element);
    }
    for (const engine::CutSet& cut : analysis.cuts) {
        EXPECT_EQ(cut.probability, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    std::string name;
    std::function<void(Network&, double& t, int& order)> change;
    std::function<std::string()> message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"StartNoNode", [](Network& n, double&, int&) { n.start = -1; }, engine::StartNodeMessage},
    {"EndNoNode", [](Network& n, double&, int&) { n.end = 10; }, engine::EndNodeMessage},
    {"SameEnds", [](Network& n, double&, int&) { n.end = n.start; }, engine::SameEndsMessage},
    {"NegativeNodeRate", [](Network& n, double&, int&) { n.node_rates[3] = -1e-5; },
     [] { return engine::NodeRateMessage(3); }},
    {"NodeRateNoNumber", [](Network& n, double&, int&) { n.node_rates[8] = std::nan(""); },
     [] { return engine::NodeRateMessage(8); }},
    {"LinkRateTooLarge", [](Network& n, double&, int&) { n.link_rate = 1e31; },
     engine::LinkRateMessage},
    {"NoPath",
     [](Network& n, double&, int&) {
         n.matrix[4][5] = 0;
         n.matrix[5][4] = 0;
     },
     [] { return engine::NoPathMessage(0, 5); }},
    {"NothingCanFail",
     [](Network& n, double&, int&) {
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 0.0);
         n.link_rate = 0;
     },
     engine::ImmortalPathMessage},
    {"FailsTooSlowly",
     [](Network& n, double&, int&) {
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 1e-11);
         n.link_rate = 1e-11;
     },
     engine::SlowPathMessage},
    {"NegativeTime", [](Network&, double& t, int&) { t = -1; }, engine::MissionTimeMessage},
    {"TimeNoNumber", [](Network&, double& t, int&) { t = std::nan(""); },
     engine::MissionTimeMessage},
    {"InfiniteTime", [](Network&, double& t, int&) { t = kInf; }, engine::MissionTimeMessage},
    {"CutOrderZero", [](Network&, double&, int& order) { order = 0; }, engine::CutOrderMessage},
    {"CutOrderFive", [](Network&, double&, int& order) { order = 5; }, engine::CutOrderMessage},
    // The network comes first.
    {"NoPathAndNegativeTime",
     [](Network& n, double& t, int& order) {
         n.matrix[0][1] = 0;
         n.matrix[1][0] = 0;
         t = -1;
         order = 9;
     },
     [] { return engine::NoPathMessage(0, 5); }},
};

class AnalysisRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AnalysisRefusalTest, RefusesWithTheRunsMessages) {
    Network n = DefaultNetwork();
    double t = 20000;
    int order = 3;
    GetParam().change(n, t, order);
    try {
        n.Analyse(t, order);
        FAIL() << "not refused";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message());
    }
    engine::ResetNetworkTables();
}

INSTANTIATE_TEST_SUITE_P(Refusals, AnalysisRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
