// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/model_run.h"
#include "engine/random.h"
#include "every_state.h"
#include "network_fixture.h"
#include "recording_sink.h"
#include "small_network.h"

namespace {

using engine::kNodes;
using engine_test::Bridge;
using engine_test::Chain;
using engine_test::CompleteNetwork;
using engine_test::DefaultNetwork;
using engine_test::EveryState;
using engine_test::kChainLink;
using engine_test::kChainNodes;
using engine_test::Network;
using engine_test::NodeOnNoSimplePath;
using engine_test::OneWayLinks;
using engine_test::ParallelPair;
using engine_test::RandomSmallNetwork;
using engine_test::Survival;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Closed forms.

struct ClosedFormCase {
    std::string name;
    std::function<Network()> network;
    std::function<long double(long double t)> reliability;
    long double mttf;
};

void PrintTo(const ClosedFormCase& c, std::ostream* os) {
    *os << c.name;
}

// The rates of the chain's elements, and of the parallel pair's routes and failing ends, summed
// from the numbers themselves.
constexpr long double kChainRate = 1e-4L + 2e-4L + 3e-5L + 4e-5L + 5e-5L + 4 * 1e-5L;
constexpr long double kRouteOne = 2e-4L + 2 * 3e-5L;
constexpr long double kRouteTwo = 7e-5L + 2 * 3e-5L;
constexpr long double kEnds = 4e-5L + 9e-5L;

constexpr double kBridgeLink = 1e-3;

long double DefaultPathRate() {
    engine::ResetNetworkTables();
    long double rate = 5.0L * engine::frtie;
    for (int node = 0; node <= 5; ++node) {
        rate += engine::jfr[node];
    }
    return rate;
}

// The default rates of nodes 0 and 9.
long double EndRates() {
    engine::ResetNetworkTables();
    return static_cast<long double>(engine::jfr[0]) + engine::jfr[9];
}

const ClosedFormCase kClosedForms[] = {
    {"SeriesChain", Chain, [](long double t) { return Survival(kChainRate, t); }, 1 / kChainRate},
    {"ParallelPairWithPerfectEnds", [] { return ParallelPair(0, 0); },
     [](long double t) {
         return Survival(kRouteOne, t) + Survival(kRouteTwo, t) -
                Survival(kRouteOne + kRouteTwo, t);
     },
     1 / kRouteOne + 1 / kRouteTwo - 1 / (kRouteOne + kRouteTwo)},
    // Both ends must survive besides one of the routes.
    {"ParallelPairWithFailingEnds", [] { return ParallelPair(4e-5, 9e-5); },
     [](long double t) {
         return Survival(kEnds, t) * (Survival(kRouteOne, t) + Survival(kRouteTwo, t) -
                                      Survival(kRouteOne + kRouteTwo, t));
     },
     1 / (kRouteOne + kEnds) + 1 / (kRouteTwo + kEnds) - 1 / (kRouteOne + kRouteTwo + kEnds)},
    {"BridgeWithPerfectNodes", [] { return Bridge(kBridgeLink); },
     [](long double t) {
         const long double p = Survival(kBridgeLink, t);
         return 2 * p * p + 2 * p * p * p - 5 * p * p * p * p + 2 * p * p * p * p * p;
     },
     49.0L / (60 * kBridgeLink)},
    // The same chain at rates so small that the mean lies near the largest double.
    {"SeriesChainOfTinyRates",
     [] {
         Network n;
         for (int a = 0; a < 4; ++a) {
             n.Link(a, a + 1);
         }
         for (int a = 0; a < 5; ++a) {
             n.node_rates[a] = kChainNodes[a] * 1e-302;
         }
         n.link_rate = kChainLink * 1e-302;
         n.end = 4;
         return n;
     },
     [](long double t) { return Survival(kChainRate * 1e-302L, t); }, 1 / (kChainRate * 1e-302L)},
    // Links that never fail join the two ends directly as long as both work.
    {"CompleteNetworkWithPerfectLinks", [] { return CompleteNetwork(0); },
     [](long double t) { return Survival(EndRates(), t); }, 1 / EndRates()},
    // Nothing hangs off the chain 0-1-2-3-4-5 that a path from 0 to 5 could use.
    {"DefaultNetworkSinglePath", [] { return DefaultNetwork(); },
     [](long double t) { return Survival(DefaultPathRate(), t); }, 1 / DefaultPathRate()},
};

class ClosedFormTest : public engine_test::NetworkTest,
                       public ::testing::WithParamInterface<ClosedFormCase> {};

TEST_P(ClosedFormTest, ReliabilityAndMeanMatchTheClosedForm) {
    const ClosedFormCase& c = GetParam();
    const engine::ExactReliability exact = c.network().Exact();
    for (long double share : {0.0L, 1e-6L, 0.01L, 0.3L, 1.0L, 2.5L, 8.0L, 40.0L}) {
        const double t = static_cast<double>(share * c.mttf);
        EXPECT_NEAR(exact.At(t), static_cast<double>(c.reliability(t)), 1e-12) << "t " << t;
    }
    const double expected = static_cast<double>(c.mttf);
    EXPECT_NEAR(exact.Mttf(), expected, 1e-9 * expected);
}

INSTANTIATE_TEST_SUITE_P(Networks, ClosedFormTest, ::testing::ValuesIn(kClosedForms),
                         [](const auto& test_info) { return test_info.param.name; });

TEST(ExactReliabilityTest, MeansOfTheDefaultRatesAreThoseMeasured) {
    Network with_nine = DefaultNetwork();
    with_nine.Link(5, 9);
    EXPECT_NEAR(DefaultNetwork().Exact().Mttf(), 2347.3, 0.05);
    EXPECT_NEAR(with_nine.Exact().Mttf(), 3165.7, 0.05);
    EXPECT_NEAR(CompleteNetwork(2e-7).Exact().Mttf(), 9515.6, 0.05);
    engine::ResetNetworkTables();
}

// ---------------------------------------------------------------------------------------------
// Every state of a small network, tried one by one.

struct SmallCase {
    std::string name;
    std::function<Network()> network;
};

void PrintTo(const SmallCase& c, std::ostream* os) {
    *os << c.name;
}

// All ten nodes, with nearly half the arcs from a lower node to a higher one and only a few
// link elements, so that the arcs are many but the states few enough to try; drawn until the
// two ends are joined by something that can fail.
Network RandomTenNodeNetwork(unsigned seed) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw] { return draw() / 4294967296.0; };
    for (;;) {
        Network n;
        int links = 0;
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if (a < b) {
                    n.matrix[a][b] = uniform() < 0.45 ? 1 : draw() % 2 == 0 ? 2 : 0;
                } else if (a > b) {
                    const bool link = links < 6 && uniform() < 0.08;
                    n.matrix[a][b] = link ? 1 : draw() % 3 == 0 ? -1 : 0;
                    links += link ? 1 : 0;
                }
            }
            n.node_rates[a] = uniform() < 0.1 ? 0 : 1e-5 + 3e-4 * uniform();
        }
        n.link_rate = 1e-5 + 2e-4 * uniform();
        n.start = static_cast<int>(draw() % kNodes);
        n.end = (n.start + 1 + static_cast<int>(draw() % (kNodes - 1))) % kNodes;
        const EveryState states(n);
        if (states.At(0) == 1 && std::isfinite(states.MttfBySets())) {
            return n;
        }
    }
}

