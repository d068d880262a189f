// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "engine/model_run.h"
#include "engine/random.h"
#include "engine/run_progress.h"
#include "recording_sink.h"

namespace {

using engine_test::RecordingSink;
using engine_test::SinkCall;

// Counts its calls and stops the run at call `stop_at` (never at 0). The first `slow_calls`
// take longer than the trials wait between two looks, so that the trials ask again at their
// next look however quick the machine.
class CountingProgress : public engine::RunProgress {
  public:
    CountingProgress(int stop_at, int slow_calls) : stop_at_(stop_at), slow_calls_(slow_calls) {}

    // The call is recorded before it is counted, so numbering starts at 1 and a `stop_at` of 0
    // never matches. With stop_at 3 and slow_calls 2, calls 1 and 2 sleep and return true, and
    // call 3 returns false at once.
    bool Continue(int done, int total) override {
        calls.emplace_back(done, total);
        const int call = static_cast<int>(calls.size());
        if (call <= slow_calls_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(7));
        }
        return call != stop_at_;
    }

    // Each entry is (done, total) as passed in, in call order, so the size is also the number of
    // times the run asked.
    std::vector<std::pair<int, int>> calls;

  private:
    int stop_at_;
    int slow_calls_;
};

// Order counts as well as content. The doubles are compared by their bits, so a NaN matches the
// same NaN, which == would reject, and 0.0 differs from -0.0.
bool SameCalls(const std::vector<SinkCall>& a, const std::vector<SinkCall>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].series != b[i].series ||
            std::bit_cast<std::uint64_t>(a[i].x) != std::bit_cast<std::uint64_t>(b[i].x) ||
            std::bit_cast<std::uint64_t>(a[i].y) != std::bit_cast<std::uint64_t>(b[i].y) ||
            a[i].label != b[i].label || a[i].colour != b[i].colour) {
            return false;
        }
    }
    return true;
}

using RunProgressTest = engine_test::ModelRunTest;

TEST_F(RunProgressTest, AStoppedRunLeavesEveryResultAndTheChartAsTheyWere) {
    for (bool repair : {false, true}) {
        for (int stop_at : {1, 3}) {
            // The link added further down outlives the pass, so without this reset the next
            // baseline run would start from the changed network.
            engine::ResetNetworkTables();
            sink.calls.clear();
            Run(800, 25, false, 3);
            const auto results = engine_test::ResultBits(*model);
            // A copy, taken while the sink holds only the baseline run. The sink is not cleared
            // again before the stopped run, so a single clear or point from that run would make
            // the two lists differ.
            const auto chart = sink.calls;

            // Other settings and another network, that would change every result.
            engine_test::AddLinks({{5, 9}});
            model->ntests = 300000;
            model->nbars = 40;
            model->repair = repair;
            engine::SeedRandom(4);
            // Every call before the stopping one is slow: none for stop_at 1, the first two for
            // stop_at 3.
            CountingProgress progress(stop_at, stop_at - 1);
            EXPECT_THROW(engine::RunModel(*model, sink, &progress), engine::RunStopped)
                << (repair ? "with repair, " : "") << "stopped at call " << stop_at;
            EXPECT_TRUE(engine_test::ResultBits(*model) == results);
            EXPECT_TRUE(SameCalls(sink.calls, chart));
            // An exact count shows that the run did not ask again after it was told to stop. It
            // also guards the indexing below.
            ASSERT_EQ(progress.calls.size(), static_cast<std::size_t>(stop_at));
            EXPECT_EQ(progress.calls[0], std::make_pair(0, 300000));
            for (std::size_t i = 1; i < progress.calls.size(); ++i) {
                EXPECT_GE(progress.calls[i].first, progress.calls[i - 1].first);
                // Strictly below the total, so the stop fell among the trials and not in the curve
                // stage, where done equals total.
                EXPECT_LT(progress.calls[i].first, 300000);
                EXPECT_EQ(progress.calls[i].second, 300000);
            }
        }
    }
}

TEST_F(RunProgressTest, AListenerThatContinuesHearsTheTrialsGoOnAndChangesNothing) {
    engine_test::AddLinks({{5, 9}});
    const int ntests = 200000;
    CountingProgress progress(0, 4);
    model->ntests = ntests;
    model->nbars = 30;
    engine::SeedRandom(88);
    engine::RunModel(*model, sink, &progress);
    const auto heard = engine_test::ResultBits(*model);
    const auto chart = sink.calls;

    // The trials' calls, then the curve's, which has every trial over.
    ASSERT_GE(progress.calls.size(), 6u);
    EXPECT_EQ(progress.calls[0], std::make_pair(0, ntests));
    EXPECT_EQ(progress.calls.back(), std::make_pair(ntests, ntests));
    for (std::size_t i = 1; i < progress.calls.size(); ++i) {
        EXPECT_GE(progress.calls[i].first, progress.calls[i - 1].first) << "call " << i;
        EXPECT_EQ(progress.calls[i].second, ntests) << "call " << i;
    }
    EXPECT_GT(progress.calls[progress.calls.size() - 2].first, 0);

    sink.calls.clear();
    // The same settings, links and seed without a listener. The sink is cleared first, as this
    // run's calls would otherwise be appended to those of the first.
    Run(ntests, 30, false, 88);
    EXPECT_TRUE(engine_test::ResultBits(*model) == heard);
    EXPECT_TRUE(SameCalls(sink.calls, chart));
}

// Stops as soon as the trials are over, while the curve is worked out.
class StopAtTheCurve : public engine::RunProgress {
  public:
    bool Continue(int done, int total) override {
        // The flag is set before the stop is returned and stays set. With 500 trials, (0, 500)
        // goes on, while (500, 500) sets it and stops the run.
        heard_the_curve = heard_the_curve || done == total;
        return done != total;
    }
    bool heard_the_curve = false;
};

TEST_F(RunProgressTest, AStopWhileTheCurveIsWorkedOutChangesNothing) {
    for (bool repair : {false, true}) {
        engine::ResetNetworkTables();
        sink.calls.clear();
        Run(800, 25, false, 3);
        const auto results = engine_test::ResultBits(*model);
        const auto chart = sink.calls;

        engine_test::LinkAll();
        model->jend = 9;
        model->ntests = 500;
        model->nbars = 999;
        model->repair = repair;
        StopAtTheCurve progress;
        EXPECT_THROW(engine::RunModel(*model, sink, &progress), engine::RunStopped);
        // Shows that the exception came from the curve stage: this listener refuses only when done
        // equals total.
        EXPECT_TRUE(progress.heard_the_curve);
        EXPECT_TRUE(engine_test::ResultBits(*model) == results) << (repair ? "with repair" : "");
        EXPECT_TRUE(SameCalls(sink.calls, chart));
    }
}

}  // namespace
