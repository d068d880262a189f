// SPDX-License-Identifier: GPL-3.0-or-later
// The report's part on the model of independent repair: the connection's availability, how
// often it is lost, and for how long.
#include <vector>

#include <QCoreApplication>
#include <QTextCursor>

#include "report/report_parts.h"
#include "report/text_blocks.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

}  // namespace

void InsertAvailabilityPart(QTextCursor& cursor, const ReportContent& content) {
    if (!content.availability) {
        return;
    }
    const AvailabilityResults& a = *content.availability;
    const QLocale& numbers = content.numbers;
    const files::TimeUnit unit = TimeUnitOf(content.document);
    const auto optional = [&](const std::optional<double>& value, const QString& why) {
        return value ? Figure(*value, numbers) : why.isEmpty() ? QStringLiteral("—") : why;
    };
    const bool steady = a.why_no_steady_state.isEmpty();
    const auto figure = [&](double value) {
        return steady ? Figure(value, numbers) : QStringLiteral("—");
    };
    std::vector<QStringList> rows = {
        {Tr(QT_TRANSLATE_NOOP("Report", "Готовность A")), figure(a.availability)},
        {Tr(QT_TRANSLATE_NOOP("Report", "Неготовность U")), figure(a.unavailability)},
        {WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Частота разрывов связи ν")), unit),
         figure(a.failure_frequency)},
        {WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Среднее время работы")), unit),
         optional(a.mean_up_time, a.why_no_up_down)},
        {WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Среднее время простоя")), unit),
         optional(a.mean_down_time, a.why_no_up_down)},
        {WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Среднее время до первого разрыва")), unit),
         optional(a.mttff, {}) + (a.mttff_method.isEmpty() ? QString()
                                                           : QStringLiteral(" (") + a.mttff_method +
                                                                 QStringLiteral(")"))},
    };
    if (a.downtime_per_year) {
        rows.push_back({WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Время простоя за год")), unit),
                        Figure(*a.downtime_per_year, numbers)});
    }
    InsertHeading(cursor,
                  Tr(QT_TRANSLATE_NOOP("Report", "Готовность при независимом восстановлении")), 2);
    InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report",
                                                 "Каждый узел и каждая связь отказывают и "
                                                 "восстанавливаются независимо, каждый со своими "
                                                 "интенсивностями.")));
    if (!steady) {
        InsertParagraph(
            cursor,
            Tr(QT_TRANSLATE_NOOP("Report", "Точных значений нет: %1.")).arg(a.why_no_steady_state));
    }
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Величина")), Cells::Words},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Значение")), Cells::Numbers}},
                rows);
}

}  // namespace report
