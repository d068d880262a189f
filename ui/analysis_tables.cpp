// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_tables.h"

#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include "files/analysis_report.h"
#include "files/conversions.h"

namespace {

// Every text of the tables is translated in this one context; the headers are marked where
// they are listed.
QString Tr(const char* text) {
    return QCoreApplication::translate("AnalysisTables", text);
}

struct Column {
    const char* title;
    const char* tip;
};

void SetHeaders(QStandardItemModel& model, std::initializer_list<Column> columns) {
    model.setColumnCount(static_cast<int>(columns.size()));
    int column = 0;
    for (const Column& c : columns) {
        model.setHeaderData(column, Qt::Horizontal, Tr(c.title), Qt::DisplayRole);
        model.setHeaderData(column, Qt::Horizontal, Tr(c.tip), Qt::ToolTipRole);
        ++column;
    }
}

QStandardItem* Text(const QString& text, double sort_key) {
    auto* item = new QStandardItem(text);
    item->setData(sort_key, kSortRole);
    item->setEditable(false);
    return item;
}

QStandardItem* Number(double value, const QLocale& numbers) {
    auto* item = Text(FloatToStr(value, numbers), value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The rows go in anew whole: clearing keeps the headers.
void Restart(QStandardItemModel& model) {
    model.removeRows(0, model.rowCount());
}

}  // namespace

QString ElementName(const engine::FailureElement& element) {
    return element.kind == engine::kNodeElement
               ? Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Узел %1")).arg(element.j)
               : LinkName(element.j, element.k);
}

QString LinkName(int j, int k) {
    return Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Связь %1–%2")).arg(k).arg(j);
}

void SetElementHeaders(QStandardItemModel& model) {
    SetHeaders(
        model,
        {{QT_TRANSLATE_NOOP("AnalysisTables", "Элемент"),
          QT_TRANSLATE_NOOP("AnalysisTables",
                            "Узел или связь на путях между концами: то, что может отказать")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Интенсивность"),
          QT_TRANSLATE_NOOP("AnalysisTables",
                            "Интенсивность отказов элемента: отказов в единицу времени")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Бирнбаум"),
          QT_TRANSLATE_NOOP(
              "AnalysisTables",
              "Значимость по Бирнбауму: R(t), когда элемент никогда не отказывает, минус R(t), "
              "когда он отказал в момент 0")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Критичность"),
          QT_TRANSLATE_NOOP(
              "AnalysisTables",
              "Доля разрывов связи к времени t, в которых отказ элемента решающий: Бирнбаум × "
              "вероятность его отказа к t / (1 − R(t)); 0, когда R(t) = 1")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Tточн без его отказов"),
          QT_TRANSLATE_NOOP(
              "AnalysisTables",
              "Точное среднее время до разрыва связи, когда элемент никогда не отказывает; INF, "
              "когда тогда остаётся путь, который не может разорваться")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Tточн при его отказе"),
          QT_TRANSLATE_NOOP(
              "AnalysisTables",
              "Точное среднее время до разрыва связи, когда элемент отказал в момент 0; 0, когда "
              "без него пути нет")}});
}

void SetCutHeaders(QStandardItemModel& model) {
    SetHeaders(model,
               {{QT_TRANSLATE_NOOP("AnalysisTables", "Элементы"),
                 QT_TRANSLATE_NOOP(
                     "AnalysisTables",
                     "Минимальное сечение: элементы, совместный отказ которых разрывает связь, "
                     "тогда как отказ любой их части оставляет путь")},
                {QT_TRANSLATE_NOOP("AnalysisTables", "Порядок"),
                 QT_TRANSLATE_NOOP("AnalysisTables", "Число элементов в сечении")},
                {QT_TRANSLATE_NOOP("AnalysisTables", "Вероятность при t"),
                 QT_TRANSLATE_NOOP("AnalysisTables",
                                   "Вероятность того, что к времени t отказали все элементы "
                                   "сечения")},
                {QT_TRANSLATE_NOOP("AnalysisTables", "Доля, %"),
                 QT_TRANSLATE_NOOP(
                     "AnalysisTables",
                     "Доля вероятности сечения в сумме вероятностей всех показанных сечений, в "
                     "процентах")}});
}

void SetLinkHeaders(QStandardItemModel& model) {
    SetHeaders(model,
               {{QT_TRANSLATE_NOOP("AnalysisTables", "Связь"),
                 QT_TRANSLATE_NOOP(
                     "AnalysisTables",
                     "Пара узлов без связи ни в одну сторону; связь добавляется в обе стороны с "
                     "интенсивностью отказов связей")},
                {QT_TRANSLATE_NOOP("AnalysisTables", "Tточн с ней"),
                 QT_TRANSLATE_NOOP("AnalysisTables",
                                   "Точное среднее время до разрыва связи с добавленной связью")},
                {QT_TRANSLATE_NOOP("AnalysisTables", "Прирост, %"),
                 QT_TRANSLATE_NOOP(
                     "AnalysisTables",
                     "На сколько процентов добавленная связь увеличивает точное среднее время до "
                     "разрыва связи")}});
}

void FillElementTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                      const QLocale& numbers) {
    Restart(model);
    for (int i = 0; i < static_cast<int>(analysis.elements.size()); ++i) {
        const engine::ElementImportance& e = analysis.elements[static_cast<std::size_t>(i)];
        QList<QStandardItem*> row = {
            Text(ElementName(e.element), i),    Number(e.element.rate, numbers),
            Number(e.birnbaum, numbers),        Number(e.criticality, numbers),
            Number(e.mttf_if_perfect, numbers), Number(e.mttf_if_failed, numbers)};
        row.front()->setData(i, kIndexRole);
        if (files::IsSinglePoint(analysis, e.element)) {
            row.front()->setToolTip(Tr(QT_TRANSLATE_NOOP(
                "AnalysisTables",
                "Единственная точка отказа: отказ одного этого элемента разрывает связь")));
            for (QStandardItem* item : row) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
        model.appendRow(row);
    }
}

void FillCutTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                  const QLocale& numbers) {
    Restart(model);
    const std::vector<double> shares = files::CutShares(analysis);
    for (int i = 0; i < static_cast<int>(analysis.cuts.size()); ++i) {
        const engine::CutSet& cut = analysis.cuts[static_cast<std::size_t>(i)];
        QStringList names;
        for (const engine::FailureElement& element : cut.elements) {
            names << ElementName(element);
        }
        const double share = 100 * shares[static_cast<std::size_t>(i)];
        QList<QStandardItem*> row = {Text(names.join(QStringLiteral(", ")), i),
                                     Number(static_cast<double>(cut.elements.size()), numbers),
                                     Number(cut.probability, numbers), Number(share, numbers)};
        row.front()->setData(i, kIndexRole);
        model.appendRow(row);
    }
}

void FillLinkTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                   const QLocale& numbers) {
    Restart(model);
    for (int i = 0; i < static_cast<int>(analysis.links.size()); ++i) {
        const engine::LinkSuggestion& link = analysis.links[static_cast<std::size_t>(i)];
        const double gain = 100 * files::LinkGain(analysis, link);
        QList<QStandardItem*> row = {Text(LinkName(link.j, link.k), i), Number(link.mttf, numbers),
                                     Number(gain, numbers)};
        row.front()->setData(i, kIndexRole);
        model.appendRow(row);
    }
}
