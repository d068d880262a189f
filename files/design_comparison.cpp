// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/design_comparison.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/diagram_source.h"
#include "engine/graph_availability.h"
#include "engine/graph_checks.h"
#include "engine/network_checks.h"
#include "files/json_writing.h"
#include "files/number_text.h"

namespace files {

namespace {

QByteArray Value(const std::optional<double>& value) {
    return value ? NumberText(*value) : QByteArray();
}

QByteArray JsonValue(const std::optional<double>& value) {
    return value ? JsonNumber(*value) : QByteArray("null");
}

}  // namespace

DesignExact::DesignExact(const AnyDocument& document, const QString& name,
                         const engine::DiagramLimit& limit) {
    const engine::RunSettings settings = SettingsOf(document);
    values_.name = name;
    values_.start = settings.jstart;
    values_.end = settings.jend;
    if (const auto* ten = std::get_if<NetworkDocument>(&document)) {
        const engine::Network network = NetworkOf(*ten);
        engine::CheckModellableNetwork(network, settings.jstart, settings.jend);
        ten_node_ = std::make_shared<const engine::ExactReliability>(network, settings.jstart,
                                                                     settings.jend);
        values_.method = QStringLiteral("counts");
        values_.texact = ten_node_->Mttf();
        return;
    }
    const GraphDocument& graph_document = std::get<GraphDocument>(document);
    const engine::Graph& graph = graph_document.graph;
    engine::CheckModellableGraph(graph, settings.jstart, settings.jend);
    auto exact = std::make_shared<const engine::GraphReliability>(graph, settings.jstart,
                                                                  settings.jend, limit);
    if (!exact->Exact()) {
        values_.method = QStringLiteral("none");
        RunMethod why;
        why.frontier_width = exact->Size().frontier_width;
        why.diagram_nodes = exact->Size().nodes;
        why.diagram_bytes = exact->Size().bytes;
        why.memory_limit = limit.most_bytes;
        why.exact_left_out = engine::LeftOutOf(exact->Stop());
        values_.left_out = why;
        return;
    }
    diagram_ = exact;
    values_.method = QStringLiteral("diagram");
    values_.texact = diagram_->Mean();
    const std::vector<double> repair =
        engine::RepairRatesOf(graph, graph_document.element_repair_rate);
    if (std::any_of(repair.begin(), repair.end(), [](double rate) { return rate > 0; })) {
        values_.availability =
            engine::SteadyAvailabilityOf(*diagram_, graph, graph_document.element_repair_rate)
                .availability;
    }
}

DesignValues DesignExact::At(double t) const {
    DesignValues values = values_;
    if (ten_node_ != nullptr) {
        values.reliability = ten_node_->At(t);
    } else if (diagram_ != nullptr) {
        values.reliability = diagram_->At(t);
    }
    return values;
}

DesignValues ValuesOf(const AnyDocument& document, const QString& name, double t,
                      const engine::DiagramLimit& limit) {
    return DesignExact(document, name, limit).At(t);
}

std::optional<double> Difference(const std::optional<double>& value,
                                 const std::optional<double>& first) {
    if (!value || !first) {
        return std::nullopt;
    }
    return *value - *first;
}

std::optional<double> PercentDifference(const std::optional<double>& value,
                                        const std::optional<double>& first) {
    const std::optional<double> difference = Difference(value, first);
    if (!difference || *first == 0) {
        return std::nullopt;
    }
    return 100 * *difference / *first;
}

QByteArray ComparisonCsv(const DesignComparison& comparison) {
    QByteArray out = "t," + NumberText(comparison.t) + '\n';
    out +=
        "design,start,end,method,Texact,reliability,availability,Texact_difference,"
        "reliability_difference,availability_difference\n";
    const DesignValues* first = comparison.designs.empty() ? nullptr : &comparison.designs[0];
    for (const DesignValues& d : comparison.designs) {
        // A name with a comma or a quote is quoted, as CSV does.
        QByteArray name = d.name.toUtf8();
        if (name.contains(',') || name.contains('"') || name.contains('\n')) {
            name = '"' + name.replace("\"", "\"\"") + '"';
        }
        out += name + ',' + QByteArray::number(d.start) + ',' + QByteArray::number(d.end) + ',' +
               d.method.toUtf8() + ',' + Value(d.texact) + ',' + Value(d.reliability) + ',' +
               Value(d.availability) + ',' + Value(Difference(d.texact, first->texact)) + ',' +
               Value(Difference(d.reliability, first->reliability)) + ',' +
               Value(Difference(d.availability, first->availability)) + '\n';
    }
    return out;
}

QByteArray ComparisonJson(const DesignComparison& comparison) {
    QByteArray out = "{\n    \"t\": " + JsonNumber(comparison.t) + ",\n    \"designs\": [";
    const DesignValues* first = comparison.designs.empty() ? nullptr : &comparison.designs[0];
    for (std::size_t i = 0; i < comparison.designs.size(); ++i) {
        const DesignValues& d = comparison.designs[i];
        out += i == 0 ? "\n        {" : ",\n        {";
        out += "\"design\": " + JsonString(d.name);
        out += ", \"start\": " + QByteArray::number(d.start);
        out += ", \"end\": " + QByteArray::number(d.end);
        out += ", \"method\": " + JsonString(d.method);
        out += ", \"Texact\": " + JsonValue(d.texact);
        out += ", \"reliability\": " + JsonValue(d.reliability);
        out += ", \"availability\": " + JsonValue(d.availability);
        out += ", \"Texact_difference\": " + JsonValue(Difference(d.texact, first->texact));
        out += ", \"reliability_difference\": " +
               JsonValue(Difference(d.reliability, first->reliability));
        out += ", \"availability_difference\": " +
               JsonValue(Difference(d.availability, first->availability));
        out += '}';
    }
    out += comparison.designs.empty() ? "]\n}\n" : "\n    ]\n}\n";
    return out;
}

}  // namespace files
