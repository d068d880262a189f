// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A chart that records every call a run makes, in order, and a fixture that runs into it.
#pragma once

#include <string>
#include <vector>

#include "engine/model_run.h"
#include "engine/random.h"
#include "network_fixture.h"

namespace engine_test {

struct SinkCall {
    enum Kind { Clear, AxisMaximum, Point } kind;
    engine::SeriesId series = engine::SeriesId::Bars;
    double x = 0;
    double y = 0;
    std::string label;
    int colour = 0;
};

class RecordingSink : public engine::ChartSink {
  public:
    void ClearSeries(engine::SeriesId series) override {
        calls.push_back({SinkCall::Clear, series, 0, 0, "", 0});
    }
    void SetBottomAxisMaximum(double value) override {
        calls.push_back({SinkCall::AxisMaximum, engine::SeriesId::Bars, value, 0, "", 0});
    }
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override {
        calls.push_back({SinkCall::Point, series, x, y, label, colour});
    }

    std::vector<SinkCall> Points(engine::SeriesId series) const {
        std::vector<SinkCall> out;
        for (const auto& c : calls) {
            if (c.kind == SinkCall::Point && c.series == series) {
                out.push_back(c);
            }
        }
        return out;
    }

    std::vector<SinkCall> calls;
};

/// Runs whole models on the default network (or what a test makes of it) into a RecordingSink.
class ModelRunTest : public NetworkTest {
  protected:
    void Run(int ntests, int nbars, bool repair, unsigned seed = 17) {
        model->ntests = ntests;
        model->nbars = nbars;
        model->repair = repair;
        engine::SeedRandom(seed);
        engine::RunModel(*model, sink);
    }
    RecordingSink sink;
};

}  // namespace engine_test
