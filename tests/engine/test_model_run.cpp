// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/float_ops.h"
#include "engine/model_run.h"
#include "engine/path_rates.h"
#include "engine/random.h"
#include "engine/run_settings.h"
#include "engine/trials.h"
#include "network_fixture.h"
#include "recording_sink.h"
#include "refusal_message.h"

namespace {

using engine::SeriesId;
using engine_test::RecordingSink;
using engine_test::SinkCall;

using engine_test::ModelRunTest;

// 1 - product over the paths of (1 - exp(-rate * t)), path by path. In extended precision: in
// doubles, the rounding of a factor shared by tens of thousands of paths is raised to their
// number and moves the product by some 1e-12 on the complete network.
double Reliability(const std::vector<double>& rates, double t) {
    // At t = 0 each factor is 1 - 1 = 0, so one path is enough to make the result exactly 1. With
    // no rates the product stays 1 and the result is 0.
    long double product = 1;
    for (double r : rates) {
        product *= 1 - std::exp(-static_cast<long double>(r) * t);
    }
    return static_cast<double>(1 - product);
}

// One run of the curve test: second_path adds the link 5-9 and with it one more path, and repair
// switches to the stretched and rescaled curve.
struct CurveCase {
    const char* name;
    bool second_path;
    bool repair;
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveTest : public ModelRunTest, public ::testing::WithParamInterface<CurveCase> {};

// Recomputes each curve point and each bar from the path rates alone. The x positions are taken
// from the recorded curve, so rounding in the accumulated time does not count against the values.
TEST_P(CurveTest, CurveAndBarsFollowTheClosedForm) {
    const CurveCase& c = GetParam();
    // One total rate for each path, in no particular order, since the closed form is a product.
    // The length of this vector is also the number of paths the run must find.
    std::vector<double> rates = {0.0004260194};
    if (c.second_path) {
        engine_test::AddLinks({{5, 9}});
        rates.push_back(0.0003692215);
    }
    const int nbars = 30;
    Run(3000, nbars, c.repair);
    EXPECT_EQ(model->npaths, static_cast<int>(rates.size()));

    // Call order: both series cleared, the axis set, then the curve, then the bars.
    ASSERT_GE(sink.calls.size(), 3u);
    EXPECT_EQ(sink.calls[0].kind, SinkCall::Clear);
    EXPECT_EQ(sink.calls[0].series, SeriesId::Bars);
    EXPECT_EQ(sink.calls[1].kind, SinkCall::Clear);
    EXPECT_EQ(sink.calls[1].series, SeriesId::Curve);
    EXPECT_EQ(sink.calls[2].kind, SinkCall::AxisMaximum);
    EXPECT_EQ(sink.calls[2].x, model->Tmax);
    const auto curve = sink.Points(SeriesId::Curve);
    const auto bars = sink.Points(SeriesId::Bars);
    // The sub-step times are summed in floating point, so the last sum may fall just below Tmax
    // and yield one more point: 150 or 151 for 30 bars. Both counts are accepted.
    ASSERT_TRUE(curve.size() == 5 * nbars || curve.size() == 5 * nbars + 1) << curve.size();
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(nbars));
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The offset 3 skips the two Clear calls and the axis call checked above.
        EXPECT_EQ(sink.calls[3 + i].series, SeriesId::Curve) << "curve points come first";
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(sink.calls[3 + curve.size() + i].series, SeriesId::Bars);
    }

