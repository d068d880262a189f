// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_availability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/diagram_importance.h"

namespace engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::vector<double> FailureRatesOf(const Graph& graph) {
    std::vector<double> rates = graph.node_rates;
    for (const GraphLink& link : graph.links) {
        rates.push_back(link.rate);
    }
    return rates;
}

}  // namespace

std::vector<double> RepairRatesOf(const Graph& graph, double default_rate) {
    std::vector<double> rates;
    for (int v = 0; v < graph.NodeCount(); ++v) {
        rates.push_back(graph.node_repair_rates.empty() ? 0.0 : graph.node_repair_rates[v]);
    }
    for (const GraphLink& link : graph.links) {
        rates.push_back(link.repair_rate);
    }
    for (double& rate : rates) {
        rate = rate > 0 ? rate : default_rate;
    }
    return rates;
}

Graph WithRepairRates(const Graph& graph, double default_rate) {
    const std::vector<double> rates = RepairRatesOf(graph, default_rate);
    Graph with = graph;
    with.node_repair_rates.assign(rates.begin(), rates.begin() + graph.NodeCount());
    for (int l = 0; l < graph.LinkCount(); ++l) {
        with.links[l].repair_rate = rates[graph.NodeCount() + l];
    }
    return with;
}

Odds AvailabilityOdds(double failure_rate, double repair_rate, double t) {
    if (repair_rate == 0) {
        return OddsAt(failure_rate, std::max(t, 0.0));
    }
    if (failure_rate == 0) {
        return {1, 0};
    }
    const double sum = failure_rate + repair_rate;
    const double x = sum * std::max(t, 0.0);
    const double down = failure_rate / sum;
    return {repair_rate / sum + down * std::exp(-x), down * -std::expm1(-x)};
}

void AvailabilityAtTimes(const GraphReliability& exact, const Graph& graph,
                         double default_repair_rate, const double times[], int n,
                         double availability[], double unavailability[]) {
    const std::vector<double> failure = FailureRatesOf(graph);
    const std::vector<double> repair = RepairRatesOf(graph, default_repair_rate);
    exact.AtTimes(times, n, availability, unavailability, [&](int element, double t) {
        return AvailabilityOdds(failure[element], repair[element], t);
    });
}

SteadyAvailability SteadyAvailabilityOf(const GraphReliability& exact, const Graph& graph,
                                        double default_repair_rate, int threads) {
    const std::vector<double> failure = FailureRatesOf(graph);
    const std::vector<double> repair = RepairRatesOf(graph, default_repair_rate);
    const ElementOddsAt odds = [&](int element, double t) {
        return AvailabilityOdds(failure[element], repair[element], t);
    };
    const DiagramImportance importance(exact, graph);
    const std::vector<int>& listed = importance.Elements();
    std::vector<ElementVariant> variants(listed.size());
    SteadyAvailability steady;
    importance.AtTimes(&kInfinity, 1, odds, &steady.availability, &steady.unavailability,
                       variants.data(), threads);
    for (std::size_t j = 0; j < listed.size(); ++j) {
        const int e = listed[j];
        const Odds own = odds(e, kInfinity);
        ElementAvailability element;
        element.element = GraphElementOf(graph, e);
        element.repair_rate = repair[e];
        element.availability = own.alive;
        element.unavailability = own.dead;
        element.importance = variants[j].birnbaum;
        steady.failure_frequency += failure[e] * own.alive * element.importance;
        steady.elements.push_back(element);
    }
    const double a = steady.availability;
    const double u = steady.unavailability;
    const double nu = steady.failure_frequency;
    for (ElementAvailability& element : steady.elements) {
        // Shares of at most 1, which the rounding of the ratios must not pass.
        element.downtime_share =
            u > 0 ? std::min(1.0, element.importance * element.unavailability / u) : 0.0;
        element.failure_share = nu > 0 ? std::min(1.0, element.element.rate * element.availability *
                                                           element.importance / nu)
                                       : 0.0;
    }
    if (nu > 0) {
        steady.mean_up_time = a / nu;
        steady.mean_down_time = u / nu;
    } else {
        steady.up_down_left_out = u == 0   ? UpDownLeftOut::NeverParts
                                  : a == 0 ? UpDownLeftOut::PartsForGood
                                           : UpDownLeftOut::TooRare;
    }
    return steady;
}

}  // namespace engine
