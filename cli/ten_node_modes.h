// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The tool's modes on the ten-node network, which the original program's engines run.
#pragma once

#include <QByteArray>

#include "cli/request.h"
#include "engine/network.h"
#include "engine/run_settings.h"

namespace cli {

/// The ten-node network with the settings of its run.
struct Loaded {
    engine::Network network;
    engine::RunSettings settings;
};

QByteArray RunOne(const Loaded& loaded, const Request& request, unsigned seed);
QByteArray RunAllPairs(const Loaded& loaded, const Request& request, unsigned seed);
/// The analysis of the network between the settings' two ends.
QByteArray RunAnalysis(const Loaded& loaded, const Request& request);

}  // namespace cli
