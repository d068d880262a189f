// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_axes.h"

#include <QCoreApplication>
#include <QLocale>

#include "files/conversions.h"
#include "ui/chart_library.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ReliabilityChart", text);
}

}  // namespace

QString TimeUnitSymbol(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return Tr("ч");
        case files::TimeUnit::Day:
            return Tr("сут");
        case files::TimeUnit::Year:
            return Tr("лет");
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
    chart.xAxis->setLabel(symbol.isEmpty() ? Tr("Время") : Tr("Время, %1").arg(symbol));
    if (unreliability) {
        chart.yAxis->setLabel(Tr("Вероятность разрыва связи, 1 − R"));
    } else {
        chart.yAxis->setLabel(symbol.isEmpty() ? Tr("Вероятность") : Tr("Вероятность связи"));
    }
}
