// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The tool's modes on networks beyond the ten-node form, which the engines for any network run.
#pragma once

#include <QByteArray>

#include "cli/request.h"
#include "files/graph_document.h"

namespace cli {

/// A run between the settings' ends or among the terminals asked, its exact values by a
/// decision diagram within the memory allowed.
QByteArray RunGraphOne(const files::GraphDocument& document, const Request& request, unsigned seed);
/// The analysis between the settings' ends or among the terminals asked.
QByteArray RunGraphAnalysis(const files::GraphDocument& document, const Request& request);
/// Every ordered pair of nodes, of at most kMostPairNodes.
QByteArray RunGraphAllPairs(const files::GraphDocument& document, const Request& request,
                            unsigned seed);

}  // namespace cli
