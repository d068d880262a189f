// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/path_search.h"
#include "engine/random.h"
#include "network_fixture.h"

namespace {

using engine::FailureElement;
using Link = std::pair<int, int>;

// One row of the table behind BuildElementListTest: how to alter the network, which two nodes to
// search between, and the list expected from it. Both vectors are compared position by position,
// so their order counts as much as their contents.
struct ListCase {
    std::string name;
    // Runs in the test body, after the fixture is set up and before the search; an empty lambda
    // keeps the network as the fixture leaves it.
    std::function<void()> network;
    int start;
    int end;
    std::vector<int> nodes;
    // Larger end first, as in the cells below the diagonal, and sorted by first end, then second:
    // {3, 1} comes before {3, 2}.
    std::vector<Link> links;
};

const ListCase kListCases[] = {
    {"DefaultPath", [] {}, 0, 5, {0, 1, 2, 3, 4, 5}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
    {"AcrossTheCross", [] {}, 7, 9, {7, 6, 2, 8, 9}, {{6, 2}, {7, 6}, {8, 2}, {9, 8}}},
    {"SecondPathAddsOnlyALink",
     [] {
         // The shortcut opens 0-1-3-4-5 beside 0-1-2-3-4-5. Its nodes are all on the longer path
         // already, so the expected list grows by the link {3, 1} alone.
         engine_test::AddLinks({{1, 3}});
     },
     0,
     5,
     {0, 1, 2, 3, 4, 5},
     {{1, 0}, {2, 1}, {3, 1}, {3, 2}, {4, 3}, {5, 4}}},
    // Only the cell below the diagonal decides whether a link is listed.
    {"LowerCellListsALinkNoPathUses",
     [] { engine::connectivity[3][1] = 1; },
     0,
     5,
     {0, 1, 2, 3, 4, 5},
     {{1, 0}, {2, 1}, {3, 1}, {3, 2}, {4, 3}, {5, 4}}},
    {"UpperCellAloneListsNothing",
     [] { engine::connectivity[1][3] = 1; },
     0,
     5,
     {0, 1, 2, 3, 4, 5},
     {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}},
    {"NoPathNoElements", [] {}, 4, 4, {}, {}},
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture supplies the model, and WithParamInterface adds GetParam() to it, so each row runs
// on its own freshly constructed fixture.
class BuildElementListTest : public engine_test::NetworkTest,
                             public ::testing::WithParamInterface<ListCase> {};

TEST_P(BuildElementListTest, NodesInPathOrderThenLinksByEnds) {
    const ListCase& c = GetParam();
    c.network();
    // The order matters: the search reads the matrix that the case has just edited, and
    // BuildElementList then works from what the search left in the model.
    engine::SearchPaths(*model, c.start, c.end, engine::connectivity, 1);

    FailureElement list[engine::kMaxElements] = {};
    // A starting value no count can have, so the check below fails if the call leaves link_count
    // alone or adds to it.
    int link_count = -7;
    const int count = engine::BuildElementList(*model, list, link_count);

    // Fatal on a mismatch, because the loops below index the list by the expected sizes and would
    // otherwise compare entries that were not filled in.
    ASSERT_EQ(count, static_cast<int>(c.nodes.size() + c.links.size()));
    EXPECT_EQ(link_count, static_cast<int>(c.links.size()));
    for (std::size_t i = 0; i < c.nodes.size(); ++i) {
        EXPECT_EQ(list[i].kind, engine::kNodeElement);
        EXPECT_EQ(list[i].j, c.nodes[i]);
        EXPECT_EQ(list[i].k, 0);
        EXPECT_EQ(list[i].rate, engine::jfr[c.nodes[i]]);
        EXPECT_EQ(model->on_path[c.nodes[i]], 1);
    }
    for (std::size_t i = 0; i < c.links.size(); ++i) {
        // Links start right after the last node: with six nodes on the path, the first link is
        // entry 6.
        const FailureElement& e = list[c.nodes.size() + i];
        EXPECT_EQ(e.kind, engine::kLinkElement);
        EXPECT_EQ((Link{e.j, e.k}), c.links[i]);
        EXPECT_EQ(e.rate, engine::frtie);
        EXPECT_EQ(model->tie_listed[e.j][e.k], 1);
    }
    // The loop over the nodes has shown that each expected flag is 1; a sum equal to the number of
    // nodes then shows that no other node is flagged.
    int flagged = 0;
    for (int f : model->on_path) {
        flagged += f;
    }
    EXPECT_EQ(flagged, static_cast<int>(c.nodes.size()));
}

// The case name becomes the suffix of the test name, so names in the table must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Networks, BuildElementListTest, ::testing::ValuesIn(kListCases),
                         [](const auto& test_info) { return test_info.param.name; });

using ElementListTest = engine_test::NetworkTest;

// With ten nodes all joined, each node and each pair lies on some path from 0 to 9: 10 nodes plus
// 10 * 9 / 2 = 45 links make 55.
TEST_F(ElementListTest, CompleteNetworkListsAllFiftyFiveElements) {
    engine_test::LinkAll();
    engine::SearchPaths(*model, 0, 9, engine::connectivity, 1);
    FailureElement list[engine::kMaxElements] = {};
    int link_count = 0;
    EXPECT_EQ(engine::BuildElementList(*model, list, link_count), 55);
    EXPECT_EQ(link_count, 45);
}

// A list of nodes only, with the given rates, for drawing from.
std::vector<FailureElement> NodesWithRates(const std::vector<double>& rates) {
    std::vector<FailureElement> list;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The node number is the index in the list, so choosing entry i cuts row and column i of
        // the matrix.
        list.push_back({engine::kNodeElement, static_cast<int>(i), 0, rates[i]});
    }
    return list;
}

// Negative rates count too. For the list in NeverChoosesAFailedEntryWhileARateIsLeft this gives
// 8.01e-5, although its positive rates alone come to 10.01e-5.
double Sum(const std::vector<FailureElement>& list) {
    double total = 0;
    for (const auto& e : list) {
        total += e.rate;
    }
    return total;
}

TEST(FailRandomElementTest, ChoosesEachEntryInProportionToItsRate) {
    // A fixed seed makes the statistic below the same on every run, so the test cannot fail by
    // chance now and then.
    engine::SeedRandom(20261222);
    const std::vector<double> rates = {4e-5, 1e-5, 0, 2.5e-5, 2.5e-5, 1e-5};
    const int calls = 200000;
    std::vector<int> chosen(rates.size(), 0);
    for (int n = 0; n < calls; ++n) {
        // Rebuilt for each draw, since a draw sets the rate of its entry to 0 and lowers the
        // total; reusing the list would change the odds.
        auto list = NodesWithRates(rates);
        double total = Sum(list);
        int matrix[10][10] = {};
        engine::FailRandomElement(matrix, list.data(), total, static_cast<int>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].rate != rates[i]) {
                ++chosen[i];
            }
        }
    }
    EXPECT_EQ(chosen[2], 0) << "an entry of rate 0 was chosen";
    const double total = Sum(NodesWithRates(rates));
    double chi_square = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] > 0) {
            // The rates add up to 11e-5, so entry 0 with 4e-5 is expected about 200000 * 4 / 11 =
            // 72727 times. Entries of rate 0 are skipped, as they would divide by zero.
            const double expected = calls * rates[i] / total;
            chi_square += (chosen[i] - expected) * (chosen[i] - expected) / expected;
        }
    }
    // Four degrees of freedom; 25 lies far beyond the 99.99th percentile.
    EXPECT_LT(chi_square, 25.0);
}

