// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/survival_curve.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr int kMost = engine::kMaxSurvivalPoints;

// The share of the trials whose time exceeds t, counted one by one: a time that is no number
// exceeds nothing.
double Share(const std::vector<double>& times, double t) {
    int later = 0;
    for (double time : times) {
        later += time > t ? 1 : 0;
    }
    return later / static_cast<double>(times.size());
}

struct CurveCase {
    std::string name;
    std::function<std::vector<double>()> times;
};

void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

// `n` times drawn from a fixed seed on (0, 1000], with every tenth repeated from the one before,
// one at 0 and two at the longest.
std::vector<double> DrawnTimes(int n, unsigned seed) {
    std::mt19937 draw(seed);
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        const bool repeat = i % 10 == 9;
        times.push_back(repeat ? times.back() : 1000 * ((draw() >> 8) + 1) / 16777216.0);
    }
    const double longest = *std::max_element(times.begin(), times.end());
    times[3] = 0;
    times[5] = longest;
    return times;
}

double Longest(const std::vector<double>& times) {
    double longest = 0;
    for (double t : times) {
        longest = t > longest ? t : longest;
    }
    return longest;
}

const CurveCase kCases[] = {
    {"OneTime", [] { return std::vector<double>{7}; }},
    {"Ties", [] { return std::vector<double>{3, 1, 3, 2, 3, 1}; }},
    {"TimesAtZero",
     [] {
         return std::vector<double>{0, 4, 2, 0};
     }},
    {"ANegativeTime",
     [] {
         return std::vector<double>{-1, 3};
     }},
    {"EveryTimeTheLongest",
     [] {
         return std::vector<double>{2.5, 2.5, 2.5};
     }},
    // A trial over at no time is over from the start, whatever the other trials did.
    {"NoNumberAmongTimes",
     [] {
         return std::vector<double>{5, kNan, 2};
     }},
    {"NoNumberAndZero",
     [] {
         return std::vector<double>{kNan, 0, 6, kNan, 1};
     }},
    {"OnlyNoNumbers",
     [] {
         return std::vector<double>{kNan, kNan};
     }},
    {"JustBelowTheEvenRule", [] { return DrawnTimes(kMost - 1, 9); }},
    {"TheEvenRule", [] { return DrawnTimes(kMost, 9); }},
    {"EvenRuleWithNoNumbers",
     [] {
         auto times = DrawnTimes(3000, 10);
         times[7] = kNan;
         times[8] = kNan;
         return times;
     }},
    // A longest time whose 999 even steps, taken as tmax * 999 / 999, round to below it.
    {"EvenRuleEndsAtALongestThatRoundsAway",
     [] {
         std::vector<double> times(2000, 1000.0);
         times[0] = times[1] = 1898.5833606160013;
         return times;
     }},
};

class SurvivalCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(SurvivalCurveTest, EveryPointIsTheShareOfTrialsLongerThanItsTime) {
    const std::vector<double> times = GetParam().times();
    const int n = static_cast<int>(times.size());
    const double tmax = Longest(times);
    double x[kMost];
    double y[kMost];
    const int points = engine::SurvivalCurve(times.data(), n, tmax, x, y);

    ASSERT_GE(points, 2);
    ASSERT_LE(points, kMost);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(y[0], 1);
    EXPECT_EQ(x[points - 1], tmax);
    EXPECT_EQ(y[points - 1], 0);
    if (n < kMost) {
        // At the trials' own times, each once; and at 0 once more if some trial was over by
        // then, or at no time.
        std::vector<double> expected;
        const bool over_at_start =
            std::any_of(times.begin(), times.end(), [](double t) { return !(t > 0); });
        if (over_at_start) {
            expected.push_back(0);
        }
        for (double t : times) {
            if (t > 0) {
                expected.push_back(t);
            }
        }
        std::sort(expected.begin() + (over_at_start ? 1 : 0), expected.end());
        expected.erase(std::unique(expected.begin() + (over_at_start ? 1 : 0), expected.end()),
                       expected.end());
        ASSERT_EQ(points, static_cast<int>(expected.size()) + 1);
        for (int i = 1; i < points; ++i) {
            EXPECT_EQ(x[i], expected[i - 1]) << "point " << i;
            EXPECT_EQ(y[i], Share(times, x[i])) << "point " << i;
        }
        return;
    }
    ASSERT_EQ(points, kMost);
    for (int j = 1; j < points; ++j) {
        EXPECT_NEAR(x[j], tmax * j / (kMost - 1), 1e-12 * tmax) << "point " << j;
        EXPECT_GT(x[j], x[j - 1]) << "point " << j;
        EXPECT_EQ(y[j], Share(times, x[j])) << "point " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Times, SurvivalCurveTest, ::testing::ValuesIn(kCases),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