    const double width = model->Tmax / nbars;
    // With repair the curve's x is five times the time its value is computed for, so dividing by
    // stretch recovers that time. The exponent also shrinks to 0.97 of its plain value.
    const double stretch = c.repair ? 5 : 1;
    const double scale = c.repair ? 0.97 : 1;
    EXPECT_EQ(curve[0].x, 0);
    EXPECT_EQ(curve[0].y, 1);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double t = curve[i].x / stretch;
        EXPECT_NEAR(t, 0.2 * width * static_cast<double>(i), 1e-9 * model->Tmax);
        EXPECT_NEAR(curve[i].y, Reliability(rates, t * scale), 1e-12) << "point " << i;
        EXPECT_TRUE(curve[i].label.empty());
        EXPECT_EQ(curve[i].colour, engine::UseSeriesColor);
    }

    // Bars sample the curve at their own positions; the labels share ntests among the values
    // the curve stored, an extra sub-step's value included.
    double bar_sum = 0;
    // The bound is curve.size() and not 5 * nbars: with 151 points index 150 is visited too, so
    // the sum has 31 terms for 30 bars, and the labels below depend on that extra term.
    for (std::size_t i = 0; i < curve.size(); i += 5) {
        const double t = curve[i].x / stretch;
        bar_sum += Reliability(rates, t * scale * (c.repair ? 0.2 : 1));
    }
    for (int k = 0; k < nbars; ++k) {
        const double t = curve[5 * k].x / stretch;
        // With repair a bar takes 0.97 * 0.2 = 0.194 of the plain exponent, while its x below
        // stays unstretched. A bar therefore stands higher than the curve value of the same
        // sub-step, except at time 0.
        const double expected = Reliability(rates, t * scale * (c.repair ? 0.2 : 1));
        EXPECT_NEAR(bars[k].x, k * width, 1e-9 * model->Tmax);
        EXPECT_NEAR(bars[k].y, expected, 1e-12) << "bar " << k;
        // The share is truncated, not rounded, so the labels may add up to less than 3000. If
        // bar_sum were 10, the first bar, with y = 1, would be labelled 300.
        EXPECT_EQ(bars[k].label, std::to_string(static_cast<int>(3000 * bars[k].y / bar_sum)));
        EXPECT_EQ(bars[k].colour, engine::UseSeriesColor);
    }
    EXPECT_EQ(bars[0].y, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, CurveTest,
                         ::testing::Values(CurveCase{"OnePath", false, false},
                                           CurveCase{"OnePathRepair", false, true},
                                           CurveCase{"TwoPaths", true, false},
                                           CurveCase{"TwoPathsRepair", true, true}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// Builds a network with just two paths from 0 to 9: the chain through all ten nodes with nine
// links, and the direct link with two nodes. The long path must fill row 0 and the direct one row
// 1, so the test pins the order of the rows as well as the sums.
TEST_F(ModelRunTest, PathRatesSumNodesInPathOrderAndOneLinkRatePerStep) {
    engine_test::ClearLinks();
    for (int a = 0; a < 9; ++a) {
        engine_test::AddLinks({{a, a + 1}});
    }
    engine_test::AddLinks({{0, 9}});
    model->jend = 9;
    Run(100, 10, false);
    ASSERT_EQ(model->npaths, 2);
    double rates[engine::kPathRows];
    ASSERT_EQ(engine::ComputePathRates(*model, rates), 2);
    EXPECT_NEAR(rates[0], 0.0006717412, 1e-16);
    EXPECT_NEAR(rates[1], 0.0001052595, 1e-16);
}

// With one bar the sub-steps lie at 0, 0.2, 0.4, 0.6 and 0.8 of Tmax, and a sixth appears if the
// rounded sum of five steps stays below Tmax. That sixth value joins the sum behind the label:
// were it 0.25, the bar would get 1000 / 1.25 = 800 trials instead of 1000.
TEST_F(ModelRunTest, OneBarTakesAllTheTrialsOrShareWithTheExtraSubStep) {
    Run(1000, 1, false, 4);
    const auto curve = sink.Points(SeriesId::Curve);
    const auto bars = sink.Points(SeriesId::Bars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x, 0);
    EXPECT_EQ(bars[0].y, 1);
    if (curve.size() == 5) {
        EXPECT_EQ(bars[0].label, "1000");
    } else {
        ASSERT_EQ(curve.size(), 6u);
        EXPECT_EQ(bars[0].label, std::to_string(static_cast<int>(1000 / (1 + curve[5].y))));
    }
}

TEST_F(ModelRunTest, CompleteNetworkCurveAgreesWithThePathByPathProduct) {
    engine_test::LinkAll();
    for (bool repair : {false, true}) {
        // Both runs record into the same sink, so the calls of the first must go before the second
        // is read.
        sink.calls.clear();
        model->jend = 9;
        Run(200, 40, repair);
        // A path from 0 to 9 may pass through any ordered choice of the other eight nodes: 1 + 8 +
        // 56 + 336 + 1680 + 6720 + 20160 + 40320 + 40320 = 109601.
        ASSERT_EQ(model->npaths, 109601);
        std::vector<double> rates(engine::kPathRows);
        engine::ComputePathRates(*model, rates.data());
        rates.resize(109601);

        const double stretch = repair ? 5 : 1;
        const double scale = repair ? 0.97 : 1;
        const auto curve = sink.Points(SeriesId::Curve);
        ASSERT_GE(curve.size(), 200u);
        // Each checked point costs one extended-precision exponential per path, about 7.3 million
        // over the 67 points taken here, so two points of every three are skipped.
        for (std::size_t i = 0; i < curve.size(); i += 3) {
            const double t = curve[i].x / stretch;
            EXPECT_NEAR(curve[i].y, Reliability(rates, t * scale), 1e-12) << "point " << i;
        }
        const auto bars = sink.Points(SeriesId::Bars);
        for (int k = 0; k < 40; ++k) {
            const double t = curve[5 * k].x / stretch;
            EXPECT_NEAR(bars[k].y, Reliability(rates, t * scale * (repair ? 0.2 : 1)), 1e-12);
        }
    }
}

// Grouping goes by exact equality of doubles, with no tolerance. The counts 2 + 1 + 3 + 1 + 1 add
// up to the eight rates given, and 0.1 + 0.2 sorts after 0.3 because it rounds to slightly more.
TEST(PathRateGroupsTest, EqualRatesShareAGroupInAscendingOrder) {
    const double rates[] = {3e-4, 1e-4, 3e-4, 2e-4, 1e-4, 3e-4, 0.1 + 0.2, 0.3};
    // Room for as many groups as rates, which is what a set without duplicates would need.
    engine::RateGroup groups[8];
    const int n = engine::GroupEqualRates(rates, 8, groups);
    ASSERT_EQ(n, 5);  // 0.1 + 0.2 is not 0.3
    const double expected_rates[] = {1e-4, 2e-4, 3e-4, 0.3, 0.1 + 0.2};
    const int expected_counts[] = {2, 1, 3, 1, 1};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(groups[i].rate, expected_rates[i]);
        EXPECT_EQ(groups[i].count, expected_counts[i]);
    }
}

// Negative, infinite and NaN rates make the product depend on the order of its factors, so
// grouping would change the result. At t = 7500 the rate -0.1 gives exp(750), which overflows and
// makes the factor minus infinity; in the second set, at t = 400, the rate 0 gives a factor 0 that
// meets such an infinity and yields NaN.
TEST(FailureProductTest, RatesBeyondTheUsualAreTakenPathByPathInRowOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> rate_sets = {
        {3e-4, -0.1, 3e-4, 1e-4},  // a factor that overflows
        {5e-4, -2.0, 0.0, -2.0},   // 0 times an overflow
        {1e-4, std::nan(""), 1e-4},
        {inf, 2e-4, -inf},
    };
    for (const auto& rates : rate_sets) {
        std::vector<engine::RateGroup> groups(rates.size());
        const engine::FailureProduct product(rates.data(), static_cast<int>(rates.size()),
                                             groups.data());
        for (double t : {0.0, 1.0, 400.0, 7500.0, 1e6}) {
            double expected = 1;
            for (double r : rates) {
                expected *= 1 - std::exp(-r * t);
            }
            const double got = product.At(t, 1);
            // The comparison is exact, so the factors must be multiplied in the same order and
            // precision as above. NaN is unequal to itself, hence the separate arm for two NaNs.
            EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected)))
                << "t " << t << ": " << got << " against " << expected;
        }
    }
}

