// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/availability_tables.h"

#include <QCoreApplication>
#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>

#include "ui/analysis_tables.h"

namespace {

struct Column {
    const char* title;
    const char* tip;
};

const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Элемент"),
     QT_TRANSLATE_NOOP("AvailabilityTables",
                       "Узел или связь, от которых зависит связь конечных узлов и которые могут "
                       "отказать")},
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Интенсивность\nотказов"),
     QT_TRANSLATE_NOOP("AvailabilityTables", "Отказов в единицу времени")},
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Интенсивность\nвосстановления"),
     QT_TRANSLATE_NOOP("AvailabilityTables",
                       "Восстановлений в единицу времени: своя у элемента или по умолчанию; 0 — не "
                       "восстанавливается")},
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Значимость\n∂A/∂Aᵢ"),
     QT_TRANSLATE_NOOP("AvailabilityTables",
                       "На сколько готовность связи A выше, когда элемент всегда исправен, чем "
                       "когда он всегда в ремонте (значимость по Бирнбауму в установившемся "
                       "режиме)")},
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Доля времени\nбез связи, %"),
     QT_TRANSLATE_NOOP("AvailabilityTables",
                       "Доля времени без связи, в которую элемент в ремонте и его восстановление "
                       "одно вернуло бы связь: значимость × Uᵢ / U; доли разных элементов могут в "
                       "сумме не давать 100")},
    {QT_TRANSLATE_NOOP("AvailabilityTables", "Доля\nразрывов, %"),
     QT_TRANSLATE_NOOP("AvailabilityTables",
                       "Доля разрывов связи, которые вызывает отказ этого элемента; в сумме 100")},
};

}  // namespace

void SetRankingHeaders(QStandardItemModel& model) {
    model.setColumnCount(static_cast<int>(std::size(kColumns)));
    int column = 0;
    for (const Column& c : kColumns) {
        model.setHeaderData(column, Qt::Horizontal,
                            QCoreApplication::translate("AvailabilityTables", c.title),
                            Qt::DisplayRole);
        model.setHeaderData(column, Qt::Horizontal,
                            QCoreApplication::translate("AvailabilityTables", c.tip),
                            Qt::ToolTipRole);
        ++column;
    }
}

void FillRankingTable(QStandardItemModel& model, const engine::SteadyAvailability& steady,
                      const QLocale& numbers, const GraphNetwork* network) {
    model.removeRows(0, model.rowCount());
    for (int i = 0; i < static_cast<int>(steady.elements.size()); ++i) {
        const engine::ElementAvailability& e = steady.elements[static_cast<std::size_t>(i)];
        const QList<QStandardItem*> row = {TextCell(ElementName(e.element, network), i),
                                           NumberCell(e.element.rate, numbers),
                                           NumberCell(e.repair_rate, numbers),
                                           NumberCell(e.importance, numbers),
                                           PercentCell(100 * e.downtime_share, numbers),
                                           PercentCell(100 * e.failure_share, numbers)};
        row.front()->setData(i, kIndexRole);
        row.front()->setData(ElementKey(e.element), kKeyRole);
        model.appendRow(row);
    }
}
