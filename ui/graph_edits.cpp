// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_edits.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QCoreApplication>

#include "files/graph_document.h"
#include "files/missing_rates.h"
#include "ui/network_model_commands.h"
#include "ui/network_picture.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkEdit", text);
}

[[noreturn]] void Refuse(const QString& message) {
    throw EditRefused(message.toStdString());
}

GraphNetwork& GraphOf(NetworkState& state) {
    return *state.Graph();
}

// Every node at `drawn`, once the network is beyond the ten-node form.
NetworkState Fixed(const NetworkState& state, const std::vector<engine::NodePosition>& drawn) {
    NetworkState after = AsGraph(state);
    engine::Graph& graph = GraphOf(after).graph;
    if (drawn.size() == static_cast<std::size_t>(graph.NodeCount())) {
        graph.positions = drawn;
    }
    return after;
}

// The names of nodes the user reads in a step's name: their own, or their numbers.
QString Named(const NetworkState& state, int node) {
    return state.NodeName(node);
}

}  // namespace

NetworkState AsGraph(const NetworkState& state) {
    const engine::Network* ten = state.TenNode();
    if (ten == nullptr) {
        return state;
    }
    GraphNetwork graph;
    graph.graph = engine::GraphOf(*ten);
    for (int node = 0; node < engine::kNodes; ++node) {
        const QPointF centre = NodeCentre(node);
        graph.graph.positions.push_back({centre.x(), centre.y()});
    }
    return {graph, state.start, state.end};
}

double NewLinkRate(const engine::Graph& graph) {
    std::map<double, int> counts;
    for (const engine::GraphLink& link : graph.links) {
        ++counts[link.rate];
    }
    double rate = files::DefaultNetworkRates().link_rate;
    int most = 0;
    for (const auto& [value, count] : counts) {
        if (count > most) {
            most = count;
            rate = value;
        }
    }
    return rate;
}

NetworkEdit JoinOrPart(const NetworkState& state, int first, int second, bool one_way) {
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    NetworkState after = state;
    if (engine::Network* ten = after.TenNode()) {
        int(&cells)[engine::kNodes][engine::kNodes] = ten->links;
        const bool forth = cells[first][second] == 1;
        const bool back = cells[second][first] == 1;
        if (one_way) {
            cells[first][second] = forth ? 0 : 1;
            return {after, (forth ? Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление дуги %1 → %2"))
                                  : Tr(QT_TRANSLATE_NOOP("NetworkEdit", "дуга %1 → %2")))
                               .arg(first)
                               .arg(second)};
        }
        if (forth && back) {
            cells[first][second] = 0;
            cells[second][first] = 0;
            return {
                after,
                Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление связи %1–%2")).arg(low).arg(high)};
        }
        after = state.WithLink(first, second);
        return {after, forth || back
                           ? Tr(QT_TRANSLATE_NOOP("NetworkEdit", "связь %1–%2 в обе стороны"))
                                 .arg(low)
                                 .arg(high)
                           : AddedLinkName(first, second)};
    }
    engine::Graph& graph = GraphOf(after).graph;
    std::vector<engine::GraphLink>& links = graph.links;
    const auto joins = [&](const engine::GraphLink& link, int from, int to) {
        return (link.from == from && link.to == to) ||
               (!link.one_way && link.from == to && link.to == from);
    };
    const auto between = [&](const engine::GraphLink& link) {
        return std::min(link.from, link.to) == low && std::max(link.from, link.to) == high;
    };
    const QString a = Named(state, first);
    const QString b = Named(state, second);
    const bool forth = std::any_of(links.begin(), links.end(),
                                   [&](const auto& link) { return joins(link, first, second); });
    const bool back = std::any_of(links.begin(), links.end(),
                                  [&](const auto& link) { return joins(link, second, first); });
    if (one_way) {
        if (!forth) {
            links.push_back({first, second, NewLinkRate(graph), true});
            return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "дуга %1 → %2")).arg(a, b)};
        }
        // The arc from the first to the second goes: a one-way one, or that way of a two-way
        // link, which keeps the other way.
        for (auto it = links.begin(); it != links.end(); ++it) {
            if (it->one_way && it->from == first && it->to == second) {
                links.erase(it);
                return {after,
                        Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление дуги %1 → %2")).arg(a, b)};
            }
        }
        for (engine::GraphLink& link : links) {
            if (!link.one_way && between(link)) {
                link = {second, first, link.rate, true, link.repair_rate};
                break;
            }
        }
        return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление дуги %1 → %2")).arg(a, b)};
    }
    if (forth && back) {
        links.erase(std::remove_if(links.begin(), links.end(), between), links.end());
        return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление связи %1–%2")).arg(a, b)};
    }
    if (forth || back) {
        // One way becomes both ways, at the rate of the arc there was.
        const auto arc = std::find_if(links.begin(), links.end(), between);
        engine::GraphLink joined = *arc;
        joined.one_way = false;
        links.erase(std::remove_if(links.begin(), links.end(), between), links.end());
        links.push_back(joined);
        return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "связь %1–%2 в обе стороны")).arg(a, b)};
    }
    links.push_back({first, second, NewLinkRate(graph), false});
    return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "связь %1–%2")).arg(a, b)};
}

