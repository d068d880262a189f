// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/model_run.h"
#include "engine/path_search.h"
#include "engine/random.h"
#include "engine/run_scratch.h"
#include "engine/run_settings.h"
#include "engine/trials.h"
#include "network_fixture.h"
#include "recording_sink.h"
#include "refusal_message.h"

namespace {

constexpr const char* kSlowPath =
    "Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов меньше "
    "1e-9";

using engine_test::RecordingSink;

using TrialsTest = engine_test::ModelRunTest;

// The middle of the draw's slice of (0, 1).
double MinusLog(int r) {
    return -std::log((r + 0.5) / 32768);
}

// The default path's rate, summed as the trials sum it: links first, then nodes by number.
double DefaultInitialRate() {
    double rate = 5 * engine::frtie;
    for (int node = 0; node <= 5; ++node) {
        rate += engine::jfr[node];
    }
    return rate;
}

TEST_F(TrialsTest, DefaultNetworkFailsInOneStepAtTheWholePathsRate) {
    EXPECT_NEAR(DefaultInitialRate(), 4.260194e-4, 1e-16);
    engine::SeedRandom(99);
    const int r = engine::RandomDraw();
    Run(1, 30, false, 99);
    // The trials' logarithms may be correctly rounded where the library's are not.
    EXPECT_DOUBLE_EQ(model->Tmax, MinusLog(r) / DefaultInitialRate());
    EXPECT_EQ(model->Tmin, model->Tmax);

    Run(6000, 30, false, 1234);
    // -ln(u) averages 0.99999 over the draws; 6000 exponential times give a standard error of
    // about 1.3 % of the mean.
    EXPECT_NEAR(model->Tc, 0.99999 / 4.260194e-4, 4 * 2347 / std::sqrt(6000.0));
    EXPECT_NEAR(model->Tc, 2347, 125);
}

TEST_F(TrialsTest, StatisticsFollowTheTrialTimes) {
    // On the default network each trial is one step of three draws: interval, repair, failure.
    const int ntests = 9;
    const int nbars = 4;
    engine::SeedRandom(5);
    std::vector<double> times;
    std::vector<double> repairs;
    for (int i = 0; i < ntests; ++i) {
        times.push_back(MinusLog(engine::RandomDraw()) / DefaultInitialRate());
        repairs.push_back(MinusLog(engine::RandomDraw()) / 0.001);
        engine::RandomDraw();
    }
    model->t = 2000;
    Run(ntests, nbars, false, 5);

    double tmax = 0, tmin = 268435455.0, sum = 0, sum_rep = 0;
    int before_t = 0;
    std::vector<int> counts(nbars + 1, 0);
    for (double time : times) {
        tmax = std::max(tmax, time);
        tmin = std::min(tmin, time);
    }
    for (int i = 0; i < ntests; ++i) {
        sum += times[i];
        sum_rep += repairs[i];
        before_t += times[i] < 2000 ? 1 : 0;
        ++counts[static_cast<int>(static_cast<long double>(nbars) * times[i] / tmax)];
    }
    EXPECT_DOUBLE_EQ(model->Tmax, tmax);
    EXPECT_DOUBLE_EQ(model->Tmin, tmin);
    EXPECT_DOUBLE_EQ(model->Tc, sum / ntests);
    EXPECT_DOUBLE_EQ(model->Trep, sum_rep / ntests);
    EXPECT_DOUBLE_EQ(model->Kr, sum / (sum + sum_rep));
    EXPECT_DOUBLE_EQ(model->Pc, 1 - static_cast<double>(before_t) / ntests);
    EXPECT_EQ(counts[nbars], 1) << "the longest trial counts one place past the last bar";
    for (int i = 0; i <= nbars; ++i) {
        EXPECT_EQ(model->bar_counts[i], counts[i]) << "counter " << i;
    }
}

TEST_F(TrialsTest, RepairLengthensTheTrials) {
    Run(6000, 30, false, 77);
    const double without = model->Tc;
    Run(6000, 30, true, 77);
    // Repair at 0.001 against failures at 4.26e-4 spares about 70 % of the steps.
    EXPECT_GT(model->Tc, 2.5 * without);
}

TEST_F(TrialsTest, BarHeightsRiseToTheModeThenFollowItsCount) {
    Run(5000, 12, false, 3);
    int mode = 0;
    for (int i = 1; i < 12; ++i) {
        if (model->bar_counts[i] > model->bar_counts[mode]) {
            mode = i;
        }
    }
    // Bar values after the run are the curve's; the trials' heights are read from the counts
    // they left, so check those against a second run of the trials alone.
    engine::SeedRandom(3);
    engine::RunTrials(*model, 0, 5, 5000, 12);
    for (int i = 0; i < 12; ++i) {
        const double expected =
            i <= mode ? 1.0 : static_cast<double>(model->bar_counts[i]) / model->bar_counts[mode];
        EXPECT_DOUBLE_EQ(model->bar_values[i], expected) << "bar " << i;
    }
}

// The trials alone, as a caller other than a whole run may play them.
void PlayTrials(engine::ModelState& m, int start, int end, int ntests, int nbars, unsigned seed) {
    engine::SearchPaths(m, start, end, engine::connectivity, 1);
    engine::SavePathTable(m);
    engine::SeedRandom(seed);
    engine::RunTrials(m, start, end, ntests, nbars);
}

TEST_F(TrialsTest, TrialsWithoutATrialOrWithoutAPathGiveNotANumberWhereZeroMeetsZero) {
    // No trial at all.
    model->repair = true;
    PlayTrials(*model, 0, 5, 0, 30, 1);
    EXPECT_TRUE(std::isnan(model->Tc));
    EXPECT_TRUE(std::isnan(model->Trep));
    EXPECT_TRUE(std::isnan(model->Kr));
    EXPECT_TRUE(std::isnan(model->Pc));
    EXPECT_TRUE(std::isnan(model->Tc_ci));
    EXPECT_EQ(model->Tmax, 0);
    EXPECT_EQ(model->Tmin, 268435455.0);

    // A negative count of trials runs none either.
    model->repair = false;
    PlayTrials(*model, 0, 5, -4, 30, 1);
    EXPECT_EQ(model->Tc, 0);
    EXPECT_EQ(model->Trep, 0);
    EXPECT_EQ(model->Pc, 1);
    EXPECT_TRUE(std::isnan(model->Kr));

    // One trial: it lands past the last bar, so every bar is 0 by 0, and one time has no
    // spread to tell.
    PlayTrials(*model, 0, 5, 1, 6, 1);
    EXPECT_EQ(model->bar_counts[6], 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(std::isnan(model->bar_values[i]));
    }
    EXPECT_TRUE(std::isnan(model->Tc_ci));

    // No path: every trial is over at time 0.
    PlayTrials(*model, 3, 3, 50, 8, 1);
    EXPECT_EQ(model->Tmax, 0);
    EXPECT_EQ(model->Tmin, 0);
    EXPECT_EQ(model->Tc, 0);
    EXPECT_EQ(model->Pc, 0);
    EXPECT_TRUE(std::isnan(model->Kr));
    EXPECT_EQ(model->bar_counts[0], 50);
    EXPECT_EQ(model->bar_values[0], 1);
    EXPECT_EQ(model->bar_values[1], 0);
}

TEST_F(TrialsTest, TheTablesAreIntactAfterTheTrials) {
    engine_test::AddLinks({{5, 9}, {3, 6}});
    Run(300, 10, true, 8);
    const auto rows = engine_test::ReadPaths(model->paths);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows, engine_test::ReadPaths(model->saved_paths));
    EXPECT_TRUE(engine_test::AllMinusOneFrom(model->paths, 3));
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            EXPECT_EQ(model->work_connectivity[a][b], engine::connectivity[a][b]);
        }
    }
}

