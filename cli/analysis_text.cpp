// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_text.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "cli/short_number.h"
#include "files/analysis_report.h"
#include "files/text_table.h"

namespace cli {

namespace {

// Rows of cells in columns two spaces apart: the first column (a name) left-aligned, the others
// (numbers) right-aligned, so that their digits stay in line.
QString Table(const std::vector<QStringList>& rows) {
    const std::vector<qsizetype> widths = files::ColumnWidths(rows);
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            line += c == 0 ? row[c].leftJustified(widths[c])
                           : QStringLiteral("  ") + row[c].rightJustified(widths[c]);
        }
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

// Three digits of a share or a gain say all a reader compares them by.
QString Percent(double fraction) {
    return ShortNumber(fraction * 100, 3) + QStringLiteral(" %");
}

bool IsSinglePoint(const engine::ReliabilityAnalysis& analysis,
                   const engine::FailureElement& element) {
    return std::any_of(analysis.cuts.begin(), analysis.cuts.end(), [&](const engine::CutSet& c) {
        return c.elements.size() == 1 && c.elements[0].kind == element.kind &&
               c.elements[0].j == element.j && c.elements[0].k == element.k;
    });
}

QString ImportanceTable(const engine::ReliabilityAnalysis& analysis) {
    std::vector<QStringList> rows = {{QStringLiteral("element"), QStringLiteral("rate"),
                                      QStringLiteral("Birnbaum"), QStringLiteral("criticality"),
                                      QStringLiteral("R if perfect"), QStringLiteral("R if failed"),
                                      QStringLiteral("Texact if perfect"),
                                      QStringLiteral("Texact if failed")}};
    bool marked = false;
    for (const engine::ElementImportance& e : analysis.elements) {
        const bool single = IsSinglePoint(analysis, e.element);
        marked = marked || single;
        rows.push_back({files::ElementName(e.element) + QLatin1Char(single ? '*' : ' '),
                        ShortNumber(e.element.rate), ShortNumber(e.birnbaum),
                        ShortNumber(e.criticality), ShortNumber(e.reliability_if_perfect),
                        ShortNumber(e.reliability_if_failed), ShortNumber(e.mttf_if_perfect),
                        ShortNumber(e.mttf_if_failed)});
    }
    QString out = QStringLiteral("Element importance at t:\n") + Table(rows);
    if (marked) {
        out += QStringLiteral("* a single point of failure: its failure alone disconnects\n");
    }
    return out;
}

QString CutTable(const engine::ReliabilityAnalysis& analysis, int max_cut_order) {
    QString out =
        QStringLiteral("Minimal cuts of up to %1 elements, failed by t:\n").arg(max_cut_order);
    if (analysis.cuts.empty()) {
        return out + QStringLiteral("none\n");
    }
    std::vector<QStringList> rows = {{QStringLiteral("elements"), QStringLiteral("order"),
                                      QStringLiteral("probability"), QStringLiteral("share")}};
    const std::vector<double> shares = files::CutShares(analysis);
    for (std::size_t c = 0; c < analysis.cuts.size(); ++c) {
        const engine::CutSet& cut = analysis.cuts[c];
        QStringList names;
        for (const engine::FailureElement& element : cut.elements) {
            names.push_back(files::ElementName(element));
        }
        rows.push_back({names.join(QStringLiteral(", ")), QString::number(cut.elements.size()),
                        ShortNumber(cut.probability), Percent(shares[c])});
    }
    return out + Table(rows);
}

QString LinkTable(const engine::ReliabilityAnalysis& analysis) {
    QString out = QStringLiteral("New links, the longest mean first:\n");
    if (analysis.links.empty()) {
        return out + QStringLiteral("none: every pair of nodes is joined\n");
    }
    std::vector<QStringList> rows = {
        {QStringLiteral("link"), QStringLiteral("Texact"), QStringLiteral("gain")}};
    for (const engine::LinkSuggestion& link : analysis.links) {
        rows.push_back({files::ElementName({engine::kLinkElement, link.j, link.k, 0}),
                        ShortNumber(link.mttf), Percent(files::LinkGain(analysis, link))});
    }
    return out + Table(rows);
}

}  // namespace

QString AnalysisText(const engine::ReliabilityAnalysis& analysis, int start, int end,
                     int max_cut_order) {
    QString out = QStringLiteral("Reliability analysis from %1 to %2, exact and without repair\n")
                      .arg(start)
                      .arg(end);
    out += Table({{QStringLiteral("t"), ShortNumber(analysis.t)},
                  {QStringLiteral("R(t)"), ShortNumber(analysis.reliability)},
                  {QStringLiteral("Texact"), ShortNumber(analysis.mttf)}});
    out += QLatin1Char('\n') + ImportanceTable(analysis);
    out += QLatin1Char('\n') + CutTable(analysis, max_cut_order);
    out += QLatin1Char('\n') + LinkTable(analysis);
    return out;
}

}  // namespace cli
