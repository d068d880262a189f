// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/network.h"
#include "network_fixture.h"

namespace {

using engine_test::NetworkTest;

// Row sums work as link counts because the cells here hold 0 or 1. The sums expected below total 4
// + 4 * 1 + 5 * 2 = 18, which is nine links each counted from both ends.
TEST_F(NetworkTest, DefaultNetworkIsTheCrossAroundNodeTwo) {
    int degree[engine::kNodes] = {};
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            EXPECT_EQ(engine::connectivity[a][b], engine::connectivity[b][a]);
            degree[a] += engine::connectivity[a][b];
        }
    }
    EXPECT_EQ(degree[2], 4);
    for (int leaf : {0, 5, 7, 9}) {
        EXPECT_EQ(degree[leaf], 1) << "node " << leaf;
    }
    for (int inner : {1, 3, 4, 6, 8}) {
        EXPECT_EQ(degree[inner], 2) << "node " << inner;
    }
    EXPECT_EQ(engine::jfr[0], 6.77718e-05);
    EXPECT_EQ(engine::jfr[9], 3.72877e-05);
    EXPECT_EQ(engine::frtie, 2e-07);
}

// Cell 0-2 is set only by LinkAll and 2-6 belongs to the default, so neither a table left alone
// nor one merely cleared would pass.
TEST_F(NetworkTest, ResetUndoesEveryChange) {
    engine_test::LinkAll();
    engine::jfr[3] = -1;
    engine::frtie = 0;
    engine::ResetNetworkTables();
    EXPECT_EQ(engine::connectivity[0][2], 0);
    EXPECT_EQ(engine::connectivity[2][6], 1);
    EXPECT_EQ(engine::jfr[3], 7.27992e-05);
    EXPECT_EQ(engine::frtie, 2e-07);
}

TEST_F(NetworkTest, FreshModelStateHoldsTheDefaultsAndZeroTables) {
    EXPECT_EQ(model->jstart, 0);
    EXPECT_EQ(model->jend, 5);
    EXPECT_EQ(model->nbars, 30);
    EXPECT_EQ(model->ntests, 6000);
    EXPECT_EQ(model->t, 20000);
    EXPECT_EQ(model->repair_speed, 0.001);
    EXPECT_FALSE(model->repair);
    EXPECT_EQ(model->Tmin, 0);
    // Zero is also a node number, so a fresh path table does not read as empty; only a search
    // writes the -1 rows that end the list.
    EXPECT_EQ(model->paths[0][0], 0);
    EXPECT_EQ(model->saved_paths[engine::kPathRows - 1][9], 0);
    EXPECT_EQ(model->bar_counts[engine::kBarEntries - 1], 0);
}

}  // namespace
