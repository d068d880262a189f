// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How long a link of a network with geographic places is: the great circle between its ends.
#pragma once

#include "engine/graph.h"
#include "files/graph_document.h"

namespace files {

/// The mean radius of the Earth, in km, taken as a sphere.
inline constexpr double kEarthRadiusKm = 6371;

/// The great-circle distance in km between two places given as a longitude (x) and a latitude
/// (y) in degrees, by the haversine formula, which keeps its digits for places close together.
double GreatCircleKm(const engine::NodePosition& a, const engine::NodePosition& b);

/// The length in km of link `link` of a geographic document, or NaN when the document is not
/// geographic or either end has no known place.
double LinkLengthKm(const GraphDocument& document, int link);

}  // namespace files
