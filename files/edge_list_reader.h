// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Edge lists as spreadsheets write them: a CSV file of links and, optionally, one of nodes.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/imported_network.h"

// The links file has a header row naming its columns, in any case and any order: "from" and
// "to" (or "source" and "target"), the names of the two ends; optional "rate"; optional
// "one_way" (1, true, yes or да for a one-way link from -> to; 0, false, no, нет or blank for a
// two-way one). The nodes file has "name", and optional "rate" and a place: "x" and "y", or
// "longitude" and "latitude" (geographic). Fields are apart by commas, semicolons or tabs, told
// from the header; a number may have a decimal comma. Other columns are passed over.
// Without a nodes file the nodes are the names the links give, numbered in the order they
// first appear; with one, they are its rows in order, and a link to a name it lacks is refused.

namespace files {

/// Reads an edge list from the bytes of its links file and, when `nodes_name` is not empty,
/// of its nodes file; the names are only for the messages.
ImportedNetwork ParseEdgeList(const QByteArray& links, const QString& links_name,
                              const QByteArray& nodes = {}, const QString& nodes_name = {});
/// Reads the edge list at `path`, with the nodes file at `nodes_path` when it is not empty.
ImportedNetwork ReadEdgeList(const QString& path, const QString& nodes_path = {});

}  // namespace files
