// Whole modelling runs on arbitrary tables and settings. A run may refuse its settings or stop on
// a division by zero; anything else (another error, a crash, a sanitizer report, a hang, a chart
// call out of order) is a fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "engine/float_ops.h"
#include "engine/model_run.h"
#include "engine/network.h"
#include "engine/random.h"
#include "engine/trials.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

// Checks every call against what a run promises its chart.
class CheckingSink : public engine::ChartSink {
  public:
    explicit CheckingSink(const engine::ModelState& model) : model_(model) {}

    void ClearSeries(engine::SeriesId series) override {
        if (stage_ != (series == engine::SeriesId::Bars ? 0 : 1)) {
            Fault("series cleared out of order");
        }
        ++stage_;
    }
    void SetBottomAxisMaximum(double value) override {
        if (stage_ != 2 || !(value >= 0)) {
            Fault("axis maximum out of order or negative");
        }
        ++stage_;
    }
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override {
        (void)y;
        if (stage_ < 3 || colour != engine::UseSeriesColor) {
            Fault("point before the axis, or in a colour of its own");
        }
        if (series == engine::SeriesId::Curve) {
            if (bars_ > 0 || !label.empty()) {
                Fault("curve point after the bars, or with a label");
            }
            if (++curve_ > 5LL * model_.nbars + 1) {
                Fault("more curve points than sub-steps");
            }
            if (curve_ > 1 && x < last_curve_x_) {
                Fault("curve points out of order");
            }
            last_curve_x_ = x;
        } else {
            if (++bars_ > model_.nbars) {
                Fault("more bars than asked for");
            }
            char* end = nullptr;
            std::strtol(label.c_str(), &end, 10);
            if (label.empty() || *end != '\0') {
                Fault("bar label is no integer");
            }
        }
    }
    void Finished() const {
        if (stage_ != 3 || bars_ != model_.nbars) {
            Fault("a completed run left the chart unfinished");
        }
    }

  private:
    const engine::ModelState& model_;
    int stage_ = 0;
    long long curve_ = 0;
    int bars_ = 0;
    double last_curve_x_ = 0;
};

double Rate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return 0;
        case 1:
            return -in.ConsumeFloatingPointInRange(0.0, 1e-3);
        case 2:
            return 1e-300;
        case 3:
            return 1e300;
        case 4:
            return std::numeric_limits<double>::quiet_NaN();
        case 5:
            return std::numeric_limits<double>::infinity();
        case 6:
            return in.ConsumeFloatingPoint<double>();
        default:
            return in.ConsumeFloatingPointInRange(1e-7, 1e-3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    // One state for every input, as the window keeps one: each run starts from what the last
    // one left.
    static auto model = std::make_unique<engine::ModelState>();

    const bool wild_matrix = in.ConsumeBool();
    for (auto& row : engine::connectivity) {
        for (int& cell : row) {
            cell = wild_matrix ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(0, 2) % 2;
        }
    }
    for (double& rate : engine::jfr) {
        rate = Rate(in);
    }
    engine::frtie = Rate(in);
    model->jstart = in.ConsumeIntegralInRange(-1, 10);
    model->jend = in.ConsumeIntegralInRange(-1, 10);
    model->ntests = in.ConsumeIntegralInRange(-5, 150);
    model->nbars = in.ConsumeIntegralInRange(-99, 999);
    model->t = in.ConsumeIntegral<int>();
    model->repair = in.ConsumeBool();
    model->repair_speed =
        in.ConsumeBool() ? in.ConsumeFloatingPointInRange(0.0001, 0.005) : Rate(in);
    engine::SeedRandom(in.ConsumeIntegral<unsigned>());

    CheckingSink sink(*model);
    try {
        engine::RunModel(*model, sink);
        sink.Finished();
    } catch (const engine::SettingsError&) {
    } catch (const engine::DivisionByZeroError&) {
    }
    engine::ResetNetworkTables();
    return 0;
}
