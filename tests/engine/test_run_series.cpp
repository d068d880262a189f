// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/model_run.h"
#include "engine/run_scratch.h"
#include "recording_sink.h"

namespace {

using engine::SeriesId;
using engine_test::SinkCall;

struct SeriesCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique among the
    // cases and made of letters, digits or underscores.
    std::string name;
    int ntests;
    int nbars;
    bool repair;
    bool second_path;  // the link 5-9, which gives 0 -> 5 a second path through 8 and 9
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeriesCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SeriesCase& c, std::ostream* os) {
    *os << c.name;
}

// The trial counts fall on both sides of 1000, where the expected size of the trials' curve
// changes rule: 400, 500 and 700 below, the others above.
const SeriesCase kCases[] = {
    {"ThirtyBars", 3000, 30, false, false},
    {"ThirtyBarsTwoPaths", 3000, 30, false, true},
    {"FewerTrialsThanCurvePoints", 500, 30, false, true},
    {"TwoHundredBars", 1500, 200, false, true},
    {"MostBars", 2000, 999, false, true},
    {"MostBarsFewTrials", 700, 999, false, false},
    {"Repair", 3000, 30, true, true},
    {"RepairFewTrials", 400, 200, true, false},
};

// Serves both the TEST_P and the plain TEST_F at the end. The latter has no parameter, so it must
// not call GetParam().
class RunSeriesTest : public engine_test::ModelRunTest,
                      public ::testing::WithParamInterface<SeriesCase> {};

bool IsClear(const SinkCall& call, SeriesId series) {
    return call.kind == SinkCall::Clear && call.series == series;
}

// What a run of `c` must have drawn after the series it always drew.
void ExpectExactAndTrialsSeries(const SeriesCase& c, const engine::ModelState& m,
                                const engine_test::RecordingSink& sink) {
    const auto& calls = sink.calls;
    const auto curve = sink.Points(SeriesId::Curve);
    const auto bars = sink.Points(SeriesId::Bars);
    const auto exact_points = sink.Points(SeriesId::Exact);
    const auto trials = sink.Points(SeriesId::Trials);

    // The old calls first, as they always came, then the two new series cleared and drawn.
    ASSERT_EQ(calls.size(),
              3 + curve.size() + bars.size() + 2 + exact_points.size() + trials.size());
    // The size check above makes the indexing from here on safe to reach: 3 stands for these two
    // clears and the axis maximum, and 2 for the later pair of clears. A failed ASSERT leaves only
    // this function, not the calling test.
    EXPECT_TRUE(IsClear(calls[0], SeriesId::Bars));
    EXPECT_TRUE(IsClear(calls[1], SeriesId::Curve));
    EXPECT_EQ(calls[2].kind, SinkCall::AxisMaximum);
    EXPECT_EQ(bars.size(), static_cast<std::size_t>(c.nbars));
    // One index runs on through all the loops below, which pins the order: curve, bars, two
    // clears, exact points, trials.
    std::size_t at = 3;
    for (std::size_t i = 0; i < curve.size(); ++i, ++at) {
        EXPECT_EQ(calls[at].series, SeriesId::Curve) << "call " << at;
    }
    for (std::size_t i = 0; i < bars.size(); ++i, ++at) {
        EXPECT_EQ(calls[at].series, SeriesId::Bars) << "call " << at;
    }
    EXPECT_TRUE(IsClear(calls[at++], SeriesId::Exact));
    EXPECT_TRUE(IsClear(calls[at++], SeriesId::Trials));
    for (std::size_t i = 0; i < exact_points.size(); ++i, ++at) {
        EXPECT_EQ(calls[at].series, SeriesId::Exact) << "call " << at;
    }
    for (std::size_t i = 0; i < trials.size(); ++i, ++at) {
        EXPECT_EQ(calls[at].series, SeriesId::Trials) << "call " << at;
    }

    const double tmax = m.Tmax;
    if (c.repair) {
        EXPECT_TRUE(exact_points.empty());
        // A repair run has no exact mean and marks that with NaN, which needs isnan because NaN
        // equals nothing, itself included.
        EXPECT_TRUE(std::isnan(m.Texact)) << m.Texact;
    } else {
        // Built from the global network tables, so these must still be as they were for the run
        // under check.
        const engine::ExactReliability exact(engine::connectivity, engine::jfr, engine::frtie,
                                             m.jstart, m.jend);
        EXPECT_EQ(m.Texact, exact.Mttf());
        // The limit is inclusive: 1000 curve points still share their times, 1001 bring the even
        // ones.
        if (curve.size() <= 1000) {
            // At the curve's own times.
            ASSERT_EQ(exact_points.size(), curve.size());
            for (std::size_t i = 0; i < curve.size(); ++i) {
                EXPECT_EQ(exact_points[i].x, curve[i].x) << "point " << i;
            }
        } else {
            // At 1000 even times from 0 on, short of Tmax.
            ASSERT_EQ(exact_points.size(), 1000u);
            for (std::size_t j = 0; j < exact_points.size(); ++j) {
                // Point 500 lies at half of Tmax and the last, 999, at 0.999 of it. The tolerance
                // scales with Tmax, to allow for rounding in either way of working out the time.
                EXPECT_NEAR(exact_points[j].x, tmax * static_cast<double>(j) / 1000, 1e-12 * tmax)
                    << "point " << j;
                EXPECT_LT(exact_points[j].x, tmax) << "point " << j;
            }
        }
        EXPECT_EQ(exact_points[0].x, 0);
        for (std::size_t i = 0; i < exact_points.size(); ++i) {
            // Evaluated at the x that was drawn and not at the ideal time, so the values can be
            // compared exactly whatever rounding x has.
            EXPECT_EQ(exact_points[i].y, exact.At(exact_points[i].x)) << "point " << i;
            EXPECT_TRUE(exact_points[i].label.empty());
            EXPECT_EQ(exact_points[i].colour, engine::UseSeriesColor);
        }
    }

    // Each point of the trials' curve is the share of the trials that last longer than its time.
    std::vector<double> times(engine::run_scratch.trial_times,
                              engine::run_scratch.trial_times + c.ntests);
    // Sorts the copy, which leaves the run's own array in trial order. The binary search below
    // depends on this.
    std::sort(times.begin(), times.end());
    const auto share_after = [&times](double t) {
        // upper_bound skips the times equal to t, so only longer trials count. For times 1, 2, 2,
        // 5 the share after 2 is 1/4, and after 5 it is 0.
        const auto later = times.end() - std::upper_bound(times.begin(), times.end(), t);
        return static_cast<double>(later) / static_cast<double>(times.size());
    };
    ASSERT_GE(trials.size(), 2u);
    ASSERT_LE(trials.size(), 1000u);
    EXPECT_EQ(trials.front().x, 0);
    EXPECT_EQ(trials.front().y, 1);
    EXPECT_EQ(trials.back().x, tmax);
    EXPECT_EQ(trials.back().y, 0);
    // The longest trial sets Tmax, which is why the curve ends there with a share of 0.
    EXPECT_EQ(times.back(), tmax);
    // Starts at 1 because the first point is fixed at a share of 1 above, not taken from
    // share_after.
    for (std::size_t i = 1; i < trials.size(); ++i) {
        EXPECT_GE(trials[i].x, trials[i - 1].x) << "point " << i;
        EXPECT_EQ(trials[i].y, share_after(trials[i].x)) << "point " << i << " at " << trials[i].x;
        EXPECT_TRUE(trials[i].label.empty());
        EXPECT_EQ(trials[i].colour, engine::UseSeriesColor);
    }
    if (c.ntests < 1000) {
        // One point a distinct time, and the start.
        const auto distinct = std::unique(times.begin(), times.end()) - times.begin();
        EXPECT_EQ(trials.size(), static_cast<std::size_t>(distinct) + (times[0] > 0 ? 1 : 2));
    } else {
        EXPECT_EQ(trials.size(), 1000u);
    }
}

