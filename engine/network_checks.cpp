// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/network_checks.h"

#include <limits>

#include "engine/failure_elements.h"
#include "engine/run_settings.h"

namespace engine {

// Rejects, by throwing, a network and a pair of ends that a run cannot model. Every check of the
// total rate rests on one search for the cheapest path, with failure rates as weights. The ends
// and rates are checked first, because the search indexes arrays with them unchecked and needs
// non-negative weights. The overloads taking a Network only unpack its fields.
bool RateInRange(double rate) {
    return rate == 0 || (rate >= kLeastRate && rate <= kGreatestRate);
}

double SlowestPathRate(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                       double link_rate, int start, int end) {
    // With no negative weight the cheapest walk is a simple path, so Dijkstra's search over
    // the nodes, each weighing its rate and each arc its link element's, finds the slowest path.
    constexpr double kNone = std::numeric_limits<double>::infinity();
    double least[kNodes];
    bool settled[kNodes] = {};
    for (double& rate : least) {
        rate = kNone;
    }
    least[start] = node_rates[start];
    for (;;) {
        int a = -1;
        for (int n = 0; n < kNodes; ++n) {
            // Nodes still at infinity have not been reached and are never picked; on a tie the
            // lower index wins.
            if (!settled[n] && least[n] != kNone && (a < 0 || least[n] < least[a])) {
                a = n;
            }
        }
        // Once the end is the cheapest open node its sum is final, since further weights can only
        // add to it.
        if (a < 0 || a == end) {
            return a < 0 ? kNone : least[a];
        }
        settled[a] = true;
        for (int b = 0; b < kNodes; ++b) {
            if (b == a || matrix[a][b] != 1 || settled[b]) {
                continue;
            }
            const double arc = LinkElementCarries(matrix, a, b) ? link_rate : 0;
            // The start's own rate is already in least[start]. With node rates 1 and 2 and a
            // carrying link of rate 3, the far node gets 1 + 3 + 2 = 6.
            const double rate = least[a] + arc + node_rates[b];
            if (rate < least[b]) {
                least[b] = rate;
            }
        }
    }
}

void CheckModellableNetwork(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                            double link_rate, int start, int end) {
    if (start < 0 || start >= kNodes) {
        throw SettingsError::StartNode();
    }
    if (end < 0 || end >= kNodes) {
        throw SettingsError::EndNode();
    }
    if (start == end) {
        throw SettingsError::SameEnds(start);
    }
    for (int node = 0; node < kNodes; ++node) {
        if (!RateInRange(node_rates[node])) {
            throw SettingsError::NodeRate(node);
        }
    }
    if (!RateInRange(link_rate)) {
        throw SettingsError::LinkRate();
    }
    const double slowest = SlowestPathRate(matrix, node_rates, link_rate, start, end);
    if (slowest == std::numeric_limits<double>::infinity()) {
        throw SettingsError::NoPath(start, end);
    }
    // The exact comparison is sound: a checked rate that is not 0 is at least kLeastRate, so only
    // a path made wholly of zeros sums to 0. Asking this before the limit below keeps such a path
    // from being reported as merely slow.
    if (slowest == 0) {
        throw SettingsError::ImmortalPath();
    }
    if (slowest < kLeastTotalRate) {
        throw SettingsError::SlowPath();
    }
}

double SlowestPathRate(const Network& network, int start, int end) {
    return SlowestPathRate(network.links, network.node_rates, network.link_rate, start, end);
}

void CheckModellableNetwork(const Network& network, int start, int end) {
    CheckModellableNetwork(network.links, network.node_rates, network.link_rate, start, end);
}

}  // namespace engine
