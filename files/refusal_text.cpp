// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/refusal_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QCoreApplication>

namespace files {

namespace {

// Every message is marked for translation where it is written; this only looks it up.
QString Translated(const char* text) {
    return QCoreApplication::translate("Refusal", text);
}

// Nodes and the bounds of counts are whole: "1000000", never the shortest "1e6".
QString Whole(double value) {
    return QString::number(static_cast<long long>(value));
}

// The setting a refusal names, as the one who set it knows it: the label of the window's field,
// or the tool's option. Empty for a refusal that names no setting.
QString SettingName(engine::Refused what, Speaker speaker) {
    struct Name {
        engine::Refused what;
        const char* label;
        const char* option;
    };
    static constexpr Name kNames[] = {
        {engine::Refused::StartNode, QT_TRANSLATE_NOOP("Refusal", "Начало пути"), "--from"},
        {engine::Refused::EndNode, QT_TRANSLATE_NOOP("Refusal", "Конец пути"), "--to"},
        {engine::Refused::Trials, QT_TRANSLATE_NOOP("Refusal", "Nmod"), "--trials"},
        {engine::Refused::Bars, QT_TRANSLATE_NOOP("Refusal", "Количество столбцов"), "--bars"},
        {engine::Refused::RepairRate, QT_TRANSLATE_NOOP("Refusal", "Скорость восстановления"),
         "--repair"},
        {engine::Refused::MissionTime, QT_TRANSLATE_NOOP("Refusal", "Время t"), "--time"},
        {engine::Refused::CutOrder, QT_TRANSLATE_NOOP("Refusal", "Порядок сечений"), "--cut-order"},
    };
    for (const Name& name : kNames) {
        if (name.what == what) {
            return speaker == Speaker::Tool ? QString::fromLatin1(name.option)
                                            : Translated(name.label);
        }
    }
    return {};
}

}  // namespace

QString BoundText(double value, const QString& decimal_point) {
    // As printf's %g chooses, with the shortest digits that read back as the value: a plain
    // decimal for exponents -4 to 5, else a power of ten whose exponent has neither a plus nor
    // padding ("1e-9", where std::to_chars writes "1e-09").
    if (!std::isfinite(value)) {
        return QString::number(value);
    }
    char buffer[400];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    std::string text;
    if (exponent >= -4 && exponent < 6) {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        text.assign(buffer, end);
    } else {
        text = scientific.substr(0, e + 1) + std::to_string(exponent);
    }
    return QString::fromLatin1(text).replace(QLatin1Char('.'), decimal_point);
}

QString RefusalText(const engine::Refusal& r, const QString& decimal_point, Speaker speaker) {
    const auto bound = [&](double value) { return BoundText(value, decimal_point); };
    const QString setting = SettingName(r.what, speaker);
    switch (r.what) {
        case engine::Refused::StartNode:
        case engine::Refused::EndNode:
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal", "%1: номер узла должен быть от %2 до %3"))
                .arg(setting, Whole(r.least), Whole(r.greatest));
        case engine::Refused::Trials:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "%1: допускается от %2 до %3 испытаний"))
                .arg(setting, Whole(r.least), Whole(r.greatest));
        case engine::Refused::Bars:
        case engine::Refused::CutOrder:
        case engine::Refused::RepairRate: {
            const auto limit = [&](double value) {
                return r.what == engine::Refused::RepairRate ? bound(value) : Whole(value);
            };
            return Translated(QT_TRANSLATE_NOOP("Refusal", "%1: допускается от %2 до %3"))
                .arg(setting, limit(r.least), limit(r.greatest));
        }
        case engine::Refused::SameEnds:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "Начало и конец пути совпадают"));
        case engine::Refused::NodeRate:
            return Translated(QT_TRANSLATE_NOOP(
                                  "Refusal",
                                  "Интенсивность отказов узла %1: допускается 0 или от %2 до %3"))
                .arg(Whole(r.node), bound(r.least), bound(r.greatest));
        case engine::Refused::LinkRate:
            if (r.link >= 0) {
                return Translated(
                           QT_TRANSLATE_NOOP(
                               "Refusal",
                               "Интенсивность отказов связи %1: допускается 0 или от %2 до %3"))
                    .arg(Whole(r.link), bound(r.least), bound(r.greatest));
            }
            return Translated(QT_TRANSLATE_NOOP(
                                  "Refusal",
                                  "Интенсивность отказов связей: допускается 0 или от %1 до %2"))
                .arg(bound(r.least), bound(r.greatest));
        case engine::Refused::NoPath:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "Между узлами %1 и %2 нет пути"))
                .arg(Whole(r.node), Whole(r.other_node));
        case engine::Refused::ImmortalPath:
            return Translated(QT_TRANSLATE_NOOP(
                "Refusal",
                "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0"));
        case engine::Refused::SlowPath:
            return Translated(QT_TRANSLATE_NOOP(
                                  "Refusal",
                                  "Связь почти не может разорваться: на одном из путей суммарная "
                                  "интенсивность отказов меньше %1"))
                .arg(bound(r.least));
        case engine::Refused::MissionTime:
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal", "%1: допускается конечное число не меньше %2"))
                .arg(setting, bound(r.least));
        case engine::Refused::NodeCount:
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal", "Число узлов сети: допускается от %1 до %2"))
                .arg(Whole(r.least), Whole(r.greatest));
        case engine::Refused::LinkCount:
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal", "Число связей сети: допускается не больше %1"))
                .arg(Whole(r.greatest));
        case engine::Refused::LinkEnd:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "Связь %1 ведёт к узлу, которого нет"))
                .arg(Whole(r.link));
        case engine::Refused::SelfLoop:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "Связь %1 соединяет узел с самим собой"))
                .arg(Whole(r.link));
        case engine::Refused::Position:
            if (r.node >= 0) {
                return Translated(
                           QT_TRANSLATE_NOOP("Refusal",
                                             "Положение узла %1: координаты должны быть числами"))
                    .arg(Whole(r.node));
            }
            return Translated(QT_TRANSLATE_NOOP(
                "Refusal", "Положения узлов: они задаются для всех узлов или ни для одного"));
        case engine::Refused::ElementRepairRate:
            if (r.node >= 0) {
                return Translated(QT_TRANSLATE_NOOP("Refusal",
                                                    "Интенсивность восстановления узла %1: "
                                                    "допускается 0 или от %2 до %3"))
                    .arg(Whole(r.node), bound(r.least), bound(r.greatest));
            }
            if (r.link >= 0) {
                return Translated(QT_TRANSLATE_NOOP("Refusal",
                                                    "Интенсивность восстановления связи %1: "
                                                    "допускается 0 или от %2 до %3"))
                    .arg(Whole(r.link), bound(r.least), bound(r.greatest));
            }
            return Translated(QT_TRANSLATE_NOOP("Refusal",
                                                "Интенсивности восстановления узлов: они задаются "
                                                "для всех узлов или ни для одного"));
        case engine::Refused::TerminalCount:
            // The tool's terminals are its option's, which its message names as every other.
            if (speaker == Speaker::Tool) {
                return Translated(
                           QT_TRANSLATE_NOOP("Refusal", "%1: нужно не меньше %2 конечных узлов"))
                    .arg(QStringLiteral("--terminal"), Whole(r.least));
            }
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal", "Конечных узлов должно быть не меньше %1"))
                .arg(Whole(r.least));
        case engine::Refused::TerminalNode:
            return Translated(
                       QT_TRANSLATE_NOOP("Refusal",
                                         "Конечный узел %1: номер узла должен быть от %2 до %3"))
                .arg(Whole(r.node), Whole(r.least), Whole(r.greatest));
        case engine::Refused::SameTerminal:
            return Translated(QT_TRANSLATE_NOOP("Refusal", "Узел %1 задан конечным дважды"))
                .arg(Whole(r.node));
        case engine::Refused::OneWayTerminals:
            return Translated(QT_TRANSLATE_NOOP("Refusal",
                                                "Сеть с односторонними связями допускает только "
                                                "два конечных узла: начало и конец"));
        case engine::Refused::IsolatedNode:
            return Translated(QT_TRANSLATE_NOOP("Refusal",
                                                "Узел %1 не связан ни с одним другим: все узлы "
                                                "сети не могут быть связаны"))
                .arg(Whole(r.node));
    }
    return QString::fromUtf8(engine::SettingsError(r).what());
}

QString ErrorText(const std::exception& error, const QString& decimal_point, Speaker speaker) {
    if (const auto* refused = dynamic_cast<const engine::SettingsError*>(&error)) {
        return RefusalText(refused->refusal(), decimal_point, speaker);
    }
    return QString::fromUtf8(error.what());
}

}  // namespace files
