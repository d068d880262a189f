// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The rates a network read from another program's file takes where the file gives none: one
/// for every node and link, or a link's from its length.
#pragma once

#include <limits>

#include <QStringList>

#include "files/graph_document.h"

namespace files {

struct RateDefaults {
    double node_rate = 0;
    double link_rate = 0;
    /// A rate per km of a link's great-circle length, for a link with two geographic ends; NaN
    /// for none. A link shorter than 1 km counts as 1 km.
    double link_rate_per_km = std::numeric_limits<double>::quiet_NaN();
};

/// The default network's mean node rate and its link rate, with no rate per km.
RateDefaults DefaultNetworkRates();

/// Gives every node and link of `document` whose rate is NaN one from `defaults`, and returns
/// the notes that say how many took which. Throws DocumentError naming the first element
/// whose rate would lie outside engine::RateInRange, leaving `document` as it was.
QStringList FillMissingRates(GraphDocument& document, const RateDefaults& defaults);

}  // namespace files
