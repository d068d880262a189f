// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The brute force the engine's answers are checked against: every state of a small network.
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

#include "engine/failure_elements.h"
#include "engine/network.h"
#include "failure_order_mean.h"
#include "small_network.h"

namespace engine_test {

// Every up/down state of the nodes that touch an arc and of the link elements, each element at
// its own rate, and a search along the arcs that survive in it. Knows nothing of the code under
// test but the rules: an arc a -> b is a cell holding exactly 1 off the diagonal; it needs both
// its nodes, and the link element of its pair when the cell below the diagonal holds exactly 1.
// The elements are the start, the end, the other nodes as the arcs meet them, then the links.
class EveryState {
  public:
    explicit EveryState(const Network& n) : start_(n.start), end_(n.end) {
        const auto node_element = [&](int node) {
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                if (elements_[i].kind == engine::kNodeElement && elements_[i].j == node) {
                    return static_cast<int>(i);
                }
            }
            elements_.push_back({engine::kNodeElement, node, 0, n.node_rates[node]});
            return static_cast<int>(elements_.size()) - 1;
        };
        node_element(n.start);
        node_element(n.end);
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if (a != b && n.matrix[a][b] == 1) {
                    node_element(a);
                    node_element(b);
                }
            }
        }
        int element_of_link[kNodes][kNodes];
        for (int j = 0; j < kNodes; ++j) {
            for (int k = 0; k < j; ++k) {
                element_of_link[j][k] = -1;
                if (n.matrix[j][k] == 1) {
                    element_of_link[j][k] = static_cast<int>(elements_.size());
                    elements_.push_back({engine::kLinkElement, j, k, n.link_rate});
                }
            }
        }
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if (a == b || n.matrix[a][b] != 1) {
                    continue;
                }
                std::uint32_t needs = 1u << node_element(a) | 1u << node_element(b);
                const int link = element_of_link[std::max(a, b)][std::min(a, b)];
                if (link >= 0) {
                    needs |= 1u << link;
                }
                arcs_.push_back({a, b, needs});
            }
        }
        const std::size_t states = std::size_t{1} << elements_.size();
        connected_.resize(states);
        for (std::size_t up = 0; up < states; ++up) {
            connected_[up] = Connected(static_cast<std::uint32_t>(up));
        }
    }

    int Elements() const { return static_cast<int>(elements_.size()); }
    const engine::FailureElement& Element(int i) const { return elements_[i]; }
    int IndexOf(const engine::FailureElement& e) const {
        for (int i = 0; i < Elements(); ++i) {
            if (elements_[i].kind == e.kind && elements_[i].j == e.j && elements_[i].k == e.k) {
                return i;
            }
        }
        return -1;
    }
    bool ConnectedWithout(std::uint32_t failed) const {
        return connected_[(connected_.size() - 1) & ~std::size_t{failed}];
    }

    // The chance of a path at t (or, with `lost`, of none), with element `forced` (if any)
    // working throughout or failed from the start.
    long double At(long double t, int forced = -1, bool works = true, bool lost = false) const {
        const int e = Elements();
        std::vector<long double> alive(e), dead(e);
        for (int i = 0; i < e; ++i) {
            const long double x = elements_[i].rate * t;
            alive[i] = std::exp(-x);
            dead[i] = -std::expm1(-x);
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

    // The mean time to disconnection as the elements fail one by one (MeanTimeByFailureOrder),
    // with element `forced` working throughout or failed from the start.
    long double MttfByFailureOrder(int forced = -1, bool works = true) const {
        std::vector<long double> rates(elements_.size());
        for (int i = 0; i < Elements(); ++i) {
            rates[i] = elements_[i].rate;
        }
        return MeanTimeByFailureOrder(connected_, std::move(rates), forced, works);
    }

    // The chance of a path written as a sum over sets A of the elements of f(A) times the chance
    // that all of A works, exp(-rate(A) t), whose integral is f(A) / rate(A); f is the Moebius
    // transform of whether a state connects.
    long double MttfBySets() const {
        std::vector<std::int64_t> f(connected_.begin(), connected_.end());
        for (int i = 0; i < Elements(); ++i) {
            for (std::size_t set = 0; set < f.size(); ++set) {
                if ((set >> i & 1u) != 0) {
                    f[set] -= f[set ^ (std::size_t{1} << i)];
                }
            }
        }
        long double sum = 0;
        for (std::size_t set = 0; set < f.size(); ++set) {
            if (f[set] == 0) {
                continue;
            }
            long double rate = 0;
            for (int i = 0; i < Elements(); ++i) {
                rate += (set >> i & 1u) != 0 ? elements_[i].rate : 0;
            }
            if (rate == 0) {
                return std::numeric_limits<long double>::infinity();
            }
            sum += f[set] / rate;
        }
        return sum;
    }

    // Every set of at most `order` elements that can fail whose failure disconnects while no
    // smaller part of it does, as elements in increasing order of their index here.
    std::vector<std::uint32_t> MinimalCuts(int order) const {
        std::vector<std::uint32_t> cuts;
        for (std::uint32_t set = 1; set < connected_.size(); ++set) {
            bool can_fail = std::popcount(set) <= order;
            for (int i = 0; i < Elements() && can_fail; ++i) {
                can_fail = (set >> i & 1u) == 0 || elements_[i].rate > 0;
            }
            if (!can_fail || ConnectedWithout(set)) {
                continue;
            }
            bool minimal = true;
            for (int i = 0; i < Elements(); ++i) {
                if ((set >> i & 1u) != 0 && !ConnectedWithout(set & ~(1u << i))) {
                    minimal = false;
                }
            }
            if (minimal) {
                cuts.push_back(set);
            }
        }
        return cuts;
    }

  private:
    struct Arc {
        int from;
        int to;
        std::uint32_t needs;
    };

    bool Connected(std::uint32_t up) const {
        bool reached[kNodes] = {};
        reached[start_] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Arc& arc : arcs_) {
                if (reached[arc.from] && !reached[arc.to] && (arc.needs & ~up) == 0) {
                    reached[arc.to] = true;
                    grew = true;
                }
            }
        }
        return reached[end_];
    }

    int start_;
    int end_;
    std::vector<engine::FailureElement> elements_;
    std::vector<Arc> arcs_;
    std::vector<char> connected_;
};

