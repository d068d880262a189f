// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The integral over [0, infinity) of survival functions, the mean time to their end, by the
/// double-exponential rule; several functions at once on the same points.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

/// Integrates functions of time t >= 0 that fall from at most 1 towards 0 together, as many as
/// `wanted` has entries, taking their values a batch of points at a time:
/// `evaluate(times, n, values, needed)` writes the value at times[p] (p < n) of at least each
/// function i with `needed[i]` into values[p * count + i], count being wanted's size. Only those
/// with `wanted[i]` are integrated, each into results[i], to a relative error far below 1e-9; the
/// others keep their result. `tau` sets the time scale the points spread around: a finite time of
/// the order of the first failure. Each function finds its own range and its own step, so that one
/// integrated alone gets the same result as among others, to the bit.
///
/// A batch holds up to `most_per_batch` points: with 1, every point is asked for alone, only where
/// and for what the rule needs it; with more, the rule asks ahead for points it may not use (the
/// coarse points beyond where a function dies away, `needed` the union over the batch), which
/// costs nothing where one pass over many points costs little more than one. The points, their
/// values and the order of the sums are the same either way, and so is every result, to the bit.
///
/// The double-exponential rule: t = tau exp(pi/2 sinh x) turns the integral into one over the
/// whole line whose integrand falls off double exponentially on both sides, where the
/// trapezoidal rule converges exponentially as its step halves.
template <typename EvaluateBatch>
void IntegrateSurvivalBatches(double tau, const std::vector<bool>& wanted, int most_per_batch,
                              EvaluateBatch evaluate, double results[]) {
    const int count = static_cast<int>(wanted.size());
    constexpr double kHalfPi = std::numbers::pi / 2;
    const auto time_at = [tau](double x) { return tau * std::exp(kHalfPi * std::sinh(x)); };
    // In units of tau, so that a tau near the largest double cannot overflow the sum; the
    // estimate is scaled back at the end.
    const auto weight_at = [](double x) {
        return std::exp(kHalfPi * std::sinh(x)) * kHalfPi * std::cosh(x);
    };
    struct Integral {
        double sum = 0;
        double left = 0;
        double right = 0;
        double estimate = 0;
        double change = 1;
        int coarse_steps = 0;
        bool going = false;  // still looking for its range, or still refining
    };
    std::vector<Integral> integrals(static_cast<std::size_t>(count));
    std::vector<bool> needed(wanted);
    const auto need_going = [&] {
        for (int i = 0; i < count; ++i) {
            needed[i] = integrals[i].going;
        }
    };
    const auto start_all = [&] {
        bool any = false;
        for (int i = 0; i < count; ++i) {
            integrals[i].going = wanted[i];
            any = any || wanted[i];
        }
        return any;
    };
    const auto any_going = [&] {
        return std::any_of(integrals.begin(), integrals.end(),
                           [](const Integral& g) { return g.going; });
    };
    if (!start_all()) {
        return;
    }

    // The values of the last batch, at batch_x; `ask` makes the batch of the points xs, each
    // with a finite time, for what `needed` holds.
    std::vector<double> batch_x;
    std::vector<double> batch_t;
    std::vector<double> batch_values;
    const auto ask = [&](const std::vector<double>& xs) {
        batch_x = xs;
        batch_t.resize(xs.size());
        for (std::size_t p = 0; p < xs.size(); ++p) {
            batch_t[p] = time_at(xs[p]);
        }
        batch_values.resize(xs.size() * static_cast<std::size_t>(count));
        if (!xs.empty()) {
            evaluate(batch_t.data(), static_cast<int>(xs.size()), batch_values.data(), needed);
        }
    };
    // The values at coarse point x, asking for it and the points after it along `step` (while
    // their times are finite, up to `bound`) when the last batch does not hold it.
    const auto coarse_values = [&](double x, double step, double bound) -> const double* {
        for (std::size_t p = 0; p < batch_x.size(); ++p) {
            if (batch_x[p] == x) {
                return &batch_values[p * static_cast<std::size_t>(count)];
            }
        }
        std::vector<double> xs;
        for (double y = x; static_cast<int>(xs.size()) < most_per_batch &&
                           (step > 0 ? y <= bound : y >= bound) && std::isfinite(time_at(y));
             y += step) {
            xs.push_back(y);
        }
        ask(xs);
        return batch_values.data();
    };

    // Where the integrand matters, found with the coarsest step: to the right until the
    // function itself has died away, to the left until even a value of 1 adds nothing.
    constexpr double kCoarse = 0.5;
    constexpr double kNothing = 1e-18;
    constexpr double kDead = 1e-20;
    constexpr double kWidest = 8;
    ask({0.0});
    for (int i = 0; i < count; ++i) {
        integrals[i].sum = batch_values[i] * weight_at(0);
    }
    for (double right = 0; right < kWidest && any_going();) {
        const double x = right + kCoarse;
        const double t = time_at(x);
        if (!std::isfinite(t)) {
            break;
        }
        need_going();
        const double* values = coarse_values(x, kCoarse, kWidest);
        for (int i = 0; i < count; ++i) {
            Integral& g = integrals[i];
            if (g.going) {
                const double value = values[i] * weight_at(x);
                g.sum += value;
                g.right = x;
                g.going = !(value < kNothing * g.sum && values[i] < kDead);
            }
        }
        right = x;
    }
    start_all();
    for (double left = 0; left > -kWidest && any_going();) {
        const double x = left - kCoarse;
        for (Integral& g : integrals) {
            g.going = g.going && !(weight_at(x) < kNothing * g.sum);
        }
        if (!any_going()) {
            break;
        }
        const double t = time_at(x);
        const double* values = nullptr;
        if (std::isfinite(t)) {
            need_going();
            values = coarse_values(x, -kCoarse, -kWidest);
        }
        for (int i = 0; i < count; ++i) {
            Integral& g = integrals[i];
            if (g.going) {
                g.sum += values != nullptr ? values[i] * weight_at(x) : 0.0;
                g.left = x;
            }
        }
        left = x;
    }

    // Halve the step until the estimate is good enough. Once the rule converges, every halving
    // doubles the digits that are right, so the change d it makes is about the error of the
    // estimate before it, and the error of the new estimate about d squared over the change
    // before: far below 1e-9 once that is below kGoodEnough.
    start_all();
    for (Integral& g : integrals) {
        g.coarse_steps = static_cast<int>(std::lround((g.right - g.left) / kCoarse));
        g.estimate = kCoarse * g.sum;
    }
    constexpr int kMostHalvings = 12;
    constexpr double kConverging = 1e-4;
    constexpr double kGoodEnough = 1e-13;
    std::vector<double> xs;
    for (int level = 1; level <= kMostHalvings && any_going(); ++level) {
        const double step = kCoarse / static_cast<double>(1 << level);
        // The new points of every function still refined, from the leftmost on: odd multiples
        // of the step, which no bound of a range (a multiple of kCoarse) can equal.
        double left = 0;
        double right = 0;
        for (const Integral& g : integrals) {
            if (g.going) {
                left = std::min(left, g.left);
                right = std::max(right, g.right);
            }
        }
        const int added = static_cast<int>(std::lround((right - left) / kCoarse)) << (level - 1);
        for (int first = 0; first < added;) {
            // A batch of the points some function needs, and what each needs.
            xs.clear();
            std::fill(needed.begin(), needed.end(), false);
            int p = first;
            for (; p < added && static_cast<int>(xs.size()) < most_per_batch; ++p) {
                const double x = left + (2 * p + 1) * step;
                const auto in_range = [&](const Integral& g) {
                    return g.going && x > g.left && x < g.right;
                };
                if (std::any_of(integrals.begin(), integrals.end(), in_range) &&
                    std::isfinite(time_at(x))) {
                    xs.push_back(x);
                    for (int i = 0; i < count; ++i) {
                        needed[i] = needed[i] || in_range(integrals[i]);
                    }
                }
            }
            ask(xs);
            for (std::size_t b = 0; b < xs.size(); ++b) {
                const double x = xs[b];
                for (int i = 0; i < count; ++i) {
                    Integral& g = integrals[i];
                    if (g.going && x > g.left && x < g.right) {
                        g.sum +=
                            batch_values[b * static_cast<std::size_t>(count) + i] * weight_at(x);
                    }
                }
            }
            first = p;
        }
        for (Integral& g : integrals) {
            if (!g.going) {
                continue;
            }
            const double refined = step * g.sum;
            const double new_change = std::abs(refined - g.estimate) / refined;
            g.estimate = refined;
            if (level >= 2 && new_change < kConverging &&
                new_change * new_change < kGoodEnough * g.change) {
                g.going = false;
            }
            g.change = new_change;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (wanted[i]) {
            results[i] = integrals[i].estimate * tau;
        }
    }
}

/// IntegrateSurvivals for functions evaluated one point at a time: `evaluate(t, values,
/// needed)` writes the value at t of at least each one with `needed[i]` into values[i]. Every
/// point is asked for alone, only where the rule needs it.
template <typename Evaluate>
void IntegrateSurvivals(double tau, const std::vector<bool>& wanted, Evaluate evaluate,
                        double results[]) {
    IntegrateSurvivalBatches(
        tau, wanted, 1,
        [&](const double times[], int, double values[], const std::vector<bool>& needed) {
            evaluate(times[0], values, needed);
        },
        results);
}

}  // namespace engine