const SmallCase kSmallCases[] = {
    {"RandomDirectedA", [] { return RandomSmallNetwork(101, 5, 15); }},
    {"RandomDirectedB", [] { return RandomSmallNetwork(202, 6, 15); }},
    {"RandomDirectedC", [] { return RandomSmallNetwork(303, 6, 15); }},
    {"RandomDirectedD", [] { return RandomSmallNetwork(404, 7, 15); }},
    {"RandomDirectedE", [] { return RandomSmallNetwork(505, 7, 15); }},
    {"RandomDirectedSparse", [] { return RandomSmallNetwork(606, 8, 15); }},
    {"TenNodesManyArcsA", [] { return RandomTenNodeNetwork(11); }},
    {"TenNodesManyArcsB", [] { return RandomTenNodeNetwork(12); }},
    // Nothing leads back.
    {"OneWayLinks", OneWayLinks},
    // 0 -> 4 has no element of its own: below it the cell holds 0. It is the only way on.
    {"ImmortalArc",
     [] {
         Network n;
         n.matrix[0][4] = 1;
         n.Link(4, 6);
         n.Link(0, 2);
         n.Link(2, 6);
         n.node_rates[0] = 1e-5;
         n.node_rates[2] = 2e-4;
         n.node_rates[4] = 1e-4;
         n.node_rates[6] = 3e-5;
         n.link_rate = 4e-4;
         n.start = 0;
         n.end = 6;
         return n;
     }},
    // Cells holding 2 are no arcs, and below the diagonal they give no link element: 1 -> 7
    // lasts as long as its nodes, 7 -> 1 does not exist.
    {"CellsHoldingTwo",
     [] {
         Network n;
         n.matrix[1][7] = 1;
         n.matrix[7][1] = 2;
         n.Link(7, 3);
         n.matrix[3][5] = 2;
         n.matrix[5][3] = 1;  // 5 -> 3 with an element; 3 -> 5 none
         n.Link(1, 5);
         n.matrix[5][7] = 2;
         n.matrix[7][5] = -1;
         n.matrix[3][3] = 1;
         n.node_rates[1] = 2e-5;
         n.node_rates[3] = 1e-5;
         n.node_rates[5] = 6e-5;
         n.node_rates[7] = 9e-5;
         n.link_rate = 1.5e-4;
         n.start = 1;
         n.end = 3;
         return n;
     }},
    // Node 8's rate, whatever it is, must not count.
    {"NodeOnNoSimplePath", NodeOnNoSimplePath},
};

