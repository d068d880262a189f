// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/repair_estimates.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr double kZ95 = 1.96;

// The mean of `values` and its interval; bounds only with two values or more.
IntervalEstimate MeanInterval(const std::vector<double>& values) {
    IntervalEstimate estimate;
    const double n = static_cast<double>(values.size());
    if (values.empty()) {
        return estimate;
    }
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    estimate.value = sum / n;
    if (values.size() >= 2) {
        double squares = 0;
        for (double v : values) {
            squares += (v - estimate.value) * (v - estimate.value);
        }
        const double half = kZ95 * std::sqrt(squares / (n - 1) / n);
        estimate.low = estimate.value - half;
        estimate.high = estimate.value + half;
    }
    return estimate;
}

// Σ y / Σ x over the pairs, with the delta method's interval: the spread of y - ratio · x over
// the mean of x.
std::optional<IntervalEstimate> RatioInterval(const std::vector<double>& y,
                                              const std::vector<double>& x) {
    double sum_y = 0;
    double sum_x = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        sum_y += y[i];
        sum_x += x[i];
    }
    if (!(sum_x > 0)) {
        return std::nullopt;
    }
    IntervalEstimate estimate;
    estimate.value = sum_y / sum_x;
    const double n = static_cast<double>(y.size());
    if (y.size() >= 2) {
        double squares = 0;
        for (std::size_t i = 0; i < y.size(); ++i) {
            const double residual = y[i] - estimate.value * x[i];
            squares += residual * residual;
        }
        const double half = kZ95 * std::sqrt(squares / (n - 1) / n) / (sum_x / n);
        estimate.low = estimate.value - half;
        estimate.high = estimate.value + half;
    }
    return estimate;
}

}  // namespace

RepairEstimates EstimateRepair(const std::vector<RepairHistory>& histories, double horizon) {
    RepairEstimates estimates;
    estimates.histories = static_cast<int>(histories.size());
    estimates.horizon = horizon;
    std::vector<double> up_share, frequency, up, down, disconnections, firsts;
    for (const RepairHistory& history : histories) {
        up_share.push_back(history.up_time / horizon);
        frequency.push_back(static_cast<double>(history.disconnections) / horizon);
        up.push_back(history.up_time);
        down.push_back(history.down_time);
        disconnections.push_back(static_cast<double>(history.disconnections));
        if (std::isinf(history.first_disconnection)) {
            ++estimates.censored;
        } else {
            firsts.push_back(history.first_disconnection);
        }
    }
    estimates.availability = MeanInterval(up_share);
    estimates.failure_frequency = MeanInterval(frequency);
    estimates.mean_up_time = RatioInterval(up, disconnections);
    estimates.mean_down_time = RatioInterval(down, disconnections);
    if (!firsts.empty()) {
        estimates.mttff = MeanInterval(firsts);
    }
    return estimates;
}

}  // namespace engine
