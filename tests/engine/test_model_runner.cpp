// SPDX-License-Identifier: GPL-3.0-or-later
// Runners that share nothing: runs side by side on threads of their own repeat, to the bit, what
// each gives alone and what the window's own runner gives on the same network; and work shared
// out over threads gives what one thread gives, its first failure included.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/parallel_work.h"
#include "network_fixture.h"
#include "recording_sink.h"

namespace {

using engine::kNodes;

// Links each node to every other in both directions, with no link from a node to itself. The other
// settings stay those of the default network.
engine::Network Complete() {
    engine::Network network = engine::DefaultNetwork();
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            network.links[a][b] = a == b ? 0 : 1;
        }
    }
    return network;
}

engine::Network DefaultPlus(std::initializer_list<std::pair<int, int>> links) {
    engine::Network network = engine::DefaultNetwork();
    for (auto [a, b] : links) {
        // Both directions are written, since links[a][b] and links[b][a] are separate cells.
        network.links[a][b] = network.links[b][a] = 1;
    }
    return network;
}

// All the inputs of one run, the seed included, so that a case can be repeated exactly on any
// runner.
struct RunCase {
    std::string name;
    engine::Network network;
    int jstart, jend, ntests, nbars;
    bool repair;
    unsigned seed;
};

// Every result and every call to the chart, bit for bit.
std::vector<std::uint64_t> RunBits(engine::ModelRunner* runner, const RunCase& c) {
    // A new model and sink for each call, so only the runner, or the window's global state, can
    // carry anything from one run to the next.
    auto model = std::make_unique<engine::ModelState>();
    model->jstart = c.jstart;
    model->jend = c.jend;
    model->ntests = c.ntests;
    model->nbars = c.nbars;
    model->repair = c.repair;
    engine_test::RecordingSink sink;
    // A null runner selects the window's path, which overwrites the global network and generator,
    // so that branch must not run on two threads at once. Both branches seed before running, which
    // makes a repeated call on the same runner comparable.
    if (runner != nullptr) {
        runner->Seed(c.seed);
        engine::RunModel(*runner, c.network, *model, sink);
    } else {
        engine::process_network = c.network;
        engine::SeedRandom(c.seed);
        engine::RunModel(*model, sink);
    }
    std::vector<std::uint64_t> bits = engine_test::ResultBits(*model);
    for (const engine_test::SinkCall& call : sink.calls) {
        // The kind goes above the low eight bits and the series into them: kind 2 with series 1
        // packs to 2 * 256 + 1 = 513.
        bits.push_back(static_cast<std::uint64_t>(call.kind) << 8 |
                       static_cast<std::uint64_t>(call.series));
        bits.push_back(std::bit_cast<std::uint64_t>(call.x));
        bits.push_back(std::bit_cast<std::uint64_t>(call.y));
        // Hashes of equal strings agree within one process, which is all the comparison needs.
        bits.push_back(std::hash<std::string>()(call.label));
    }
    return bits;
}

// Pairs of cases that differ in everything a shared table, search or generator would carry from
// one run into the other.
const RunCase kFirst[] = {
    {"Default", engine::DefaultNetwork(), 0, 5, 3000, 30, false, 17},
    {"CompleteWithRepair", Complete(), 0, 9, 2000, 999, true, 3},
    {"DenserWithRepair", DefaultPlus({{5, 9}, {3, 6}}), 0, 5, 4000, 200, true, 99},
};
// Entry i runs beside entry i of kFirst, so both arrays must keep the same length and the Range
// below must match it.
const RunCase kSecond[] = {
    {"DenserFromSeven", DefaultPlus({{5, 9}, {3, 6}}), 7, 4, 5000, 60, false, 17},
    {"DefaultFromNine", engine::DefaultNetwork(), 9, 0, 2500, 999, false, 4},
    {"Complete", Complete(), 3, 8, 1500, 30, false, 99},
};

class RunnerPairTest : public engine_test::NetworkTest,
                       public ::testing::WithParamInterface<int> {};

// The expected bits come from single runs in the window's runner. The same cases must then give
// them one after the other in a single new runner, and last on two runners at the same time.
TEST_P(RunnerPairTest, SideBySideOnTwoThreadsEachRepeatsItsRunAlone) {
    const RunCase& first = kFirst[GetParam()];
    const RunCase& second = kSecond[GetParam()];
    // Alone, in the window's runner on its network, and in a runner of its own.
    const std::vector<std::uint64_t> first_alone = RunBits(nullptr, first);
    const std::vector<std::uint64_t> second_alone = RunBits(nullptr, second);
    {
        engine::ModelRunner runner;
        EXPECT_EQ(RunBits(&runner, first), first_alone);
        // The runner still holds the tables of the first case here, so a match shows that the
        // second run replaces them completely.
        EXPECT_EQ(RunBits(&runner, second), second_alone);
    }
    // The window's tables hold a network neither run uses while the two run.
    engine::ResetNetworkTables();
    engine::connectivity[1][2] = engine::connectivity[2][1] = 0;

    constexpr int kRounds = 3;
    engine::ModelRunner runner_a;
    engine::ModelRunner runner_b;
    // Sized before the threads start, so each thread only assigns to elements of its own vector
    // and no lock is needed.
    std::vector<std::vector<std::uint64_t>> a(kRounds);
    std::vector<std::vector<std::uint64_t>> b(kRounds);
    {
        // A jthread joins in its destructor, so the closing brace of this block waits for both
        // threads before a and b are read.
        std::jthread thread_a([&] {
            for (auto& bits : a) {
                bits = RunBits(&runner_a, first);
            }
        });
        std::jthread thread_b([&] {
            for (auto& bits : b) {
                bits = RunBits(&runner_b, second);
            }
        });
    }
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_EQ(a[round], first_alone) << "round " << round;
        EXPECT_EQ(b[round], second_alone) << "round " << round;
    }
    // A result that two cases happened to share would prove nothing.
    EXPECT_NE(first_alone, second_alone);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerPairTest, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // The parameter is an index, so the name of the test is put together
                             // from the two cases it selects.
                             return kFirst[param.param].name + "And" + kSecond[param.param].name;
                         });

