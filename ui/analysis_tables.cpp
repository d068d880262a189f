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

#include "files/analysis_report.h"
#include "files/conversions.h"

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

QStandardItem* Text(const QString& text, double sort_key) {
    auto* item = new QStandardItem(text);
    item->setData(sort_key, kSortRole);
    item->setEditable(false);
    return item;
}

QStandardItem* Figure(const QString& text, double value) {
    auto* item = Text(text, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// To six significant digits, every digit in its tip where those are more.
QStandardItem* Number(double value, const QLocale& numbers) {
    QStandardItem* item = Figure(ShortFloatToStr(value, numbers), value);
    if (const QString full = FloatToStr(value, numbers); full != item->text()) {
        item->setToolTip(full);
    }
    return item;
}

QStandardItem* Percent(double percent, const QLocale& numbers) {
    return Figure(PercentText(percent, numbers), percent);
}

// The rows go in anew whole: clearing keeps the headers.
void Restart(QStandardItemModel& model) {
    model.removeRows(0, model.rowCount());
}

}  // namespace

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
                      const QLocale& numbers) {
    Restart(model);
    for (int i = 0; i < static_cast<int>(analysis.elements.size()); ++i) {
        const engine::ElementImportance& e = analysis.elements[static_cast<std::size_t>(i)];
        QList<QStandardItem*> row = {Text(ElementName(e.element), i),
                                     Number(e.element.rate, numbers),
                                     Number(e.birnbaum, numbers),
                                     Number(e.criticality, numbers),
                                     Number(e.reliability_if_perfect, numbers),
                                     Number(e.reliability_if_failed, numbers),
                                     Number(e.mttf_if_perfect, numbers),
                                     Number(e.mttf_if_failed, numbers)};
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
                                     Number(cut.probability, numbers), Percent(share, numbers)};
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
        QList<QStandardItem*> row = {Text(LinkName(link.j, link.k), i),
                                     Number(link.reliability, numbers), Number(link.mttf, numbers),
                                     Percent(gain, numbers)};
        row.front()->setData(i, kIndexRole);
        model.appendRow(row);
    }
}
