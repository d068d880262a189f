// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_tables.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>

#include "files/conversions.h"
#include "ui/drawn_places.h"
#include "ui/graph_edits.h"
#include "ui/network_model.h"
#include "ui/rate_input.h"

namespace {

QString Rate(double rate, const QLocale& numbers) {
    return FloatToStr(rate, numbers);
}

}  // namespace

std::optional<engine::NodePosition> ReadPlace(const QString& text, const QLocale& numbers) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QStringList parts = trimmed.split(QLatin1Char(';'));
    const auto refuse = [&] {
        throw EditRefused(
            QCoreApplication::translate(
                "NetworkTables", "Положение узла — два числа через точку с запятой, «x; y»: «%1»")
                .arg(trimmed)
                .toStdString());
    };
    if (parts.size() != 2) {
        refuse();
    }
    try {
        const double x = StrToFloat(parts[0].trimmed(), numbers);
        const double y = StrToFloat(parts[1].trimmed(), numbers);
        if (!std::isfinite(x) || !std::isfinite(y)) {
            refuse();
        }
        return engine::NodePosition{x, y};
    } catch (const ConversionError&) {
        refuse();
    }
    return std::nullopt;
}

QString PlaceText(const engine::NodePosition& place, const QLocale& numbers) {
    if (!place.Known()) {
        return {};
    }
    return FloatToStr(place.x, numbers) + QStringLiteral("; ") + FloatToStr(place.y, numbers);
}

NetworkTable::NetworkTable(NetworkModel& model, TableRefusal refuse, QObject* parent)
    : QAbstractTableModel(parent), model_(model), refuse_(std::move(refuse)) {
    connect(&model_, &NetworkModel::changed, this, &NetworkTable::Follow);
}

const files::GraphDocument* NetworkTable::Network() const {
    return model_.Document().Graph();
}

int NetworkTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

bool NetworkTable::Edit(const std::function<void()>& edit) const {
    try {
        edit();
        return true;
    } catch (const std::exception& error) {
        refuse_(error);
        return false;
    }
}

void NetworkTable::Follow() {
    const files::GraphDocument* network = Network();
    const int rows = network != nullptr ? RowsOf(*network) : 0;
    if (rows != rows_) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    }
}

namespace {

// The network and the ends of the model's document, for an edit to start from.
NetworkState Now(const NetworkModel& model) {
    return model.Document().State();
}

void Apply(NetworkModel& model, const NetworkEdit& edit) {
    model.Change(edit.after, edit.name);
}

QVariant Number(double value, int role, const QLocale& numbers) {
    if (role == kTableSortRole) {
        return value;
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return Rate(value, numbers);
    }
    return {};
}

constexpr Qt::Alignment kNumberAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

NodeTable::NodeTable(NetworkModel& model, TableRefusal refuse, QObject* parent)
    : NetworkTable(model, std::move(refuse), parent) {
    Follow();
}

int NodeTable::RowsOf(const files::GraphDocument& network) const {
    return network.graph.NodeCount();
}

int NodeTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant NodeTable::data(const QModelIndex& index, int role) const {
    const files::GraphDocument* network = Network();
    if (network == nullptr || !index.isValid() || index.row() >= RowsOf(*network)) {
        return {};
    }
    const int node = index.row();
    const engine::Graph& graph = network->graph;
    const QLocale numbers;
    if (role == Qt::TextAlignmentRole) {
        return index.column() == kName || index.column() == kPlace
                   ? QVariant()
                   : QVariant(static_cast<int>(kNumberAlignment));
    }
    switch (index.column()) {
        case kNumber:
            if (role == kTableSortRole) {
                return node;
            }
            return role == Qt::DisplayRole ? QVariant(QString::number(node)) : QVariant();
        case kName: {
            const QString own = node < network->names.size() ? network->names[node] : QString();
            if (role == kTableSortRole) {
                return files::NodeName(*network, node);
            }
            return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(own) : QVariant();
        }
        case kRate:
            return Number(graph.node_rates[node], role, numbers);
        case kPlace: {
            const engine::NodePosition place =
                graph.positions.empty() ? engine::NodePosition{NAN, NAN} : graph.positions[node];
            if (role == kTableSortRole) {
                return place.Known() ? QVariant(place.x) : QVariant();
            }
            return role == Qt::DisplayRole || role == Qt::EditRole
                       ? QVariant(PlaceText(place, numbers))
                       : QVariant();
        }
        case kRepairRate:
            return Number(graph.node_repair_rates.empty() ? 0 : graph.node_repair_rates[node], role,
                          numbers);
        default:
            return {};
    }
}

QVariant NodeTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const files::GraphDocument* network = Network();
    switch (section) {
        case kNumber:
            return tr("№");
        case kName:
            return tr("Имя");
        case kRate:
            return tr("Интенсивность отказов");
        case kPlace:
            return network != nullptr && network->geographic ? tr("Долгота; широта")
                                                             : tr("Положение x; y");
        case kRepairRate:
            return tr("Интенсивность восстановления");
        default:
            return {};
    }
}

