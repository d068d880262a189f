// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact probability that a path between two nodes is left at time t, when every node fails
/// at its own rate and every link at the link rate, independently and for good, as the trials
/// play it without repair; and its integral, the exact mean time to disconnection.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/connecting_counts.h"
#include "engine/element_odds.h"
#include "engine/link_polynomials.h"
#include "engine/network.h"

namespace engine {

/// Nodes that lie on no path between the two ends do not matter and are left out. For every set
/// U of working nodes between the ends, the chance that the end is reached from the start
/// through working links among U and the ends is a polynomial in the link's survival p and
/// failure q = 1 - p, since all links share one rate. It is kept as whole numbers N_k, the
/// counts of the sets of k working links that connect, and evaluated as the sum of
/// N_k p^k q^(m - k): every term is positive, so no cancellation can eat the digits, however
/// close q comes to 1. The counts come from a recursion over the sets a search from the start
/// can reach exactly, once per network.
class ExactReliability {
  public:
    /// A cell holding exactly 1 is an arc; the pair j > k has a link element when cell [j][k]
    /// is 1, which fails at `link_rate` and takes both directions with it; an arc without one
    /// fails only with its nodes.
    ExactReliability(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                     double link_rate, int start, int end);
    ExactReliability(const Network& network, int start, int end)
        : ExactReliability(network.links, network.node_rates, network.link_rate, start, end) {}
    /// The same from the nodes between the ends and their counts, where they are made for more
    /// than this: `network` as LocalNetworkOf numbers the nodes NodesBetween finds, `counts` its
    /// ConnectingCounts. Neither is kept: they need not outlive the constructor.
    ExactReliability(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                     double link_rate, const LocalNetwork& network, const ConnectingCounts& counts);

    /// P(a path from start to end is left at time t): 1 up to t = 0, 0 for start equal to end
    /// or no path, not-a-number for a rate that matters and is negative or no number.
    double At(double t) const;
    /// At for each of `n` times, into `out`.
    void AtTimes(const double times[], int n, double out[]) const;
    /// At for a time t > 0 from the chances at t that each node, by its number, and a link still
    /// work: networks of the same rates can share them.
    double AtOdds(const Odds node_odds[kNodes], Odds link_odds) const;
    /// The integral of At over [0, infinity), to a relative error far below 1e-9: 0 without a
    /// path, +infinity when some path has nothing that can fail.
    double Mttf() const;
    /// The time scale Mttf's integral spreads its points around: the mean time to the first
    /// failure of any element that matters, those of an infinite rate left out. Integrals of the
    /// same network on this scale take the same points.
    double TimeScale() const { return 1 / total_rate_; }
    /// The polynomials At is made of: a column for each set of middle nodes whose counts are not
    /// AllZero, in increasing order of the set; none where At is not made of them.
    const LinkPolynomials& Polynomials() const { return polynomials_; }

  private:
    enum class Answer { Disconnected, NotANumber, Polynomials };

    // Takes the rates of the elements of `network` and decides the answer; whether it is made of
    // polynomials, which Build must then make.
    bool TakeRates(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                   double link_rate, const LocalNetwork& network);
    void Build(const ConnectingCounts& counts);
    double Evaluate(double t) const;
    // From the chances of the nodes by their local number.
    double FromOdds(const Odds local_odds[kNodes], Odds link) const;

    Answer answer_ = Answer::Disconnected;
    bool lasting_ = false;  // some path has nothing that can fail
    // Local node 0 is the start, 1..middles_ the nodes between, middles_ + 1 the end.
    int middles_ = 0;
    int global_[kNodes] = {};
    double rate_[kNodes] = {};
    double link_rate_ = 0;
    double total_rate_ = 0;  // finite rates of the elements that matter: the integral's scale
    // The polynomials that are not 0, one column each, and the set of middle nodes and the
    // degree of each.
    LinkPolynomials polynomials_;
    int columns_ = 0;
    int max_degree_ = 0;
    std::vector<std::uint16_t> middle_set_;
    std::vector<int> degree_;
};

}  // namespace engine
