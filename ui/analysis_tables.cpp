// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include "files/analysis_report.h"
#include "files/conversions.h"
#include "ui/network_state.h"

namespace {

// Every text of the tables is translated in this one context; the headers are marked where
// they are listed.
QString Tr(const char* text) {
    return QCoreApplication::translate("AnalysisTables", text);
}

// A title too wide for the figures under it is broken in two lines.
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

QStandardItem* Figure(const QString& text, double value) {
    auto* item = TextCell(text, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString NodeShown(int node, const GraphNetwork* network) {
    return network != nullptr ? network->NodeName(node) : QString::number(node);
}

// The rows go in anew whole: clearing keeps the headers.
void Restart(QStandardItemModel& model) {
    model.removeRows(0, model.rowCount());
}

}  // namespace

QStandardItem* TextCell(const QString& text, double sort_key) {
    auto* item = new QStandardItem(text);
    item->setData(sort_key, kSortRole);
    item->setEditable(false);
    return item;
}

// To six significant digits, every digit in its tip where those are more.
QStandardItem* NumberCell(double value, const QLocale& numbers) {
    QStandardItem* item = Figure(ShortFloatToStr(value, numbers), value);
    if (const QString full = FloatToStr(value, numbers); full != item->text()) {
        item->setToolTip(full);
    }
    return item;
}

QStandardItem* PercentCell(double percent, const QLocale& numbers) {
    return Figure(PercentText(percent, numbers), percent);
}

std::vector<std::size_t> SelectedIndexes(const QTableView* view, std::size_t count) {
    std::vector<std::size_t> indexes;
    for (const QModelIndex& row : view->selectionModel()->selectedRows()) {
        const int index = row.data(kIndexRole).toInt();
        if (index >= 0 && static_cast<std::size_t>(index) < count) {
            indexes.push_back(static_cast<std::size_t>(index));
        }
    }
    return indexes;
}

void MakeBold(const QList<QStandardItem*>& row) {
    for (QStandardItem* item : row) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
}

QString PercentText(double percent, const QLocale& numbers) {
    if (!std::isfinite(percent) || percent == 0) {
        return FloatToStr(percent, numbers);
    }
    constexpr int kDigits = 6;
    constexpr int kMostDecimals = 8;
    // The exponent of the number as six digits write it, 9.999996 rounding up to 1.00000e+01.
    const double size = std::abs(percent);
    char buffer[400];
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, size,
                                          std::chars_format::scientific, kDigits - 1);
    const std::string written(buffer, scientific.ptr);
    const std::size_t e_at = written.find('e');
    const int exponent = std::atoi(written.c_str() + e_at + 1);
    std::string text;
    if (exponent >= kDigits - 1) {
        // Whole: the six digits, then zeros.
        text = written.substr(0, 1) + written.substr(2, e_at - 2) +
               std::string(static_cast<std::size_t>(exponent - (kDigits - 1)), '0');
    } else {
        const int decimals = std::min(kDigits - 1 - exponent, kMostDecimals);
        const auto fixed =
            std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed, decimals);
        text.assign(buffer, fixed.ptr);
        if (text.find('.') != std::string::npos) {
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') {
                text.pop_back();
            }
        }
    }
    const QString separator = numbers.decimalPoint();
    if (text == "0") {
        const QString least = QStringLiteral("0") + separator +
                              QString(kMostDecimals - 1, QLatin1Char('0')) + QStringLiteral("1");
        return (percent > 0 ? QStringLiteral("< ") : QStringLiteral("> -")) + least;
    }
    return (percent < 0 ? QStringLiteral("-") : QString()) +
           QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
               .replace(QLatin1Char('.'), separator);
}

QString ElementName(const engine::FailureElement& element) {
    return element.kind == engine::kNodeElement
               ? Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Узел %1")).arg(element.j)
               : LinkName(element.j, element.k);
}

QString LinkName(int j, int k) {
    return Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Связь %1–%2")).arg(k).arg(j);
}

QString ElementName(const engine::FailureElement& element, const GraphNetwork* network) {
    if (network == nullptr) {
        return element.kind == engine::kNodeElement
                   ? ElementName(element)
                   : LinkName(std::max(element.j, element.k), std::min(element.j, element.k));
    }
    if (element.kind == engine::kNodeElement) {
        return Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Узел %1"))
            .arg(NodeShown(element.j, network));
    }
    const QString name = Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Связь %1–%2"))
                             .arg(NodeShown(element.j, network), NodeShown(element.k, network));
    // Links side by side between one pair are told apart by their numbers.
    const std::vector<engine::GraphLink>& links = network->graph.links;
    const bool parallel =
        std::count_if(links.begin(), links.end(), [&element](const engine::GraphLink& l) {
            return std::minmax(l.from, l.to) == std::minmax(element.j, element.k);
        }) > 1;
    return parallel
               ? Tr(QT_TRANSLATE_NOOP("AnalysisTables", "%1 (№ %2)")).arg(name).arg(element.index)
               : name;
}