TEST(FailRandomElementTest, NeverChoosesAFailedEntryWhileARateIsLeft) {
    engine::SeedRandom(7);
    for (int round = 0; round < 200; ++round) {
        auto list = NodesWithRates({3e-5, 0, 1e-7, -2e-5, 5e-5, 0, 2e-5});
        double total = Sum(list);
        // Entries 0, 2, 4 and 6 have positive rates. Each draw must use up one of them, so exactly
        // four draws are made before only zeros and the negative rate remain.
        for (int positive_left = 4; positive_left > 0; --positive_left) {
            const auto before = list;
            const double total_before = total;
            int matrix[10][10] = {};
            engine::FailRandomElement(matrix, list.data(), total, static_cast<int>(list.size()));
            int changed = -1;
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].rate != before[i].rate) {
                    ASSERT_EQ(changed, -1) << "two entries changed";
                    changed = static_cast<int>(i);
                }
            }
            // Guards the lookups by `changed` below, which would index with -1 if no rate had
            // moved.
            ASSERT_NE(changed, -1);
            ASSERT_GT(before[changed].rate, 0) << "entry " << changed << " had no positive rate";
            EXPECT_EQ(list[changed].rate, 0);
            // Exact equality holds only if the total is updated by one subtraction of the chosen
            // rate; summing the remaining rates afresh could round differently.
            EXPECT_EQ(total, total_before - before[changed].rate);
        }
        // Nothing positive is left: entry 0 is the one cut.
        int matrix[10][10] = {};
        matrix[0][4] = matrix[4][0] = 1;
        // This cell belongs to entry 3, whose rate is negative. It stays 1 only if that entry is
        // passed over even now.
        matrix[3][3] = 1;
        engine::FailRandomElement(matrix, list.data(), total, static_cast<int>(list.size()));
        EXPECT_EQ(matrix[0][4], 0);
        EXPECT_EQ(matrix[3][3], 1);
        EXPECT_EQ(list[3].rate, -2e-5);
    }
}