// A path's rate depends on which of the eight middle nodes it visits, which allows at most 2^8 =
// 256 distinct sums. The other groups come from rounding, as the same terms added in another order
// can differ in the last bits. Changing the order of addition in ComputePathRates can therefore
// change this count.
TEST_F(ModelRunTest, CompleteNetworkHas559DistinctPathRates) {
    engine_test::LinkAll();
    model->jend = 9;
    // The run searches the paths that ComputePathRates then reads from the model.
    Run(10, 10, false);
    std::vector<double> rates(engine::kPathRows);
    const int n = engine::ComputePathRates(*model, rates.data());
    std::vector<engine::RateGroup> groups(n);
    EXPECT_EQ(engine::GroupEqualRates(rates.data(), n, groups.data()), 559);
}

// One setting that must be refused. The function may change the model or the global rate and link
// tables, and message is the full expected text.
struct Refusal {
    const char* name;
    std::function<void(engine::ModelState&)> setting;
    const char* message;
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

// Gives the nodes and the links one common rate. At 5e-11 the path 0 to 5 has six nodes and five
// links, so its total is 11 * 5e-11 = 5.5e-10, below the limit of 1e-9.
void AllRates(double rate) {
    for (double& r : engine::jfr) {
        r = rate;
    }
    engine::frtie = rate;
}

// The limit holds for each path by itself: one slow path is enough for a refusal, however fast the
// others fail.
constexpr const char* kSlowPath =
    "Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов меньше "
    "1e-9";

// Two paths 0-1-9 and 0-2-9 in place of the default network, links at 1e-12, nodes that never
// fail, and the run from 0 to 9.
void TwoPaths(engine::ModelState& m) {
    m.jstart = 0;
    m.jend = 9;
    std::memset(engine::connectivity, 0, sizeof engine::connectivity);
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces alone would not compile.
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 9}, {0, 2}, {2, 9}}) {
        engine::connectivity[a][b] = engine::connectivity[b][a] = 1;
    }
    // AllRates also overwrites frtie, so the link rate has to be set after it.
    AllRates(0);
    engine::frtie = 1e-12;
}