// Three generators get the same seed, 8. Runner a draws alone, while b's draws are interrupted by
// one from the window's generator; if they shared state, b's sequence would shift against a's.
TEST(ModelRunnerTest, DrawsOfOneRunnerLeaveAnotherAndTheWindowsAlone) {
    engine::SeedRandom(8);
    const int window_first = engine::RandomDraw();
    engine::ModelRunner a(8);
    engine::ModelRunner b(8);
    std::vector<int> from_a;
    std::vector<int> from_b;
    for (int i = 0; i < 50; ++i) {
        from_a.push_back(a.Generator().Draw());
    }
    engine::SeedRandom(8);
    for (int i = 0; i < 50; ++i) {
        from_b.push_back(b.Generator().Draw());
        if (i == 0) {
            // The window's generator, seeded alike, starts where a fresh runner's does.
            EXPECT_EQ(engine::RandomDraw(), window_first);
        }
    }
    EXPECT_EQ(from_a, from_b);
    // The draw made through the window's generator must not be counted in either runner.
    EXPECT_EQ(a.Generator().Draws(), 50u);
    EXPECT_EQ(b.Generator().Draws(), 50u);
}

struct ShareCase {
    int count;
    int threads;
};

class ShareOutTest : public ::testing::TestWithParam<ShareCase> {};

// Pieces are shared out over threads, each with a state made by the first function and passed to
// the second.
TEST_P(ShareOutTest, EveryPieceOnceEachStateOnOneThread) {
    const auto [count, threads] = GetParam();
    // The start value -1 marks a piece that was not done, as i * i + 7 is at least 7.
    std::vector<long long> out(static_cast<std::size_t>(count), -1);
    std::atomic<int> states{0};
    struct State {
        int id;
        std::thread::id thread;
    };
    engine::ShareOut(
        count, threads,
        [&] {
            // States may be made on several threads at once, so the counter is atomic and each
            // state gets its own id.
            return State{states++, std::this_thread::get_id()};
        },
        [&](State& state, int i) {
            // A state must be used on the thread that made it, so the work may change it without a
            // lock.
            EXPECT_EQ(state.thread, std::this_thread::get_id());
            out[static_cast<std::size_t>(i)] = 1LL * i * i + 7;
            EXPECT_LT(state.id, states.load());
        });
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(out[static_cast<std::size_t>(i)], 1LL * i * i + 7) << i;
    }
    EXPECT_GE(states.load(), 1);
    // No more states than pieces or threads, but at least one: 7 pieces on 64 threads allow up to
    // 7, while 0 pieces on 4 threads and 30 pieces on 0 threads both need exactly 1.
    EXPECT_LE(states.load(), std::max(1, std::min(threads, count)));
}

// Two pieces throw, and whichever thread fails first in time, the caller must see the lower one.
// For 90 pieces these are 30 and 89, for 4 pieces 1 and 3.
TEST(ShareOutFailureTest, TheLowestPieceThatThrowsIsTheOneThatPasses) {
    for (const auto [count, threads] :
         {ShareCase{4, 1}, ShareCase{5, 2}, ShareCase{90, 3}, ShareCase{90, 8}, ShareCase{7, 64}}) {
        SCOPED_TRACE(std::to_string(count) + " pieces on " + std::to_string(threads));
        const int low = count / 3;
        const int high = count - 1;
        // Elements of int, because vector<bool> packs its elements into shared words, and writes
        // to neighbours from two threads would race.
        std::vector<int> done(static_cast<std::size_t>(count), 0);
        try {
            engine::ShareOut(
                count, threads, [] { return 0; },
                [&](int, int i) {
                    // Marked before the throw, so the failing piece itself counts as done in the
                    // check below, which includes low.
                    done[static_cast<std::size_t>(i)] = 1;
                    if (i == low || i == high) {
                        throw std::runtime_error(std::to_string(i));
                    }
                });
            ADD_FAILURE() << "nothing passed";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::to_string(low));
        }
        // Every piece below the first failure was done, as one thread would have done it.
        for (int i = 0; i <= low; ++i) {
            EXPECT_EQ(done[static_cast<std::size_t>(i)], 1) << i;
        }
    }
}

// Covers no pieces at all, more threads than pieces, a single thread, and a thread count of 0,
// which must still do all 30 pieces.
INSTANTIATE_TEST_SUITE_P(Cases, ShareOutTest,
                         ::testing::Values(ShareCase{0, 4}, ShareCase{1, 8}, ShareCase{5, 1},
                                           ShareCase{5, 2}, ShareCase{90, 3}, ShareCase{90, 8},
                                           ShareCase{7, 64}, ShareCase{30, 0}));

}  // namespace