QString LinkName(int j, int k, const GraphNetwork* network) {
    return network == nullptr ? LinkName(j, k)
                              : Tr(QT_TRANSLATE_NOOP("AnalysisTables", "Связь %1–%2"))
                                    .arg(NodeShown(k, network), NodeShown(j, network));
}

QString ElementKey(const engine::FailureElement& element) {
    if (element.kind == engine::kNodeElement) {
        return QStringLiteral("n%1").arg(element.j);
    }
    return element.index >= 0 ? QStringLiteral("l%1").arg(element.index)
                              : QStringLiteral("l%1-%2").arg(element.j).arg(element.k);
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
         {QT_TRANSLATE_NOOP("AnalysisTables", "R(t) без\nего отказов"),
          QT_TRANSLATE_NOOP("AnalysisTables",
                            "Вероятность того, что при времени t между концами остаётся путь, "
                            "когда элемент никогда не отказывает")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "R(t) при\nего отказе"),
          QT_TRANSLATE_NOOP("AnalysisTables",
                            "Вероятность того, что при времени t между концами остаётся путь, "
                            "когда элемент отказал в момент 0; 0, когда без него пути нет")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Tточн без\nего отказов"),
          QT_TRANSLATE_NOOP(
              "AnalysisTables",
              "Точное среднее время до разрыва связи, когда элемент никогда не отказывает; INF, "
              "когда тогда остаётся путь, который не может разорваться")},
         {QT_TRANSLATE_NOOP("AnalysisTables", "Tточн при\nего отказе"),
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
                {QT_TRANSLATE_NOOP("AnalysisTables", "R(t) с ней"),
                 QT_TRANSLATE_NOOP("AnalysisTables",
                                   "Вероятность того, что при времени t между концами остаётся "
                                   "путь, с добавленной связью")},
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
                      const QLocale& numbers, const GraphNetwork* network) {
    Restart(model);
    for (int i = 0; i < static_cast<int>(analysis.elements.size()); ++i) {
        const engine::ElementImportance& e = analysis.elements[static_cast<std::size_t>(i)];
        QList<QStandardItem*> row = {TextCell(ElementName(e.element, network), i),
                                     NumberCell(e.element.rate, numbers),
                                     NumberCell(e.birnbaum, numbers),
                                     NumberCell(e.criticality, numbers),
                                     NumberCell(e.reliability_if_perfect, numbers),
                                     NumberCell(e.reliability_if_failed, numbers),
                                     NumberCell(e.mttf_if_perfect, numbers),
                                     NumberCell(e.mttf_if_failed, numbers)};
        row.front()->setData(i, kIndexRole);
        row.front()->setData(ElementKey(e.element), kKeyRole);
        if (files::IsSinglePoint(analysis, e.element)) {
            row.front()->setToolTip(Tr(QT_TRANSLATE_NOOP(
                "AnalysisTables",
                "Единственная точка отказа: отказ одного этого элемента разрывает связь")));
            MakeBold(row);
        }
        model.appendRow(row);
    }
}

void FillCutTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                  const QLocale& numbers, const GraphNetwork* network) {
    Restart(model);
    const std::vector<double> shares = files::CutShares(analysis);
    for (int i = 0; i < static_cast<int>(analysis.cuts.size()); ++i) {
        const engine::CutSet& cut = analysis.cuts[static_cast<std::size_t>(i)];
        QStringList names;
        QStringList keys;
        for (const engine::FailureElement& element : cut.elements) {
            names << ElementName(element, network);
            keys << ElementKey(element);
        }
        const double share = 100 * shares[static_cast<std::size_t>(i)];
        QList<QStandardItem*> row = {TextCell(names.join(QStringLiteral(", ")), i),
                                     NumberCell(static_cast<double>(cut.elements.size()), numbers),
                                     NumberCell(cut.probability, numbers),
                                     PercentCell(share, numbers)};
        row.front()->setData(i, kIndexRole);
        row.front()->setData(keys.join(QLatin1Char(' ')), kKeyRole);
        model.appendRow(row);
    }
}

void FillLinkTable(QStandardItemModel& model, const engine::ReliabilityAnalysis& analysis,
                   const QLocale& numbers, const GraphNetwork* network) {
    Restart(model);
    for (int i = 0; i < static_cast<int>(analysis.links.size()); ++i) {
        const engine::LinkSuggestion& link = analysis.links[static_cast<std::size_t>(i)];
        const double gain = 100 * files::LinkGain(analysis, link);
        QList<QStandardItem*> row = {TextCell(LinkName(link.j, link.k, network), i),
                                     NumberCell(link.reliability, numbers),
                                     NumberCell(link.mttf, numbers), PercentCell(gain, numbers)};
        row.front()->setData(i, kIndexRole);
        row.front()->setData(QStringLiteral("p%1-%2").arg(link.j).arg(link.k), kKeyRole);
        model.appendRow(row);
    }
}
