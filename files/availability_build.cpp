// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/availability_build.h"

#include <algorithm>

#include "engine/diagram_source.h"
#include "engine/graph_availability.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/network_checks.h"
#include "engine/repair_chain.h"
#include "engine/repair_part.h"
#include "engine/repair_trials.h"
#include "engine/run_settings.h"
#include "engine/settings_error.h"

namespace files {

namespace {

// Where a history's first disconnection comes past this many mean up times about once in e^100.
constexpr double kUpTimesForMttff = 100;

}  // namespace

AvailabilityReport BuildAvailabilityReport(const engine::Graph& graph, const AvailabilityAsk& ask) {
    if (ask.among_terminals) {
        engine::CheckModellableTerminals(graph, ask.terminals);
    } else {
        engine::CheckModellableGraph(graph, ask.terminals.at(0), ask.terminals.at(1));
    }
    AvailabilityReport report;
    if (ask.among_terminals) {
        report.terminals = ask.terminals;
    }
    report.names = ask.names;
    report.element_repair_rate = ask.element_repair_rate;
    if (!engine::RateInRange(report.element_repair_rate)) {
        throw engine::SettingsError::RepairRateOf(-1, -1);
    }
    report.time_unit = ask.time_unit;
    const double repair = report.element_repair_rate;

    const engine::GraphReliability exact(graph, ask.terminals, ask.limit);
    if (exact.Exact()) {
        report.steady = engine::SteadyAvailabilityOf(exact, graph, repair, ask.threads);
    } else {
        RunMethod why;
        why.frontier_width = exact.Size().frontier_width;
        why.diagram_nodes = exact.Size().nodes;
        why.diagram_bytes = exact.Size().bytes;
        why.memory_limit = ask.limit.most_bytes;
        why.exact_left_out = engine::LeftOutOf(exact.Stop());
        report.diagram_left_out = why;
    }

    const engine::Graph repaired = engine::WithRepairRates(graph, repair);
    const engine::RepairPart part = engine::RepairPartOf(repaired, ask.terminals);
    const engine::RepairChainMttff chain = engine::RepairChainMttffOf(part, ask.threads);
    report.mttff_elements = chain.elements;
    if (chain.solved) {
        report.mttff = chain.mttff;
        report.mttff_method = MttffMethod::MarkovChain;
    }
    if (ask.trials || !chain.solved) {
        engine::RepairTrialSettings trials;
        trials.horizon = ask.horizon.value_or(engine::DefaultRepairHorizon(part));
        if (!ask.trials && ask.mttff_within_up_times && !report.diagram_left_out &&
            report.steady.mean_up_time) {
            trials.horizon =
                std::min(trials.horizon, kUpTimesForMttff * *report.steady.mean_up_time);
        }
        trials.histories = ask.trials.value_or(kMttffHistories);
        trials.seed = ask.seed;
        report.seed = ask.seed;
        trials.threads = ask.threads;
        if (trials.histories < 1 || trials.histories > engine::kMaxTrials) {
            throw engine::SettingsError::Trials();
        }
        const engine::RepairEstimates estimates =
            engine::RunRepairTrials(part, trials, ask.progress).estimates;
        if (ask.trials) {
            report.trials = estimates;
        }
        if (!chain.solved) {
            report.mttff_method = MttffMethod::Trials;
            report.mttff_censored = estimates.censored;
            report.mttff_histories = estimates.histories;
            if (estimates.mttff) {
                report.mttff = estimates.mttff->value;
                report.mttff_interval = estimates.mttff;
            }
        }
    }
    if (!ask.times.empty() && exact.Exact()) {
        const int n = static_cast<int>(ask.times.size());
        report.times = ask.times;
        report.availability_at.resize(ask.times.size());
        std::vector<double> unavailability(ask.times.size());
        engine::AvailabilityAtTimes(exact, graph, repair, report.times.data(), n,
                                    report.availability_at.data(), unavailability.data());
    }
    return report;
}

}  // namespace files
