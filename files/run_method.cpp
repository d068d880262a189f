// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/run_method.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace files {

const char* ExactLeftOutCode(engine::ExactLeftOut why) {
    switch (why) {
        case engine::ExactLeftOut::NoMethod:
            return "no_method";
        case engine::ExactLeftOut::Repair:
            return "repair";
        case engine::ExactLeftOut::Off:
            return "off";
        case engine::ExactLeftOut::Memory:
            return "memory";
        case engine::ExactLeftOut::Nodes:
            return "nodes";
        case engine::ExactLeftOut::TooWide:
            return "too_wide";
        case engine::ExactLeftOut::OneWay:
            return "one_way";
    }
    return "";
}

const char* PathsLeftOutCode(engine::PathsLeftOut why) {
    switch (why) {
        case engine::PathsLeftOut::TooMany:
            return "too_many";
        case engine::PathsLeftOut::TooLong:
            return "too_long";
        case engine::PathsLeftOut::Terminals:
            return "terminals";
    }
    return "";
}

QString BytesText(std::int64_t bytes) {
    constexpr double kMegabyte = 1024.0 * 1024;
    if (bytes >= 1024 * kMegabyte) {
        return QCoreApplication::translate("RunMethod", "%1 ГБ")
            .arg(QString::number(bytes / (1024 * kMegabyte), 'f', 1));
    }
    if (bytes >= kMegabyte) {
        return QCoreApplication::translate("RunMethod", "%1 МБ")
            .arg(QString::number(std::llround(bytes / kMegabyte)));
    }
    return QCoreApplication::translate("RunMethod", "%1 КБ")
        .arg(QString::number(std::max<std::int64_t>(1, std::llround(bytes / 1024.0))));
}

QString ExactLeftOutText(const RunMethod& method) {
    if (!method.exact_left_out) {
        return {};
    }
    const auto said = [](const char* text) {
        return QCoreApplication::translate("RunMethod", text);
    };
    const QString width = QString::number(method.frontier_width.value_or(0));
    switch (*method.exact_left_out) {
        case engine::ExactLeftOut::NoMethod:
            return said(QT_TRANSLATE_NOOP("RunMethod", "точного метода для этой сети нет"));
        case engine::ExactLeftOut::Repair:
            return said(
                QT_TRANSLATE_NOOP("RunMethod", "точные значения бывают только без восстановления"));
        case engine::ExactLeftOut::Off:
            return said(QT_TRANSLATE_NOOP("RunMethod", "точный метод выключен"));
        case engine::ExactLeftOut::Memory:
            return said(QT_TRANSLATE_NOOP("RunMethod",
                                          "диаграмма решений не поместилась в %1 памяти: ширина "
                                          "фронта %2, построено узлов: %3 (%4)"))
                .arg(BytesText(method.memory_limit), width, QString::number(method.diagram_nodes),
                     BytesText(method.diagram_bytes));
        case engine::ExactLeftOut::Nodes:
            return said(QT_TRANSLATE_NOOP("RunMethod",
                                          "диаграмма решений вышла за предел числа узлов: ширина "
                                          "фронта %1, построено узлов: %2 (%3)"))
                .arg(width, QString::number(method.diagram_nodes), BytesText(method.diagram_bytes));
        case engine::ExactLeftOut::TooWide:
            return said(QT_TRANSLATE_NOOP("RunMethod", "фронт диаграммы решений слишком широк: %1"))
                .arg(width);
        case engine::ExactLeftOut::OneWay:
            return said(QT_TRANSLATE_NOOP("RunMethod",
                                          "односторонних связей при трёх и более конечных узлах "
                                          "диаграмма решений не принимает"));
    }
    return {};
}

QString PathsLeftOutText(engine::PathsLeftOut why) {
    switch (why) {
        case engine::PathsLeftOut::TooMany:
            return QCoreApplication::translate(
                       "RunMethod",
                       "простых путей больше %1: кривой независимых путей и столбцов нет")
                .arg(engine::kMaxPaths);
        case engine::PathsLeftOut::TooLong:
            return QCoreApplication::translate(
                "RunMethod",
                "простых путей так много, что их подсчёт прерван: кривой независимых путей и "
                "столбцов нет");
        case engine::PathsLeftOut::Terminals:
            return QCoreApplication::translate(
                "RunMethod", "кривая независимых путей и столбцы бывают только между двумя узлами");
    }
    return {};
}

}  // namespace files