TEST(FailRandomElementTest, ANodeClearsItsRowAndColumnALinkItsTwoCells) {
    int full[10][10];
    for (auto& row : full) {
        for (int& cell : row) {
            cell = 1;
        }
    }
    int matrix[10][10];
    std::copy(&full[0][0], &full[0][0] + 100, &matrix[0][0]);
    // The list has one entry and the total equals its rate, so the draw has a single possible
    // outcome and the cut can be checked cell by cell.
    FailureElement node[] = {{engine::kNodeElement, 4, 0, 1.0}};
    double total = 1.0;
    engine::FailRandomElement(matrix, node, total, 1);
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            EXPECT_EQ(matrix[a][b], (a == 4 || b == 4) ? 0 : 1) << a << "," << b;
        }
    }
    EXPECT_EQ(total, 0);

    std::copy(&full[0][0], &full[0][0] + 100, &matrix[0][0]);
    FailureElement link[] = {{engine::kLinkElement, 7, 2, 2e-7}};
    total = 2e-7;
    engine::FailRandomElement(matrix, link, total, 1);
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            // The link is stored once, as 7 and 2, but must clear both directions, [7][2] and
            // [2][7].
            const bool cut = (a == 7 && b == 2) || (a == 2 && b == 7);
            EXPECT_EQ(matrix[a][b], cut ? 0 : 1) << a << "," << b;
        }
    }
    EXPECT_EQ(link[0].rate, 0);
    EXPECT_EQ(total, 0);
}

TEST(RandomTest, DrawsCoverTheWholeRangeAndRepeatForASeed) {
    engine::SeedRandom(42);
    std::vector<int> first;
    std::vector<int> counts(32768, 0);
    for (int n = 0; n < 32768 * 40; ++n) {
        const int r = engine::RandomDraw();
        ASSERT_GE(r, 0);
        // The bounds are fatal checks made before the value is used as an index into counts.
        ASSERT_LE(r, engine::kRandomMax);
        ++counts[r];
        if (n < 100) {
            first.push_back(r);
        }
    }
    int least = counts[0];
    int most = counts[0];
    for (int c : counts) {
        least = std::min(least, c);
        most = std::max(most, c);
    }
    EXPECT_GT(least, 0);
    EXPECT_LT(most, 100);  // a mean of 40: a skewed reduction would show here
    engine::SeedRandom(42);
    // Seeding again with the same number must restart the sequence, so the next hundred draws
    // match the first hundred.
    for (int r : first) {
        EXPECT_EQ(engine::RandomDraw(), r);
    }
}

// Whether the failure of `e` takes the cell [a][b] with it, by what a failure means: a node
// all its cells, a link the two cells of its pair.
bool Takes(const FailureElement& e, int a, int b) {
    if (e.kind == engine::kNodeElement) {
        return a == e.j || b == e.j;
    }
    return (a == e.j && b == e.k) || (a == e.k && b == e.j);
}

