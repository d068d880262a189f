// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The window's document as one value, and the part of it a step of the history changes.
#pragma once

#include <QByteArray>
#include <QString>

#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/network_document.h"

/// What one step of the history changes: the network and the two ends of the path. An end is a
/// node number, or -1 while the window's field for it holds none (the field's mask allows one
/// digit or nothing, so the two say the same).
struct NetworkState {
    engine::Network network;
    int start = -1;
    int end = -1;

    /// Bit for bit, rates included.
    bool operator==(const NetworkState& other) const;

    /// The same with both arcs between `a` and `b`: the two-way link the tables dialog makes
    /// of both cells set to 1.
    NetworkState WithLink(int a, int b) const;
};

/// The window's document as one value: a network with the settings of its run, the ends of the
/// path among them (-1 for an end whose field holds none). Every document is in the ten-node
/// form yet. A network of any size (files::GraphDocument) is to stand beside that form as the
/// other alternative of one variant; what reads a document reaches the form through TenNode()
/// and the rest through the functions here, so that the variant is learnt in this class.
class ModelDocument {
  public:
    /// The default network with the default settings: what the window starts with.
    ModelDocument();
    explicit ModelDocument(const files::NetworkDocument& ten_node);

    /// The document in the ten-node form: its tables, its rates and its settings.
    const files::NetworkDocument& TenNode() const { return ten_node_; }
    const engine::RunSettings& Settings() const { return ten_node_.settings; }
    /// The network and the ends of the path.
    NetworkState State() const;

    /// The same document with the network and the ends of `state`.
    ModelDocument With(const NetworkState& state) const;
    /// The same document with `settings`, the ends among them.
    ModelDocument With(const engine::RunSettings& settings) const;

    /// What a file of the document holds, byte for byte.
    QByteArray Bytes() const;

    /// Bit for bit, every setting included.
    bool operator==(const ModelDocument& other) const;
    /// The same for the networks alone: their settings may differ.
    bool SameNetwork(const ModelDocument& other) const;

  private:
    files::NetworkDocument ten_node_;
};

/// The node a start or end field's text names, or -1 while it names none.
int NodeNumber(const QString& text);
/// What a start or end field shows of `node`: its number, or nothing for -1.
QString NodeText(int node);
