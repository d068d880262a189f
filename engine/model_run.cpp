#include "engine/model_run.h"

#include <algorithm>
#include <string>

#include "engine/float_ops.h"
#include "engine/path_rates.h"
#include "engine/path_search.h"
#include "engine/trials.h"

namespace engine {

namespace {

// With repair the curve is drawn from rates scaled by this and on a time scale stretched by
// kRepairStretch; the bars sample it at their own positions.
constexpr double kRepairRateScale = 0.97;
constexpr double kRepairStretch = 5;
constexpr double kSubStep = 0.2;  // of a bar width
constexpr int kSubStepsPerBar = 5;

// Working storage of one run; module storage, as one run runs at a time.
double path_rates[kPathRows];
RateGroup rate_groups[kPathRows];

}  // namespace

void RunModel(ModelState& m, ChartSink& sink) {
    CheckRunSettings(m.jstart, m.jend, m.ntests, m.nbars);

    SearchPaths(m, m.jstart, m.jend, connectivity, 1);
    SavePathTable(m);
    RunTrials(m, m.jstart, m.jend, m.ntests, m.nbars);

    sink.ClearSeries(SeriesId::Bars);
    sink.ClearSeries(SeriesId::Curve);
    const double bar_width = Divide(m.Tmax, static_cast<double>(m.nbars));
    sink.SetBottomAxisMaximum(m.Tmax);

    m.npaths = ComputePathRates(m, path_rates);
    const FailureProduct failed(path_rates, m.npaths, rate_groups);

    // The time grows by repeated addition, so rounding decides whether the loop makes
    // 5 * nbars or 5 * nbars + 1 sub-steps; the cap only stops a bar width too small to move
    // the time at all.
    const int max_sub_steps = kSubStepsPerBar * m.nbars + 1;
    double bar_sum = 0;
    double time = 0;
    int bar_index = 0;
    for (int sub_step = 0; time < m.Tmax && sub_step < max_sub_steps; ++sub_step) {
        const double product = failed.At(time, m.repair ? kRepairRateScale : 1.0);
        sink.AddPoint(SeriesId::Curve, m.repair ? kRepairStretch * time : time, 1 - product, "",
                      UseSeriesColor);
        if (sub_step % kSubStepsPerBar == 0) {
            const double value =
                m.repair ? 1 - failed.At(time, kSubStep, kRepairRateScale) : 1 - product;
            if (bar_index < kBarEntries) {
                m.bar_values[bar_index] = value;
            }
            bar_sum = value + bar_sum;
            ++bar_index;
        }
        time = kSubStep * bar_width + time;
    }

    time = 0;
    for (int k = 0; k < m.nbars; ++k) {
        const int count = TruncToInt(Divide(m.ntests * m.bar_values[k], bar_sum));
        sink.AddPoint(SeriesId::Bars, time, m.bar_values[k], std::to_string(count), UseSeriesColor);
        time = time + bar_width;
    }
}

}  // namespace engine
