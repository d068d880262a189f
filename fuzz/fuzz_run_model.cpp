// SPDX-License-Identifier: GPL-3.0-or-later
// Whole modelling runs on arbitrary tables and settings, each from a fresh model state, so that
// a fault reproduces from its input alone. A run may refuse its settings or its network, before
// it changes any result or draws anything; anything else (another error, a division by zero, a
// crash, a sanitizer report, a hang, a chart call out of order) is a fault, and so is a run that
// goes ahead with a rate outside 0 and 1e-30 .. 1e30, a completed run whose results are
// impossible, or one that gives another result for the same input and seed once other runs
// have come before it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/float_ops.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/network_checks.h"
#include "engine/run_settings.h"
#include "fuzzed_network.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

struct Point {
    engine::SeriesId series;
    double x;
    double y;
    std::string label;
};

// Checks every call against what a run promises its chart, and keeps the points.
class CheckingSink : public engine::ChartSink {
  public:
    explicit CheckingSink(const engine::ModelState& model) : model_(model) {}

    // Stages: 0 nothing yet, 1 bars cleared, 2 curve cleared, 3 axis set (curve, then bars),
    // 4 exact cleared, 5 trials cleared (exact, then trials).
    void ClearSeries(engine::SeriesId series) override {
        const int from[] = {0, 1, 3, 4};
        const int at = static_cast<int>(series);
        if (stage_ != from[at] || (series == engine::SeriesId::Exact && bars_ != model_.nbars)) {
            Fault("series cleared out of order");
        }
        stage_ = from[at] + 1;
    }
    void SetBottomAxisMaximum(double value) override {
        if (stage_ != 2 || !(value >= 0)) {
            Fault("axis maximum out of order or negative");
        }
        stage_ = 3;
        axis_ = value;
    }
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override {
        if (colour != engine::UseSeriesColor) {
            Fault("a point in a colour of its own");
        }
        points.push_back({series, x, y, label});
        switch (series) {
            case engine::SeriesId::Curve:
                if (stage_ != 3 || bars_ > 0 || !label.empty()) {
                    Fault("curve point out of place, or with a label");
                }
                if (++curve_ > 5LL * model_.nbars + 1) {
                    Fault("more curve points than sub-steps");
                }
                Ascending(last_curve_x_, x, curve_ > 1, "curve points out of order");
                break;
            case engine::SeriesId::Bars: {
                if (stage_ != 3 || ++bars_ > model_.nbars) {
                    Fault("a bar out of place, or more bars than asked for");
                }
                char* end = nullptr;
                std::strtol(label.c_str(), &end, 10);
                if (label.empty() || *end != '\0') {
                    Fault("bar label is no integer");
                }
                break;
            }
            case engine::SeriesId::Exact:
                if (stage_ != 5 || trials_ > 0 || model_.repair || !label.empty() ||
                    ++exact_ > 1000) {
                    Fault("exact point out of place, with repair, a label, or too many");
                }
                Ascending(last_exact_x_, x, exact_ > 1, "exact points out of order");
                break;
            case engine::SeriesId::Trials:
                if (stage_ != 5 || !label.empty() || ++trials_ > 1000) {
                    Fault("trials point out of place, with a label, or too many");
                }
                Ascending(last_trials_x_, x, trials_ > 1, "trials points out of order");
                break;
        }
    }
    void Finished() const {
        if (stage_ != 5 || bars_ != model_.nbars || trials_ == 0) {
            Fault("a completed run left the chart unfinished");
        }
    }

    std::vector<Point> points;
    double axis_ = 0;

  private:
    static void Ascending(double& last, double x, bool after_first, const char* what) {
        if (after_first && x < last) {
            Fault(what);
        }
        last = x;
    }

    const engine::ModelState& model_;
    int stage_ = 0;
    long long curve_ = 0;
    int bars_ = 0;
    int exact_ = 0;
    int trials_ = 0;
    double last_curve_x_ = 0;
    double last_exact_x_ = 0;
    double last_trials_x_ = 0;
};

struct Input {
    int connectivity[engine::kNodes][engine::kNodes];
    double jfr[engine::kNodes];
    double frtie;
    int jstart, jend, ntests, nbars, t;
    bool repair;
    double repair_speed;
    unsigned seed;
};

