// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/settings_error.h"

#include "engine/graph.h"
#include "engine/network.h"
#include "engine/network_checks.h"
#include "engine/run_settings.h"

namespace engine {

namespace {

const char* NameOf(Refused what) {
    switch (what) {
        case Refused::StartNode:
            return "start node refused";
        case Refused::EndNode:
            return "end node refused";
        case Refused::Trials:
            return "number of trials refused";
        case Refused::Bars:
            return "number of bars refused";
        case Refused::RepairRate:
            return "repair rate refused";
        case Refused::SameEnds:
            return "start and end are the same node";
        case Refused::NodeRate:
            return "node rate refused";
        case Refused::LinkRate:
            return "link rate refused";
        case Refused::NoPath:
            return "no path between the ends";
        case Refused::ImmortalPath:
            return "a path on which nothing can fail";
        case Refused::SlowPath:
            return "a path that fails too slowly";
        case Refused::MissionTime:
            return "mission time refused";
        case Refused::CutOrder:
            return "cut order refused";
        case Refused::NodeCount:
            return "number of nodes refused";
        case Refused::LinkCount:
            return "number of links refused";
        case Refused::LinkEnd:
            return "a link's end is no node";
        case Refused::SelfLoop:
            return "a link from a node to itself";
        case Refused::Position:
            return "node position refused";
        case Refused::ElementRepairRate:
            return "an element's repair rate refused";
        case Refused::TerminalCount:
            return "fewer than two terminals";
        case Refused::TerminalNode:
            return "terminal node refused";
        case Refused::SameTerminal:
            return "a terminal given twice";
        case Refused::OneWayTerminals:
            return "more than two terminals with one-way links";
        case Refused::IsolatedNode:
            return "a node of no link";
    }
    return "settings refused";
}

}  // namespace

SettingsError::SettingsError(const Refusal& refusal)
    : std::runtime_error(NameOf(refusal.what)), refusal_(refusal) {}

SettingsError SettingsError::StartNode() {
    return StartNodeOf(kNodes);
}

SettingsError SettingsError::EndNode() {
    return EndNodeOf(kNodes);
}

SettingsError SettingsError::StartNodeOf(int nodes) {
    return SettingsError({Refused::StartNode, 0, static_cast<double>(nodes) - 1});
}

SettingsError SettingsError::EndNodeOf(int nodes) {
    return SettingsError({Refused::EndNode, 0, static_cast<double>(nodes) - 1});
}

SettingsError SettingsError::Trials() {
    return SettingsError({Refused::Trials, 1, kMaxTrials});
}

SettingsError SettingsError::Bars() {
    return SettingsError({Refused::Bars, 1, kMaxBars});
}

SettingsError SettingsError::RepairRate() {
    return SettingsError({Refused::RepairRate, kSlowestRepair, kFastestRepair});
}

SettingsError SettingsError::SameEnds(int node) {
    Refusal refusal{Refused::SameEnds};
    refusal.node = node;
    refusal.other_node = node;
    return SettingsError(refusal);
}

SettingsError SettingsError::NodeRate(int node) {
    Refusal refusal{Refused::NodeRate, kLeastRate, kGreatestRate};
    refusal.node = node;
    return SettingsError(refusal);
}

SettingsError SettingsError::LinkRate() {
    return LinkRateOf(-1);
}

SettingsError SettingsError::LinkRateOf(int link) {
    Refusal refusal{Refused::LinkRate, kLeastRate, kGreatestRate};
    refusal.link = link;
    return SettingsError(refusal);
}

SettingsError SettingsError::NoPath(int start, int end) {
    Refusal refusal{Refused::NoPath};
    refusal.node = start;
    refusal.other_node = end;
    return SettingsError(refusal);
}

SettingsError SettingsError::ImmortalPath() {
    return SettingsError({Refused::ImmortalPath});
}

SettingsError SettingsError::SlowPath() {
    return SettingsError({Refused::SlowPath, kLeastTotalRate});
}

SettingsError SettingsError::MissionTime() {
    return SettingsError({Refused::MissionTime, 0});
}

SettingsError SettingsError::CutOrder() {
    return SettingsError({Refused::CutOrder, kLeastCutOrder, kGreatestCutOrder});
}

SettingsError SettingsError::NodeCount() {
    return SettingsError({Refused::NodeCount, kLeastGraphNodes, kMostGraphNodes});
}

SettingsError SettingsError::LinkCount() {
    return SettingsError({Refused::LinkCount, 0, kMostGraphLinks});
}

SettingsError SettingsError::LinkEnd(int link) {
    Refusal refusal{Refused::LinkEnd};
    refusal.link = link;
    return SettingsError(refusal);
}

SettingsError SettingsError::SelfLoop(int link) {
    Refusal refusal{Refused::SelfLoop};
    refusal.link = link;
    return SettingsError(refusal);
}

SettingsError SettingsError::Position(int node) {
    Refusal refusal{Refused::Position};
    refusal.node = node;
    return SettingsError(refusal);
}

SettingsError SettingsError::RepairRateOf(int node, int link) {
    Refusal refusal{Refused::ElementRepairRate, kLeastRate, kGreatestRate};
    refusal.node = node;
    refusal.link = link;
    return SettingsError(refusal);
}

SettingsError SettingsError::TerminalCount() {
    return SettingsError({Refused::TerminalCount, 2});
}

SettingsError SettingsError::TerminalNodeOf(int terminal, int nodes) {
    Refusal refusal{Refused::TerminalNode, 0, static_cast<double>(nodes) - 1};
    refusal.node = terminal;
    return SettingsError(refusal);
}

SettingsError SettingsError::SameTerminal(int node) {
    Refusal refusal{Refused::SameTerminal};
    refusal.node = node;
    return SettingsError(refusal);
}

SettingsError SettingsError::OneWayTerminals() {
    return SettingsError({Refused::OneWayTerminals});
}

SettingsError SettingsError::IsolatedNode(int node) {
    Refusal refusal{Refused::IsolatedNode};
    refusal.node = node;
    return SettingsError(refusal);
}

}  // namespace engine
