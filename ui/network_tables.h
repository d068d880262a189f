// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The editor's tables of a network beyond the ten-node form: its nodes and its links, a row
/// each, over the network model, every edited cell a step of its history.
#pragma once

#include <exception>
#include <functional>
#include <optional>

#include <QAbstractTableModel>
#include <QLocale>

#include "engine/graph.h"

#include "files/graph_document.h"

class NetworkModel;

/// The role the proxies sort by: numbers as numbers, names as text.
inline constexpr int kTableSortRole = Qt::UserRole + 1;

/// Shows what is refused, with the message the tables dialog gives such a value.
using TableRefusal = std::function<void(const std::exception& error)>;

/// What the two tables share: the model they read and change, and how they follow it. A table
/// reads the model's document at every look, so a refused cell shows the value in force.
class NetworkTable : public QAbstractTableModel {
    Q_OBJECT

  public:
    NetworkTable(NetworkModel& model, TableRefusal refuse, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

  protected:
    /// The network the tables show; only a network beyond the ten-node form has rows.
    const files::GraphDocument* Network() const;
    /// The rows of `network`.
    virtual int RowsOf(const files::GraphDocument& network) const = 0;
    /// Runs one edit of a cell; what it refuses is shown, and false returned.
    bool Edit(const std::function<void()>& edit) const;
    /// After every change of the model, and once made: the same rows anew, or the rows made
    /// again when their number changed.
    void Follow();

    NetworkModel& model_;

  private:
    TableRefusal refuse_;
    int rows_ = 0;
};

/// A node a row: its number, name, failure rate, place ("x; y", or a longitude and a latitude)
/// and repair rate.
class NodeTable final : public NetworkTable {
    Q_OBJECT

  public:
    enum Column { kNumber, kName, kRate, kPlace, kRepairRate, kColumns };

    NodeTable(NetworkModel& model, TableRefusal refuse, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  protected:
    int RowsOf(const files::GraphDocument& network) const override;
};

/// A link a row: its number, its two ends by name, failure rate, whether it is one-way (a box)
/// and repair rate.
class LinkTable final : public NetworkTable {
    Q_OBJECT

  public:
    enum Column { kNumber, kFrom, kTo, kRate, kOneWay, kRepairRate, kColumns };

    LinkTable(NetworkModel& model, TableRefusal refuse, QObject* parent);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  protected:
    int RowsOf(const files::GraphDocument& network) const override;
};

/// The place `text` gives, as the place column writes it: none for an empty text. Throws
/// EditRefused for anything but two finite numbers with a semicolon between them.
std::optional<engine::NodePosition> ReadPlace(const QString& text, const QLocale& numbers);
/// The place column's text of `place`.
QString PlaceText(const engine::NodePosition& place, const QLocale& numbers);
