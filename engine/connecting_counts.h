// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The whole numbers the exact reliability is made of: for every set of working nodes between two
/// ends, how many sets of k working links let the start reach the end, also once one link has gone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/network.h"

namespace engine {

inline constexpr int kMaxLinks = kNodes * (kNodes - 1) / 2;

/// N_k at index k, for k = 0 .. the links counted over.
using LinkCounts = std::vector<std::int64_t>;

/// Whether no set of working links connects at all: nothing need be kept of such counts.
inline bool AllZero(const LinkCounts& counts) {
    return std::all_of(counts.begin(), counts.end(), [](std::int64_t c) { return c == 0; });
}

/// C(n, k) for every n up to kMaxLinks, exact in 64 bits (C(45, 22) is about 4e12).
std::int64_t Binomial(int n, int k);

/// The nodes that matter between two ends, numbered locally: 0 is the start, 1 .. middles the
/// nodes between in increasing order, middles + 1 the end; with the arcs and link elements among
/// them as ExactReliability reads a network.
struct LocalNetwork {
    int middles = 0;
    int global[kNodes] = {};
    unsigned carried[kNodes] = {};  ///< arcs that fail with a link element
    unsigned lasting[kNodes] = {};  ///< arcs that fail only with one of their nodes
    int links = 0;
    unsigned link_pair[kMaxLinks] = {};  ///< the two local ends of each link element

    int Nodes() const { return middles + 2; }
};

/// `between` holds the nodes other than the ends that lie on some path (NodesBetween).
LocalNetwork LocalNetworkOf(const int matrix[kNodes][kNodes], int start, int end, unsigned between);

/// For every set U of working middle nodes (bit i for local node i + 1), the counts of the sets
/// of working links among the link elements inside U and the two ends that let the start reach
/// the end. They come from a recursion over the sets a search from the start can reach exactly.
class ConnectingCounts {
  public:
    explicit ConnectingCounts(const LocalNetwork& network);

    const LinkCounts& Of(unsigned middle_set) const { return connecting_[middle_set]; }
    /// The link elements inside U and the two ends: the degree of its counts.
    int Degree(unsigned middle_set) const;

    /// The counts once link element `link` has gone, for the sets U that hold both its ends
    /// (over the Degree(U) - 1 links left); empty for every other U, whose counts do not change.
    /// Only the sets that hold the link are counted again, from the counts of the others.
    std::vector<LinkCounts> Without(int link) const;

  private:
    LocalNetwork network_;
    std::vector<int> inside_;  // link elements with both ends in a set of local nodes
    std::vector<LinkCounts> spanned_;
    std::vector<LinkCounts> connecting_;
};

}  // namespace engine