// The settings come first, so that short inputs already make runs that can go ahead; ranges
// start at values a run accepts, since an exhausted input reads as the lowest of each.
Input Read(FuzzedDataProvider& in) {
    Input input{};
    const bool odd_settings = in.ConsumeIntegralInRange(0, 7) == 7;
    input.jstart =
        odd_settings ? in.ConsumeIntegralInRange(-1, 10) : in.ConsumeIntegralInRange(0, 9);
    input.jend = odd_settings ? in.ConsumeIntegralInRange(-1, 10) : in.ConsumeIntegralInRange(0, 9);
    // Trials on a log scale from 1 to a million; bars from 1 to 999.
    input.ntests = odd_settings
                       ? in.ConsumeIntegralInRange(-5, 1000001)
                       : static_cast<int>(std::pow(10.0, in.ConsumeFloatingPointInRange(0.0, 6.0)));
    input.nbars =
        odd_settings ? in.ConsumeIntegralInRange(-99, 1000) : in.ConsumeIntegralInRange(1, 999);
    input.t = in.ConsumeIntegral<int>();
    input.repair = in.ConsumeBool();
    input.repair_speed = in.ConsumeIntegralInRange(0, 3) != 3
                             ? in.ConsumeFloatingPointInRange(0.0001, 0.005)
                             : fuzzed::AnyRate(in);
    input.seed = in.ConsumeIntegral<unsigned>();
    for (double& rate : input.jfr) {
        rate = fuzzed::Rate(in);
    }
    input.frtie = fuzzed::Rate(in);

    fuzzed::ReadMatrix(in, input.connectivity);
    return input;
}

engine::Network Install(const Input& input, engine::ModelRunner& runner,
                        engine::ModelState& model) {
    engine::Network network;
    std::memcpy(network.links, input.connectivity, sizeof input.connectivity);
    std::memcpy(network.node_rates, input.jfr, sizeof input.jfr);
    network.link_rate = input.frtie;
    engine::ApplySettings(model, {input.jstart, input.jend, input.ntests, input.nbars, input.repair,
                                  input.repair_speed});
    model.t = input.t;
    runner.Seed(input.seed);
    return network;
}

// Whether every rate lies where a run accepts it: 0 or within 1e-30 .. 1e30, which also leaves
// out negative rates, infinities and what is no number. A run refuses anything else first.
bool RatesInRange(const Input& input) {
    const auto in_range = [](double r) {
        return r == 0 || (r >= engine::kLeastRate && r <= engine::kGreatestRate);
    };
    return std::all_of(std::begin(input.jfr), std::end(input.jfr), in_range) &&
           in_range(input.frtie);
}

// An upper estimate of the draws one trial makes: at worst the fastest elements fail first, and
// each failure waits through the steps a repair spares and the intervals of 1e10 or more drawn
// again. Both grow as the rates left fall, but while the ends are joined a whole path is left,
// and a run refuses a network with a path failing slower than 1e-9 before its trials; rates a
// run refuses cost no draw at all.
double DrawsPerTrial(const Input& input) {
    if (!RatesInRange(input)) {
        return 0;
    }
    // An element that cannot fail ends no step of its own.
    std::vector<double> rates;
    const auto add = [&rates](double r) {
        if (r > 0) {
            rates.push_back(r);
        }
    };
    for (int a = 0; a < engine::kNodes; ++a) {
        add(input.jfr[a]);
        for (int b = 0; b < a; ++b) {
            if (input.connectivity[a][b] == 1) {
                add(input.frtie);
            }
        }
    }
    std::sort(rates.begin(), rates.end());
    double left = 0;
    double draws = 0;
    for (double r : rates) {
        left += r;
        const double total = std::max(left, engine::kLeastTotalRate);
        const double accepted = std::max(-std::expm1(-1e10 * total), 1.0 / 32768);
        const double failing =
            input.repair && input.repair_speed > 0 ? total / (total + input.repair_speed) : 1.0;
        draws += (1 / accepted + 2) / std::max(failing, 1e-300);
    }
    return draws;
}

struct Outcome {
    bool completed = false;
    std::vector<std::uint64_t> results;
    std::vector<Point> points;
};

std::vector<std::uint64_t> Results(const engine::ModelState& model) {
    std::vector<std::uint64_t> results;
    for (double v : {model.Tc, model.Tc_ci, model.Texact, model.Pc, model.Tmax, model.Tmin,
                     model.Trep, model.Kr}) {
        results.push_back(std::bit_cast<std::uint64_t>(v));
    }
    return results;
}