// Each setting is applied on top of a model that has just run successfully, so what it changes is
// the sole reason for a refusal. Where two checks could fire, the expected message also fixes
// which comes first.
const Refusal kRefusals[] = {
    {"NoTrials", [](auto& m) { m.ntests = 0; }, "Nmod: допускается от 1 до 1000000 испытаний"},
    {"NegativeTrials", [](auto& m) { m.ntests = -5; },
     "Nmod: допускается от 1 до 1000000 испытаний"},
    {"TooManyTrials", [](auto& m) { m.ntests = 1000001; },
     "Nmod: допускается от 1 до 1000000 испытаний"},
    {"NoBars", [](auto& m) { m.nbars = 0; }, "Количество столбцов: допускается от 1 до 999"},
    {"NegativeBars", [](auto& m) { m.nbars = -1; }, "Количество столбцов: допускается от 1 до 999"},
    {"TooManyBars", [](auto& m) { m.nbars = 1000; },
     "Количество столбцов: допускается от 1 до 999"},
    {"StartOutside", [](auto& m) { m.jstart = 10; },
     "Начало пути: номер узла должен быть от 0 до 9"},
    {"EndOutside", [](auto& m) { m.jend = -1; }, "Конец пути: номер узла должен быть от 0 до 9"},
    {"StartIsEnd",
     [](auto& m) {
         // Both ends are valid node numbers, so only the comparison of the two can refuse them.
         m.jstart = 5;
         m.jend = 5;
     },
     "Начало и конец пути совпадают"},
    {"NoPath",
     [](auto&) {
         engine::connectivity[3][4] = 0;
         engine::connectivity[4][3] = 0;
     },
     "Между узлами 0 и 5 нет пути"},
    {"OneWayTheWrongWay",
     [](auto&) {
         engine::connectivity[4][5] = 2;  // only 5 -> 4 is left
     },
     "Между узлами 0 и 5 нет пути"},
    {"NothingCanFail", [](auto&) { AllRates(0); },
     "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0"},
    // The nodes of the path cannot fail, and its arcs all run from the lower node to the
    // higher without a link element, which only the cell below the diagonal gives.
    {"ArcsWithoutLinkElementsCannotFail",
     [](auto&) {
         // The link rate keeps its value here, so the refusal shows that the check sums the
         // elements actually on the path and does not merely ask whether links can fail.
         for (int node = 0; node <= 5; ++node) {
             engine::jfr[node] = 0;
         }
         for (int a = 0; a < 5; ++a) {
             engine::connectivity[a + 1][a] = 0;
         }
     },
     "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0"},
    {"TotalRateTooSmall", [](auto&) { AllRates(5e-11); }, kSlowPath},
    // The path 0-1-9 fails at 1e-4, but 0-2-9 only through its links at 1e-12 each: its waits
    // would reach the trials' cap and cut their times short.
    {"OnePathTooSlow",
     [](auto& m) {
         // TwoPaths zeroes the node rates, so it must come before the rate of node 1 is set. The
         // path 0-2-9 is then left with 2 * 1e-12 = 2e-12.
         TwoPaths(m);
         engine::jfr[1] = 1e-4;
     },
     kSlowPath},
    {"OnePathJustFastEnough",  // 0-2-9 at 1e-9 exactly: the run goes on to the next check
     [](auto& m) {
         TwoPaths(m);
         engine::jfr[1] = 1e-4;
         // The two links add 2e-12, which brings the path 0-2-9 to the limit of 1e-9; a total at
         // the limit is accepted.
         engine::jfr[2] = 1e-9 - 2e-12;
         // A second, later fault makes success visible: the message about the trials can appear
         // only once the check of the path rates has passed.
         m.ntests = 0;
     },
     "Nmod: допускается от 1 до 1000000 испытаний"},
    {"NodeRateNegative", [](auto&) { engine::jfr[8] = -0.005; },
     "Интенсивность отказов узла 8: допускается 0 или от 1e-30 до 1e30"},
    {"NodeRateTooLarge", [](auto&) { engine::jfr[3] = 1e300; },
     "Интенсивность отказов узла 3: допускается 0 или от 1e-30 до 1e30"},
    {"NodeRateTooSmall", [](auto&) { engine::jfr[0] = 1e-31; },
     "Интенсивность отказов узла 0: допускается 0 или от 1e-30 до 1e30"},
    // A node that fails at once once made every trial end at 0 and the bars divide by 0.
    {"NodeRateInfinite", [](auto&) { engine::jfr[3] = HUGE_VAL; },
     "Интенсивность отказов узла 3: допускается 0 или от 1e-30 до 1e30"},
    {"NodeRateNoNumber", [](auto&) { engine::jfr[9] = std::nan(""); },
     "Интенсивность отказов узла 9: допускается 0 или от 1e-30 до 1e30"},
    {"LinkRateTooLarge", [](auto&) { engine::frtie = 4e307; },
     "Интенсивность отказов связей: допускается 0 или от 1e-30 до 1e30"},
    {"LinkRateInfinite", [](auto&) { engine::frtie = HUGE_VAL; },
     "Интенсивность отказов связей: допускается 0 или от 1e-30 до 1e30"},
    {"RepairTooSlow",
     [](auto& m) {
         // The repair rate is checked only while repair is on, so these cases must switch it on as
         // well.
         m.repair = true;
         m.repair_speed = 0.00009;
     },
     "Скорость восстановления: допускается от 0.0001 до 0.005"},
    {"RepairTooFast",
     [](auto& m) {
         m.repair = true;
         m.repair_speed = 1.5;
     },
     "Скорость восстановления: допускается от 0.0001 до 0.005"},
    {"RepairNoNumber",
     [](auto& m) {
         m.repair = true;
         // NaN compares false with both limits, so a check that only asks whether the value is
         // below one or above the other would let it through.
         m.repair_speed = std::nan("");
     },
     "Скорость восстановления: допускается от 0.0001 до 0.005"},
};

