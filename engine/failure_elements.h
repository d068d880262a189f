/// @file
/// The nodes and links that can fail in a trial, and the random failure of one of them.
#pragma once

#include <cstdint>

#include "engine/network.h"

namespace engine {

inline constexpr std::uint8_t kNodeElement = 1;
inline constexpr std::uint8_t kLinkElement = 2;

/// One node or link that can fail.
struct FailureElement {
    std::uint8_t kind = 0;  ///< kNodeElement or kLinkElement
    int j = 0;              ///< a node: its number; a link: its higher-numbered end
    int k = 0;              ///< a link: its lower-numbered end; a node: 0
    double rate = 0;        ///< failure rate; 0 once the element has failed in this trial
};

/// Lists the nodes met in `model.paths` (in order of first occurrence), then the links of
/// `connectivity` whose two ends are both such nodes (by j, then k; only the cell [j][k] below the
/// diagonal decides). `elements` must hold kMaxElements entries; `on_path`, `tie_listed` and the
/// list must be all 0 on entry. Returns the number of entries; `link_count` receives the links.
int BuildElementList(ModelState& model, FailureElement elements[], int& link_count);

/// Chooses one of the first `count` entries with a chance in proportion to its rate, from one
/// draw, lowers `total_rate` by its rate and sets that rate to 0. Returns the entry's index.
/// Entries with no positive rate are chosen only when no entry has one left (then entry 0).
int FailChosenElement(FailureElement elements[], double& total_rate, int count);

/// Fails one of the first `count` entries, chosen with a chance in proportion to its rate from
/// one draw, and cuts it out of `matrix`: a node its whole row and column, a link its two cells.
/// `total_rate` drops by the chosen rate, which becomes 0. Entries with no positive rate are
/// chosen only when no entry has one left (then entry 0).
void FailRandomElement(int matrix[kNodes][kNodes], FailureElement elements[], double& total_rate,
                       int count);

}  // namespace engine