NetworkEdit AddNode(const NetworkState& state, const engine::NodePosition& place,
                    const std::vector<engine::NodePosition>& drawn) {
    NetworkState after = Fixed(state, drawn);
    GraphNetwork& network = GraphOf(after);
    engine::Graph& graph = network.graph;
    const int node = graph.NodeCount();
    graph.node_rates.push_back(files::DefaultNetworkRates().node_rate);
    if (graph.positions.empty()) {
        graph.positions.assign(static_cast<std::size_t>(node), {NAN, NAN});
    }
    graph.positions.push_back(place);
    if (!graph.node_repair_rates.empty()) {
        graph.node_repair_rates.push_back(0);
    }
    if (!network.names.isEmpty()) {
        network.names.push_back(QString());
    }
    return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "узел %1")).arg(node)};
}

NetworkEdit DeleteElements(const NetworkState& state, const std::vector<int>& nodes,
                           const std::vector<int>& links) {
    NetworkState after = AsGraph(state);
    GraphNetwork& network = GraphOf(after);
    engine::Graph& graph = network.graph;
    const int count = graph.NodeCount();
    std::vector<char> gone(static_cast<std::size_t>(count), 0);
    for (const int node : nodes) {
        gone[node] = 1;
    }
    const int left = count - static_cast<int>(std::count(gone.begin(), gone.end(), 1));
    if (left < engine::kLeastGraphNodes) {
        Refuse(Tr(QT_TRANSLATE_NOOP("NetworkEdit", "В сети должно остаться не меньше %1 узлов."))
                   .arg(engine::kLeastGraphNodes));
    }
    // Each node's number once those before it have gone.
    std::vector<int> renumbered(static_cast<std::size_t>(count), -1);
    int next = 0;
    for (int n = 0; n < count; ++n) {
        if (!gone[n]) {
            renumbered[n] = next++;
        }
    }
    std::vector<char> link_gone(graph.links.size(), 0);
    for (const int link : links) {
        link_gone[static_cast<std::size_t>(link)] = 1;
    }
    std::vector<engine::GraphLink> kept_links;
    for (std::size_t l = 0; l < graph.links.size(); ++l) {
        engine::GraphLink link = graph.links[l];
        if (link_gone[l] || gone[link.from] || gone[link.to]) {
            continue;
        }
        link.from = renumbered[link.from];
        link.to = renumbered[link.to];
        kept_links.push_back(link);
    }
    const auto keep = [&](auto& values) {
        if (values.empty()) {
            return;
        }
        std::decay_t<decltype(values)> kept;
        for (int n = 0; n < count; ++n) {
            if (!gone[n]) {
                kept.push_back(values[n]);
            }
        }
        values = kept;
    };
    keep(graph.node_rates);
    keep(graph.positions);
    keep(graph.node_repair_rates);
    keep(network.names);
    graph.links = kept_links;
    const auto end_after = [&](int end) { return end >= 0 && end < count ? renumbered[end] : end; };
    after.start = end_after(state.start);
    after.end = end_after(state.end);

    QString name;
    if (nodes.size() == 1 && links.empty()) {
        name = Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление узла %1"))
                   .arg(Named(state, nodes.front()));
    } else if (nodes.empty() && links.size() == 1) {
        const engine::GraphLink& link =
            AsGraph(state).Graph()->graph.links[static_cast<std::size_t>(links.front())];
        name = Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление связи %1–%2"))
                   .arg(Named(state, link.from), Named(state, link.to));
    } else {
        name = Tr(QT_TRANSLATE_NOOP("NetworkEdit", "удаление: узлов %1, связей %2"))
                   .arg(nodes.size())
                   .arg(links.size());
    }
    return {after, name};
}

NetworkEdit MoveNode(const NetworkState& state, int node, const engine::NodePosition& place,
                     const std::vector<engine::NodePosition>& drawn) {
    NetworkState after = Fixed(state, drawn);
    engine::Graph& graph = GraphOf(after).graph;
    if (graph.positions.empty()) {
        graph.positions.assign(static_cast<std::size_t>(graph.NodeCount()), {NAN, NAN});
    }
    graph.positions[node] = place;
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "перемещение узла %1")).arg(Named(state, node))};
}

