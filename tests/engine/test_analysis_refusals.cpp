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

namespace {

using analysis_test::DefaultNetwork;
using analysis_test::kInf;
using analysis_test::Network;

// ---------------------------------------------------------------------------------------------
// Refusals.

struct RefusalCase {
    std::string name;
    std::function<void(Network&, double& t, int& order)> change;
    std::function<std::string()> message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {"StartNoNode", [](Network& n, double&, int&) { n.start = -1; }, engine::StartNodeMessage},
    {"EndNoNode", [](Network& n, double&, int&) { n.end = 10; }, engine::EndNodeMessage},
    {"SameEnds", [](Network& n, double&, int&) { n.end = n.start; }, engine::SameEndsMessage},
    {"NegativeNodeRate", [](Network& n, double&, int&) { n.node_rates[3] = -1e-5; },
     [] { return engine::NodeRateMessage(3); }},
    {"NodeRateNoNumber", [](Network& n, double&, int&) { n.node_rates[8] = std::nan(""); },
     [] { return engine::NodeRateMessage(8); }},
    {"LinkRateTooLarge", [](Network& n, double&, int&) { n.link_rate = 1e31; },
     engine::LinkRateMessage},
    {"NoPath",
     [](Network& n, double&, int&) {
         n.matrix[4][5] = 0;
         n.matrix[5][4] = 0;
     },
     [] { return engine::NoPathMessage(0, 5); }},
    {"NothingCanFail",
     [](Network& n, double&, int&) {
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 0.0);
         n.link_rate = 0;
     },
     engine::ImmortalPathMessage},
    {"FailsTooSlowly",
     [](Network& n, double&, int&) {
         std::fill(std::begin(n.node_rates), std::end(n.node_rates), 1e-11);
         n.link_rate = 1e-11;
     },
     engine::SlowPathMessage},
    {"NegativeTime", [](Network&, double& t, int&) { t = -1; }, engine::MissionTimeMessage},
    {"TimeNoNumber", [](Network&, double& t, int&) { t = std::nan(""); },
     engine::MissionTimeMessage},
    {"InfiniteTime", [](Network&, double& t, int&) { t = kInf; }, engine::MissionTimeMessage},
    {"CutOrderZero", [](Network&, double&, int& order) { order = 0; }, engine::CutOrderMessage},
    {"CutOrderFive", [](Network&, double&, int& order) { order = 5; }, engine::CutOrderMessage},
    // The network comes first.
    {"NoPathAndNegativeTime",
     [](Network& n, double& t, int& order) {
         n.matrix[0][1] = 0;
         n.matrix[1][0] = 0;
         t = -1;
         order = 9;
     },
     [] { return engine::NoPathMessage(0, 5); }},
};

class AnalysisRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AnalysisRefusalTest, RefusesWithTheRunsMessages) {
    Network n = DefaultNetwork();
    double t = 20000;
    int order = 3;
    GetParam().change(n, t, order);
    try {
        n.Analyse(t, order);
        FAIL() << "not refused";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message());
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, AnalysisRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& test_info) { return test_info.param.name; });

}  // namespace
