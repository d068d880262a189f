// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// --availability: the model of independent repair between the ends or among the terminals,
/// exactly and, when asked, by its trials.
#pragma once

#include <QByteArray>

#include "cli/request.h"
#include "files/graph_document.h"

namespace cli {

QByteArray RunAvailability(const files::GraphDocument& document, const Request& request,
                           unsigned seed);

}  // namespace cli