class RefusalTest : public ModelRunTest, public ::testing::WithParamInterface<Refusal> {};

// A refused run must leave the previous results and chart as they were, so a successful run first
// supplies something that could be damaged.
TEST_P(RefusalTest, IsRefusedWithItsMessageBeforeAnyResultOrTheChartChanges) {
    const Refusal& c = GetParam();
    Run(500, 20, false);
    const auto before = engine_test::ResultBits(*model);
    // Drops the calls of the successful run, so anything recorded afterwards comes from the
    // refused one.
    sink.calls.clear();

    c.setting(*model);
    try {
        // The settings are already in the model, so the engine is called directly and not through
        // Run, which takes trials and bars as arguments of its own.
        engine::RunModel(*model, sink);
        ADD_FAILURE() << "the run completed";
    } catch (const engine::SettingsError& e) {
        EXPECT_EQ(engine_test::MessageOf(e), c.message);
    }
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_TRUE(engine_test::ResultBits(*model) == before);
}

INSTANTIATE_TEST_SUITE_P(Settings, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(RunSettingsTest, RepairRateIsCheckedOnlyWithRepairAndInTheCallersNotation) {
    engine::RunSettings s;
    s.repair_speed = 1.5;
    // An uncaught exception fails the test, so the bare call is itself the assertion that the
    // settings are accepted.
    engine::CheckRunSettings(s);  // repair is off: the rate plays no part
    s.repair = true;
    // Both limits belong to the allowed range.
    for (double taken : {0.0001, 0.005, 0.003}) {
        s.repair_speed = taken;
        engine::CheckRunSettings(s);
    }
    s.repair_speed = 0.0051;
    try {
        engine::CheckRunSettings(s);
        ADD_FAILURE() << "accepted 0.0051";
    } catch (const engine::SettingsError& e) {
        // The decimal separator is chosen when the message is formed from the error, so one error
        // can be shown with a point or with a comma.
        EXPECT_EQ(engine_test::MessageOf(e, QStringLiteral(",")),
                  "Скорость восстановления: допускается от 0,0001 до 0,005");
    }
}

// Uses the largest accepted values, one below the refused 1000001 trials and 1000 bars. 999 bars
// give 4995 sub-steps, or 4996 if rounding lets one more in.
TEST_F(ModelRunTest, TheLargestBoundsRun) {
    Run(1000000, 999, true, 2);
    EXPECT_EQ(sink.Points(SeriesId::Bars).size(), 999u);
    const auto curve = sink.Points(SeriesId::Curve);
    EXPECT_TRUE(curve.size() == 4995 || curve.size() == 4996);
    // Sparing 70 % of the steps multiplies the mean time by about 1 / 0.3 = 3.3. The tolerance is
    // wide: values from about 5400 to 10096 pass.
    EXPECT_NEAR(model->Tc, 2348 * 3.3, 2348);  // repair spares about 70 % of the steps
}

}  // namespace
