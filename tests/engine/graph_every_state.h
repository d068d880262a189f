// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The brute force answers on graphs are checked against: every up/down state of a small graph's
/// elements, each at its own rate, and a plain search in each.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/graph.h"
#include "failure_order_mean.h"

namespace engine_test {

// Knows nothing of the code under test but the rules: element i < n is node i, element n + l is
// link l; a link carries from -> to, and back unless it is one-way, while it and both its nodes
// work. With two terminals, connected means the second is reached from the first along the
// links' directions; with more, that all terminals are joined (two-way links only).
class GraphEveryState {
  public:
    GraphEveryState(const engine::Graph& graph, std::vector<int> terminals)
        : graph_(graph), terminals_(std::move(terminals)) {
        const int e = Elements();
        rates_.resize(e);
        for (int n = 0; n < graph.NodeCount(); ++n) {
            rates_[n] = graph.node_rates[n];
        }
        for (int l = 0; l < graph.LinkCount(); ++l) {
            rates_[graph.NodeCount() + l] = graph.links[l].rate;
        }
        const std::size_t states = std::size_t{1} << e;
        connected_.resize(states);
        for (std::size_t up = 0; up < states; ++up) {
            connected_[up] = Connected(up);
        }
    }
    GraphEveryState(const engine::Graph& graph, int start, int end)
        : GraphEveryState(graph, std::vector<int>{start, end}) {}

    int Elements() const { return graph_.NodeCount() + graph_.LinkCount(); }
    long double Rate(int element) const { return rates_[element]; }
    bool ConnectedWithout(std::uint64_t failed) const {
        return connected_[(connected_.size() - 1) & ~failed];
    }

    // The chance of a connection at t (or, with `lost`, of none), with element `forced` (if
    // any) working throughout or failed from the start; element i works with the chance
    // `up(i)` and does not with `down(i)`, which the caller keeps apart so that neither loses
    // its digits.
    template <typename Up, typename Down>
    long double WithChances(Up up_chance, Down down_chance, int forced = -1, bool works = true,
                            bool lost = false) const {
        const int e = Elements();
        std::vector<long double> alive(e), dead(e);
        for (int i = 0; i < e; ++i) {
            alive[i] = up_chance(i);
            dead[i] = down_chance(i);
        }
        if (forced >= 0) {
            alive[forced] = works ? 1 : 0;
            dead[forced] = works ? 0 : 1;
        }
        long double sum = 0;
        for (std::size_t up = 0; up < connected_.size(); ++up) {
            if (connected_[up] == lost) {
                continue;
            }
            long double chance = 1;
            for (int i = 0; i < e; ++i) {
                chance *= (up >> i & 1u) != 0 ? alive[i] : dead[i];
            }
            sum += chance;
        }
        return sum;
    }

    // Every element's variants in one sweep over the states, with the chances as WithChances
    // takes them: at 4e the chance of a connection with element e working throughout, at 4e + 1
    // that of none; at 4e + 2 and 4e + 3 the same with it failed from the start.
    template <typename Up, typename Down>
    std::vector<long double> VariantsWithChances(Up up_chance, Down down_chance) const {
        const int e = Elements();
        std::vector<long double> alive(e), dead(e), before(e + 1), after(e + 1);
        for (int i = 0; i < e; ++i) {
            alive[i] = up_chance(i);
            dead[i] = down_chance(i);
        }
        std::vector<long double> sums(4 * static_cast<std::size_t>(e), 0);
        for (std::size_t up = 0; up < connected_.size(); ++up) {
            const auto chance = [&](int i) { return (up >> i & 1u) != 0 ? alive[i] : dead[i]; };
            before[0] = 1;
            for (int i = 0; i < e; ++i) {
                before[i + 1] = before[i] * chance(i);
            }
            after[e] = 1;
            for (int i = e; i-- > 0;) {
                after[i] = after[i + 1] * chance(i);
            }
            for (int i = 0; i < e; ++i) {
                const int slot = ((up >> i & 1u) != 0 ? 0 : 2) + (connected_[up] ? 0 : 1);
                sums[4 * static_cast<std::size_t>(i) + slot] += before[i] * after[i + 1];
            }
        }
        return sums;
    }

    std::vector<long double> VariantsAt(long double t) const {
        return VariantsWithChances([&](int i) { return std::exp(-rates_[i] * t); },
                                   [&](int i) { return -std::expm1(-rates_[i] * t); });
    }

    long double At(long double t, int forced = -1, bool works = true, bool lost = false) const {
        return WithChances([&](int i) { return std::exp(-rates_[i] * t); },
                           [&](int i) { return -std::expm1(-rates_[i] * t); }, forced, works, lost);
    }