TEST_F(TrialsTest, EveryTrialEndsAndIsCountedWhateverTheRates) {
    // Rates that are no number, negative or so small that almost every interval is redrawn.
    const double odd_rates[] = {std::nan(""), -3e-5, 1e-300, 0.0};
    for (double rate : odd_rates) {
        engine::ResetNetworkTables();
        engine::jfr[2] = rate;
        engine::frtie = rate == 0.0 ? 1e-7 : rate;
        for (bool repair : {false, true}) {
            model->repair = repair;
            engine::SeedRandom(11);
            engine::RunTrials(*model, 0, 5, 20, 10);
            int counted = 0;
            for (int c : model->bar_counts) {
                counted += c;
            }
            EXPECT_EQ(counted, 20) << "rate " << rate << (repair ? " with repair" : "");
        }
    }
    // Repair rates that are not positive draw repair times that are not either; no step can be
    // spared for them.
    engine::ResetNetworkTables();
    model->repair = true;
    for (double speed : {-0.001, -1e300, std::nan("")}) {
        model->repair_speed = speed;
        engine::SeedRandom(12);
        engine::RunTrials(*model, 0, 5, 20, 10);
        int counted = 0;
        for (int c : model->bar_counts) {
            counted += c;
        }
        EXPECT_EQ(counted, 20) << "repair rate " << speed;
    }
}