Qt::ItemFlags NodeTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == kNumber ? flags : flags | Qt::ItemIsEditable;
}

bool NodeTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    const files::GraphDocument* network = Network();
    if (role != Qt::EditRole || network == nullptr || !index.isValid()) {
        return false;
    }
    const int node = index.row();
    const QString text = value.toString();
    const QLocale numbers;
    const QString where = tr(" (узел %1)").arg(files::NodeName(*network, node));
    return Edit([&] {
        const NetworkState now = Now(model_);
        switch (index.column()) {
            case kName:
                Apply(model_, RenameNode(now, node, text));
                break;
            case kRate:
                Apply(model_, SetNodeRate(now, node, ReadRate(text, numbers, where)));
                break;
            case kPlace:
                Apply(model_, SetNodePlace(now, node, ReadPlace(text, numbers),
                                           DrawnPositions(*now.Graph())));
                break;
            case kRepairRate:
                Apply(model_, SetNodeRepairRate(now, node, ReadRepairRate(text, numbers, where)));
                break;
            default:
                break;
        }
    });
}

LinkTable::LinkTable(NetworkModel& model, TableRefusal refuse, QObject* parent)
    : NetworkTable(model, std::move(refuse), parent) {
    Follow();
}

int LinkTable::RowsOf(const files::GraphDocument& network) const {
    return network.graph.LinkCount();
}

int LinkTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant LinkTable::data(const QModelIndex& index, int role) const {
    const files::GraphDocument* network = Network();
    if (network == nullptr || !index.isValid() || index.row() >= RowsOf(*network)) {
        return {};
    }
    const int row = index.row();
    const engine::GraphLink& link = network->graph.links[static_cast<std::size_t>(row)];
    const QLocale numbers;
    if (role == Qt::TextAlignmentRole) {
        return index.column() == kFrom || index.column() == kTo
                   ? QVariant()
                   : QVariant(static_cast<int>(kNumberAlignment));
    }
    const auto end = [&](int node) -> QVariant {
        if (role == kTableSortRole) {
            return node;
        }
        return role == Qt::DisplayRole || role == Qt::EditRole
                   ? QVariant(files::NodeName(*network, node))
                   : QVariant();
    };
    switch (index.column()) {
        case kNumber:
            if (role == kTableSortRole) {
                return row;
            }
            return role == Qt::DisplayRole ? QVariant(QString::number(row)) : QVariant();
        case kFrom:
            return end(link.from);
        case kTo:
            return end(link.to);
        case kRate:
            return Number(link.rate, role, numbers);
        case kOneWay:
            if (role == kTableSortRole) {
                return link.one_way ? 1 : 0;
            }
            return role == Qt::CheckStateRole ? QVariant(link.one_way ? Qt::Checked : Qt::Unchecked)
                                              : QVariant();
        case kRepairRate:
            return Number(link.repair_rate, role, numbers);
        default:
            return {};
    }
}

QVariant LinkTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case kNumber:
            return tr("№");
        case kFrom:
            return tr("Откуда");
        case kTo:
            return tr("Куда");
        case kRate:
            return tr("Интенсивность отказов");
        case kOneWay:
            return tr("В одну сторону");
        case kRepairRate:
            return tr("Интенсивность восстановления");
        default:
            return {};
    }
}

Qt::ItemFlags LinkTable::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    switch (index.column()) {
        case kNumber:
            return flags;
        case kOneWay:
            return flags | Qt::ItemIsUserCheckable;
        default:
            return flags | Qt::ItemIsEditable;
    }
}

bool LinkTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    const files::GraphDocument* network = Network();
    if (network == nullptr || !index.isValid()) {
        return false;
    }
    const int row = index.row();
    const engine::GraphLink link = network->graph.links[static_cast<std::size_t>(row)];
    if (index.column() == kOneWay) {
        if (role != Qt::CheckStateRole) {
            return false;
        }
        const bool one_way = value.toInt() == Qt::Checked;
        return Edit([&] { Apply(model_, SetLinkOneWay(Now(model_), row, one_way)); });
    }
    if (role != Qt::EditRole) {
        return false;
    }
    const QString text = value.toString();
    const QLocale numbers;
    const QString where =
        tr(" (связь %1–%2)")
            .arg(files::NodeName(*network, link.from), files::NodeName(*network, link.to));
    return Edit([&] {
        const NetworkState now = Now(model_);
        const GraphNetwork& graph = *now.Graph();
        switch (index.column()) {
            case kFrom:
                Apply(model_, SetLinkEnds(now, row, NodeNamed(graph, text), link.to));
                break;
            case kTo:
                Apply(model_, SetLinkEnds(now, row, link.from, NodeNamed(graph, text)));
                break;
            case kRate:
                Apply(model_, SetLinkRate(now, row, ReadRate(text, numbers, where)));
                break;
            case kRepairRate:
                Apply(model_, SetLinkRepairRate(now, row, ReadRepairRate(text, numbers, where)));
                break;
            default:
                break;
        }
    });
}
