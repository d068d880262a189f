// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_building.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <QCoreApplication>

#include "engine/graph_analysis.h"
#include "engine/reliability_analysis.h"
#include "files/availability_build.h"
#include "files/network_document.h"
#include "files/run_method.h"
#include "report/text_blocks.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString WhyNoUpDown(engine::UpDownLeftOut why) {
    switch (why) {
        case engine::UpDownLeftOut::NeverParts:
            return Tr(QT_TRANSLATE_NOOP("Report", "связь не разрывается"));
        case engine::UpDownLeftOut::PartsForGood:
            return Tr(QT_TRANSLATE_NOOP("Report", "связь рвётся навсегда"));
        case engine::UpDownLeftOut::TooRare:
            return Tr(QT_TRANSLATE_NOOP("Report", "разрывы слишком редки"));
    }
    return {};
}

QString MttffMethodText(const files::AvailabilityReport& a, const QLocale& numbers) {
    switch (a.mttff_method) {
        case files::MttffMethod::MarkovChain:
            return Tr(QT_TRANSLATE_NOOP("Report", "точно, по цепи Маркова"));
        case files::MttffMethod::Trials: {
            QString how =
                Tr(QT_TRANSLATE_NOOP("Report", "по %1 испытаниям")).arg(a.mttff_histories);
            if (a.mttff_interval && std::isfinite(a.mttff_interval->low) &&
                std::isfinite(a.mttff_interval->high)) {
                how += Tr(QT_TRANSLATE_NOOP("Report", ", 95 %: %1 … %2"))
                           .arg(Figure(a.mttff_interval->low, numbers),
                                Figure(a.mttff_interval->high, numbers));
            }
            return how;
        }
        case files::MttffMethod::None:
            break;
    }
    return {};
}

// The settings of the analysis of any network, as the tool's --analysis takes them.
engine::GraphAnalysisSettings GraphSettingsOf(const ReportAsk& ask) {
    engine::GraphAnalysisSettings settings;
    settings.t = ask.t;
    settings.max_cut_order = ask.cut_order;
    settings.limit = ask.limit;
    settings.threads = ask.threads;
    return settings;
}

engine::ReliabilityAnalysis AnalysisOf(const ReportAsk& ask) {
    const files::RunReport& run = ask.run;
    const auto* ten = std::get_if<files::NetworkDocument>(&ask.document);
    if (ten != nullptr && run.terminals.empty()) {
        return engine::AnalyseReliability(files::NetworkOf(*ten), run.settings.jstart,
                                          run.settings.jend, ask.t, ask.cut_order, ask.threads);
    }
    const engine::Graph graph = files::GraphOf(ask.document);
    const engine::GraphAnalysisSettings settings = GraphSettingsOf(ask);
    return (run.terminals.empty() ? engine::AnalyseReliability(graph, run.settings.jstart,
                                                               run.settings.jend, settings)
                                  : engine::AnalyseReliability(graph, run.terminals, settings))
        .analysis;
}

files::AvailabilityReport AvailabilityOf(const ReportAsk& ask) {
    const auto& document = std::get<files::GraphDocument>(ask.document);
    files::AvailabilityAsk availability;
    availability.among_terminals = !ask.run.terminals.empty();
    availability.terminals = availability.among_terminals
                                 ? ask.run.terminals
                                 : std::vector<int>{ask.run.settings.jstart, ask.run.settings.jend};
    availability.names = document.names;
    availability.element_repair_rate = document.element_repair_rate;
    availability.time_unit = document.time_unit;
    availability.limit = ask.limit;
    availability.threads = ask.threads;
    availability.seed = kAvailabilitySeed;
    availability.mttff_within_up_times = true;
    availability.progress = ask.progress;
    engine::Graph graph = document.graph;
    // The places draw the picture; the model has no use for them.
    graph.positions.clear();
    return files::BuildAvailabilityReport(graph, availability);
}

}  // namespace

bool GivesRepairRates(const files::AnyDocument& document) {
    const auto* graph = std::get_if<files::GraphDocument>(&document);
    if (graph == nullptr) {
        return false;
    }
    const auto positive = [](double rate) { return rate > 0; };
    return graph->element_repair_rate > 0 ||
           std::any_of(graph->graph.node_repair_rates.begin(), graph->graph.node_repair_rates.end(),
                       positive) ||
           std::any_of(graph->graph.links.begin(), graph->graph.links.end(),
                       [](const engine::GraphLink& link) { return link.repair_rate > 0; });
}

AvailabilityResults AvailabilityResultsOf(const files::AvailabilityReport& availability,
                                          const QLocale& numbers) {
    AvailabilityResults results;
    if (availability.diagram_left_out) {
        results.why_no_steady_state = files::ExactLeftOutText(*availability.diagram_left_out);
    } else {
        const engine::SteadyAvailability& steady = availability.steady;
        results.availability = steady.availability;
        results.unavailability = steady.unavailability;
        results.failure_frequency = steady.failure_frequency;
        results.mean_up_time = steady.mean_up_time;
        results.mean_down_time = steady.mean_down_time;
        if (steady.up_down_left_out) {
            results.why_no_up_down = WhyNoUpDown(*steady.up_down_left_out);
        }
        results.downtime_per_year = files::DowntimePerYear(availability);
    }
    results.mttff = availability.mttff;
    results.mttff_method = MttffMethodText(availability, numbers);
    return results;
}

ReportContent BuildReportContent(const ReportAsk& ask) {
    ReportContent content;
    content.name = ask.name;
    content.document = ask.document;
    content.run = ask.run;
    content.cut_order = ask.cut_order;
    content.analysis = AnalysisOf(ask);
    if (GivesRepairRates(ask.document)) {
        content.availability = AvailabilityResultsOf(AvailabilityOf(ask), ask.numbers);
    }
    content.comparison = ask.comparison;
    content.numbers = ask.numbers;
    content.made = ask.made;
    return content;
}

}  // namespace report
