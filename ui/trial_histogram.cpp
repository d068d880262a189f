// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trial_histogram.h"

#include <cstddef>

#include <QString>

#include "ui/reliability_chart.h"
#include "ui/run_record.h"

namespace {

// As wide a share of their interval as the curve's bars take of their spacing.
constexpr double kWidthShare = 0.9;

}  // namespace

void FillTrialHistogram(LabelledBars& bars, const RunRecord& run) {
    bars.ClearBars();
    const int count = static_cast<int>(run.histogram.size());
    const int trials = run.state.Settings().ntests;
    const double tmax = run.results.Tmax;
    if (trials < 1 || count < 1 || !(tmax > 0)) {
        return;
    }
    const double width = tmax / count;
    bars.setWidth(kWidthShare * width);
    for (int k = 0; k < count; ++k) {
        const int ended = run.histogram[static_cast<std::size_t>(k)];
        bars.AddBar((k + 0.5) * width, static_cast<double>(ended) / trials, QString::number(ended));
    }
}