NetworkEdit RenameNode(const NetworkState& state, int node, const QString& name) {
    NetworkState after = AsGraph(state);
    GraphNetwork& network = GraphOf(after);
    const QString wanted = name.trimmed();
    if (wanted.size() > files::kLongestNodeName) {
        Refuse(Tr(QT_TRANSLATE_NOOP("NetworkEdit", "Имя узла не длиннее %1 знаков: «%2…»"))
                   .arg(files::kLongestNodeName)
                   .arg(wanted.left(40)));
    }
    if (!wanted.isEmpty()) {
        for (int other = 0; other < network.names.size(); ++other) {
            if (other != node && network.names[other] == wanted) {
                Refuse(Tr(QT_TRANSLATE_NOOP("NetworkEdit", "Имя «%1» уже носит узел %2."))
                           .arg(wanted)
                           .arg(other));
            }
        }
    }
    if (network.names.isEmpty()) {
        for (int n = 0; n < network.NodeCount(); ++n) {
            network.names.push_back(QString());
        }
    }
    network.names[node] = wanted;
    return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "имя узла %1")).arg(node)};
}

NetworkEdit SetNodeRate(const NetworkState& state, int node, double rate) {
    NetworkState after = AsGraph(state);
    GraphOf(after).graph.node_rates[node] = rate;
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "интенсивность узла %1")).arg(Named(state, node))};
}

NetworkEdit SetNodeRepairRate(const NetworkState& state, int node, double rate) {
    NetworkState after = AsGraph(state);
    engine::Graph& graph = GraphOf(after).graph;
    if (graph.node_repair_rates.empty()) {
        graph.node_repair_rates.assign(static_cast<std::size_t>(graph.NodeCount()), 0);
    }
    graph.node_repair_rates[node] = rate;
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "восстановление узла %1")).arg(Named(state, node))};
}

NetworkEdit SetNodePlace(const NetworkState& state, int node,
                         const std::optional<engine::NodePosition>& place,
                         const std::vector<engine::NodePosition>& drawn) {
    if (place) {
        NetworkEdit edit = MoveNode(state, node, *place, drawn);
        edit.name =
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "положение узла %1")).arg(Named(state, node));
        return edit;
    }
    NetworkState after = AsGraph(state);
    engine::Graph& graph = GraphOf(after).graph;
    if (!graph.positions.empty()) {
        graph.positions[node] = {NAN, NAN};
    }
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "положение узла %1")).arg(Named(state, node))};
}

namespace {

// A link's name in a step: its ends, as the tables show them.
QString LinkName(const NetworkState& state, int link) {
    const engine::GraphLink& l = state.Graph()->graph.links[static_cast<std::size_t>(link)];
    return Tr(QT_TRANSLATE_NOOP("NetworkEdit", "связь %1–%2"))
        .arg(Named(state, l.from), Named(state, l.to));
}

}  // namespace

NetworkEdit SetLinkRate(const NetworkState& state, int link, double rate) {
    NetworkState after = AsGraph(state);
    GraphOf(after).graph.links[static_cast<std::size_t>(link)].rate = rate;
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "интенсивность: %1")).arg(LinkName(after, link))};
}

NetworkEdit SetLinkRepairRate(const NetworkState& state, int link, double rate) {
    NetworkState after = AsGraph(state);
    GraphOf(after).graph.links[static_cast<std::size_t>(link)].repair_rate = rate;
    return {after,
            Tr(QT_TRANSLATE_NOOP("NetworkEdit", "восстановление: %1")).arg(LinkName(after, link))};
}

NetworkEdit SetLinkOneWay(const NetworkState& state, int link, bool one_way) {
    NetworkState after = AsGraph(state);
    GraphOf(after).graph.links[static_cast<std::size_t>(link)].one_way = one_way;
    return {after, (one_way ? Tr(QT_TRANSLATE_NOOP("NetworkEdit", "в одну сторону: %1"))
                            : Tr(QT_TRANSLATE_NOOP("NetworkEdit", "в обе стороны: %1")))
                       .arg(LinkName(after, link))};
}

NetworkEdit SetLinkEnds(const NetworkState& state, int link, int from, int to) {
    if (from == to) {
        Refuse(Tr(QT_TRANSLATE_NOOP("NetworkEdit", "Связь не может соединять узел %1 с ним самим."))
                   .arg(Named(state, from)));
    }
    NetworkState after = AsGraph(state);
    engine::GraphLink& l = GraphOf(after).graph.links[static_cast<std::size_t>(link)];
    l.from = from;
    l.to = to;
    return {after, Tr(QT_TRANSLATE_NOOP("NetworkEdit", "концы связи %1")).arg(link)};
}

int NodeNamed(const GraphNetwork& network, const QString& text) {
    const QString wanted = text.trimmed();
    const int named = static_cast<int>(network.names.indexOf(wanted));
    if (!wanted.isEmpty() && named >= 0) {
        return named;
    }
    bool number = false;
    const int node = wanted.toInt(&number);
    if (number && node >= 0 && node < network.NodeCount()) {
        return node;
    }
    Refuse(Tr(QT_TRANSLATE_NOOP("NetworkEdit", "Узла «%1» в сети нет.")).arg(wanted));
}
