// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_text.h"

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "cli/short_number.h"
#include "files/analysis_report.h"
#include "files/text_table.h"

namespace cli {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("AnalysisText", text);
}

// Named in the language of the text; the JSON and CSV keep files::ElementName, a format's.
QString ElementName(const engine::FailureElement& element) {
    if (element.kind == engine::kLinkElement) {
        return Tr(QT_TRANSLATE_NOOP("AnalysisText", "link %1-%2")).arg(element.k).arg(element.j);
    }
    return Tr(QT_TRANSLATE_NOOP("AnalysisText", "node %1")).arg(element.j);
}

// Three digits of a share or a gain say all a reader compares them by.
QString Percent(double fraction) {
    return ShortNumber(fraction * 100, 3) + QStringLiteral(" %");
}

QString ImportanceTable(const engine::ReliabilityAnalysis& analysis) {
    static constexpr const char* kHeadings[] = {
        QT_TRANSLATE_NOOP("AnalysisText", "element"),
        QT_TRANSLATE_NOOP("AnalysisText", "rate"),
        QT_TRANSLATE_NOOP("AnalysisText", "Birnbaum"),
        QT_TRANSLATE_NOOP("AnalysisText", "criticality"),
        QT_TRANSLATE_NOOP("AnalysisText", "R if perfect"),
        QT_TRANSLATE_NOOP("AnalysisText", "R if failed"),
        QT_TRANSLATE_NOOP("AnalysisText", "Texact if perfect"),
        QT_TRANSLATE_NOOP("AnalysisText", "Texact if failed"),
    };
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings.push_back(Tr(heading));
    }
    std::vector<QStringList> rows = {headings};
    bool marked = false;
    for (const engine::ElementImportance& e : analysis.elements) {
        const bool single = files::IsSinglePoint(analysis, e.element);
        marked = marked || single;
        rows.push_back({ElementName(e.element) + QLatin1Char(single ? '*' : ' '),
                        ShortNumber(e.element.rate), ShortNumber(e.birnbaum),
                        ShortNumber(e.criticality), ShortNumber(e.reliability_if_perfect),
                        ShortNumber(e.reliability_if_failed), ShortNumber(e.mttf_if_perfect),
                        ShortNumber(e.mttf_if_failed)});
    }
    QString out = Tr(QT_TRANSLATE_NOOP("AnalysisText", "Element importance at t:")) +
                  QLatin1Char('\n') + files::NumberTable(rows);
    if (marked) {
        out += Tr(QT_TRANSLATE_NOOP("AnalysisText",
                                    "* a single point of failure: its failure alone disconnects")) +
               QLatin1Char('\n');
    }
    return out;
}

QString CutTable(const engine::ReliabilityAnalysis& analysis, int max_cut_order) {
    QString out =
        Tr(QT_TRANSLATE_NOOP("AnalysisText", "Minimal cuts of up to %1 elements, failed by t:"))
            .arg(max_cut_order) +
        QLatin1Char('\n');
    if (analysis.cuts.empty()) {
        return out + Tr(QT_TRANSLATE_NOOP("AnalysisText", "none")) + QLatin1Char('\n');
    }
    std::vector<QStringList> rows = {{Tr(QT_TRANSLATE_NOOP("AnalysisText", "elements")),
                                      Tr(QT_TRANSLATE_NOOP("AnalysisText", "order")),
                                      Tr(QT_TRANSLATE_NOOP("AnalysisText", "probability")),
                                      Tr(QT_TRANSLATE_NOOP("AnalysisText", "share"))}};
    const std::vector<double> shares = files::CutShares(analysis);
    for (std::size_t c = 0; c < analysis.cuts.size(); ++c) {
        const engine::CutSet& cut = analysis.cuts[c];
        QStringList names;
        for (const engine::FailureElement& element : cut.elements) {
            names.push_back(ElementName(element));
        }
        rows.push_back({names.join(QStringLiteral(", ")), QString::number(cut.elements.size()),
                        ShortNumber(cut.probability), Percent(shares[c])});
    }
    return out + files::NumberTable(rows);
}

QString LinkTable(const engine::ReliabilityAnalysis& analysis) {
    QString out = Tr(QT_TRANSLATE_NOOP("AnalysisText", "New links, the longest mean first:")) +
                  QLatin1Char('\n');
    if (analysis.links.empty()) {
        return out + Tr(QT_TRANSLATE_NOOP("AnalysisText", "none: every pair of nodes is joined")) +
               QLatin1Char('\n');
    }
    std::vector<QStringList> rows = {
        {Tr(QT_TRANSLATE_NOOP("AnalysisText", "link")), QStringLiteral("Texact"),
         Tr(QT_TRANSLATE_NOOP("AnalysisText", "gain")), QStringLiteral("R(t)")}};
    for (const engine::LinkSuggestion& link : analysis.links) {
        rows.push_back({ElementName({engine::kLinkElement, link.j, link.k, 0}),
                        ShortNumber(link.mttf), Percent(files::LinkGain(analysis, link)),
                        ShortNumber(link.reliability)});
    }
    return out + files::NumberTable(rows);
}

}  // namespace

QString AnalysisText(const engine::ReliabilityAnalysis& analysis, int start, int end,
                     int max_cut_order) {
    QString out = Tr(QT_TRANSLATE_NOOP("AnalysisText",
                                       "Reliability analysis from %1 to %2, exact and without "
                                       "repair"))
                      .arg(start)
                      .arg(end) +
                  QLatin1Char('\n');
    out += files::NumberTable({{QStringLiteral("t"), ShortNumber(analysis.t)},
                               {QStringLiteral("R(t)"), ShortNumber(analysis.reliability)},
                               {QStringLiteral("Texact"), ShortNumber(analysis.mttf)}});
    out += QLatin1Char('\n') + ImportanceTable(analysis);
    out += QLatin1Char('\n') + CutTable(analysis, max_cut_order);
    out += QLatin1Char('\n') + LinkTable(analysis);
    return out;
}

}  // namespace cli
