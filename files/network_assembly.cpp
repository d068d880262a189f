// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/network_assembly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "files/import_values.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// `name` with " (copy)" after it, cut so that the whole stays within the longest name.
QString Numbered(const QString& name, int copy) {
    const QString suffix = QStringLiteral(" (%1)").arg(copy);
    qsizetype keep = kLongestNodeName - suffix.size();
    if (name.size() <= keep) {
        return name + suffix;
    }
    if (name[keep - 1].isHighSurrogate()) {
        --keep;
    }
    return name.left(keep) + suffix;
}

}  // namespace

NetworkAssembly::NetworkAssembly(QString shown) : shown_(std::move(shown)) {}

int NetworkAssembly::AddNode(qint64 line) {
    if (NodeCount() >= engine::kMostGraphNodes) {
        RefuseImport(
            shown_, line,
            Tr(QT_TRANSLATE_NOOP("NetworkImport", "узлов больше %1")).arg(engine::kMostGraphNodes));
    }
    rates_.push_back(kUnknown);
    names_.emplace_back();
    named_.push_back(false);
    for (std::vector<double>& values : coordinates_) {
        values.push_back(kUnknown);
    }
    return NodeCount() - 1;
}

void NetworkAssembly::SetName(int node, const QString& name) {
    names_[node] = name;
    named_[node] = true;
}

void NetworkAssembly::SetCoordinate(int node, Coordinate which, double value) {
    coordinates_[static_cast<int>(which)][node] = value;
}

void NetworkAssembly::SetRate(int node, double rate) {
    rates_[node] = rate;
}

int NetworkAssembly::AddLink(int from, int to, bool one_way, double rate, qint64 line) {
    if (links_.size() >= static_cast<std::size_t>(engine::kMostGraphLinks)) {
        RefuseImport(shown_, line,
                     Tr(QT_TRANSLATE_NOOP("NetworkImport", "связей больше %1"))
                         .arg(engine::kMostGraphLinks));
    }
    links_.push_back({from, to, rate, one_way});
    link_lines_.push_back(line);
    return static_cast<int>(links_.size()) - 1;
}

void NetworkAssembly::SetLinkEnd(int link, bool to_end, int node) {
    (to_end ? links_[link].to : links_[link].from) = node;
}

void NetworkAssembly::NoteOtherGraphs(int count) {
    Note(Tr(QT_TRANSLATE_NOOP("NetworkImport", "В файле графов: %1; прочитан только первый."))
             .arg(count));
}

ImportedNetwork NetworkAssembly::Finish() {
    if (NodeCount() < engine::kLeastGraphNodes) {
        RefuseImport(
            shown_, 0,
            Tr(QT_TRANSLATE_NOOP("NetworkImport", "узлов в графе: %1, а нужно не меньше %2"))
                .arg(NodeCount())
                .arg(engine::kLeastGraphNodes));
    }
    ImportedNetwork network;
    GraphDocument& document = network.document;
    document.graph.node_rates = std::move(rates_);
    LeaveOutSelfLoops(document.graph);
    document.names = FinishNames();
    network.notes = notes_;
    FinishPositions(network);
    document.settings.jstart = 0;
    document.settings.jend = document.graph.NodeCount() - 1;
    return network;
}

void NetworkAssembly::LeaveOutSelfLoops(engine::Graph& graph) {
    int loops = 0;
    qint64 first_line = 0;
    std::size_t kept = 0;
    for (std::size_t l = 0; l < links_.size(); ++l) {
        if (links_[l].from == links_[l].to) {
            if (loops++ == 0) {
                first_line = link_lines_[l];
            }
            continue;
        }
        links_[kept++] = links_[l];
    }
    links_.resize(kept);
    graph.links = std::move(links_);
    if (loops > 0) {
        Note(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                  "Пропущено петель (связей узла с самим собой): %1; первая — в "
                                  "строке %2."))
                 .arg(loops)
                 .arg(first_line));
    }
}

