// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a network must be for a run between two of its nodes: rates in their range, a path
/// between the ends, and no path that fails too slowly for the trials to describe.
#pragma once

#include "engine/network.h"

namespace engine {

/// A failure rate is 0 or lies within kLeastRate .. kGreatestRate (per unit of model time, far
/// beyond any physical rate either way): within it every sum and quotient of a run stays a
/// finite double with its digits.
inline constexpr double kLeastRate = 1e-30;
inline constexpr double kGreatestRate = 1e30;

/// Whether `rate` is 0 or within kLeastRate .. kGreatestRate; a rate that is no number is not.
bool RateInRange(double rate);

/// The least total failure rate of a path from `start` to `end`: the sum of the rates of its
/// nodes and of the link elements its arcs fail with, as the trials play them. +infinity
/// without a path. Rates must not be negative.
double SlowestPathRate(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                       double link_rate, int start, int end);
double SlowestPathRate(const Network& network, int start, int end);

/// Throws SettingsError for what no run between `start` and `end` can model, in this order: an
/// end that is no node, the same start and end, a rate outside RateInRange (the node's first,
/// then the link rate), no path, a path on which nothing can fail, and a path whose total
/// failure rate is below kLeastTotalRate (its waits would reach the trials' cap).
void CheckModellableNetwork(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                            double link_rate, int start, int end);
void CheckModellableNetwork(const Network& network, int start, int end);

}  // namespace engine
