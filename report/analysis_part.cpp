// SPDX-License-Identifier: GPL-3.0-or-later
// The report's part on the analysis at the mission time: the elements that matter most, the
// likeliest cuts and the best new links, each the first of its kind with the count of all.
#include <algorithm>
#include <numeric>
#include <vector>

#include <QCoreApplication>
#include <QTextCursor>

#include <QStringList>
#include "files/analysis_report.h"

#include "report/report_parts.h"
#include "report/text_blocks.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// The indexes of the first `most` of `count` entries by `before`, ties kept in their order.
template <typename Before>
std::vector<std::size_t> Leading(std::size_t count, Before before) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), before);
    order.resize(std::min(count, static_cast<std::size_t>(kMostAnalysisRows)));
    return order;
}

// "Значимость элементов: 20 наибольших по критичности из 36"
QString Heading(const char* title, std::size_t shown, std::size_t all) {
    return Tr(title).arg(shown).arg(all);
}

void InsertImportance(QTextCursor& cursor, const engine::ReliabilityAnalysis& analysis,
                      const QLocale& numbers) {
    const auto& elements = analysis.elements;
    const std::vector<std::size_t> shown =
        Leading(elements.size(), [&](std::size_t a, std::size_t b) {
            return elements[a].criticality > elements[b].criticality;
        });
    std::vector<QStringList> rows;
    bool marked = false;
    for (std::size_t i : shown) {
        const engine::ElementImportance& e = elements[i];
        const bool single = files::IsSinglePoint(analysis, e.element);
        marked = marked || single;
        rows.push_back({files::ElementName(e.element) + (single ? QStringLiteral(" *") : QString()),
                        Figure(e.element.rate, numbers), Figure(e.birnbaum, numbers),
                        Figure(e.criticality, numbers), Figure(e.reliability_if_perfect, numbers),
                        Figure(e.reliability_if_failed, numbers),
                        Figure(e.mttf_if_perfect, numbers), Figure(e.mttf_if_failed, numbers)});
    }
    InsertHeading(cursor,
                  Heading(QT_TRANSLATE_NOOP("Report",
                                            "Значимость элементов: %1 наибольших по критичности "
                                            "из %2"),
                          shown.size(), elements.size()),
                  3);
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Элемент")), Cells::Names},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Интенсивность")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Бирнбаум")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Критичность")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "R(t) без его отказов")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "R(t) при его отказе")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Tточн без его отказов")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Tточн при его отказе")), Cells::Numbers}},
                rows);
    if (marked) {
        InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report",
                                                     "* единственная точка отказа: отказ одного "
                                                     "этого элемента разрывает связь")));
    }
}

void InsertCuts(QTextCursor& cursor, const ReportContent& content) {
    const engine::ReliabilityAnalysis& analysis = *content.analysis;
    const auto& cuts = analysis.cuts;
    const std::vector<double> shares = files::CutShares(analysis);
    const std::vector<std::size_t> shown = Leading(cuts.size(), [&](std::size_t a, std::size_t b) {
        return cuts[a].probability > cuts[b].probability;
    });
    std::vector<QStringList> rows;
    for (std::size_t i : shown) {
        QStringList names;
        for (const engine::FailureElement& element : cuts[i].elements) {
            names.push_back(files::ElementName(element));
        }
        rows.push_back({names.join(QStringLiteral(", ")), QString::number(cuts[i].elements.size()),
                        Figure(cuts[i].probability, content.numbers),
                        Percent(shares[i], content.numbers)});
    }
    InsertHeading(cursor,
                  Heading(QT_TRANSLATE_NOOP("Report",
                                            "Минимальные сечения до %3 элементов: %1 самых "
                                            "вероятных из %2"),
                          shown.size(), cuts.size())
                      .arg(content.cut_order),
                  3);
    if (rows.empty()) {
        InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Сечений нет.")));
        return;
    }
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Элементы")), Cells::Words},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Порядок")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Вероятность при t")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Доля")), Cells::Numbers}},
                rows);
}

void InsertLinks(QTextCursor& cursor, const engine::ReliabilityAnalysis& analysis,
                 const QLocale& numbers) {
    // The analysis lists them the longest mean first.
    const std::size_t shown =
        std::min(analysis.links.size(), static_cast<std::size_t>(kMostAnalysisRows));
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < shown; ++i) {
        const engine::LinkSuggestion& link = analysis.links[i];
        rows.push_back({files::ElementName({engine::kLinkElement, link.j, link.k, 0}),
                        Figure(link.reliability, numbers), Figure(link.mttf, numbers),
                        Percent(files::LinkGain(analysis, link), numbers)});
    }
    InsertHeading(cursor,
                  Heading(QT_TRANSLATE_NOOP("Report", "Новые связи: %1 с наибольшим Tточн из %2"),
                          shown, analysis.links.size()),
                  3);
    if (rows.empty()) {
        InsertParagraph(
            cursor, Tr(QT_TRANSLATE_NOOP("Report", "Новых связей нет: все пары узлов связаны.")));
        return;
    }
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Связь")), Cells::Names},
                 {Tr(QT_TRANSLATE_NOOP("Report", "R(t) с ней")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Tточн с ней")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Прирост Tточн")), Cells::Numbers}},
                rows);
}

}  // namespace

void InsertAnalysisPart(QTextCursor& cursor, const ReportContent& content) {
    if (!content.analysis) {
        switch (content.analysis_left_out) {
            case AnalysisLeftOut::NotAsked:
                return;
            case AnalysisLeftOut::AnyNetwork:
                InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Анализ")), 2);
                InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP(
                                            "Report",
                                            "Анализ сетей вне десятиузловой формы в отчёт пока не "
                                            "входит.")));
                return;
            case AnalysisLeftOut::Terminals:
                InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Анализ")), 2);
                InsertParagraph(
                    cursor, Tr(QT_TRANSLATE_NOOP(
                                "Report", "Анализ связи набора узлов в отчёт пока не входит.")));
                return;
        }
        return;
    }
    const engine::ReliabilityAnalysis& analysis = *content.analysis;
    const QLocale& numbers = content.numbers;
    const files::TimeUnit unit = TimeUnitOf(content.document);
    QString t = Figure(analysis.t, numbers);
    if (const QString symbol = UnitSymbol(unit); !symbol.isEmpty()) {
        t += QStringLiteral(" ") + symbol;
    }
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Анализ при t = %1")).arg(t), 2);
    if (content.run.terminals.empty()) {
        InsertParagraph(
            cursor,
            Tr(QT_TRANSLATE_NOOP("Report",
                                 "Точно и без восстановления, от узла %1 до узла %2: "
                                 "R(t) = %3, Tточн = %4."))
                .arg(NodeLabel(content.document, content.run.settings.jstart),
                     NodeLabel(content.document, content.run.settings.jend),
                     Figure(analysis.reliability, numbers), Figure(analysis.mttf, numbers)));
    } else {
        QStringList terminals;
        for (int terminal : content.run.terminals) {
            terminals.push_back(NodeLabel(content.document, terminal));
        }
        InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report",
                                                     "Точно и без восстановления, между конечными "
                                                     "узлами %1: R(t) = %2, Tточн = %3."))
                                    .arg(terminals.join(QStringLiteral(", ")),
                                         Figure(analysis.reliability, numbers),
                                         Figure(analysis.mttf, numbers)));
    }
    InsertImportance(cursor, analysis, numbers);
    InsertCuts(cursor, content);
    InsertLinks(cursor, analysis, numbers);
}

}  // namespace report
