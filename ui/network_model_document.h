// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The window's document as one value, of either form.
#pragma once

#include <QByteArray>
#include <QString>

#include "engine/run_settings.h"
#include "files/any_document.h"
#include "files/graph_document.h"
#include "files/network_document.h"
#include "ui/network_state.h"

/// The window's document as one value: a network with the settings of its run, the ends of the
/// path among them (-1 for an end whose field holds none). The network is in the ten-node form
/// whenever it can be (files::Simplest), and beyond it otherwise; what reads a document learns
/// the form here, and only the views that draw or edit the ten-node tables reach for TenNode().
class ModelDocument {
  public:
    /// The default network with the default settings: what the window starts with.
    ModelDocument();
    explicit ModelDocument(const files::NetworkDocument& ten_node);
    /// A document of either form, brought to its simplest.
    explicit ModelDocument(const files::AnyDocument& document);

    const files::AnyDocument& Any() const { return document_; }
    bool IsTenNode() const { return files::IsTenNode(document_); }
    /// The document in the ten-node form, its tables, its rates and its settings; null for a
    /// network beyond it.
    const files::NetworkDocument* TenNode() const {
        return std::get_if<files::NetworkDocument>(&document_);
    }
    /// The document beyond the ten-node form; null for a network in it.
    const files::GraphDocument* Graph() const {
        return std::get_if<files::GraphDocument>(&document_);
    }
    const engine::RunSettings& Settings() const;
    int NodeCount() const { return files::NodeCountOf(document_); }
    /// What the window calls `node`: its name, or its number.
    QString NodeName(int node) const;
    /// The network and the ends of the path.
    NetworkState State() const;

    /// The same document with the network and the ends of `state`, in the ten-node form when
    /// the network is.
    ModelDocument With(const NetworkState& state) const;
    /// The same document with `settings`, the ends among them.
    ModelDocument With(const engine::RunSettings& settings) const;
    /// The same document with the model of independent repair's repair rate for the elements
    /// without one of their own and the unit of its times: a network in the ten-node form, which
    /// holds neither, becomes a document beyond it, and comes back when both are none again.
    ModelDocument WithRepairDefaults(double element_repair_rate, files::TimeUnit time_unit) const;
    /// Those two of the document: 0 and none in the ten-node form.
    double ElementRepairRate() const;
    files::TimeUnit TimeUnit() const;

    /// What a file of the document holds, byte for byte.
    QByteArray Bytes() const;

    /// Bit for bit, every setting included.
    bool operator==(const ModelDocument& other) const;
    /// The same for the networks alone: their settings may differ.
    bool SameNetwork(const ModelDocument& other) const;
    /// Whether a run of the one is a run of the other: the same document but for what no value
    /// of a run depends on, the places and the names of the nodes, and the repair rates and the
    /// unit of time of the model of independent repair.
    bool SameRun(const ModelDocument& other) const;

  private:
    files::AnyDocument document_;
};

/// The node a start or end field's text names, or -1 while it names none.
int NodeNumber(const QString& text);
/// What a start or end field shows of `node`: its number, or nothing for -1.
QString NodeText(int node);