// The waiting time of a draw as the trials take it, at rate 1: u is the middle of the draw's
// slice of (0, 1), formed in doubles; its logarithm is then taken in extended precision, so
// that only the rounding of the result is left to differ.
long double WaitOf(int r) {
    const double u = (r + 0.5) / 32768;
    return -std::log(static_cast<long double>(u));
}

// Replays `ntests` trials of the default network from `seed`: each one step of three draws,
// interval, repair and failure, the interval drawn again while it would be 1e10 or longer.
std::vector<long double> ReplayDefaultTrials(unsigned seed, int ntests, double rate,
                                             std::vector<int>* interval_draws = nullptr) {
    engine::SeedRandom(seed);
    std::vector<long double> times;
    for (int i = 0; i < ntests; ++i) {
        long double interval;
        int r;
        do {
            r = engine::RandomDraw();
            interval = WaitOf(r) / rate;
        } while (interval >= 1e10L);
        if (interval_draws != nullptr) {
            interval_draws->push_back(r);
        }
        engine::RandomDraw();
        engine::RandomDraw();
        times.push_back(interval);
    }
    return times;
}

TEST_F(TrialsTest, ConfidenceIntervalIsTheStandardErrorOfTheTrialTimesTimesOneNinetySix) {
    for (int ntests : {2, 9, 5000}) {
        const std::vector<long double> times =
            ReplayDefaultTrials(61, ntests, DefaultInitialRate());
        long double mean = 0;
        for (long double t : times) {
            mean += t;
        }
        mean /= ntests;
        long double squares = 0;
        for (long double t : times) {
            squares += (t - mean) * (t - mean);
        }
        const long double expected = 1.96L * std::sqrt(squares / (ntests - 1) / ntests);
        PlayTrials(*model, 0, 5, ntests, 10, 61);
        EXPECT_NEAR(model->Tc, static_cast<double>(mean), 1e-12 * static_cast<double>(mean));
        EXPECT_NEAR(model->Tc_ci, static_cast<double>(expected),
                    1e-12 * static_cast<double>(expected))
            << ntests << " trials";
    }
    // One time tells no spread.
    PlayTrials(*model, 0, 5, 1, 10, 61);
    EXPECT_GT(model->Tc, 0);
    EXPECT_TRUE(std::isnan(model->Tc_ci)) << model->Tc_ci;
}

