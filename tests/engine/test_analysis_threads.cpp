// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis shared out over threads is, to the bit, the analysis on one thread: networks
// small enough to stay on one thread, and large enough to share out both the elements' work and
// that of the links to add.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/network.h"
#include "engine/reliability_analysis.h"

namespace {

using engine::kNodes;

// Flattens an analysis into words in a fixed order, so that comparing two vectors also compares
// the order of elements, cuts and links. Comparing bit patterns is stricter than == on doubles:
// 0.0 and -0.0 differ, while two NaNs with the same bits are equal.
std::vector<std::uint64_t> Bits(const engine::ReliabilityAnalysis& a) {
    std::vector<std::uint64_t> bits;
    const auto put = [&bits](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
    const auto element = [&](const engine::FailureElement& e) {
        // Packs three small numbers into one word, 8 bits each for j and k: a kind of value 1 with
        // j = 5 and k = 4 gives 65536 + 1280 + 4 = 66820. Node numbers stay below 10, so the
        // fields cannot overlap.
        bits.push_back(static_cast<std::uint64_t>(e.kind) << 16 |
                       static_cast<std::uint64_t>(e.j) << 8 | static_cast<std::uint64_t>(e.k));
        put(e.rate);
    };
    put(a.t);
    put(a.reliability);
    put(a.mttf);
    for (const engine::ElementImportance& e : a.elements) {
        element(e.element);
        for (double v : {e.reliability_if_perfect, e.reliability_if_failed, e.birnbaum,
                         e.criticality, e.mttf_if_perfect, e.mttf_if_failed}) {
            put(v);
        }
    }
    for (const engine::CutSet& cut : a.cuts) {
        // The length goes first, so that elements moved from one cut to the next cannot yield the
        // same sequence.
        bits.push_back(cut.elements.size());
        for (const engine::FailureElement& e : cut.elements) {
            element(e);
        }
        put(cut.probability);
    }
    for (const engine::LinkSuggestion& link : a.links) {
        bits.push_back(static_cast<std::uint64_t>(link.j) << 8 |
                       static_cast<std::uint64_t>(link.k));
        put(link.mttf);
    }
    return bits;
}

struct ThreadsCase {
    std::string name;
    std::vector<std::pair<int, int>> added;  // links added to the default network
    // When set, the whole matrix is rewritten after the added links, which then make no
    // difference.
    bool complete;
    // The cases below are filled by position, so the order of these fields matters: {0, 5, 3,
    // 20000} is start, end, highest cut order and time.
    int start, end, max_cut_order;
    double t;
};

class AnalysisThreadsTest : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(AnalysisThreadsTest, EveryThreadCountGivesTheOneThreadAnalysis) {
    const ThreadsCase& c = GetParam();
    engine::Network network = engine::DefaultNetwork();
    for (auto [a, b] : c.added) {
        // Both cells are set, so the added link can be used in either direction.
        network.links[a][b] = network.links[b][a] = 1;
    }
    if (c.complete) {
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                network.links[a][b] = a == b ? 0 : 1;
            }
        }
    }
    const engine::ReliabilityAnalysis alone =
        engine::AnalyseReliability(network, c.start, c.end, c.t, c.max_cut_order, 1);
    // Two analyses without elements could match without showing anything about how the work is
    // shared.
    ASSERT_FALSE(alone.elements.empty());
    const std::vector<std::uint64_t> expected = Bits(alone);
    // The thread count is the only argument that differs from the reference run; 3 is there
    // besides the powers of two, so the work is also split into an odd number of shares.
    for (int threads : {2, 3, 8}) {
        EXPECT_EQ(Bits(engine::AnalyseReliability(network, c.start, c.end, c.t, c.max_cut_order,
                                                  threads)),
                  expected)
            << threads << " threads";
    }
}

// The cases vary density, ends and cut order. In the complete network all 45 pairs are already
// linked, which leaves no link to suggest, so that case bears on the elements and cuts, while the
// sparser ones also cover the suggested links.
INSTANTIATE_TEST_SUITE_P(
    Networks, AnalysisThreadsTest,
    ::testing::Values(ThreadsCase{"Default", {}, false, 0, 5, 3, 20000},
                      ThreadsCase{"DenserWithLinksToAdd", {{5, 9}, {3, 6}}, false, 0, 5, 3, 2000},
                      ThreadsCase{"ManyMiddleNodes", {{1, 7}, {4, 9}, {3, 8}}, false, 7, 5, 2, 500},
                      ThreadsCase{"Complete", {}, true, 0, 9, 2, 20000}),
    [](const ::testing::TestParamInfo<ThreadsCase>& param) { return param.param.name; });

}  // namespace
