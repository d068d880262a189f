// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/model_run.h"
#include "engine/random.h"
#include "network_fixture.h"
#include "recording_sink.h"

namespace {

// Where perfect nodes meet links of one rate the mean time to disconnection is known exactly:
// the integral of the two-terminal reliability. The trials must find it, times the mean of
// -ln(u) over the draws, whose offset lifts it by about 0.045 %.
struct ExactCase {
    std::string name;
    std::function<void()> network;
    int start;
    int end;
    double mean_times_rate;  // exact mean time to disconnection, in units of 1 / link rate
};

constexpr double kLinkRate = 1e-3;

const ExactCase kCases[] = {
    {"SeriesOfFourLinks",
     [] {
         for (int a = 0; a < 4; ++a) {
             engine_test::AddLinks({{a, a + 1}});
         }
     },
     0, 4, 1.0 / 4},
    // Each path lives Exp(2 rate); the pair lives as long as the longer one.
    {"TwoDisjointPaths",
     [] {
         engine_test::AddLinks({{0, 1}, {1, 2}, {0, 3}, {3, 2}});
     },
     0, 2, (1.0 / 2) * (1 + 1.0 / 2)},
    // Reliability 2p^2 + 2p^3 - 5p^4 + 2p^5 with p = exp(-rate t).
    {"Bridge",
     [] {
         engine_test::AddLinks({{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}});
     },
     0, 3, 1 + 2.0 / 3 - 5.0 / 4 + 2.0 / 5},
};

double MeanMinusLogOfTheDraws() {
    double sum = 0;
    for (int r = 0; r <= engine::kRandomMax; ++r) {
        sum += -std::log((r + 0.00001) / 32767);
    }
    return sum / (engine::kRandomMax + 1);
}

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.name;
}

class MonteCarloTest : public engine_test::NetworkTest,
                       public ::testing::WithParamInterface<ExactCase> {};

TEST_P(MonteCarloTest, MeanTimeToDisconnectionMatchesTheExactMean) {
    const ExactCase& c = GetParam();
    engine_test::ClearLinks();
    c.network();
    for (double& rate : engine::jfr) {
        rate = 0;
    }
    engine::frtie = kLinkRate;

    const int trials = 400000;
    model->jstart = c.start;
    model->jend = c.end;
    model->ntests = trials;
    model->nbars = 10;
    engine::SeedRandom(314159);
    engine_test::RecordingSink sink;
    engine::RunModel(*model, sink);

    const double exact = c.mean_times_rate / kLinkRate * MeanMinusLogOfTheDraws();
    EXPECT_NEAR(MeanMinusLogOfTheDraws(), 1.00045, 1e-5);
    // The times' standard deviation does not exceed their mean on these networks.
    const double standard_error = exact / std::sqrt(static_cast<double>(trials));
    EXPECT_NEAR(model->Tc, exact, 4 * standard_error);
}

INSTANTIATE_TEST_SUITE_P(Networks, MonteCarloTest, ::testing::ValuesIn(kCases),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
