// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The mean time to absorption of a continuous-time Markov chain, by a direct elimination that
/// only ever adds, multiplies and divides numbers that are not negative.
#pragma once

#include <vector>

namespace engine {

/// The transient states of a chain: state s moves to state to[k] at rate[k] for k in
/// first[s] .. first[s + 1] - 1 (other transient states only, each at most once, never s itself),
/// and is absorbed at exit[s]. Every rate is finite and not negative, and absorption can be reached
/// from every state.
struct TransientChain {
    std::vector<int> first{0};
    std::vector<int> to;
    std::vector<double> rate;
    std::vector<double> exit;

    int StateCount() const { return static_cast<int>(exit.size()); }
};

/// The mean time to absorption from every transient state: the solution m of
/// (exit[s] + the rates out of s) m[s] - sum of rate(s -> j) m[j] = 1.
///
/// Gaussian elimination in the form of Grassmann, Taksar and Heyman: a pivot's diagonal is never
/// the difference it is on paper but the sum of its state's rates to the states not yet
/// eliminated and its rate of absorption, which elimination keeps as sums too; so every number
/// is made of positive terms and keeps its relative precision however far apart the rates lie.
/// The states are eliminated by least degree while that keeps the fill small, and the rest, once
/// dense, as one dense matrix in panels, its rows shared out over up to `threads` threads; the
/// result does not depend on how many.
std::vector<double> MeanAbsorptionTimes(const TransientChain& chain, int threads = 1);

}  // namespace engine
