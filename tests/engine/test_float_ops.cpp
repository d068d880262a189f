// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/float_ops.h"

namespace {

// Checks two numeric helpers where plain C++ arithmetic is awkward: a division that throws when a
// nonzero number is divided by zero yet gives NaN for zero or NaN over zero, and a double-to-int
// conversion that clamps. The two tests are independent and share just the NaN and infinity
// constants.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DivideTest, FollowsTheRunsArithmetic) {
    EXPECT_EQ(engine::Divide(6.0, 3.0), 2.0);
    EXPECT_TRUE(std::isnan(engine::Divide(0.0, 0.0)));
    // x86 hardware returns 0/0 as a NaN with the sign bit set, which isnan alone would accept.
    EXPECT_FALSE(std::signbit(engine::Divide(0.0, 0.0)));
    EXPECT_TRUE(std::isnan(engine::Divide(-0.0, 0.0)));
    EXPECT_TRUE(std::isnan(engine::Divide(kNan, 0.0)));
    EXPECT_TRUE(std::isnan(engine::Divide(kNan, 2.0)));
    EXPECT_TRUE(std::isnan(engine::Divide(1.0, kNan)));
    EXPECT_EQ(engine::Divide(1.0, kInf), 0.0);
    for (double a : {1.0, -1.0, 1e-300, kInf}) {
        EXPECT_THROW(engine::Divide(a, 0.0), engine::DivisionByZeroError) << a;
        EXPECT_THROW(engine::Divide(a, -0.0), engine::DivisionByZeroError) << a;
    }
    try {
        engine::Divide(1.0, 0.0);
        ADD_FAILURE() << "1 / 0 threw nothing";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

TEST(TruncToIntTest, TruncatesTowardZeroAndClamps) {
    struct Case {
        double value;
        int expected;
    };
    // A plain cast of NaN or of 3e9 to a 32-bit int is undefined in C++, so these rows pin results
    // that a cast does not promise.
    const Case cases[] = {{41.999999, 41},
                          {-41.9, -41},
                          {-0.5, 0},
                          {0.0, 0},
                          {kNan, 0},
                          {3e9, std::numeric_limits<int>::max()},
                          {kInf, std::numeric_limits<int>::max()},
                          {-kInf, std::numeric_limits<int>::min()}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TruncToInt(c.value), c.expected) << c.value;
    }
}

}  // namespace