TEST_P(RunSeriesTest, ExactAndTrialsCurvesFollowTheOldSeries) {
    const SeriesCase& c = GetParam();
    if (c.second_path) {
        engine_test::AddLinks({{5, 9}});
    }
    if (c.repair) {
        // A run without repair first, so that the exact mean it leaves must go.
        Run(c.ntests, c.nbars, false, 22);
        ASSERT_GT(model->Texact, 0);
        // The checker expects the run's first call at index 0, so the calls of the first run have
        // to go.
        sink.calls.clear();
    }
    Run(c.ntests, c.nbars, c.repair, 23);
    ExpectExactAndTrialsSeries(c, *model, sink);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunSeriesTest, ::testing::ValuesIn(kCases),
                         [](const auto& test_info) { return test_info.param.name; });

// Rounding gives 200 bars 1000 curve points or 1001, by the longest time: the exact curve takes
// the curve's times in the one case and even times in the other.
TEST_F(RunSeriesTest, TwoHundredBarsDrawTheExactCurveByEitherRule) {
    engine_test::AddLinks({{5, 9}});
    const SeriesCase c{"", 1500, 200, false, true};
    // Indexed by curve size less 1000: seen[0] for 1000 points, seen[1] for 1001.
    bool seen[2] = {false, false};
    // Ends as soon as both sizes have turned up, and gives up after 40 seeds.
    for (unsigned seed = 1; seed <= 40 && !(seen[0] && seen[1]); ++seed) {
        sink.calls.clear();
        Run(c.ntests, c.nbars, c.repair, seed);
        const std::size_t points = sink.Points(SeriesId::Curve).size();
        // Keeps the index below within the two flags, as well as checking the size.
        ASSERT_TRUE(points == 1000 || points == 1001) << points;
        seen[points - 1000] = true;
        ExpectExactAndTrialsSeries(c, *model, sink);
    }
    // Fails if the seeds gave only one size, since one of the two rules would then have gone
    // unchecked.
    EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
