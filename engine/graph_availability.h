// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The availability of a repaired network, exactly, from the decision diagram: every element
/// fails at its rate and is repaired at its own, independently of the others, all working at 0.
/// The chance the terminals are connected at a time, in the steady state, how often they part,
/// for how long they stay joined and apart, and what each element weighs on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/element_odds.h"
#include "engine/failure_elements.h"
#include "engine/graph.h"
#include "engine/graph_reliability.h"

namespace engine {

/// Each element's repair rate (node v: v, link l: NodeCount() + l): its own, or `default_rate`
/// where that is 0 (none of its own); 0 for one never repaired.
std::vector<double> RepairRatesOf(const Graph& graph, double default_rate);

/// `graph` with those rates as its own: for the models that read the graph's own alone (the
/// chain of RepairChainMttffOf, the trials of RunRepairTrials).
Graph WithRepairRates(const Graph& graph, double default_rate);

/// The chance that an element working at 0, failing at `failure_rate` and repaired at
/// `repair_rate`, works at t, and that it does not: with s = failure + repair rate,
/// repair / s + failure / s exp(-s t), and failure / s (1 - exp(-s t)), each a sum of positive
/// terms. Never repaired: OddsAt(failure_rate, max(t, 0)) to the bit. At t = +infinity, its
/// steady state repair / s and failure / s.
Odds AvailabilityOdds(double failure_rate, double repair_rate, double t);

/// A(t) and 1 - A(t) at each of `n` times: `exact`'s evaluation with each element's
/// AvailabilityOdds at its repair rate (RepairRatesOf with `default_repair_rate`); where no
/// element is repaired, exactly GraphReliability::AtTimes, bit for bit. `exact` must be made
/// from `graph`; NaN where it is not exact.
void AvailabilityAtTimes(const GraphReliability& exact, const Graph& graph,
                         double default_repair_rate, const double times[], int n,
                         double availability[], double unavailability[]);

/// What one element weighs on the steady state.
struct ElementAvailability {
    FailureElement element;     ///< as the analysis of a graph names it, at its failure rate
    double repair_rate = 0;     ///< the one taken; 0: never repaired
    double availability = 0;    ///< its own steady-state chance of working, A_i
    double unavailability = 0;  ///< and of not, U_i
    /// Its availability importance dA / dA_i: A with it always working less A with it always
    /// down (Birnbaum's at the steady state).
    double importance = 0;
    /// Its share of the network's down time, the criticality importance at the steady state:
    /// importance x U_i / U, the chance that it is down and its repair alone would join the
    /// terminals again, given that they are apart. 0 where U is 0; the shares of several
    /// elements need not add up to 1.
    double downtime_share = 0;
    /// Its share of the network's failures (Barlow and Proschan's importance at the steady
    /// state): failure_rate x A_i x importance / nu, the share of the partings its failure
    /// causes. 0 where nu is 0; the shares add up to 1.
    double failure_share = 0;
};

/// Why there are no mean up and down times: the failure frequency is 0.
enum class UpDownLeftOut {
    NeverParts,    ///< U is 0: what joins the terminals never fails, or is always repaired in time
    PartsForGood,  ///< A is 0: some element every connection needs fails and is never repaired
    TooRare,       ///< both A and U are above 0 but nu is too small for a double
};

/// The steady state, the limit as t grows of the model.
struct SteadyAvailability {
    double availability = 0;       ///< A, a sum of positive terms
    double unavailability = 1;     ///< U, likewise, so that it keeps its digits near 0
    double failure_frequency = 0;  ///< nu = sum over elements of failure_rate x A_i x importance
    std::optional<double> mean_up_time;    ///< A / nu
    std::optional<double> mean_down_time;  ///< U / nu
    std::optional<UpDownLeftOut> up_down_left_out;
    /// Every element that can fail and matters (DiagramImportance's), nodes then links, each in
    /// the graph's order. The down time per unit of time is U.
    std::vector<ElementAvailability> elements;
};

/// The steady state of the terminals of `exact`, made from `graph`, which must be exact; every
/// element's importance from one evaluation of the diagrams, on up to `threads` threads. Where
/// no element is repaired, that of a network failing for good: A is 0 (or 1 where the terminals
/// are joined by what never fails) and nu 0.
SteadyAvailability SteadyAvailabilityOf(const GraphReliability& exact, const Graph& graph,
                                        double default_repair_rate, int threads = 1);

}  // namespace engine
