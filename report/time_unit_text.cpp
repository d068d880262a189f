// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/time_unit_text.h"

#include <QCoreApplication>

namespace report {

files::TimeUnit TimeUnitOf(const files::AnyDocument& document) {
    const auto* graph = std::get_if<files::GraphDocument>(&document);
    return graph != nullptr ? graph->time_unit : files::TimeUnit::None;
}

QString UnitSymbol(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return QCoreApplication::translate("TimeUnit", "ч");
        case files::TimeUnit::Day:
            return QCoreApplication::translate("TimeUnit", "сут");
        case files::TimeUnit::Year:
            return QCoreApplication::translate("TimeUnit", "год");
        case files::TimeUnit::None:
            break;
    }
    return {};
}

QString WithUnit(const QString& title, files::TimeUnit unit) {
    const QString symbol = UnitSymbol(unit);
    return symbol.isEmpty() ? title : title + QStringLiteral(", ") + symbol;
}

QString WithRateUnit(const QString& title, files::TimeUnit unit) {
    const QString symbol = UnitSymbol(unit);
    return symbol.isEmpty() ? title : title + QStringLiteral(", 1/") + symbol;
}

}  // namespace report
