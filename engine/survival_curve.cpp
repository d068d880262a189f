// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/survival_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Not-a-number before every number, so that the order stays strict and trials over at no time
// join those over at time 0.
bool Earlier(double a, double b) {
    return a < b || (std::isnan(a) && !std::isnan(b));
}

int AtTrialTimes(const double times[], int n, double x[], double y[]) {
    double sorted[kMaxSurvivalPoints];
    std::copy(times, times + n, sorted);
    std::sort(sorted, sorted + n, Earlier);
    const double trials = n;
    int points = 0;
    x[points] = 0;
    y[points++] = 1;
    int at = 0;
    // Trials over at time 0 or before (or at no time) drop the curve right at its start.
    while (at < n && !(sorted[at] > 0)) {
        ++at;
    }
    if (at > 0) {
        x[points] = 0;
        y[points++] = (n - at) / trials;
    }
    while (at < n && !std::isnan(sorted[at])) {
        const double t = sorted[at];
        while (at < n && sorted[at] == t) {
            ++at;
        }
        x[points] = t;
        y[points++] = (n - at) / trials;
    }
    return points;
}

int AtEvenTimes(const double times[], int n, double tmax, double x[], double y[]) {
    constexpr int kLast = kMaxSurvivalPoints - 1;
    for (int j = 0; j < kLast; ++j) {
        x[j] = tmax * j / kLast;
    }
    // tmax * kLast / kLast may round to a neighbour of tmax; the curve ends at tmax itself, where
    // no trial is left.
    x[kLast] = tmax;
    // still[j] counts the trials whose time lies in (x[j], x[j + 1]]: they are still connected
    // at every point up to j.
    int still[kMaxSurvivalPoints] = {};
    const double per_time = kLast / tmax;  // a first guess at the point; the loops settle it
    for (int i = 0; i < n; ++i) {
        const double t = times[i];
        if (!(t > 0)) {
            continue;
        }
        int j = std::clamp(static_cast<int>(t * per_time), 0, kLast);
        while (j < kLast && t > x[j + 1]) {
            ++j;
        }
        while (j >= 0 && !(t > x[j])) {
            --j;
        }
        if (j >= 0) {
            ++still[j];
        }
    }
    const double trials = n;
    int later = 0;
    for (int j = kLast; j >= 1; --j) {
        later += still[j];
        y[j] = later / trials;
    }
    y[0] = 1;
    return kMaxSurvivalPoints;
}

}  // namespace

int SurvivalCurve(const double times[], int n, double tmax, double x[], double y[]) {
    if (n < kMaxSurvivalPoints) {
        return AtTrialTimes(times, std::max(n, 0), x, y);
    }
    if (!(tmax > 0) || !std::isfinite(tmax)) {
        x[0] = 0;
        y[0] = 1;
        return 1;
    }
    return AtEvenTimes(times, n, tmax, x, y);
}

}  // namespace engine
