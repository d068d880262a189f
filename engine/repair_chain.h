// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The mean time to the first disconnection in the model of independent repair, exactly, from
/// the Markov chain over the states of the elements that can part the terminals.
#pragma once

#include <vector>

#include "engine/graph.h"
#include "engine/repair_part.h"

namespace engine {

/// The most elements the chain is made for: 2^14 = 16,384 states.
inline constexpr int kMostChainElements = 14;

/// The mean time to the first disconnection from every element working (MTTFF), or why the
/// chain was not solved.
struct RepairChainMttff {
    /// False where the part has more than kMostChainElements elements; `mttff` is then unknown.
    bool solved = false;
    int elements = 0;          ///< elements of the part: nodes and links that matter and can fail
    int transient_states = 0;  ///< states of them in which the terminals are connected
    /// +infinity where the terminals stay connected with every element failed; 0 where they are
    /// apart with every element working.
    double mttff = 0;
};

/// Every element fails at its rate and is repaired at its own, independently; the chain's states
/// are the sets of elements up, and those in which the terminals are apart absorb. The mean time
/// to absorption from all up is solved by MeanAbsorptionTimes, on up to `threads` threads.
RepairChainMttff RepairChainMttffOf(const RepairPart& part, int threads = 1);
/// The same for the part of `graph` between `terminals` (RepairPartOf).
RepairChainMttff RepairChainMttffOf(const Graph& graph, const std::vector<int>& terminals,
                                    int threads = 1);

}  // namespace engine
