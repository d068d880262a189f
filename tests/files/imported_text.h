// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader tests compare: an imported network written out in one line, so that a table
// of cases can say by hand which graph each file must give.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtTest>

#include "files/imported_network.h"
#include "files/number_text.h"

namespace imported_text {

inline QString Number(double value) {
    return std::isnan(value) ? QString("?") : QString::fromLatin1(files::NumberText(value));
}

// "geo Berlin@13.4,52.5:1e-05 #@? | 0-1:2e-07 1>0": "geo " for geographic places; each node
// by its name ("#" for none), "@x,y" (or "@?") when the graph has places and ":rate" when it
// has one; after the bar each link "from-to" two-way or "from>to" one-way, ":rate" likewise.
inline QString GraphText(const files::GraphDocument& document) {
    const engine::Graph& graph = document.graph;
    QStringList words;
    if (document.geographic) {
        words << "geo";
    }
    for (int n = 0; n < graph.NodeCount(); ++n) {
        QString word = document.names.isEmpty() || document.names[n].isEmpty() ? QString("#")
                                                                               : document.names[n];
        if (!graph.positions.empty()) {
            const engine::NodePosition& place = graph.positions[n];
            word += place.Known() ? QString("@%1,%2").arg(Number(place.x), Number(place.y))
                                  : QString("@?");
        }
        if (!std::isnan(graph.node_rates[n])) {
            word += ":" + Number(graph.node_rates[n]);
        }
        words << word;
    }
    words << "|";
    for (const engine::GraphLink& link : graph.links) {
        QString word = QString("%1%2%3").arg(link.from).arg(link.one_way ? ">" : "-").arg(link.to);
        if (!std::isnan(link.rate)) {
            word += ":" + Number(link.rate);
        }
        words << word;
    }
    return words.join(' ');
}

// The same graph up to the order of its links and the direction a two-way link is named in:
// the text of GraphText with the links sorted.
inline QString UnorderedGraphText(files::GraphDocument document) {
    for (engine::GraphLink& link : document.graph.links) {
        if (!link.one_way && link.from > link.to) {
            std::swap(link.from, link.to);
        }
    }
    std::vector<engine::GraphLink>& links = document.graph.links;
    std::sort(links.begin(), links.end(),
              [](const engine::GraphLink& a, const engine::GraphLink& b) {
                  return std::tie(a.from, a.to, a.one_way) < std::tie(b.from, b.to, b.one_way) ||
                         (std::tie(a.from, a.to, a.one_way) == std::tie(b.from, b.to, b.one_way) &&
                          std::less<double>()(a.rate, b.rate));
              });
    return GraphText(document);
}

// The message of the DocumentError `read` throws, or a text that says it threw none.
template <typename Read>
QString RefusalOf(Read read) {
    try {
        read();
    } catch (const files::DocumentError& error) {
        return QString::fromUtf8(error.what());
    }
    return "(read without a refusal)";
}

}  // namespace imported_text