// Nodes at both ends and in the middle of the range, and links between neighbours as well as
// between the extremes 9 and 0, to catch slips at the first and last row or bit.
const FailureElement kCutElements[] = {
    {engine::kNodeElement, 0, 0, 1.0}, {engine::kNodeElement, 4, 0, 1.0},
    {engine::kNodeElement, 9, 0, 1.0}, {engine::kLinkElement, 1, 0, 1.0},
    {engine::kLinkElement, 7, 2, 1.0}, {engine::kLinkElement, 9, 8, 1.0},
    {engine::kLinkElement, 9, 0, 1.0},
};

TEST(ElementCutTest, ANodeTakesItsRowAndColumnALinkItsTwoCells) {
    for (const FailureElement& e : kCutElements) {
        const engine::ElementCut cut = engine::CutOf(e);
        for (int a = 0; a < 10; ++a) {
            for (int b = 0; b < 10; ++b) {
                // Bit b of keep[a] is 1 when the cell [a][b] survives. For the link 7, 2 that
                // clears bit 2 of keep[7] and bit 7 of keep[2], and no other among these cells.
                EXPECT_EQ((cut.keep[a] >> b & 1u) == 0, Takes(e, a, b))
                    << "element " << int{e.kind} << " " << e.j << "," << e.k << " cell " << a << ","
                    << b;
            }
        }
    }
}

TEST(ElementCutTest, AFailureCutsTheMatrixAsTheCutOfItsElementSays) {
    // Every cell a link, but for some holding 2 or -1, which are none.
    int full[10][10];
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            // The test for 2 comes first: [1][1] gives 10 % 5 == 0 and holds 2, [1][5] gives 22 %
            // 5 == 2 and 5 % 11 == 5 and holds -1, while [1][2] holds 1.
            full[a][b] = (a * 7 + b * 3) % 5 == 0 ? 2 : (a * b) % 11 == 5 ? -1 : 1;
        }
    }
    for (const FailureElement& e : kCutElements) {
        int matrix[10][10];
        std::copy(&full[0][0], &full[0][0] + 100, &matrix[0][0]);
        FailureElement list[] = {e};
        double total = e.rate;
        engine::FailRandomElement(matrix, list, total, 1);
        const engine::ElementCut cut = engine::CutOf(e);
        for (int a = 0; a < 10; ++a) {
            // Masking the intact row must give the same neighbours as reading the row after the
            // failure, so either way of applying a failure leads to the same network.
            EXPECT_EQ(engine::NeighbourMask(matrix[a]),
                      engine::NeighbourMask(full[a]) & cut.keep[a])
                << "element " << e.j << "," << e.k << " row " << a;
            for (int b = 0; b < 10; ++b) {
                if (!Takes(e, a, b)) {
                    // The masks cannot tell 2 from -1, as neither is a link, so cells outside the
                    // cut are also compared by value.
                    EXPECT_EQ(matrix[a][b], full[a][b]) << "cell " << a << "," << b;
                }
            }
        }
    }
}

// An arc goes down with a link element only if its own cell is 1 and the cell of its pair below
// the diagonal is 1 as well. With 1 above and 0 below, 1 -> 3 is an arc that no link element
// carries.
TEST(ElementCutTest, OnlyAnArcWhosePairHasALinkElementFailsWithIt) {
    struct Case {
        int upper;  // cell [1][3]
        int lower;  // cell [3][1], which decides the link element
        bool up;    // 1 -> 3 fails with the link element
        bool down;  // 3 -> 1 does
    };
    const Case cases[] = {
        {1, 1, true, true},    // both ways, one element
        {1, 0, false, false},  // 1 -> 3 without an element; 3 -> 1 no arc
        {0, 1, false, true},   // 3 -> 1 only
        {1, 2, false, false},  // 2 below gives no element
        {2, 1, false, true},   // 2 above is no arc
        {1, -1, false, false},
    };
    for (const Case& c : cases) {
        int matrix[10][10] = {};
        matrix[1][3] = c.upper;
        matrix[3][1] = c.lower;
        // A 1 on the diagonal must still give false, since a link element joins two different
        // nodes.
        matrix[4][4] = 1;
        EXPECT_EQ(engine::LinkElementCarries(matrix, 1, 3), c.up) << c.upper << "/" << c.lower;
        EXPECT_EQ(engine::LinkElementCarries(matrix, 3, 1), c.down) << c.upper << "/" << c.lower;
        EXPECT_FALSE(engine::LinkElementCarries(matrix, 4, 4));
    }
}

}  // namespace