TEST_F(TrialsTest, TheIntervalKeepsItsDigitsAtTheEndsOfTheRatesRange) {
    // Every element of the default path at the least rate that keeps the path above 1e-9, and
    // at the largest rate there is: times near 1e8 and near 1e-36.
    for (double rate : {1e-9 / 11, 1e-3, 1e30}) {
        for (double& r : engine::jfr) {
            r = rate;
        }
        engine::frtie = rate;
        const int ntests = 50;
        const std::vector<long double> times =
            ReplayDefaultTrials(77, ntests, DefaultInitialRate());
        long double mean = 0;
        for (long double t : times) {
            mean += t / ntests;
        }
        long double squares = 0;
        for (long double t : times) {
            squares += (t - mean) * (t - mean);
        }
        const long double expected = 1.96L * std::sqrt(squares / (ntests - 1) / ntests);
        PlayTrials(*model, 0, 5, ntests, 10, 77);
        EXPECT_GT(model->Tc_ci, 0) << "rate " << rate;
        EXPECT_NEAR(model->Tc_ci, static_cast<double>(expected),
                    1e-12 * static_cast<double>(expected))
            << "rate " << rate;
    }
}

TEST_F(TrialsTest, WithoutRepairTheRepairRateChangesNothingButTheRepairTimes) {
    // The repair draw is made in every step all the same; a rate that is not positive, which a
    // run without repair need not check, repairs nothing instead of dividing by zero.
    engine_test::AddLinks({{5, 9}});
    Run(400, 20, false, 12);
    const double tc = model->Tc;
    const double tmax = model->Tmax;
    for (double rate : {0.0, -0.0, -0.001}) {
        model->repair_speed = rate;
        engine::SeedRandom(12);
        engine::RunModel(*model, sink);
        EXPECT_EQ(model->Tc, tc) << "repair rate " << rate;
        EXPECT_EQ(model->Tmax, tmax) << "repair rate " << rate;
        EXPECT_EQ(model->Trep, 0) << "repair rate " << rate;
        EXPECT_EQ(model->Kr, 1) << "repair rate " << rate;
    }
}

TEST_F(TrialsTest, TheIntervalHoldsTheExpectedMeanInNineteenRunsOfTwenty) {
    engine_test::AddLinks({{5, 9}});
    const double exact =
        engine::ExactReliability(engine::connectivity, engine::jfr, engine::frtie, 0, 5).Mttf();
    long double wait = 0;
    for (int r = 0; r <= engine::kRandomMax; ++r) {
        wait += WaitOf(r);
    }
    const double expected = exact * static_cast<double>(wait / (engine::kRandomMax + 1));
    engine::SearchPaths(*model, 0, 5, engine::connectivity, 1);
    engine::SavePathTable(*model);
    engine::SeedRandom(4242);
    const int runs = 400;
    int held = 0;
    for (int run = 0; run < runs; ++run) {
        engine::RunTrials(*model, 0, 5, 2000, 10);
        held += std::abs(model->Tc - expected) <= model->Tc_ci ? 1 : 0;
    }
    // 95 % of 400 runs is 380, give or take 4.4; this allows some 3.5 of that either way.
    EXPECT_GE(held, 364);
    EXPECT_LE(held, 394);
}

