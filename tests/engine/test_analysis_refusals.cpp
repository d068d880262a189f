// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "analysis_network.h"
#include "engine/network.h"
#include "engine/run_settings.h"
#include "refusal_message.h"

namespace {

using analysis_test::DefaultNetwork;
using analysis_test::kInf;
using analysis_test::Network;

// ---------------------------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    std::string name;
    // Works on references to the test's own copies, so an entry alters just the values it is about
    // and leaves the others acceptable; unused parameters stay unnamed.
    std::function<void(Network&, double& t, int& order)> change;
    // The whole expected text, compared for equality, so a change of wording in the engine has to
    // be repeated here.
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"StartNoNode", [](Network& n, double&, int&) { n.start = -1; },
     "Начало пути: номер узла должен быть от 0 до 9"},
    {"EndNoNode", [](Network& n, double&, int&) { n.end = 10; },
     "Конец пути: номер узла должен быть от 0 до 9"},
    {"SameEnds", [](Network& n, double&, int&) { n.end = n.start; },
     "Начало и конец пути совпадают"},
    {"NegativeNodeRate", [](Network& n, double&, int&) { n.node_rates[3] = -1e-5; },
     "Интенсивность отказов узла 3: допускается 0 или от 1e-30 до 1e30"},
    {"NodeRateNoNumber", [](Network& n, double&, int&) { n.node_rates[8] = std::nan(""); },
     "Интенсивность отказов узла 8: допускается 0 или от 1e-30 до 1e30"},
    {"LinkRateTooLarge", [](Network& n, double&, int&) { n.link_rate = 1e31; },
     "Интенсивность отказов связей: допускается 0 или от 1e-30 до 1e30"},
    {"NoPath",
     [](Network& n, double&, int&) {
         // The matrix is directed, so both cells must be cleared; with one left, the pair would
         // still be linked in one direction.
         n.matrix[4][5] = 0;
         n.matrix[5][4] = 0;
     },
     "Между узлами 0 и 5 нет пути"},
    {"NothingCanFail",
     [](Network& n, double&, int&) {
         // Zero is an accepted rate for a node and for the links, so the range checks pass and the
         // refusal has to come from looking at a path as a whole.
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 0.0);
         n.link_rate = 0;
     },
     "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0"},
    {"FailsTooSlowly",
     [](Network& n, double&, int&) {
         // 1e-11 lies inside the accepted range for a single rate. Along 0-1-2-3-4-5 six nodes and
         // five links sum to 11 * 1e-11 = 1.1e-10, which is below the 1e-9 a path needs.
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 1e-11);
         n.link_rate = 1e-11;
     },
     "Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов меньше "
     "1e-9"},
    {"NegativeTime", [](Network&, double& t, int&) { t = -1; },
     "Время t: допускается конечное число не меньше 0"},
    {"TimeNoNumber", [](Network&, double& t, int&) { t = std::nan(""); },
     "Время t: допускается конечное число не меньше 0"},
    {"InfiniteTime", [](Network&, double& t, int&) { t = kInf; },
     "Время t: допускается конечное число не меньше 0"},
    {"CutOrderZero", [](Network&, double&, int& order) { order = 0; },
     "Порядок сечений: допускается от 1 до 4"},
    {"CutOrderFive", [](Network&, double&, int& order) { order = 5; },
     "Порядок сечений: допускается от 1 до 4"},
    // The network comes first.
    {"NoPathAndNegativeTime",
     [](Network& n, double& t, int& order) {
         // Three faults at once: no path, a negative time and an order above 4. Expecting the path
         // message pins down that the network is checked before the other two; which of those
         // would come next is left open.
         n.matrix[0][1] = 0;
         n.matrix[1][0] = 0;
         t = -1;
         order = 9;
     },
     "Между узлами 0 и 5 нет пути"},
};

class AnalysisRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AnalysisRefusalTest, RefusesWithTheRunsMessages) {
    Network n = DefaultNetwork();
    // This time and the order 3 below are both acceptable, so a refusal can only stem from what
    // the case changes.
    double t = 20000;
    int order = 3;
    GetParam().change(n, t, order);
    try {
        // The result is dropped, since only the exception matters. An exception of another type
        // passes the handler below and gtest reports it as a failure.
        n.Analyse(t, order);
        FAIL() << "not refused";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(engine_test::MessageOf(error), GetParam().message);
    }
}

// The case names become part of the test names, so they must be unique and made of characters
// gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Refusals, AnalysisRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
