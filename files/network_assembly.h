// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A network as a reader finds it in a file, node by node and link by link, made into a graph
/// document once the file is read: names made unique, places chosen, self-loops left out, and
/// a note for each of these.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "engine/graph.h"
#include "files/imported_network.h"

namespace files {

/// The coordinates a file may give a node: geographic ones win over planar ones.
enum class Coordinate { Longitude, Latitude, X, Y };

class NetworkAssembly {
  public:
    /// `shown` is the file's name as messages show it.
    explicit NetworkAssembly(QString shown);

    /// A new node, numbered in the order they are added; `line` is where the file lists it, for
    /// the refusal past engine::kMostGraphNodes.
    int AddNode(qint64 line);
    int NodeCount() const { return static_cast<int>(rates_.size()); }

    /// The label the file gives `node`, however blank.
    void SetName(int node, const QString& name);
    void SetCoordinate(int node, Coordinate which, double value);
    /// A rate in range; a node without one keeps NaN.
    void SetRate(int node, double rate);

    /// A link at `line`, with NaN for a rate the file does not give; an end the reader cannot
    /// tell yet is -1 until SetLinkEnd. Refuses past engine::kMostGraphLinks.
    int AddLink(int from, int to, bool one_way, double rate, qint64 line);
    void SetLinkEnd(int link, bool to_end, int node);

    /// A note of the reader's own, told before those the assembly makes.
    void Note(const QString& note) { notes_ << note; }
    /// The file holds `count` graphs, of which only the first is read.
    void NoteOtherGraphs(int count);

    /// The document and its notes: refuses a network of fewer than engine::kLeastGraphNodes.
    ImportedNetwork Finish();

  private:
    void LeaveOutSelfLoops(engine::Graph& graph);
    QStringList FinishNames();
    void FinishPositions(ImportedNetwork& network) const;

    QString shown_;
    std::vector<double> rates_;
    std::vector<QString> names_;
    std::vector<bool> named_;
    std::vector<double> coordinates_[4];  // each Coordinate, NaN where not given
    std::vector<engine::GraphLink> links_;
    std::vector<qint64> link_lines_;
    QStringList notes_;
};

}  // namespace files
