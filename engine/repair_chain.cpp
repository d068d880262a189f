// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/repair_chain.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/absorbing_chain.h"

namespace engine {

RepairChainMttff RepairChainMttffOf(const RepairPart& part, int threads) {
    RepairChainMttff result;
    const int elements = part.ElementCount();
    result.elements = elements;
    if (elements > kMostChainElements) {
        return result;
    }
    result.solved = true;
    // Bit e of a state is element e up.
    const std::uint32_t states = std::uint32_t{1} << elements;
    const std::uint32_t all_up = states - 1;
    ConnectionSearch search(part);
    std::vector<char> up(static_cast<std::size_t>(elements) + 1, 0);
    std::vector<int> index(states, -1);
    std::vector<std::uint32_t> transient;
    for (std::uint32_t state = 0; state < states; ++state) {
        for (int e = 0; e < elements; ++e) {
            up[e] = static_cast<char>(state >> e & 1u);
        }
        if (search.Connected(up.data())) {
            index[state] = static_cast<int>(transient.size());
            transient.push_back(state);
        }
    }
    result.transient_states = static_cast<int>(transient.size());
    if (index[all_up] < 0) {
        result.mttff = 0;
        return result;
    }
    if (index[0] >= 0) {
        result.mttff = std::numeric_limits<double>::infinity();
        return result;
    }
    // In units of the fastest rate, which keeps the times as far from the ends of the range as
    // the rates allow.
    double fastest = 0;
    for (const RepairPart::Element& element : part.elements) {
        fastest = std::max({fastest, element.failure_rate, element.repair_rate});
    }
    TransientChain chain;
    chain.exit.assign(transient.size(), 0.0);
    for (std::size_t s = 0; s < transient.size(); ++s) {
        const std::uint32_t state = transient[s];
        for (int e = 0; e < elements; ++e) {
            const std::uint32_t bit = std::uint32_t{1} << e;
            const bool is_up = (state & bit) != 0;
            const double rate =
                (is_up ? part.elements[e].failure_rate : part.elements[e].repair_rate) / fastest;
            if (rate == 0) {
                continue;
            }
            const int to = index[state ^ bit];
            if (to < 0) {
                chain.exit[s] += rate;
            } else {
                chain.to.push_back(to);
                chain.rate.push_back(rate);
            }
        }
        chain.first.push_back(static_cast<int>(chain.to.size()));
    }
    result.mttff = MeanAbsorptionTimes(chain, threads)[index[all_up]] / fastest;
    return result;
}

RepairChainMttff RepairChainMttffOf(const Graph& graph, const std::vector<int>& terminals,
                                    int threads) {
    return RepairChainMttffOf(RepairPartOf(graph, terminals), threads);
}

}  // namespace engine
