// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_settings.h"

#include <cmath>

namespace engine {

RunSettings SettingsOf(const ModelState& model) {
    return {model.jstart, model.jend, model.ntests, model.nbars, model.repair, model.repair_speed};
}

void ApplySettings(ModelState& model, const RunSettings& s) {
    model.jstart = s.jstart;
    model.jend = s.jend;
    model.ntests = s.ntests;
    model.nbars = s.nbars;
    model.repair = s.repair;
    model.repair_speed = s.repair_speed;
}

void CheckSettingRanges(const RunSettings& s) {
    CheckSettingRanges(s, kNodes);
}

void CheckSettingRanges(const RunSettings& s, int nodes) {
    if (s.jstart < 0 || s.jstart >= nodes) {
        throw SettingsError::StartNodeOf(nodes);
    }
    if (s.jend < 0 || s.jend >= nodes) {
        throw SettingsError::EndNodeOf(nodes);
    }
    if (s.ntests < 1 || s.ntests > kMaxTrials) {
        throw SettingsError::Trials();
    }
    if (s.nbars < 1 || s.nbars > kMaxBars) {
        throw SettingsError::Bars();
    }
    // A rate that is no number lies in no range.
    if (s.repair && !(s.repair_speed >= kSlowestRepair && s.repair_speed <= kFastestRepair)) {
        throw SettingsError::RepairRate();
    }
}

void CheckRunSettings(const RunSettings& s) {
    CheckRunSettings(s, kNodes);
}

void CheckRunSettings(const RunSettings& s, int nodes) {
    CheckSettingRanges(s, nodes);
    if (s.jstart == s.jend) {
        throw SettingsError::SameEnds(s.jstart);
    }
}

void CheckAnalysisSettings(double t, int max_cut_order) {
    if (!(std::isfinite(t) && t >= 0)) {
        throw SettingsError::MissionTime();
    }
    if (max_cut_order < kLeastCutOrder || max_cut_order > kGreatestCutOrder) {
        throw SettingsError::CutOrder();
    }
}

}  // namespace engine
