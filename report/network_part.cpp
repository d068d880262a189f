// SPDX-License-Identifier: GPL-3.0-or-later
// The report's part on the network: its picture and its elements with their rates.
#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QTextCursor>

#include "engine/graph.h"
#include "files/graph_document.h"
#include "report/network_figure.h"
#include "report/report_figures.h"
#include "report/report_parts.h"
#include "report/text_blocks.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// The room the picture may take on an A4 page between the margins, in millimetres.
constexpr double kFigureWidth = 160;
constexpr double kFigureHeight = 90;

std::vector<int> EndsOf(const files::RunReport& run) {
    if (!run.terminals.empty()) {
        return run.terminals;
    }
    return {run.settings.jstart, run.settings.jend};
}

QString EndsCaption(const ReportContent& content) {
    const files::RunReport& run = content.run;
    if (!run.terminals.empty()) {
        QStringList names;
        for (int terminal : run.terminals) {
            names.push_back(NodeLabel(content.document, terminal));
        }
        return Tr(QT_TRANSLATE_NOOP("Report",
                                    "Узлы, которые должны оставаться связанными, обведены жирно: "
                                    "%1."))
            .arg(names.join(QStringLiteral(", ")));
    }
    return Tr(QT_TRANSLATE_NOOP("Report",
                                "Начало пути — узел %1 (залит серым), конец — узел %2; оба "
                                "обведены жирно."))
        .arg(NodeLabel(content.document, run.settings.jstart),
             NodeLabel(content.document, run.settings.jend));
}

// "(the first 500 of 1200)" after a table's heading when it lists only some of them.
QString Shown(const QString& heading, int count) {
    if (count <= kMostElementRows) {
        return heading;
    }
    return heading + QStringLiteral(" ") +
           Tr(QT_TRANSLATE_NOOP("Report", "(первые %1 из %2)")).arg(kMostElementRows).arg(count);
}

void InsertNodeTable(QTextCursor& cursor, const ReportContent& content,
                     const engine::Graph& graph) {
    const files::TimeUnit unit = TimeUnitOf(content.document);
    const auto* any = std::get_if<files::GraphDocument>(&content.document);
    const bool named = any != nullptr && !any->names.isEmpty();
    const bool repaired =
        std::any_of(graph.node_repair_rates.begin(), graph.node_repair_rates.end(),
                    [](double rate) { return rate > 0; });
    std::vector<TableColumn> columns = {{Tr(QT_TRANSLATE_NOOP("Report", "№")), Cells::Numbers}};
    if (named) {
        columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Имя")), Cells::Names});
    }
    columns.push_back({WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Интенсивность отказов")), unit),
                       Cells::Numbers});
    if (repaired) {
        columns.push_back(
            {WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Интенсивность восстановления")), unit),
             Cells::Numbers});
    }
    std::vector<QStringList> rows;
    const int shown = std::min(graph.NodeCount(), kMostElementRows);
    for (int n = 0; n < shown; ++n) {
        QStringList row = {QString::number(n)};
        if (named) {
            row.push_back(files::NodeName(*any, n));
        }
        row.push_back(FullFigure(graph.node_rates[static_cast<std::size_t>(n)], content.numbers));
        if (repaired) {
            row.push_back(
                FullFigure(graph.node_repair_rates[static_cast<std::size_t>(n)], content.numbers));
        }
        rows.push_back(row);
    }
    InsertHeading(cursor, Shown(Tr(QT_TRANSLATE_NOOP("Report", "Узлы")), graph.NodeCount()), 3);
    InsertTable(cursor, columns, rows, TableWidth::Cells);
}

void InsertLinkTable(QTextCursor& cursor, const ReportContent& content,
                     const engine::Graph& graph) {
    const files::TimeUnit unit = TimeUnitOf(content.document);
    const bool repaired = std::any_of(graph.links.begin(), graph.links.end(),
                                      [](const engine::GraphLink& l) { return l.repair_rate > 0; });
    std::vector<TableColumn> columns = {
        {Tr(QT_TRANSLATE_NOOP("Report", "Из")), Cells::Names},
        {Tr(QT_TRANSLATE_NOOP("Report", "В")), Cells::Names},
        {WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Интенсивность отказов")), unit),
         Cells::Numbers}};
    if (repaired) {
        columns.push_back(
            {WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Интенсивность восстановления")), unit),
             Cells::Numbers});
    }
    columns.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Односторонняя")), Cells::Words});
    std::vector<QStringList> rows;
    const int shown = std::min(graph.LinkCount(), kMostElementRows);
    for (int l = 0; l < shown; ++l) {
        const engine::GraphLink& link = graph.links[static_cast<std::size_t>(l)];
        QStringList row = {NodeLabel(content.document, link.from),
                           NodeLabel(content.document, link.to),
                           FullFigure(link.rate, content.numbers)};
        if (repaired) {
            row.push_back(FullFigure(link.repair_rate, content.numbers));
        }
        row.push_back(link.one_way ? Tr(QT_TRANSLATE_NOOP("Report", "да"))
                                   : Tr(QT_TRANSLATE_NOOP("Report", "нет")));
        rows.push_back(row);
    }
    InsertHeading(cursor, Shown(Tr(QT_TRANSLATE_NOOP("Report", "Связи")), graph.LinkCount()), 3);
    if (rows.empty()) {
        InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Связей нет.")));
        return;
    }
    InsertTable(cursor, columns, rows, TableWidth::Cells);
}

}  // namespace

QString NodeLabel(const files::AnyDocument& document, int node) {
    const auto* any = std::get_if<files::GraphDocument>(&document);
    return any != nullptr ? files::NodeName(*any, node) : QString::number(node);
}

void InsertNetworkPart(QTextCursor& cursor, const ReportContent& content) {
    const engine::Graph graph = files::GraphOf(content.document);
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Сеть")), 2);
    InsertFigure(cursor, new NetworkFigureObject(FigureOf(content.document, EndsOf(content.run)),
                                                 QSizeF(kFigureWidth, kFigureHeight)));
    QString caption = Tr(QT_TRANSLATE_NOOP("Report", "Узлов: %1, связей: %2. "))
                          .arg(graph.NodeCount())
                          .arg(graph.LinkCount()) +
                      EndsCaption(content);
    if (std::any_of(graph.links.begin(), graph.links.end(),
                    [](const engine::GraphLink& link) { return link.rate <= 0; })) {
        caption += QStringLiteral(" ") +
                   Tr(QT_TRANSLATE_NOOP("Report",
                                        "Пунктиром — связи, которые отказывают только вместе со "
                                        "своими узлами."));
    }
    if (std::any_of(graph.links.begin(), graph.links.end(),
                    [](const engine::GraphLink& link) { return link.one_way; })) {
        caption += QStringLiteral(" ") +
                   Tr(QT_TRANSLATE_NOOP("Report", "Стрелкой — односторонние связи."));
    }
    InsertParagraph(cursor, caption);
    InsertNodeTable(cursor, content, graph);
    InsertLinkTable(cursor, content, graph);
    const auto* any = std::get_if<files::GraphDocument>(&content.document);
    if (any != nullptr && any->element_repair_rate > 0) {
        InsertParagraph(cursor,
                        Tr(QT_TRANSLATE_NOOP("Report",
                                             "Интенсивность восстановления элементов без своей: "
                                             "%1."))
                            .arg(FullFigure(any->element_repair_rate, content.numbers)));
    }
}

}  // namespace report
