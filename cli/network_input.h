// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network a run of the tool works on: a file of either version or the default network,
/// with the settings its options leave, its ends found by index or by name.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/request.h"
#include "files/any_document.h"

namespace cli {

/// A network with the settings of its run as the options leave them, and what the user is to
/// hear of how it was read.
struct Input {
    files::AnyDocument document;
    QStringList notes;
};

/// The file's network and settings, or the default ones, overridden by the options. Throws
/// DocumentError for a file that cannot be read, InputError or ConversionError for an end that
/// is no node's index or name.
Input LoadInput(const Request& request);

/// The node `text` names in `document`: its index, a whole number, or its name; a name that is
/// itself a whole number is given after "=" ("=101"). Throws as LoadInput.
int NodeOf(const QString& text, const files::AnyDocument& document);

}  // namespace cli
