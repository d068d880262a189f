// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/path_search.h"
#include "network_fixture.h"

namespace {

using engine_test::AddLinks;
using engine_test::Path;

// One network and the exact rows a search from start to end must leave in the path table, in
// lexicographic order. An empty list means no path, which is also the answer when start equals
// end.
struct SearchCase {
    std::string name;
    // Runs twice in the test, the second time on freshly reset tables, so it must depend on
    // nothing but the default network.
    std::function<void()> network;  // changes to the default network
    int start;
    int end;
    std::vector<Path> expected;
};

void Default() {}

const SearchCase kCases[] = {
    {"DefaultForward", Default, 0, 5, {{0, 1, 2, 3, 4, 5}}},
    {"DefaultBackward", Default, 5, 0, {{5, 4, 3, 2, 1, 0}}},
    {"DefaultAcrossTheCross", Default, 7, 9, {{7, 6, 2, 8, 9}}},
    {"StartEqualsEnd", Default, 3, 3, {}},
    {"SecondRouteThroughNine",
     [] {
         AddLinks({{5, 9}});
     },
     0,
     5,
     {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 8, 9, 5}}},
    {"ThreeRoutesInLexicographicOrder",
     [] {
         // The walk 0-1-2-3-6 adds no row: 2 and 3 are already on it and 7 is a dead end, so the
         // search has to back out of 6.
         AddLinks({{5, 9}, {3, 6}});
     },
     0,
     5,
     {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 6, 3, 4, 5}, {0, 1, 2, 8, 9, 5}}},
    {"ShortcutOneThree",
     [] {
         AddLinks({{1, 3}});
     },
     0,
     5,
     {{0, 1, 2, 3, 4, 5}, {0, 1, 3, 4, 5}}},
    {"EndMetInItsOwnPlaceAmongNeighbours",
     [] {
         engine_test::ClearLinks();
         // Node 0 meets neighbour 1 before the end node 2, so 0-1-2 is listed first. A search that
         // looked for the end before the other neighbours would swap the rows.
         AddLinks({{0, 1}, {0, 2}, {1, 2}});
     },
     0,
     2,
     {{0, 1, 2}, {0, 2}}},
    {"Ring",
     [] {
         engine_test::ClearLinks();
         for (int a = 0; a < 10; ++a) {
             // The remainder closes the ring: a = 9 links 9 to 0.
             AddLinks({{a, (a + 1) % 10}});
         }
     },
     0,
     5,
     {{0, 1, 2, 3, 4, 5}, {0, 9, 8, 7, 6, 5}}},
    {"FullRowWithoutMinusOne",
     [] {
         // A path through all ten nodes fills the ten columns of its row, leaving no room for a
         // closing -1, so a reader must also stop at the row's end.
         engine_test::ClearLinks();
         for (int a = 0; a < 9; ++a) {
             AddLinks({{a, a + 1}});
         }
     },
     0,
     9,
     {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
    {"CutNetwork", [] { engine::connectivity[3][4] = engine::connectivity[4][3] = 0; }, 0, 5, {}},
    {"DiagonalChangesNothing", [] { engine::connectivity[2][2] = 1; }, 0, 5, {{0, 1, 2, 3, 4, 5}}},
    {"OneWayLinkForward",
     [] {
         engine_test::ClearLinks();
         // The row is the node left and the column the node entered, so this cell allows 0 to 1
         // but not 1 to 0.
         engine::connectivity[0][1] = 1;
     },
     0,
     1,
     {{0, 1}}},
    {"OneWayLinkBackward",
     [] {
         engine_test::ClearLinks();
         engine::connectivity[0][1] = 1;
     },
     1,
     0,
     {}},
    {"TwoIsNoLink", [] { engine::connectivity[4][5] = 2; }, 0, 5, {}},
    {"TwoInTheMirroredCellIsIgnored",
     [] { engine::connectivity[5][4] = 2; },
     0,
     5,
     {{0, 1, 2, 3, 4, 5}}},
    {"MinusOneIsNoLink", [] { engine::connectivity[1][2] = -1; }, 0, 5, {}},
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchPathsTest : public engine_test::NetworkTest,
                        public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchPathsTest, ListsEveryPathThenAnEndRow) {
    const SearchCase& c = GetParam();
    c.network();
    // Leave something behind from another search, so the reset is exercised too.
    engine_test::LinkAll();
    // The complete network fills far more rows than any case expects, so rows left from this
    // search would show up behind the case's own.
    engine::SearchPaths(*model, 0, 9, engine::connectivity, 1);
    // Must come before the case's change, since most cases add to or cut the default network
    // rather than build their own.
    engine::ResetNetworkTables();
    c.network();

    // The return value is tied to the start node, not to the number of paths; it is the same when
    // no path exists.
    EXPECT_EQ(engine::SearchPaths(*model, c.start, c.end, engine::connectivity, 1), c.start + 1);
    EXPECT_EQ(engine_test::ReadPaths(model->paths), c.expected);
    EXPECT_TRUE(engine_test::AllMinusOneFrom(model->paths, static_cast<int>(c.expected.size())));
    // The search state is shared by the whole process, so depth and visited marks must be back at
    // zero for the next search, while npath keeps the count of rows.
    EXPECT_EQ(engine::path_search.depth, 0);
    EXPECT_EQ(engine::path_search.npath, static_cast<int>(c.expected.size()));
    for (int v : engine::path_search.visited) {
        EXPECT_EQ(v, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, SearchPathsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test_info) { return test_info.param.name; });

using CompleteNetworkTest = engine_test::NetworkTest;

TEST_F(CompleteNetworkTest, CompleteYieldsEveryPathInItsOwnRow) {
    engine_test::LinkAll();
    engine::SearchPaths(*model, 0, 9, engine::connectivity, 1);
    const auto rows = engine_test::ReadPaths(model->paths);
    // A path visits k of the 8 middle nodes in some order, 8! / (8 - k)! ways; for k = 0 to 8 that
    // is 1 + 8 + 56 + 336 + 1680 + 6720 + 20160 + 40320 + 40320 = 109601. The table has one row
    // more, for the end row.
    ASSERT_EQ(rows.size(), 109601u);
    ASSERT_EQ(engine::kPathRows, 109602);
    EXPECT_TRUE(engine_test::AllMinusOneFrom(model->paths, 109601));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Path& p = rows[i];
        ASSERT_GE(p.size(), 2u);
        ASSERT_EQ(p.front(), 0);
        ASSERT_EQ(p.back(), 9);
        // Bit n is set once node n has been met, so a repeated node finds its bit already taken.
        int seen = 0;
        for (int node : p) {
            ASSERT_EQ(seen & (1 << node), 0) << "row " << i << " repeats node " << node;
            seen |= 1 << node;
        }
        if (i > 0) {
            // Strictly less also rules out duplicate rows, so with the count above the list is
            // complete.
            ASSERT_LT(rows[i - 1], p) << "row " << i << " out of lexicographic order";
        }
    }
    EXPECT_EQ(rows[0], (Path{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rows.back(), (Path{0, 9}));
}

TEST(NextNeighbourTest, ScansOneRowFromTheGivenColumn) {
    int m[10][10] = {};
    m[4][2] = 1;
    m[4][7] = 1;
    m[4][8] = 2;
    m[2][4] = 1;  // another row: never read
    EXPECT_EQ(engine::NextNeighbour(m, 4, 0, 10), 2);
    // The given column is itself included, so a caller that wants the next neighbour after 2 must
    // pass 3, as the next line does.
    EXPECT_EQ(engine::NextNeighbour(m, 4, 2, 10), 2);
    EXPECT_EQ(engine::NextNeighbour(m, 4, 3, 10), 7);
    // Column 8 holds 2, which is no link, and nothing follows it.
    EXPECT_EQ(engine::NextNeighbour(m, 4, 8, 10), -1);
    EXPECT_EQ(engine::NextNeighbour(m, 4, 10, 10), -1);
    EXPECT_EQ(engine::NextNeighbour(m, 4, 11, 10), -1);
}

}  // namespace

namespace {

TEST(PathExistsTest, AgreesWithTheFullSearchOnRandomNetworks) {
    std::mt19937 random(2026);
    // On the heap because the state holds path tables of over a hundred thousand rows.
    auto model = std::make_unique<engine::ModelState>();
    for (int n = 0; n < 3000; ++n) {
        int matrix[10][10];
        // Sparse to dense, with one-way links and cells that are no link.
        const int density = static_cast<int>(random() % 60);
        for (auto& row : matrix) {
            for (int& cell : row) {
                const int roll = static_cast<int>(random() % 100);
                // With density 30, roll 12 gives a link, 35 gives a 2 and 36 gives 0. Each cell is
                // drawn by itself, so the two directions of a pair can differ and the diagonal can
                // hold a 1.
                cell = roll < density ? 1 : (roll % 7 == 0 ? 2 : 0);
            }
        }
        const int start = static_cast<int>(random() % 10);
        const int end = static_cast<int>(random() % 10);
        engine::SearchPaths(*model, start, end, matrix, 1);
        // A first cell of -1 means the search listed nothing. Start and end may be drawn equal,
        // and then PathExists must say no as well.
        ASSERT_EQ(engine::PathExists(matrix, start, end), model->paths[0][0] != -1)
            << "network " << n << " from " << start << " to " << end;
    }
}

}  // namespace