// A directed network on `nodes` of the ten numbers, cells drawn from 1, 0, 2 and -1, the
// diagonal included, each node at a rate of its own, some at 0, until it has a path that can
// fail and few enough elements, `nodes` and links together at most `most_elements`, to try
// every state.
inline Network RandomSmallNetwork(unsigned seed, int nodes, int most_elements) {
    std::mt19937 draw(seed);
    const auto uniform = [&draw] { return draw() / 4294967296.0; };
    const int values[] = {1, 1, 1, 0, 0, 2, -1};
    for (;;) {
        Network n;
        std::vector<int> labels(kNodes);
        for (int i = 0; i < kNodes; ++i) {
            labels[i] = i;
        }
        for (int i = kNodes - 1; i > 0; --i) {
            std::swap(labels[i], labels[draw() % (i + 1)]);
        }
        labels.resize(nodes);
        for (int a : labels) {
            for (int b : labels) {
                n.matrix[a][b] = values[draw() % 7];
            }
            n.node_rates[a] = uniform() < 0.2 ? 0 : 1e-5 + 3e-4 * uniform();
        }
        n.link_rate = 1e-5 + 2e-4 * uniform();
        n.start = labels[0];
        n.end = labels[1];
        int links = 0;
        for (int j = 0; j < kNodes; ++j) {
            for (int k = 0; k < j; ++k) {
                links += n.matrix[j][k] == 1 ? 1 : 0;
            }
        }
        if (nodes + links <= most_elements) {
            const EveryState states(n);
            if (states.At(0) == 1 && std::isfinite(states.MttfByFailureOrder())) {
                return n;
            }
        }
    }
}

}  // namespace engine_test