Outcome Run(const Input& input, engine::ModelRunner& runner, engine::ModelState& model) {
    const engine::Network network = Install(input, runner, model);
    CheckingSink sink(model);
    Outcome outcome;
    const std::vector<std::uint64_t> before = Results(model);
    try {
        engine::RunModel(runner, network, model, sink);
        sink.Finished();
        outcome.completed = true;
    } catch (const engine::SettingsError&) {
        if (!sink.points.empty() || Results(model) != before) {
            Fault("a refused run changed a result or drew on the chart");
        }
    } catch (const engine::DivisionByZeroError&) {
        Fault("a run divided by zero");
    }
    if (outcome.completed && !RatesInRange(input)) {
        Fault("a run went ahead with a rate outside 0 and 1e-30 .. 1e30");
    }
    outcome.results = Results(model);
    outcome.points = std::move(sink.points);
    return outcome;
}

void CheckPossible(const engine::ModelState& m, const std::vector<Point>& points) {
    const double slack = 1e-12;
    if (!(m.Tmin > 0 && m.Tmin <= m.Tc * (1 + slack) && m.Tc <= m.Tmax * (1 + slack))) {
        Fault("not 0 < Tmin <= Tc <= Tmax");
    }
    if (!(m.Kr >= 0 && m.Kr <= 1) && !std::isnan(m.Kr)) {
        Fault("Kr outside [0, 1]");
    }
    if (!(m.Tc_ci >= 0) && !(std::isnan(m.Tc_ci) && m.ntests < 2)) {
        Fault("Tc's interval negative or missing");
    }
    // Every wait is positive, so trials whose times differ have a spread.
    if (m.ntests >= 2 && m.Tmax > m.Tmin && !(m.Tc_ci > 0)) {
        Fault("Tc's interval 0 though the trials' times differ");
    }
    if (!(m.Texact >= 0) && !std::isnan(m.Texact)) {
        Fault("negative exact mean");
    }
    for (const Point& p : points) {
        if (!(p.y >= 0 && p.y <= 1)) {
            Fault("a curve or a bar outside [0, 1]");
        }
        if (p.series == engine::SeriesId::Bars && p.label[0] == '-') {
            Fault("a negative bar label");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Input input = Read(in);
    // What an input may cost is bounded by the draws it can make, not by its trials alone:
    // cheap networks still reach a million trials.
    constexpr double kMostDraws = 2e6;
    const double per_trial = DrawsPerTrial(input);
    if (input.ntests > 0 && per_trial * input.ntests > kMostDraws) {
        input.ntests = std::max(1, static_cast<int>(kMostDraws / per_trial));
        if (per_trial > kMostDraws) {
            return -1;  // not even one trial fits: keep it out of the corpus
        }
    }

    // One runner for every input, as one window makes every run in one: what a run leaves in
    // it must not change the next.
    static engine::ModelRunner runner;
    auto model = std::make_unique<engine::ModelState>();
    const Outcome first = Run(input, runner, *model);
    if (first.completed) {
        CheckPossible(*model, first.points);
    }
    // Dense networks cost a whole search of their paths for every run: asked again only now
    // and then.
    constexpr int kFewPaths = 2000;
    if (first.completed && (model->npaths <= kFewPaths || input.seed % 16 == 0)) {
        // The same input and seed after other runs, on the state they left: the same answer.
        Input other = input;
        other.jstart = (input.jstart + 1) % engine::kNodes;
        other.ntests = std::min(input.ntests, 50);
        Run(other, runner, *model);
        const Outcome again = Run(input, runner, *model);
        if (!again.completed || again.results != first.results ||
            again.points.size() != first.points.size()) {
            Fault("the same input and seed gave another result after other runs");
        }
        for (std::size_t i = 0; i < first.points.size(); ++i) {
            const Point& a = first.points[i];
            const Point& b = again.points[i];
            if (std::bit_cast<std::uint64_t>(a.x) != std::bit_cast<std::uint64_t>(b.x) ||
                std::bit_cast<std::uint64_t>(a.y) != std::bit_cast<std::uint64_t>(b.y) ||
                a.label != b.label) {
                Fault("the same input and seed drew another chart after other runs");
            }
        }
    }
    return 0;
}
