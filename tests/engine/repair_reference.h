// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Answers for the model of independent repair worked out apart from the engine: the chain over
/// every state of a small graph's elements solved densely in long double, and the steady state
/// from the brute force over element states.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/graph.h"
#include "graph_every_state.h"

namespace engine_test {

// Element i < nodes is node i, element nodes + l is link l, as in GraphEveryState.
inline std::vector<long double> FailureRates(const engine::Graph& graph) {
    std::vector<long double> rates(graph.node_rates.begin(), graph.node_rates.end());
    for (const engine::GraphLink& link : graph.links) {
        rates.push_back(link.rate);
    }
    return rates;
}

inline std::vector<long double> RepairRates(const engine::Graph& graph) {
    std::vector<long double> rates(graph.node_repair_rates.begin(), graph.node_repair_rates.end());
    rates.resize(graph.node_rates.size(), 0);
    for (const engine::GraphLink& link : graph.links) {
        rates.push_back(link.repair_rate);
    }
    return rates;
}

// Repair rates for a random graph's nodes and links, a fifth of them 0 (never repaired) and the
// rest spread over two orders of magnitude from 1e-3.
inline engine::Graph WithRepair(engine::Graph graph, unsigned seed) {
    std::mt19937 draw(seed);
    const auto rate = [&draw] {
        return draw() % 5 == 0 ? 0.0 : 1e-3 * std::pow(10.0, 2.0 * (draw() / 4294967296.0));
    };
    graph.node_repair_rates.clear();
    for (int n = 0; n < graph.NodeCount(); ++n) {
        graph.node_repair_rates.push_back(rate());
    }
    for (engine::GraphLink& link : graph.links) {
        link.repair_rate = rate();
    }
    return graph;
}

// The mean time to disconnection from all up: every element that can fail of the whole graph
// in the state, Gaussian elimination with partial pivoting on the generator over the connected
// states. Infinity where every element failed still connects, 0 where all up does not.
inline long double DenseChainMttff(const engine::Graph& graph, const std::vector<int>& terminals) {
    const GraphEveryState every(graph, terminals);
    const std::vector<long double> fail = FailureRates(graph);
    const std::vector<long double> repair = RepairRates(graph);
    std::vector<int> can_fail;
    std::uint64_t always_up = 0;
    for (int i = 0; i < every.Elements(); ++i) {
        if (fail[i] > 0) {
            can_fail.push_back(i);
        } else {
            always_up |= std::uint64_t{1} << i;
        }
    }
    const int n = static_cast<int>(can_fail.size());
    const auto full_state = [&](std::uint32_t state) {
        std::uint64_t up = always_up;
        for (int k = 0; k < n; ++k) {
            if ((state >> k & 1u) != 0) {
                up |= std::uint64_t{1} << can_fail[k];
            }
        }
        return up;
    };
    std::vector<int> index(std::size_t{1} << n, -1);
    std::vector<std::uint32_t> states;
    for (std::uint32_t s = 0; s < (std::uint32_t{1} << n); ++s) {
        if (every.Connected(full_state(s))) {
            index[s] = static_cast<int>(states.size());
            states.push_back(s);
        }
    }
    const std::uint32_t all = (std::uint32_t{1} << n) - 1;
    if (index[all] < 0) {
        return 0;
    }
    if (index[0] >= 0) {
        return std::numeric_limits<long double>::infinity();
    }
    const std::size_t m = states.size();
    std::vector<std::vector<long double>> a(m, std::vector<long double>(m + 1, 0));
    for (std::size_t r = 0; r < m; ++r) {
        a[r][m] = 1;
        for (int k = 0; k < n; ++k) {
            const bool up = (states[r] >> k & 1u) != 0;
            const long double rate = up ? fail[can_fail[k]] : repair[can_fail[k]];
            a[r][r] += rate;
            const int to = index[states[r] ^ (std::uint32_t{1} << k)];
            if (to >= 0) {
                a[r][to] -= rate;
            }
        }
    }
    for (std::size_t p = 0; p < m; ++p) {
        std::size_t best = p;
        for (std::size_t r = p + 1; r < m; ++r) {
            if (std::fabs(a[r][p]) > std::fabs(a[best][p])) {
                best = r;
            }
        }
        std::swap(a[p], a[best]);
        for (std::size_t r = p + 1; r < m; ++r) {
            const long double f = a[r][p] / a[p][p];
            if (f != 0) {
                for (std::size_t j = p; j <= m; ++j) {
                    a[r][j] -= f * a[p][j];
                }
            }
        }
    }
    std::vector<long double> mean(m, 0);
    for (std::size_t p = m; p-- > 0;) {
        long double sum = a[p][m];
        for (std::size_t j = p + 1; j < m; ++j) {
            sum -= a[p][j] * mean[j];
        }
        mean[p] = sum / a[p][p];
    }
    return mean[index[all]];
}

// The steady state of the model: each element up with the chance μ / (λ + μ) (1 where it
// cannot fail), the availability, the unavailability and the failure frequency
// Σ λ_i A_i ∂A/∂A_i; the mean up and down times A / ν and U / ν.
struct SteadyState {
    long double availability = 0;
    long double unavailability = 0;
    long double frequency = 0;
    long double MeanUpTime() const { return availability / frequency; }
    long double MeanDownTime() const { return unavailability / frequency; }
};

inline SteadyState SteadyStateOf(const engine::Graph& graph, const std::vector<int>& terminals) {
    const GraphEveryState every(graph, terminals);
    const std::vector<long double> fail = FailureRates(graph);
    const std::vector<long double> repair = RepairRates(graph);
    const auto up = [&](int i) { return fail[i] == 0 ? 1 : repair[i] / (fail[i] + repair[i]); };
    const auto down = [&](int i) { return fail[i] == 0 ? 0 : fail[i] / (fail[i] + repair[i]); };
    SteadyState steady;
    steady.availability = every.WithChances(up, down);
    steady.unavailability = every.WithChances(up, down, -1, true, true);
    for (int i = 0; i < every.Elements(); ++i) {
        const long double importance =
            every.WithChances(up, down, i, true) - every.WithChances(up, down, i, false);
        steady.frequency += fail[i] * up(i) * importance;
    }
    return steady;
}

}  // namespace engine_test