TEST_F(TrialsTest, EveryDrawWaitsItsOwnTimeAndNoneWaitsNothing) {
    // A million one-step trials draw every one of the 32768 values as an interval.
    const int ntests = 1000000;
    std::vector<int> draws;
    const double rate = DefaultInitialRate();
    const std::vector<long double> times = ReplayDefaultTrials(2718, ntests, rate, &draws);
    PlayTrials(*model, 0, 5, ntests, 10, 2718);
    std::vector<char> seen(engine::kRandomMax + 1, 0);
    const double* trial_times = engine::run_scratch.trial_times;
    int wrong = 0;
    for (int i = 0; i < ntests; ++i) {
        seen[draws[i]] = 1;
        const double expected = static_cast<double>(times[i]);
        if (std::abs(trial_times[i] - expected) > 1e-15 * expected) {
            if (++wrong <= 5) {
                ADD_FAILURE() << "trial " << i << " drew " << draws[i] << ": " << trial_times[i]
                              << " against " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), engine::kRandomMax + 1);
    // The shortest wait is -ln(1 - 1/65536), the longest -ln(1/65536) = 16 ln 2, both per rate.
    EXPECT_NEAR(model->Tmin, -std::log1p(-1.0 / 65536) / rate, 1e-14 / rate);
    EXPECT_NEAR(model->Tmax, 16 * std::log(2.0) / rate, 1e-12 / rate);
}

TEST_F(TrialsTest, RatesSoSmallThatOnlyTheLastDrawIsKeptStillEndEveryTrial) {
    // Eleven elements at 1.4e-16: only the last draw waits less than 1e10, so each trial draws
    // until it comes, and waits that draw's time.
    for (double& rate : engine::jfr) {
        rate = 1.4e-16;
    }
    engine::frtie = 1.4e-16;
    PlayTrials(*model, 0, 5, 3, 10, 8);
    const double shortest = -std::log1p(-1.0 / 65536) / DefaultInitialRate();
    ASSERT_LT(shortest, 1e10);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(engine::run_scratch.trial_times[i], shortest, 1e-14 * shortest)
            << "trial " << i;
    }
}

TEST_F(TrialsTest, RatesSoSmallThatNoDrawIsKeptAreRefusedInsteadOfDrawnForEver) {
    for (double rate : {1e-16, 4.9e-324}) {
        for (double& r : engine::jfr) {
            r = rate;
        }
        engine::frtie = rate;
        try {
            PlayTrials(*model, 0, 5, 3, 10, 8);
            ADD_FAILURE() << "trials at rate " << rate << " completed";
        } catch (const engine::SettingsError& e) {
            EXPECT_EQ(engine_test::MessageOf(e), kSlowPath);
        }
    }
}

TEST_F(TrialsTest, ShortestTimeIsFoundWhenEveryTimeIsLongerThanItsStartingValue) {
    for (double& rate : engine::jfr) {
        rate = 1e-10;
    }
    engine::frtie = 1e-10;
    const double rate = DefaultInitialRate();
    for (int ntests : {1, 3}) {
        // The first seed whose draws make every time that long.
        unsigned seed = 1;
        std::vector<long double> times = ReplayDefaultTrials(seed, ntests, rate);
        while (*std::min_element(times.begin(), times.end()) <= 268435455.0L) {
            times = ReplayDefaultTrials(++seed, ntests, rate);
        }
        const long double shortest = *std::min_element(times.begin(), times.end());
        const long double longest = *std::max_element(times.begin(), times.end());
        PlayTrials(*model, 0, 5, ntests, 10, seed);
        EXPECT_NEAR(model->Tmin, static_cast<double>(shortest),
                    1e-15 * static_cast<double>(shortest));
        EXPECT_NEAR(model->Tmax, static_cast<double>(longest),
                    1e-15 * static_cast<double>(longest));
    }
}

TEST_F(TrialsTest, ATotalRateThatCancelsToZeroWhileRatesAreLeftIsTakenAnew) {
    // 1 + 54 * 1e-20 is 1 in doubles: once node 3 fails, the total is 0 while 54 elements can
    // still fail. Taken anew it is 5.4e-19, at which every wait lies beyond 1e10: the trials end
    // with that refusal, neither dividing by the 0 nor drawing for ever.
    engine_test::LinkAll();
    for (double& r : engine::jfr) {
        r = 1e-20;
    }
    engine::jfr[3] = 1;
    engine::frtie = 1e-20;
    try {
        PlayTrials(*model, 0, 9, 3, 10, 31);
        ADD_FAILURE() << "the trials completed";
    } catch (const engine::SettingsError& e) {
        EXPECT_EQ(engine_test::MessageOf(e), kSlowPath);
    }
}

}  // namespace