class EveryStateTest : public ::testing::TestWithParam<SmallCase> {};

TEST_P(EveryStateTest, AgreesWithTheSumOverEveryState) {
    const Network n = GetParam().network();
    const EveryState states(n);
    const engine::ExactReliability exact = n.Exact();
    const long double mttf = states.MttfBySets();
    ASSERT_TRUE(std::isfinite(mttf));
    ASSERT_GT(mttf, 0);
    for (long double share : {0.0L, 1e-5L, 0.05L, 0.4L, 1.0L, 2.0L, 5.0L, 25.0L}) {
        const double t = static_cast<double>(share * mttf);
        EXPECT_NEAR(exact.At(t), static_cast<double>(states.At(t)), 1e-12) << "t " << t;
    }
    EXPECT_NEAR(exact.Mttf(), static_cast<double>(mttf), 1e-9 * static_cast<double>(mttf));
}

INSTANTIATE_TEST_SUITE_P(Networks, EveryStateTest, ::testing::ValuesIn(kSmallCases),
                         [](const auto& test_info) { return test_info.param.name; });

// Three routes 0-1-4, 0-2-4 and 0-3-4 from node 0 to node 4, nothing failing yet.
Network ThreeRoutes() {
    Network n;
    for (int middle = 1; middle <= 3; ++middle) {
        n.Link(0, middle);
        n.Link(middle, 4);
    }
    n.start = 0;
    n.end = 4;
    return n;
}

// Rates from 1e-30 to 1e30 in one network, as far apart as a run accepts them: the polynomials'
// weights and the mean's integration must keep their digits across the whole span.
const SmallCase kFarApartCases[] = {
    // A bridge 0-1-3, 0-2-3, 1-2 where node 1 fails at once and node 2 never quite.
    {"BridgeOfExtremes",
     [] {
         Network n;
         n.Link(0, 1);
         n.Link(0, 2);
         n.Link(1, 3);
         n.Link(2, 3);
         n.Link(1, 2);
         n.node_rates[0] = 1e-9;
         n.node_rates[1] = 1e30;
         n.node_rates[2] = 1e-30;
         n.node_rates[3] = 2e-9;
         n.link_rate = 1e-20;
         n.start = 0;
         n.end = 3;
         return n;
     }},
    // The start fails at 1e30, so everything happens within 1e-30.
    {"StartAtTheLargestRate",
     [] {
         Network n;
         n.Link(0, 1);
         n.Link(1, 2);
         n.Link(0, 2);
         n.node_rates[0] = 1e30;
         n.node_rates[1] = 1e-30;
         n.node_rates[2] = 3e-12;
         n.link_rate = 1e10;
         n.start = 0;
         n.end = 2;
         return n;
     }},
    // Links at 1e30 beside slow nodes: the two routes are lost at once, each on its own.
    {"LinksAtTheLargestRate",
     [] {
         Network n = ThreeRoutes();
         n.node_rates[0] = 1e-30;
         n.node_rates[1] = 1e25;
         n.node_rates[2] = 1e-25;
         n.node_rates[3] = 1e-5;
         n.node_rates[4] = 1e-30;
         n.link_rate = 1e30;
         return n;
     }},
    // Links at 1e-30 and three routes whose middle nodes span the range.
    {"LinksAtTheLeastRate",
     [] {
         Network n = ThreeRoutes();
         n.Link(1, 2);
         n.node_rates[0] = 5e-9;
         n.node_rates[1] = 1e30;
         n.node_rates[2] = 1e-9;
         n.node_rates[3] = 1e15;
         n.node_rates[4] = 1e-30;
         n.link_rate = 1e-30;
         return n;
     }},
};

