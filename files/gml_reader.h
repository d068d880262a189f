// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// GML as networkx, yEd and the public topology collections write it.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/imported_network.h"

// graph [ directed 1 node [ id 0 label "Berlin" Longitude 13.4 Latitude 52.5 ] edge [ source 0
// target 1 ] ]: keys in any case, the same as GraphML's: a node's name is its "label", else its
// "name"; its place "Longitude" and "Latitude" (geographic), else "x" and "y", else the x and y
// of its "graphics" list as yEd writes it; a rate "rate" or "failure_rate" on nodes and edges.
// "directed 1" makes every edge one-way. Nodes are numbered in the order the graph lists them,
// links in the order of its edges, each edge a link of its own, with or without
// "multigraph 1". Keys the program has no use for are passed over; only the first graph is
// read.

namespace files {

/// Reads the bytes of a GML file; `file_name` is only for the messages.
ImportedNetwork ParseGml(const QByteArray& bytes, const QString& file_name);
/// Reads the GML file at `path`.
ImportedNetwork ReadGml(const QString& path);

}  // namespace files
