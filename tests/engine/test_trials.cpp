#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/model_run.h"
#include "engine/path_search.h"
#include "engine/random.h"
#include "engine/trials.h"
#include "network_fixture.h"
#include "recording_sink.h"

namespace {

using engine_test::RecordingSink;

using TrialsTest = engine_test::ModelRunTest;

double MinusLog(int r) {
    return -std::log((r + 0.00001) / 32767);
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
    // -ln(u) averages 1.00045 over the draws; 6000 exponential times give a standard error of
    // about 1.3 % of the mean.
    EXPECT_NEAR(model->Tc, 1.00045 / 4.260194e-4, 4 * 2348 / std::sqrt(6000.0));
    EXPECT_NEAR(model->Tc, 2348, 125);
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

}  // namespace
