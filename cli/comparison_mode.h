// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// --compare: every FILE read as a single run would read it, side by side.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "cli/request.h"

namespace cli {

/// The options applied to each FILE; the notes of reading each, named by its file, join `notes`.
QByteArray RunComparison(const Request& request, QStringList& notes);

}  // namespace cli
