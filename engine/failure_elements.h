// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The nodes and links that can fail in a trial, what a failure removes, and the random failure
/// of one of them.
#pragma once

#include <cstdint>

#include "engine/network.h"
#include "engine/random.h"

namespace engine {

inline constexpr std::uint8_t kNodeElement = 1;
inline constexpr std::uint8_t kLinkElement = 2;

/// One node or link that can fail.
struct FailureElement {
    std::uint8_t kind = 0;  ///< kNodeElement or kLinkElement
    int j = 0;              ///< a node: its number; a link: its higher-numbered end
    int k = 0;              ///< a link: its lower-numbered end; a node: 0
    double rate = 0;        ///< failure rate; 0 once the element has failed in this trial
    /// In a graph's analysis: the node's index (kNodeElement) or the link's index in the
    /// graph's lists, whose ends are j = from and k = to; -1 in the ten-node network.
    int index = -1;
};

/// Whether the pair of nodes j > k has a link element that can fail: only the cell below the
/// diagonal decides. An arc k -> j without it fails only with one of its nodes.
inline bool HasLinkElement(const int matrix[kNodes][kNodes], int j, int k) {
    return matrix[j][k] == 1;
}

/// What the failure of an element removes from a network: bit b of keep[a] is clear when the
/// cell [a][b] goes. A node loses its whole row and column, a link its two directions. Every
/// form of the network a failure is cut from follows this one definition.
struct ElementCut {
    unsigned keep[kNodes];
};
ElementCut CutOf(const FailureElement& element);

/// Whether the arc a -> b of `matrix` (cell [a][b] exactly 1) fails with a link element, or only
/// with one of its nodes.
bool LinkElementCarries(const int matrix[kNodes][kNodes], int a, int b);

/// Whether some path from `start` to `end` has nothing that can fail: every node on it has rate
/// 0, and every arc on it either has no link element or the link rate is 0.
bool HasImmortalPath(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                     double link_rate, int start, int end);
bool HasImmortalPath(const Network& network, int start, int end);

/// Lists the nodes met in `model.paths` (in order of first occurrence), then the links of
/// `network` whose two ends are both such nodes (by j, then k; HasLinkElement decides), at the
/// network's rates. `elements` must hold kMaxElements entries; `on_path`, `tie_listed` and the
/// list must be all 0 on entry. Returns the number of entries; `link_count` receives the links.
int BuildElementList(const Network& network, ModelState& model, FailureElement elements[],
                     int& link_count);
/// The same on the process's network.
int BuildElementList(ModelState& model, FailureElement elements[], int& link_count);

/// The same list for a run between `start` and `end`, from the network alone: its nodes in the
/// order of NodesInPathOrder at their rates, then its link elements at `link_rate`. `elements`
/// must hold kMaxElements entries; returns the number of entries, 0 without a path.
int ListElements(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                 double link_rate, int start, int end, FailureElement elements[]);
int ListElements(const Network& network, int start, int end, FailureElement elements[]);

/// Chooses one of the first `count` entries, whose rates `rate(i)` gives, with a chance in
/// proportion to its rate, from one draw: the one whose share of the running sum of positive
/// rates covers a point drawn on [0, total_rate] by `random`. Entries with no positive rate are
/// chosen only when no entry has one left, and then entry 0.
template <typename RateOf>
int ChooseByRate(Random& random, RateOf rate, double total_rate, int count) {
    const double x = random.Draw() * total_rate / kRandomMax;
    double sum = 0;
    int last_positive = -1;
    for (int i = 0; i < count; ++i) {
        const double r = rate(i);
        if (r > 0) {
            sum += r;
            last_positive = i;
            if (sum >= x) {
                return i;
            }
        }
    }
    return last_positive >= 0 ? last_positive : 0;
}

/// The same, drawn from the process's generator.
template <typename RateOf>
int ChooseByRate(RateOf rate, double total_rate, int count) {
    return ChooseByRate(process_random, rate, total_rate, count);
}

/// Fails one of the first `count` entries, chosen by ChooseByRate, and cuts it out of `matrix`
/// as CutOf says. `total_rate` drops by the chosen rate, which becomes 0.
void FailRandomElement(Random& random, int matrix[kNodes][kNodes], FailureElement elements[],
                       double& total_rate, int count);
/// The same, drawn from the process's generator.
void FailRandomElement(int matrix[kNodes][kNodes], FailureElement elements[], double& total_rate,
                       int count);

}  // namespace engine
