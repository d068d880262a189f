// SPDX-License-Identifier: GPL-3.0-or-later
// Networks other programs wrote, read from arbitrary bytes as GraphML, GML or an edge list
// with its nodes file, the first byte choosing which, and then given the rates their files
// leave out. Refusing bytes with a DocumentError is fine; anything else (another exception, a
// crash, a sanitizer report, a hang) is a fault, and so is a network read that
// - has fewer than two nodes, a link to a node it has not or to the node it leaves;
// - has names that are not one per node, or that repeat, or are longer than a name may be;
// - has places that are not one per node, each a finite pair or unknown, or a latitude past a
//   pole in a geographic document;
// - has a rate outside the range that is not the NaN of a rate the file left out;
// - once its rates are filled in, fails the checks a run makes of a graph.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QByteArray>
#include <QSet>
#include <QString>

#include "engine/graph.h"
#include "engine/network_checks.h"
#include "engine/settings_error.h"
#include "files/edge_list_reader.h"
#include "files/file_access.h"
#include "files/gml_reader.h"
#include "files/graphml_reader.h"
#include "files/missing_rates.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

bool RateOrUnknown(double rate) {
    return std::isnan(rate) || engine::RateInRange(rate);
}

void CheckRead(files::ImportedNetwork network) {
    files::GraphDocument& document = network.document;
    const engine::Graph& graph = document.graph;
    const int nodes = graph.NodeCount();
    if (nodes < engine::kLeastGraphNodes) {
        Fault("fewer than two nodes");
    }
    for (const engine::GraphLink& link : graph.links) {
        if (link.from < 0 || link.from >= nodes || link.to < 0 || link.to >= nodes ||
            link.from == link.to || !RateOrUnknown(link.rate)) {
            Fault("a link that is no link of the graph");
        }
    }
    for (const double rate : graph.node_rates) {
        if (!RateOrUnknown(rate)) {
            Fault("a node's rate out of range");
        }
    }
    if (!document.names.isEmpty()) {
        if (document.names.size() != nodes) {
            Fault("names not one per node");
        }
        QSet<QString> seen;
        for (const QString& name : document.names) {
            if (name.size() > files::kLongestNodeName ||
                (!name.isEmpty() && (seen.contains(name) || name.trimmed() != name))) {
                Fault("a name repeated, too long or padded");
            }
            seen.insert(name);
        }
    }
    if (!graph.positions.empty()) {
        if (static_cast<int>(graph.positions.size()) != nodes) {
            Fault("places not one per node");
        }
        for (const engine::NodePosition& place : graph.positions) {
            const bool unknown = std::isnan(place.x) && std::isnan(place.y);
            if (!unknown && !(std::isfinite(place.x) && std::isfinite(place.y))) {
                Fault("a place neither known nor unknown");
            }
            if (!unknown && document.geographic && std::fabs(place.y) > 90) {
                Fault("a latitude past a pole");
            }
        }
    } else if (document.geographic) {
        Fault("a geographic document without places");
    }
    if (document.settings.jstart != 0 || document.settings.jend != nodes - 1) {
        Fault("ends other than the first node and the last");
    }
    files::FillMissingRates(document, {1e-5, 2e-7, 1e-7});
    try {
        engine::CheckGraph(document.graph);
    } catch (const engine::SettingsError&) {
        Fault("a graph with its rates filled that a run refuses");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    try {
        switch (data[0] % 4) {
            case 0:
                CheckRead(files::ParseGraphMl(bytes, QStringLiteral("fuzz.graphml")));
                break;
            case 1:
                CheckRead(files::ParseGml(bytes, QStringLiteral("fuzz.gml")));
                break;
            case 2:
                CheckRead(files::ParseEdgeList(bytes, QStringLiteral("links.csv")));
                break;
            default: {
                // The links, then the nodes after the first NUL.
                const qsizetype cut = bytes.indexOf('\0');
                const QByteArray links = cut < 0 ? bytes : bytes.left(cut);
                const QByteArray nodes = cut < 0 ? QByteArray() : bytes.mid(cut + 1);
                CheckRead(files::ParseEdgeList(links, QStringLiteral("links.csv"), nodes,
                                               QStringLiteral("nodes.csv")));
            }
        }
    } catch (const files::DocumentError&) {
    } catch (const std::exception&) {
        Fault("an exception other than DocumentError");
    }
    return 0;
}
