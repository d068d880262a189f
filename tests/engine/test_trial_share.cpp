// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/trial_share.h"

namespace {

constexpr double kZ = 1.96;

struct WilsonCase {
    std::string name;
    int successes;
    int n;
    double low;
    double high;
};

void PrintTo(const WilsonCase& c, std::ostream* os) {
    *os << c.name;
}

// The ends where the closed form is short: none or all of n succeeded, z^2 / (n + z^2) and
// n / (n + z^2); half of them, 1/2 -+ z / (2 sqrt(n + z^2)).
std::vector<WilsonCase> ClosedFormCases() {
    const double z2 = kZ * kZ;
    const auto half_of = [&](int n) {
        const double half = kZ / (2 * std::sqrt(n + z2));
        return WilsonCase{"HalfOf" + std::to_string(n), n / 2, n, 0.5 - half, 0.5 + half};
    };
    return {
        {"NoneOf1", 0, 1, 0, z2 / (1 + z2)},
        {"NoneOf6000", 0, 6000, 0, z2 / (6000 + z2)},
        {"AllOf1", 1, 1, 1 / (1 + z2), 1},
        {"AllOf6000", 6000, 6000, 6000 / (6000 + z2), 1},
        {"AllOfAMillion", 1000000, 1000000, 1e6 / (1e6 + z2), 1},
        half_of(2),
        half_of(6000),
        half_of(1000000),
    };
}

class WilsonClosedForm : public testing::TestWithParam<WilsonCase> {};

TEST_P(WilsonClosedForm, MatchesTheEndsOfTheInterval) {
    const WilsonCase& c = GetParam();
    const engine::ShareInterval interval = engine::WilsonInterval(c.successes, c.n, kZ);
    EXPECT_DOUBLE_EQ(interval.share, static_cast<double>(c.successes) / c.n);
    EXPECT_NEAR(interval.low, c.low, 1e-15);
    EXPECT_NEAR(interval.high, c.high, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Shares, WilsonClosedForm, testing::ValuesIn(ClosedFormCases()),
                         [](const auto& test_info) { return test_info.param.name; });

// Every end of the interval is a chance p at which the observed share lies exactly z standard
// deviations away: (share - p)^2 = z^2 p (1 - p) / n. The two roots bracket the share. Near a
// share of 1 the difference share - p keeps about ten of its digits in doubles.
TEST(WilsonInterval, EndsLieZStandardDeviationsFromTheShare) {
    const struct {
        int successes;
        int n;
    } cases[] = {{1, 3}, {7, 10}, {5990, 6000}, {3, 6000}, {123456, 1000000}, {999999, 1000000}};
    for (const auto& c : cases) {
        const engine::ShareInterval interval = engine::WilsonInterval(c.successes, c.n, kZ);
        const double share = static_cast<double>(c.successes) / c.n;
        for (const double p : {interval.low, interval.high}) {
            const double gap = (share - p) * (share - p);
            const double spread = kZ * kZ * p * (1 - p) / c.n;
            EXPECT_NEAR(gap, spread, 1e-9 * (gap + spread))
                << c.successes << " of " << c.n << " at " << p;
        }
        EXPECT_LT(interval.low, share);
        EXPECT_GT(interval.high, share);
        EXPECT_GT(interval.low, 0);
        EXPECT_LT(interval.high, 1);
    }
}

TEST(WilsonInterval, WiderAtMoreStandardDeviations) {
    const engine::ShareInterval narrow = engine::WilsonInterval(30, 100, 1);
    const engine::ShareInterval wide = engine::WilsonInterval(30, 100, 3);
    EXPECT_LT(wide.low, narrow.low);
    EXPECT_GT(wide.high, narrow.high);
}

// A trial counts as connected at t only when its time exceeds t: one that ends exactly at t is
// already cut, and a time that is no number exceeds nothing.
TEST(TrialShareAt, CountsTheTimesBeyondT) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> times = {5, 1, 4, 2, 3, 2, nan, 6};
    const struct {
        double t;
        int connected;
    } cases[] = {{0, 7}, {1, 6}, {1.5, 6}, {2, 4}, {5.5, 1}, {6, 0}, {1e9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::TrialsConnectedAt(times.data(), 8, c.t), c.connected) << "t " << c.t;
    }
}

TEST(TrialShareAt, IsTheWilsonIntervalOfTheTrialsLeft) {
    const std::vector<double> times = {1, 2, 3, 4};
    const engine::ShareInterval interval = engine::TrialShareAt(times.data(), 4, 2.5);
    const double half = kZ / (2 * std::sqrt(4 + kZ * kZ));
    EXPECT_DOUBLE_EQ(interval.share, 0.5);
    EXPECT_NEAR(interval.low, 0.5 - half, 1e-15);
    EXPECT_NEAR(interval.high, 0.5 + half, 1e-15);
}

}  // namespace
