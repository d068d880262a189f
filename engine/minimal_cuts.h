// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The minimal cuts of a connection: the sets of elements whose failure together leaves no path
/// from the start to the end, while every smaller part of such a set leaves one.
#pragma once

#include <vector>

#include "engine/failure_elements.h"
#include "engine/network.h"

namespace engine {

/// The minimal cuts of at most `max_order` of the first `count` entries of `elements` that can
/// fail (rate above 0), as their indices in increasing order; the cuts in lexicographic order of
/// those indices. A failure removes what CutOf says from the arcs of `matrix`.
std::vector<std::vector<int>> MinimalCuts(const int matrix[kNodes][kNodes],
                                          const FailureElement elements[], int count, int start,
                                          int end, int max_order);

}  // namespace engine
