// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_settings.h"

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

void CheckSettingRanges(const RunSettings& s, std::string_view decimal_separator) {
    if (s.jstart < 0 || s.jstart >= kNodes) {
        throw SettingsError(StartNodeMessage());
    }
    if (s.jend < 0 || s.jend >= kNodes) {
        throw SettingsError(EndNodeMessage());
    }
    if (s.ntests < 1 || s.ntests > kMaxTrials) {
        throw SettingsError(TrialsMessage());
    }
    if (s.nbars < 1 || s.nbars > kMaxBars) {
        throw SettingsError(BarsMessage());
    }
    // A rate that is no number lies in no range.
    if (s.repair && !(s.repair_speed >= kSlowestRepair && s.repair_speed <= kFastestRepair)) {
        const std::string point(decimal_separator);
        throw SettingsError("Скорость восстановления: допускается от 0" + point + "0001 до 0" +
                            point + "005");
    }
}

void CheckRunSettings(const RunSettings& s, std::string_view decimal_separator) {
    CheckSettingRanges(s, decimal_separator);
    if (s.jstart == s.jend) {
        throw SettingsError(SameEndsMessage());
    }
}

std::string NoPathMessage(int jstart, int jend) {
    return "Между узлами " + std::to_string(jstart) + " и " + std::to_string(jend) + " нет пути";
}

std::string ImmortalPathMessage() {
    return "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0";
}

std::string SlowPathMessage() {
    return "Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов "
           "меньше 1e-9";
}

std::string SameEndsMessage() {
    return "Начало и конец пути совпадают";
}

std::string NodeRateMessage(int node) {
    return "Интенсивность отказов узла " + std::to_string(node) +
           ": допускается 0 или от 1e-30 до 1e30";
}

std::string LinkRateMessage() {
    return "Интенсивность отказов связей: допускается 0 или от 1e-30 до 1e30";
}

std::string MissionTimeMessage() {
    return "Время t: допускается конечное число не меньше 0";
}

std::string CutOrderMessage() {
    return "Порядок сечений: допускается от " + std::to_string(kLeastCutOrder) + " до " +
           std::to_string(kGreatestCutOrder);
}

std::string StartNodeMessage() {
    return "Начало пути: номер узла должен быть от 0 до 9";
}

std::string EndNodeMessage() {
    return "Конец пути: номер узла должен быть от 0 до 9";
}

std::string TrialsMessage() {
    return "Nmod: допускается от 1 до 1000000 испытаний";
}

std::string BarsMessage() {
    return "Количество столбцов: допускается от 1 до 999";
}

}  // namespace engine
