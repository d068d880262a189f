// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/path_rates.h"
#include "engine/path_search.h"
#include "network_fixture.h"

namespace {

// The product over the paths of (1 - exp(-rate * t * scale * extra)), path by path in extended
// precision. Paths of one rate share one exponential, which they would get equal anyway.
class PathByPath {
  public:
    explicit PathByPath(const std::vector<double>& rates) {
        std::map<double, int> index;
        for (double r : rates) {
            const auto [it, fresh] = index.emplace(r, static_cast<int>(distinct_.size()));
            if (fresh) {
                distinct_.push_back(r);
            }
            of_path_.push_back(it->second);
        }
    }

    long double Product(double t, double scale, double extra) const {
        std::vector<long double> factor(distinct_.size());
        for (std::size_t i = 0; i < distinct_.size(); ++i) {
            const long double x = static_cast<long double>(distinct_[i]) * t * scale * extra;
            factor[i] = -std::expm1(-x);
        }
        long double product = 1;
        for (int i : of_path_) {
            product *= factor[static_cast<std::size_t>(i)];
        }
        return product;
    }

  private:
    std::vector<double> distinct_;
    std::vector<int> of_path_;
};

enum class Rates { Default, Random, EqualWithoutTheDirectLink };

struct AlongCase {
    std::string name;
    Rates rates;
    double scale;
    double extra;
    int nbars;
    bool bar_times;  // the times of the bars, every fifth sub-step, as the repair bars take them
};

void PrintTo(const AlongCase& c, std::ostream* os) {
    *os << c.name;
}

const AlongCase kCases[] = {
    {"DefaultRates", Rates::Default, 1, 1, 30, false},
    {"DefaultRatesRepairCurve", Rates::Default, 0.97, 1, 30, false},
    {"DefaultRatesRepairBars", Rates::Default, 0.2, 0.97, 30, true},
    {"DefaultRatesManyBars", Rates::Default, 1, 1, 200, false},
    {"RandomRates", Rates::Random, 1, 1, 30, false},
    {"RandomRatesRepairCurve", Rates::Random, 0.97, 1, 30, false},
    {"RandomRatesRepairBars", Rates::Random, 0.2, 0.97, 60, true},
    // Eight path lengths give eight rates, of up to 40320 paths each: few enough groups that
    // Along takes them as At does.
    {"FewRatesOfManyPaths", Rates::EqualWithoutTheDirectLink, 1, 1, 30, false},
};

class AlongTest : public engine_test::NetworkTest,
                  public ::testing::WithParamInterface<AlongCase> {};

TEST_P(AlongTest, AgreesWithTheProductPathByPathAndWithAt) {
    const AlongCase& c = GetParam();
    engine_test::LinkAll();
    int expected_paths = 109601;
    if (c.rates == Rates::Random) {
        std::mt19937 draw(1357);
        for (double& rate : engine::jfr) {
            rate = 1e-5 + 1e-4 * (draw() / 4294967296.0);
        }
        engine::frtie = 1e-7 + 1e-5 * (draw() / 4294967296.0);
    } else if (c.rates == Rates::EqualWithoutTheDirectLink) {
        for (double& rate : engine::jfr) {
            rate = 2e-5;
        }
        engine::connectivity[0][9] = 0;
        engine::connectivity[9][0] = 0;
        expected_paths = 109600;
    }
    engine::SearchPaths(*model, 0, 9, engine::connectivity, 1);
    std::vector<double> rates(engine::kPathRows);
    const int paths = engine::ComputePathRates(*model, rates.data());
    ASSERT_EQ(paths, expected_paths);
    rates.resize(paths);
    std::vector<engine::RateGroup> groups(paths);
    const engine::FailureProduct product(rates.data(), paths, groups.data());
    const PathByPath reference(rates);

    // The times as a run forms them: one sub-step a fifth of a bar, added up from 0 while below
    // the longest time.
    const double tmax = 60000;
    const double width = tmax / c.nbars;
    std::vector<double> times;
    for (double time = 0; time < tmax && static_cast<int>(times.size()) < 5 * c.nbars + 1;
         time = 0.2 * width + time) {
        times.push_back(time);
    }
    if (c.bar_times) {
        std::vector<double> bars;
        for (std::size_t i = 0; i < times.size(); i += 5) {
            bars.push_back(times[i]);
        }
        times = bars;
    }
    std::vector<double> out(times.size());
    std::vector<engine::GroupAlong> along(paths);
    product.Along(times.data(), static_cast<int>(times.size()), c.scale, c.extra, out.data(),
                  along.data());

    const std::size_t every = times.size() > 200 ? 13 : 3;
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(out[i], product.At(times[i], c.scale, c.extra), 1e-12) << "time " << i;
        // The carried exponentials are taken anew every 32 times: those just before are the
        // furthest carried.
        if (i % every == 0 || i % 32 == 31 || i + 1 == times.size()) {
            const long double expected = reference.Product(times[i], c.scale, c.extra);
            EXPECT_NEAR(1 - out[i], static_cast<double>(1 - expected), 1e-12) << "time " << i;
            EXPECT_NEAR(1 - product.At(times[i], c.scale, c.extra),
                        static_cast<double>(1 - expected), 1e-12)
                << "time " << i;
        }
    }
    EXPECT_EQ(out[0], 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, AlongTest, ::testing::ValuesIn(kCases),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