QStringList NetworkAssembly::FinishNames() {
    int blank = 0;
    int cut = 0;
    bool any = false;
    for (std::size_t n = 0; n < names_.size(); ++n) {
        if (!named_[n]) {
            continue;
        }
        QString name = names_[n].trimmed();
        if (name.isEmpty()) {
            ++blank;
        } else if (name.size() > kLongestNodeName) {
            ++cut;
            name.truncate(name[kLongestNodeName - 1].isHighSurrogate() ? kLongestNodeName - 1
                                                                       : kLongestNodeName);
            name = name.trimmed();
        }
        any = any || !name.isEmpty();
        names_[n] = std::move(name);
    }
    if (cut > 0) {
        Note(Tr(QT_TRANSLATE_NOOP("NetworkImport", "Имена длиннее %1 знаков укорочены до %1: %2."))
                 .arg(kLongestNodeName)
                 .arg(cut));
    }
    if (blank > 0) {
        Note(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                  "Узлов с пустым именем: %1; вместо имени у них показан номер."))
                 .arg(blank));
    }
    if (!any) {
        return {};
    }
    // A repeated name's first node keeps it, and each later one takes the next number after it
    // that no node's name has, so that no renaming takes a name the file gives further on.
    QSet<QString> taken;
    for (const QString& name : names_) {
        if (!name.isEmpty()) {
            taken.insert(name);
        }
    }
    QHash<QString, int> copies;
    QSet<QString> seen;
    int renamed = 0;
    QString example_from;
    QString example_to;
    QStringList names;
    names.reserve(static_cast<qsizetype>(names_.size()));
    for (QString& name : names_) {
        if (!name.isEmpty() && !std::as_const(seen).contains(name)) {
            seen.insert(name);
        } else if (!name.isEmpty()) {
            int& copy = copies[name];
            copy = std::max(copy, 1);
            QString unique;
            do {
                unique = Numbered(name, ++copy);
            } while (taken.contains(unique));
            taken.insert(unique);
            if (renamed++ == 0) {
                example_from = name;
                example_to = unique;
            }
            name = unique;
        }
        names << std::move(name);
    }
    if (renamed > 0) {
        Note(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                  "Повторяющиеся имена сделаны различными (переименовано узлов: "
                                  "%1), например «%2» → «%3»."))
                 .arg(QString::number(renamed), QuotedText(QStringView(example_from)),
                      QuotedText(QStringView(example_to))));
    }
    return names;
}

void NetworkAssembly::FinishPositions(ImportedNetwork& network) const {
    const auto placed = [&](Coordinate x, Coordinate y, std::size_t n) {
        return !std::isnan(coordinates_[static_cast<int>(x)][n]) &&
               !std::isnan(coordinates_[static_cast<int>(y)][n]);
    };
    const std::size_t nodes = network.document.graph.node_rates.size();
    const auto any_placed = [&](Coordinate x, Coordinate y) {
        for (std::size_t n = 0; n < nodes; ++n) {
            if (placed(x, y, n)) {
                return true;
            }
        }
        return false;
    };
    Coordinate x = Coordinate::Longitude;
    Coordinate y = Coordinate::Latitude;
    GraphDocument& document = network.document;
    document.geographic = any_placed(x, y);
    if (!document.geographic) {
        x = Coordinate::X;
        y = Coordinate::Y;
        if (!any_placed(x, y)) {
            return;
        }
    }
    int unplaced = 0;
    document.graph.positions.resize(nodes);
    for (std::size_t n = 0; n < nodes; ++n) {
        engine::NodePosition& position = document.graph.positions[n];
        if (placed(x, y, n)) {
            position = {coordinates_[static_cast<int>(x)][n], coordinates_[static_cast<int>(y)][n]};
        } else {
            position = {kUnknown, kUnknown};
            ++unplaced;
        }
    }
    if (unplaced > 0) {
        network.notes << Tr(QT_TRANSLATE_NOOP(
                                "NetworkImport",
                                "Узлов без координат: %1 из %2; их место неизвестно."))
                             .arg(unplaced)
                             .arg(nodes);
    }
}

}  // namespace files
