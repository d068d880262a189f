// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The share of a run's trials still connected at a time, with its 95 % Wilson score interval.
#pragma once

namespace engine {

/// A share of trials and the interval that holds the true chance with 95 % confidence.
struct ShareInterval {
    double share = 0;
    double low = 0;
    double high = 0;
};

/// The Wilson score interval of `successes` out of `n` trials at `z` standard deviations: the
/// chances p whose distance from the observed share is at most z * sqrt(p (1 - p) / n). Unlike
/// the share plus or minus a normal half width it stays within 0 and 1 and keeps a width where
/// every trial or none succeeded, which is where a reliable network's trials end up. Needs
/// 0 <= successes <= n and n >= 1.
ShareInterval WilsonInterval(int successes, int n, double z = 1.96);

/// How many of the `n` trial `times` exceed `t`: the trials still connected at t.
int TrialsConnectedAt(const double times[], int n, double t);

/// The share of the `n` trial `times` exceeding `t` with its 95 % Wilson interval; n >= 1.
ShareInterval TrialShareAt(const double times[], int n, double t);

}  // namespace engine