    // The mean time to disconnection as the elements fail one by one (MeanTimeByFailureOrder),
    // with element `forced` working throughout or failed from the start.
    long double MttfByFailureOrder(int forced = -1, bool works = true) const {
        return MeanTimeByFailureOrder(
            connected_, std::vector<long double>(rates_.begin(), rates_.end()), forced, works);
    }

    // The same with the trials' repair: every step, from a set of working elements that
    // connects, waits I at their total rate W and draws a repair time R at `repair_rate`; R < I
    // spares the step, which still lasts I. A step lasts 1 / W on average and fails an element
    // with the chance W / (W + repair_rate), independently of the steps before, so the failure
    // comes after (W + repair_rate) / W^2 on average and is each one's in proportion to its rate.
    // Every element plays, so the graph must hold only elements between the ends.
    long double MttfWithStepRepair(long double repair_rate) const {
        std::vector<long double> mean(connected_.size(), 0);
        for (std::size_t up = 0; up < connected_.size(); ++up) {
            if (!connected_[up]) {
                continue;
            }
            long double total = 0;
            long double sum = 0;
            for (int i = 0; i < Elements(); ++i) {
                if ((up >> i & 1u) != 0 && rates_[i] > 0) {
                    total += rates_[i];
                    sum += rates_[i] * mean[up & ~(std::size_t{1} << i)];
                }
            }
            mean[up] = total == 0 ? std::numeric_limits<long double>::infinity()
                                  : (total + repair_rate) / (total * total) + sum / total;
        }
        return mean.back();
    }

    // Every set of at most `order` elements that can fail whose failure disconnects while no
    // smaller part of it does, as bit sets of element indexes.
    std::vector<std::uint64_t> MinimalCuts(int order) const {
        std::vector<std::uint64_t> cuts;
        for (std::uint64_t set = 1; set < connected_.size(); ++set) {
            bool can_fail = std::popcount(set) <= order;
            for (int i = 0; i < Elements() && can_fail; ++i) {
                can_fail = (set >> i & 1u) == 0 || rates_[i] > 0;
            }
            if (!can_fail || ConnectedWithout(set)) {
                continue;
            }
            bool minimal = true;
            for (int i = 0; i < Elements(); ++i) {
                if ((set >> i & 1u) != 0 && !ConnectedWithout(set & ~(std::uint64_t{1} << i))) {
                    minimal = false;
                }
            }
            if (minimal) {
                cuts.push_back(set);
            }
        }
        return cuts;
    }

    // Whether the nodes and links in the bit set `up` connect the terminals.
    bool Connected(std::uint64_t up) const {
        const int nodes = graph_.NodeCount();
        for (int t : terminals_) {
            if ((up >> t & 1u) == 0) {
                return false;
            }
        }
        std::vector<char> reached(nodes, 0);
        reached[terminals_[0]] = 1;
        for (bool grew = true; grew;) {
            grew = false;
            for (int l = 0; l < graph_.LinkCount(); ++l) {
                const engine::GraphLink& link = graph_.links[l];
                if ((up >> (nodes + l) & 1u) == 0 || (up >> link.from & 1u) == 0 ||
                    (up >> link.to & 1u) == 0) {
                    continue;
                }
                if (reached[link.from] && !reached[link.to]) {
                    reached[link.to] = 1;
                    grew = true;
                }
                if (!link.one_way && reached[link.to] && !reached[link.from]) {
                    reached[link.from] = 1;
                    grew = true;
                }
            }
        }
        return std::all_of(terminals_.begin(), terminals_.end(),
                           [&](int t) { return reached[t] != 0; });
    }

  private:
    engine::Graph graph_;
    std::vector<int> terminals_;
    std::vector<long double> rates_;
    std::vector<char> connected_;
};

// A graph of `nodes` nodes and `links` links drawn at random, each element at a rate of its own
// (a fifth of the nodes and a tenth of the links at 0), some links one-way (with the chance
// `one_way`), parallel pairs and links that end nowhere useful left as they fall.
inline engine::Graph RandomSmallGraph(unsigned seed, int nodes, int links, double one_way = 0) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw] { return draw() / 4294967296.0; };
    engine::Graph graph;
    for (int n = 0; n < nodes; ++n) {
        graph.node_rates.push_back(uniform() < 0.2 ? 0 : 1e-5 + 3e-4 * uniform());
    }
    while (graph.LinkCount() < links) {
        const int a = static_cast<int>(draw() % nodes);
        const int b = static_cast<int>(draw() % nodes);
        if (a == b) {
            continue;
        }
        graph.links.push_back(
            {a, b, uniform() < 0.1 ? 0 : 1e-5 + 2e-4 * uniform(), uniform() < one_way});
    }
    return graph;
}

}  // namespace engine_test
