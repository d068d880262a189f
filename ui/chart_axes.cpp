// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_axes.h"

#include <QCoreApplication>
#include <QLocale>

#include "files/conversions.h"
#include "ui/chart_library.h"

namespace {}  // namespace

QString TimeUnitSymbol(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return QCoreApplication::translate("ReliabilityChart", "ч");
        case files::TimeUnit::Day:
            return QCoreApplication::translate("ReliabilityChart", "сут");
        case files::TimeUnit::Year:
            return QCoreApplication::translate("ReliabilityChart", "лет");
        case files::TimeUnit::None:
            break;
    }
    return {};
}

QString ChartTimeText(double t, files::TimeUnit unit) {
    QString text = QStringLiteral("t = ") + ShortFloatToStr(t, QLocale(), 6);
    if (const QString symbol = TimeUnitSymbol(unit); !symbol.isEmpty()) {
        text += QLatin1Char(' ') + symbol;
    }
    return text;
}

void TitleChartAxes(QCustomPlot& chart, files::TimeUnit unit, bool unreliability) {
    const QString symbol = TimeUnitSymbol(unit);
    chart.xAxis->setLabel(
        symbol.isEmpty()
            ? QCoreApplication::translate("ReliabilityChart", "Время")
            : QCoreApplication::translate("ReliabilityChart", "Время, %1").arg(symbol));
    if (unreliability) {
        chart.yAxis->setLabel(
            QCoreApplication::translate("ReliabilityChart", "Вероятность разрыва связи, 1 − R"));
    } else {
        chart.yAxis->setLabel(
            symbol.isEmpty()
                ? QCoreApplication::translate("ReliabilityChart", "Вероятность")
                : QCoreApplication::translate("ReliabilityChart", "Вероятность связи"));
    }
}