class FarApartRatesTest : public ::testing::TestWithParam<SmallCase> {};

TEST_P(FarApartRatesTest, AgreeWithEveryStateAcrossTheWholeRange) {
    const Network n = GetParam().network();
    const EveryState states(n);
    const engine::ExactReliability exact = n.Exact();
    const long double mttf = states.MttfByFailureOrder();
    ASSERT_TRUE(std::isfinite(mttf));
    ASSERT_GT(mttf, 0);
    EXPECT_NEAR(exact.Mttf(), static_cast<double>(mttf), 1e-9 * static_cast<double>(mttf));
    // Every scale on which something fails, from 1e-31 to 1e31.
    for (double t = 1e-31; t < 1e31; t *= 10) {
        const long double expected = states.At(t);
        EXPECT_NEAR(exact.At(t), static_cast<double>(expected), std::max(1e-12L, 1e-9L * expected))
            << "t " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, FarApartRatesTest, ::testing::ValuesIn(kFarApartCases),
                         [](const auto& test_info) { return test_info.param.name; });

TEST(ExactReliabilityTest, TheMeanByFailureOrderIsTheMeanByInclusionAndExclusion) {
    // The two brute forces agree where no cancellation can hurt the second.
    for (const SmallCase& c : kSmallCases) {
        const EveryState states(c.network());
        const long double by_sets = states.MttfBySets();
        EXPECT_NEAR(static_cast<double>(states.MttfByFailureOrder()), static_cast<double>(by_sets),
                    1e-12 * static_cast<double>(by_sets))
            << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// The complete network, where no list of states would end.

// On the complete network every set of working middle nodes leaves a complete graph among them
// and the ends, whose links all share one rate: the chance that the ends are joined depends on
// the graph's size alone. It is summed from the counts of connected graphs by their number of
// links, found by the size of the component that holds one fixed node; every term is positive.
class CompleteGraphs {
  public:
    CompleteGraphs(const double node_rates[kNodes], double link_rate, int start, int end)
        : link_rate_(link_rate), start_(start), end_(end) {
        std::copy(node_rates, node_rates + kNodes, node_rates_);
        for (int n = 0; n <= kLinks; ++n) {
            choose_[n][0] = 1;
            for (int k = 1; k <= n; ++k) {
                choose_[n][k] = choose_[n - 1][k - 1] + (k < n ? choose_[n - 1][k] : 0);
            }
        }
        connected_[1][0] = 1;
        for (int n = 2; n <= kNodes; ++n) {
            const int links = Pairs(n);
            for (int m = 0; m <= links; ++m) {
                std::int64_t count = choose_[links][m];
                // The component of the first node has k < n nodes and i links; the other n - k
                // nodes hold the remaining m - i links in any way.
                for (int k = 1; k < n; ++k) {
                    for (int i = 0; i <= std::min(m, Pairs(k)); ++i) {
                        if (m - i <= Pairs(n - k)) {
                            count -= choose_[n - 1][k - 1] * connected_[k][i] *
                                     choose_[Pairs(n - k)][m - i];
                        }
                    }
                }
                connected_[n][m] = count;
            }
        }
    }

    long double At(long double t) const {
        long double p[kLinks + 1];
        long double q[kLinks + 1];
        p[0] = 1;
        q[0] = 1;
        for (int m = 1; m <= kLinks; ++m) {
            p[m] = p[m - 1] * std::exp(-link_rate_ * t);
            q[m] = q[m - 1] * -std::expm1(-link_rate_ * t);
        }
        long double whole[kNodes + 1] = {};  // chance that a complete graph of k nodes connects
        for (int k = 1; k <= kNodes; ++k) {
            for (int m = 0; m <= Pairs(k); ++m) {
                whole[k] += connected_[k][m] * p[m] * q[Pairs(k) - m];
            }
        }
        long double joined[kNodes + 1] = {};  // chance that the ends of a graph of n are joined
        for (int n = 2; n <= kNodes; ++n) {
            for (int k = 2; k <= n; ++k) {
                joined[n] += choose_[n - 2][k - 2] * whole[k] * q[k * (n - k)];
            }
        }
        long double alive[kNodes - 2];
        long double dead[kNodes - 2];
        int count = 0;
        for (int node = 0; node < kNodes; ++node) {
            if (node != start_ && node != end_) {
                alive[count] = std::exp(-node_rates_[node] * t);
                dead[count++] = -std::expm1(-node_rates_[node] * t);
            }
        }
        long double sum = 0;
        for (unsigned up = 0; up < 1u << count; ++up) {
            long double chance = 1;
            for (int i = 0; i < count; ++i) {
                chance *= (up >> i & 1u) != 0 ? alive[i] : dead[i];
            }
            sum += chance * joined[std::popcount(up) + 2];
        }
        const long double ends = static_cast<long double>(node_rates_[start_]) + node_rates_[end_];
        return sum * std::exp(-ends * t);
    }

  private:
    static constexpr int kLinks = kNodes * (kNodes - 1) / 2;
    static int Pairs(int n) { return n * (n - 1) / 2; }

    long double link_rate_;
    int start_;
    int end_;
    double node_rates_[kNodes];
    std::int64_t choose_[kLinks + 1][kLinks + 1] = {};
    std::int64_t connected_[kNodes + 1][kLinks + 1] = {};
};

// The integral of f over [0, infinity) by 16-point Gauss-Legendre panels: of width `step` up to
// 20 steps, then each a twentieth longer than the time it starts at, since what is left of the
// quick exponentials there is negligible; up to `last`.
long double Integral(const std::function<long double(long double)>& f, long double step,
                     long double last) {
    constexpr int kPoints = 16;
    long double x[kPoints];
    long double w[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        long double z = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (kPoints + 0.5L));
        long double slope = 0;
        for (int round = 0; round < 100; ++round) {
            long double p1 = 1;
            long double p2 = 0;
            for (int j = 1; j <= kPoints; ++j) {
                const long double p3 = p2;
                p2 = p1;
                p1 = ((2 * j - 1) * z * p2 - (j - 1) * p3) / j;
            }
            slope = kPoints * (z * p1 - p2) / (z * z - 1);
            const long double next = z - p1 / slope;
            const bool settled = std::abs(next - z) < 1e-19L;
            z = next;
            if (settled) {
                break;
            }
        }
        x[i] = z;
        w[i] = 2 / ((1 - z * z) * slope * slope);
    }
    long double sum = 0;
    for (long double a = 0; a < last;) {
        const long double b = a + std::max(step, a / 20);
        const long double mid = (a + b) / 2;
        const long double half = (b - a) / 2;
        for (int i = 0; i < kPoints; ++i) {
            sum += half * w[i] * f(mid + half * x[i]);
        }
        a = b;
    }
    return sum;
}

struct CompleteCase {
    std::string name;
    double link_rate;
    bool failing_nodes;
    std::vector<double> times;
};

void PrintTo(const CompleteCase& c, std::ostream* os) {
    *os << c.name;
}

const CompleteCase kCompleteCases[] = {
    {"DefaultRates", 2e-7, true, {1e-9, 1e-3, 1, 100, 2000, 9515.6, 30000, 60000, 2e5}},
    // At 60000 a link is gone with a chance of 1 - 1.5e-8.
    {"QuickLinks", 3e-4, true, {1e-9, 1e-3, 0.5, 30, 1000, 5000, 20000, 60000, 1.5e5}},
    {"QuickLinksPerfectNodes", 3e-4, false, {1e-9, 1e-4, 1, 100, 3000, 20000, 60000, 1e5}},
};

class CompleteNetworkTest : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(CompleteNetworkTest, AgreesWithTheSumOverCompleteGraphs) {
    const CompleteCase& c = GetParam();
    Network n = CompleteNetwork(c.link_rate);
    if (!c.failing_nodes) {
        std::fill(std::begin(n.node_rates), std::end(n.node_rates), 0.0);
    }
    const engine::ExactReliability exact = n.Exact();
    const CompleteGraphs graphs(n.node_rates, n.link_rate, n.start, n.end);
    for (double t : c.times) {
        const long double expected = graphs.At(t);
        const double got = exact.At(t);
        EXPECT_NEAR(got, static_cast<double>(expected), 1e-12) << "t " << t;
        // Every term is positive: the digits survive however small the chance, down to where
        // the terms left out, below 1e-17 of the whole, begin to count.
        if (expected > 1e-12) {
            EXPECT_NEAR(got, static_cast<double>(expected), 1e-9 * static_cast<double>(expected))
                << "t " << t;
        }
    }
    if (c.failing_nodes) {
        // Beyond this even the ends alone are left with a chance below 1e-21.
        const long double ends = n.node_rates[n.start] + n.node_rates[n.end];
        long double all = 45.0L * n.link_rate;
        for (double r : n.node_rates) {
            all += r;
        }
        const long double mttf =
            Integral([&graphs](long double t) { return graphs.At(t); }, 1 / all, 50 / ends);
        EXPECT_NEAR(exact.Mttf(), static_cast<double>(mttf), 1e-9 * static_cast<double>(mttf));
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, CompleteNetworkTest, ::testing::ValuesIn(kCompleteCases),
                         [](const auto& test_info) { return test_info.param.name; });

// ---------------------------------------------------------------------------------------------
// The answers that are no polynomial.

TEST(ExactReliabilityTest, StartEqualToTheEndOrNoPathGivesZero) {
    Network cut = DefaultNetwork();
    cut.matrix[3][4] = 0;
    cut.matrix[4][3] = 0;
    Network wrong_way = DefaultNetwork();
    wrong_way.matrix[4][5] = 2;  // only 5 -> 4 is left
    Network upper_only = DefaultNetwork();
    upper_only.matrix[3][4] = 0;  // 4 -> 3 is left, and the element of the pair with it
    const Network cases[] = {DefaultNetwork(3, 3), cut, wrong_way, upper_only,
                             DefaultNetwork(5, 5)};
    for (const Network& n : cases) {
        const engine::ExactReliability exact = n.Exact();
        for (double t : {0.0, 1.0, 2000.0, 1e9}) {
            EXPECT_EQ(exact.At(t), 0) << n.start << " -> " << n.end << " at " << t;
        }
        EXPECT_EQ(exact.Mttf(), 0) << n.start << " -> " << n.end;
    }
    engine::ResetNetworkTables();
}

struct RateCase {
    std::string name;
    std::function<Network()> network;
    // The chain every path of the network must take when the odd rate does not count: the sum
    // of its rates; not-a-number when the odd rate counts.
    long double chain_rate;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// 0 -> 1 -> 2 over arcs without link elements.
Network UpwardChain() {
    Network n;
    n.matrix[0][1] = 1;
    n.matrix[1][2] = 1;
    n.node_rates[0] = 1e-4;
    n.node_rates[1] = 2e-4;
    n.node_rates[2] = 5e-5;
    n.link_rate = kNan;
    n.end = 2;
    return n;
}

template <typename Change>
std::function<Network()> Default(Change change) {
    return [change] {
        Network n = DefaultNetwork();
        change(n);
        return n;
    };
}

const long double kNotANumber = std::numeric_limits<long double>::quiet_NaN();

const RateCase kRateCases[] = {
    {"NoNumberOnTheStart", Default([](Network& n) { n.node_rates[0] = kNan; }), kNotANumber},
    {"NegativeOnAMiddleNode", Default([](Network& n) { n.node_rates[3] = -1e-5; }), kNotANumber},
    {"NegativeZeroIsZero", Default([](Network& n) { n.node_rates[3] = -0.0; }),
     DefaultPathRate() - 7.27992e-05L},
    {"NoNumberForTheLinks", Default([](Network& n) { n.link_rate = kNan; }), kNotANumber},
    {"NegativeForTheLinks", Default([](Network& n) { n.link_rate = -2e-7; }), kNotANumber},
    // Node 6 is reached from 0 and reaches 5, but only back through 2; 9 lies further out.
    {"NoNumberOnANodeOnNoSimplePath", Default([](Network& n) { n.node_rates[6] = kNan; }),
     DefaultPathRate()},
    {"NegativeOnANodeOffThePaths", Default([](Network& n) { n.node_rates[9] = -1; }),
     DefaultPathRate()},
    {"NoNumberForLinksThatDoNotExist", UpwardChain, 1e-4L + 2e-4L + 5e-5L},
    {"NoNumberForLinksOffThePaths",
     [] {
         Network n = UpwardChain();
         n.Link(5, 6);
         n.Link(2, 7);  // reached from the end only
         return n;
     },
     1e-4L + 2e-4L + 5e-5L},
    // A second route that fails at once leaves the chain 0-1-3.
    {"InfiniteOnAMiddleNode",
     [] {
         Network n = ParallelPair(4e-5, 9e-5);
         n.node_rates[2] = kInf;
         return n;
     },
     kRouteOne + kEnds},
    // The links go at once; what is left is the way over arcs that have none.
    {"InfiniteForTheLinks",
     [] {
         Network n = UpwardChain();
         n.link_rate = kInf;
         n.Link(0, 2);
         n.Link(1, 5);
         n.Link(5, 2);
         return n;
     },
     1e-4L + 2e-4L + 5e-5L},
};

class RateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateTest, ARateThatCountsSpoilsTheAnswerAndOneThatDoesNotChangesNothing) {
    const RateCase& c = GetParam();
    const engine::ExactReliability exact = c.network().Exact();
    if (std::isnan(c.chain_rate)) {
        for (double t : {0.5, 100.0, 3000.0}) {
            EXPECT_TRUE(std::isnan(exact.At(t))) << exact.At(t) << " at " << t;
        }
        EXPECT_TRUE(std::isnan(exact.Mttf())) << exact.Mttf();
        engine::ResetNetworkTables();
        return;
    }
    for (long double share : {0.0L, 0.01L, 0.5L, 1.0L, 3.0L, 20.0L}) {
        const double t = static_cast<double>(share / c.chain_rate);
        EXPECT_NEAR(exact.At(t), static_cast<double>(Survival(c.chain_rate, t)), 1e-12)
            << "t " << t;
    }
    const double mttf = static_cast<double>(1 / c.chain_rate);
    EXPECT_NEAR(exact.Mttf(), mttf, 1e-9 * mttf);
    engine::ResetNetworkTables();
}

INSTANTIATE_TEST_SUITE_P(Rates, RateTest, ::testing::ValuesIn(kRateCases),
                         [](const auto& test_info) { return test_info.param.name; });

TEST(ExactReliabilityTest, APathThatCannotFailLastsForEver) {
    // Perfect nodes on the default path, and links that do not fail.
    Network perfect_links = DefaultNetwork();
    for (int node = 0; node <= 5; ++node) {
        perfect_links.node_rates[node] = 0;
    }
    perfect_links.link_rate = 0;
    // Perfect nodes, and arcs from each node to the next higher without a link element, while
    // a failing route runs beside them.
    Network perfect_arcs = perfect_links;
    perfect_arcs.link_rate = 3e-4;
    for (int a = 0; a < 5; ++a) {
        perfect_arcs.matrix[a + 1][a] = 0;
    }
    perfect_arcs.Link(0, 9);
    perfect_arcs.Link(9, 5);
    perfect_arcs.node_rates[9] = 1e-3;
    for (const Network& n : {perfect_links, perfect_arcs}) {
        const engine::ExactReliability exact = n.Exact();
        for (double t : {0.0, 1e4, 1e8, 1e15, 1e300, kInf}) {
            EXPECT_NEAR(exact.At(t), 1, 1e-12) << "t " << t;
        }
        EXPECT_EQ(exact.Mttf(), kInf);
    }
    engine::ResetNetworkTables();
}

TEST(ExactReliabilityTest, AMeanBeyondTheLargestDoubleIsInfinite) {
    // The mean is at least the time to the first failure of anything, 1 / (5e-310).
    Network n;
    n.Link(0, 1);
    n.node_rates[0] = 1e-310;
    n.node_rates[1] = 2e-310;
    n.link_rate = 2e-310;
    n.end = 1;
    EXPECT_EQ(n.Exact().Mttf(), kInf);
    EXPECT_NEAR(n.Exact().At(1e308), static_cast<double>(Survival(5e-310L, 1e308L)), 1e-12);
}

TEST(ExactReliabilityTest, EndsThatFailAtOnceOrEverythingFailingAtOnceGiveZero) {
    Network start_gone = DefaultNetwork();
    start_gone.node_rates[0] = kInf;
    Network all_gone = DefaultNetwork();
    std::fill(std::begin(all_gone.node_rates), std::end(all_gone.node_rates), kInf);
    all_gone.link_rate = kInf;
    for (const Network& n : {start_gone, all_gone}) {
        const engine::ExactReliability exact = n.Exact();
        EXPECT_EQ(exact.At(0), 1);
        for (double t : {1e-300, 1.0, 1e6}) {
            EXPECT_EQ(exact.At(t), 0) << "t " << t;
        }
        EXPECT_EQ(exact.Mttf(), 0);
    }
    engine::ResetNetworkTables();
}

TEST(ExactReliabilityTest, TimesUpToZeroGiveOneAndNoTimeGivesNoNumber) {
    Network n = DefaultNetwork();
    n.Link(5, 9);
    const engine::ExactReliability exact = n.Exact();
    const double times[] = {0.0, -0.0, -1.0, -kInf, kNan, 1e-300, 500.0, 3165.7, 1e5, kInf};
    for (double t : {0.0, -0.0, -1.0, -1e300, -kInf}) {
        EXPECT_EQ(exact.At(t), 1) << "t " << t;
    }
    EXPECT_TRUE(std::isnan(exact.At(kNan)));
    EXPECT_EQ(exact.At(kInf), 0);
    double values[std::size(times)];
    exact.AtTimes(times, static_cast<int>(std::size(times)), values);
    for (std::size_t i = 0; i < std::size(times); ++i) {
        const double at = exact.At(times[i]);
        EXPECT_TRUE(values[i] == at || (std::isnan(values[i]) && std::isnan(at)))
            << "t " << times[i] << ": " << values[i] << " against " << at;
    }
    engine::ResetNetworkTables();
}

// ---------------------------------------------------------------------------------------------
// The trials against the exact mean.

// The mean of -ln(u) over the draws the trials make, the last of which waits no time.
double MeanMinusLogOfTheDraws() {
    long double sum = 0;
    for (int r = 0; r < engine::kRandomMax; ++r) {
        sum += -std::log((r + 0.00001L) / 32767);
    }
    return static_cast<double>(sum / (engine::kRandomMax + 1));
}

struct TrialsCase {
    std::string name;
    std::function<void()> network;  // changes to the default tables
    int start;
    int end;
};

void PrintTo(const TrialsCase& c, std::ostream* os) {
    *os << c.name;
}

const TrialsCase kTrialsCases[] = {
    {"DefaultWithFiveNine",
     [] {
         engine_test::AddLinks({{5, 9}});
     },
     0, 5},
    {"BridgeWithFailingNodes",
     [] {
         engine_test::ClearLinks();
         engine_test::AddLinks({{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}});
         const double rates[] = {2e-5, 3e-4, 1e-4, 5e-5};
         std::copy(std::begin(rates), std::end(rates), engine::jfr);
         engine::frtie = 2e-4;
     },
     0, 3},
    // Five nodes all linked, one pair only one way and without an element: 3 -> 4 lasts as
    // long as its nodes.
    {"SmallDense",
     [] {
         engine_test::ClearLinks();
         for (int a = 0; a < 5; ++a) {
             for (int b = 0; b < 5; ++b) {
                 engine::connectivity[a][b] = a == b ? 0 : 1;
             }
         }
         engine::connectivity[4][3] = 2;
         engine::frtie = 4e-4;
     },
     0, 4},
};

class TrialsAgainstExactTest : public engine_test::NetworkTest,
                               public ::testing::WithParamInterface<TrialsCase> {};

TEST_P(TrialsAgainstExactTest, MeanTimeLiesWithinFourStandardErrorsOfTheExactMean) {
    const TrialsCase& c = GetParam();
    c.network();
    model->jstart = c.start;
    model->jend = c.end;
    model->ntests = 200000;
    model->nbars = 20;
    model->repair = false;
    engine::SeedRandom(27182818);
    engine_test::RecordingSink sink;
    engine::RunModel(*model, sink);

    const double exact =
        engine::ExactReliability(engine::connectivity, engine::jfr, engine::frtie, c.start, c.end)
            .Mttf();
    EXPECT_EQ(model->Texact, exact);
    EXPECT_NEAR(MeanMinusLogOfTheDraws(), 1.00045, 1e-5);
    const double standard_error = model->Tc_ci / 1.96;
    ASSERT_GT(standard_error, 0);
    EXPECT_LT(standard_error, 0.005 * exact);
    EXPECT_NEAR(model->Tc, exact * MeanMinusLogOfTheDraws(), 4 * standard_error);
}

INSTANTIATE_TEST_SUITE_P(Networks, TrialsAgainstExactTest, ::testing::ValuesIn(kTrialsCases),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
