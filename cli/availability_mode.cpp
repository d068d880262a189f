// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/availability_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "cli/availability_text.h"
#include "cli/run_options.h"
#include "cli/tool_text.h"
#include "engine/diagram_source.h"
#include "engine/graph_availability.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/network_checks.h"
#include "engine/repair_chain.h"
#include "engine/repair_part.h"
#include "engine/repair_trials.h"
#include "engine/run_settings.h"
#include "files/availability_report.h"

namespace cli {

namespace {

// Trials the mean time to the first disconnection is found by when the chain cannot take the
// network and none were asked for.
constexpr int kMttffHistories = 1000;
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
    std::vector<int> terminals = TerminalsOf(request, document);
    if (terminals.empty()) {
        engine::CheckModellableGraph(graph, document.settings.jstart, document.settings.jend);
        terminals = {document.settings.jstart, document.settings.jend};
    } else {
        engine::CheckModellableTerminals(graph, terminals);
    }
    files::AvailabilityReport report;
    if (!request.terminals.isEmpty() || request.all_terminal) {
        report.terminals = terminals;
    }
    report.names = document.names;
    report.element_repair_rate = request.element_repair_rate.value_or(document.element_repair_rate);
    if (!engine::RateInRange(report.element_repair_rate)) {
        throw engine::SettingsError::RepairRateOf(-1, -1);
    }
    report.time_unit = UnitOf(request, document.time_unit);
    const double repair = report.element_repair_rate;

    const engine::DiagramLimit limit = LimitOf(request);
    const engine::GraphReliability exact(graph, terminals, limit);
    if (exact.Exact()) {
        report.steady = engine::SteadyAvailabilityOf(exact, graph, repair, Threads(request));
    } else {
        files::RunMethod why;
        why.frontier_width = exact.Size().frontier_width;
        why.diagram_nodes = exact.Size().nodes;
        why.diagram_bytes = exact.Size().bytes;
        why.memory_limit = limit.most_bytes;
        why.exact_left_out = engine::LeftOutOf(exact.Stop());
        report.diagram_left_out = why;
    }

    const engine::Graph repaired = engine::WithRepairRates(graph, repair);
    const engine::RepairPart part = engine::RepairPartOf(repaired, terminals);
    const engine::RepairChainMttff chain = engine::RepairChainMttffOf(part, Threads(request));
    report.mttff_elements = chain.elements;
    if (chain.solved) {
        report.mttff = chain.mttff;
        report.mttff_method = files::MttffMethod::MarkovChain;
    }
    if (request.horizon && !(*request.horizon > 0 && std::isfinite(*request.horizon))) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--horizon must be a finite time above 0")));
    }
    if (request.trials || !chain.solved) {
        engine::RepairTrialSettings trials;
        trials.horizon = request.horizon.value_or(engine::DefaultRepairHorizon(part));
        trials.histories = request.trials.value_or(kMttffHistories);
        trials.seed = seed;
        trials.threads = Threads(request);
        if (trials.histories < 1 || trials.histories > engine::kMaxTrials) {
            throw engine::SettingsError::Trials();
        }
        const engine::RepairEstimates estimates = engine::RunRepairTrials(part, trials).estimates;
        if (request.trials) {
            report.trials = estimates;
        }
        if (!chain.solved) {
            report.mttff_method = files::MttffMethod::Trials;
            report.mttff_censored = estimates.censored;
            if (estimates.mttff) {
                report.mttff = estimates.mttff->value;
            }
        }
    }
    if (request.time) {
        engine::CheckAnalysisSettings(*request.time, 1);
    }
    if (request.curve && exact.Exact()) {
        const double end = request.time.value_or(SettledBy(graph, repair));
        report.times.resize(kCurvePoints);
        report.availability_at.resize(kCurvePoints);
        std::vector<double> unavailability(kCurvePoints);
        for (int i = 0; i < kCurvePoints; ++i) {
            report.times[i] = end * i / (kCurvePoints - 1);
        }
        engine::AvailabilityAtTimes(exact, graph, repair, report.times.data(), kCurvePoints,
                                    report.availability_at.data(), unavailability.data());
    }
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
