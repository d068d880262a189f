// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trial_histogram.h"

#include <QString>

#include "ui/reliability_chart.h"

namespace {

// As wide a share of their interval as the curve's bars take of their spacing.
constexpr double kWidthShare = 0.9;

}  // namespace

void FillTrialHistogram(LabelledBars& bars, const engine::ModelState& model) {
    bars.ClearBars();
    const int count = model.nbars;
    if (model.ntests < 1 || count < 1 || count > engine::kMaxBars || !(model.Tmax > 0)) {
        return;
    }
    const double width = model.Tmax / count;
    bars.setWidth(kWidthShare * width);
    for (int k = 0; k < count; ++k) {
        // The trials keep one counter past the last bar, for the trial that ended at Tmax.
        const int ended = model.bar_counts[k] + (k == count - 1 ? model.bar_counts[count] : 0);
        bars.AddBar((k + 0.5) * width, static_cast<double>(ended) / model.ntests,
                    QString::number(ended));
    }
}
