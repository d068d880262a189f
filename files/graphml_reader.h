// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// GraphML as networkx, yEd and the public topology collections write it.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/imported_network.h"

// Keys are told by their attr.name, in any case, and their <default> applies where a node or
// an edge has no data of its own: a node's name is its "label", else its "name" (else yEd's
// node label); its place "Longitude" and "Latitude" (geographic), else "x" and "y" (else the
// centre of yEd's node geometry); the rate of a node or an edge "rate" or "failure_rate". An
// edge is one-way when its graph's edgedefault is "directed", or it says directed="true".
// Nodes are numbered in the order the graph lists them, links in the order of its edges, each
// edge a link of its own. Only the file's first graph is read; a graph inside a node or an
// edge, and a hyperedge, are refused.

namespace files {

/// Reads the bytes of a GraphML file; `file_name` is only for the messages.
ImportedNetwork ParseGraphMl(const QByteArray& bytes, const QString& file_name);
/// Reads the GraphML file at `path`.
ImportedNetwork ReadGraphMl(const QString& path);

}  // namespace files
