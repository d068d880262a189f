// SPDX-License-Identifier: GPL-3.0-or-later
// The report's part on designs side by side: each one's exact values at the comparison's time
// and how far each lies from the first.
#include <vector>

#include <QCoreApplication>
#include <QTextCursor>

#include "files/design_comparison.h"
#include "report/report_parts.h"
#include "report/text_blocks.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

QString MethodText(const QString& method) {
    if (method == QLatin1String("counts")) {
        return Tr(QT_TRANSLATE_NOOP("Report", "наборы элементов"));
    }
    if (method == QLatin1String("diagram")) {
        return Tr(QT_TRANSLATE_NOOP("Report", "диаграмма решений"));
    }
    return Tr(QT_TRANSLATE_NOOP("Report", "нет"));
}

QString Value(const std::optional<double>& value, const QLocale& numbers) {
    return value ? Figure(*value, numbers) : QStringLiteral("—");
}

}  // namespace

void InsertComparisonPart(QTextCursor& cursor, const ReportContent& content) {
    if (!content.comparison || content.comparison->designs.empty()) {
        return;
    }
    const files::DesignComparison& comparison = *content.comparison;
    const QLocale& numbers = content.numbers;
    const files::TimeUnit unit = TimeUnitOf(content.document);
    const files::DesignValues& first = comparison.designs.front();
    // The availability only where some design is repaired, as the window's table shows it.
    bool repaired = false;
    for (const files::DesignValues& design : comparison.designs) {
        repaired = repaired || design.availability.has_value();
    }
    std::vector<QStringList> rows;
    for (const files::DesignValues& design : comparison.designs) {
        QStringList row = {design.name, QStringLiteral("%1 → %2").arg(design.start).arg(design.end),
                           MethodText(design.method), Value(design.texact, numbers),
                           Value(design.reliability, numbers)};
        if (repaired) {
            row << Value(design.availability, numbers);
        }
        row << Value(files::Difference(design.texact, first.texact), numbers)
            << Value(files::Difference(design.reliability, first.reliability), numbers);
        if (repaired) {
            row << Value(files::Difference(design.availability, first.availability), numbers);
        }
        rows.push_back(row);
    }
    QString t = Figure(comparison.t, numbers);
    if (const QString symbol = UnitSymbol(unit); !symbol.isEmpty()) {
        t += QStringLiteral(" ") + symbol;
    }
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Сравнение вариантов при t = %1")).arg(t),
                  2);
    InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report",
                                                 "Точно и без восстановления, каждый вариант "
                                                 "между своими концами; разности — от первого.")));
    if (repaired) {
        InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report",
                                                     "A — готовность при независимом "
                                                     "восстановлении, где у элементов варианта "
                                                     "есть интенсивности восстановления.")));
    }
    std::vector<TableColumn> columns = {
        {Tr(QT_TRANSLATE_NOOP("Report", "Вариант")), Cells::Words},
        {Tr(QT_TRANSLATE_NOOP("Report", "Концы")), Cells::Names},
        {Tr(QT_TRANSLATE_NOOP("Report", "Точный метод")), Cells::Words},
        {WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Tточн")), unit), Cells::Numbers},
        {Tr(QT_TRANSLATE_NOOP("Report", "R(t)")), Cells::Numbers}};
    if (repaired) {
        columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "A")), Cells::Numbers});
    }
    columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Разность Tточн")), Cells::Numbers});
    columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Разность R(t)")), Cells::Numbers});
    if (repaired) {
        columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Разность A")), Cells::Numbers});
    }
    InsertTable(cursor, columns, rows);
}

}  // namespace report
