// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/availability_mode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cli/availability_text.h"
#include "cli/run_options.h"
#include "cli/tool_text.h"
#include "engine/graph_availability.h"
#include "engine/run_settings.h"
#include "files/availability_build.h"
#include "files/availability_report.h"

namespace cli {

namespace {

// A(t) is drawn at this many times.
constexpr int kCurvePoints = 1000;

files::TimeUnit UnitOf(const Request& request, files::TimeUnit document) {
    if (!request.time_unit) {
        return document;
    }
    for (const files::TimeUnit unit :
         {files::TimeUnit::Hour, files::TimeUnit::Day, files::TimeUnit::Year}) {
        if (*request.time_unit == QLatin1String(files::TimeUnitName(unit))) {
            return unit;
        }
    }
    Refuse(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a valid --time-unit: hour, day or year"))
            .arg(*request.time_unit));
}

// The time by which every element's own availability has settled to within e^-10 of its
// steady state: ten times the slowest of their 1 / (failure + repair rate).
double SettledBy(const engine::Graph& graph, double default_rate) {
    const std::vector<double> repair = engine::RepairRatesOf(graph, default_rate);
    double slowest = 0;
    for (int e = 0; e < static_cast<int>(repair.size()); ++e) {
        const double failure =
            e < graph.NodeCount() ? graph.node_rates[e] : graph.links[e - graph.NodeCount()].rate;
        if (failure + repair[e] > 0) {
            slowest = std::max(slowest, 1 / (failure + repair[e]));
        }
    }
    return slowest > 0 ? 10 * slowest : 1;
}

}  // namespace

QByteArray RunAvailability(const files::GraphDocument& document, const Request& request,
                           unsigned seed) {
    const engine::Graph& graph = document.graph;
    files::AvailabilityAsk ask;
    ask.terminals = TerminalsOf(request, document);
    ask.among_terminals = !ask.terminals.empty();
    if (!ask.among_terminals) {
        ask.terminals = {document.settings.jstart, document.settings.jend};
    }
    ask.names = document.names;
    ask.element_repair_rate = request.element_repair_rate.value_or(document.element_repair_rate);
    ask.time_unit = UnitOf(request, document.time_unit);
    ask.limit = LimitOf(request);
    ask.threads = Threads(request);
    if (request.horizon && !(*request.horizon > 0 && std::isfinite(*request.horizon))) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--horizon must be a finite time above 0")));
    }
    if (request.time) {
        engine::CheckAnalysisSettings(*request.time, 1);
    }
    ask.trials = request.trials;
    ask.horizon = request.horizon;
    ask.seed = seed;
    if (request.curve) {
        const double end = request.time.value_or(SettledBy(graph, ask.element_repair_rate));
        ask.times.resize(kCurvePoints);
        for (int i = 0; i < kCurvePoints; ++i) {
            ask.times[i] = end * i / (kCurvePoints - 1);
        }
    }
    const files::AvailabilityReport report = files::BuildAvailabilityReport(graph, ask);
    switch (request.format) {
        case Format::Json:
            return files::AvailabilityJson(report);
        case Format::Csv:
            return files::AvailabilityCsv(report);
        case Format::Text:
            break;
    }
    return AvailabilityText(report).toUtf8();
}

}  // namespace cli
