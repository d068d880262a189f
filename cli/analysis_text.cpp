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

// A node by its name where the analysed network gives it one (none for the ten-node network),
// else by its number.
QString NodeShown(int node, const QStringList& names) {
    return node < names.size() && !names[node].isEmpty() ? names[node] : QString::number(node);
}

// Named in the language of the text; the JSON and CSV keep files::ElementName, a format's. A
// graph's link goes from its first end to its second, as its document lists them.
QString ElementName(const engine::FailureElement& element, const QStringList& names) {
    if (element.kind == engine::kLinkElement) {
        const bool graph = element.index >= 0;
        return Tr(QT_TRANSLATE_NOOP("AnalysisText", "link %1-%2"))
            .arg(NodeShown(graph ? element.j : element.k, names),
                 NodeShown(graph ? element.k : element.j, names));
    }
    return Tr(QT_TRANSLATE_NOOP("AnalysisText", "node %1")).arg(NodeShown(element.j, names));
}

// Three digits of a share or a gain say all a reader compares them by.
QString Percent(double fraction) {
    return ShortNumber(fraction * 100, 3) + QStringLiteral(" %");
}

QString ImportanceTable(const engine::ReliabilityAnalysis& analysis, const QStringList& names) {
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
        const bool single =
            e.element.index >= 0 ? e.single_point : files::IsSinglePoint(analysis, e.element);
        marked = marked || single;
        rows.push_back({ElementName(e.element, names) + QLatin1Char(single ? '*' : ' '),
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

QString CutTable(const engine::ReliabilityAnalysis& analysis, int max_cut_order,
                 const QStringList& names) {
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
        QStringList elements;
        for (const engine::FailureElement& element : cut.elements) {
            elements.push_back(ElementName(element, names));
        }
        rows.push_back({elements.join(QStringLiteral(", ")), QString::number(cut.elements.size()),
                        ShortNumber(cut.probability), Percent(shares[c])});
    }
    return out + files::NumberTable(rows);
}

QString LinkTable(const engine::ReliabilityAnalysis& analysis, const QStringList& names) {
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
        // A new link joins a pair, the higher-numbered node first, as the ten-node network's.
        rows.push_back({ElementName({engine::kLinkElement, link.j, link.k, 0}, names),
                        ShortNumber(link.mttf), Percent(files::LinkGain(analysis, link)),
                        ShortNumber(link.reliability)});
    }
    return out + files::NumberTable(rows);
}

// What the notes say of the method and the limits, a line each.
QString NotesText(const files::AnalysisNotes& notes) {
    QString out;
    if (notes.method.diagram) {
        out +=
            Tr(QT_TRANSLATE_NOOP("AnalysisText", "Exact by a decision diagram, frontier width %1."))
                .arg(notes.method.frontier_width.value_or(0));
    } else {
        out += Tr(QT_TRANSLATE_NOOP("AnalysisText", "No exact values: %1; the cuts stand."))
                   .arg(files::ExactLeftOutText(notes.method));
    }
    out += QLatin1Char('\n');
    out +=
        Tr(QT_TRANSLATE_NOOP("AnalysisText", "Minimal cuts: %1 found, all of them up to order %2."))
            .arg(notes.cuts_found)
            .arg(notes.cuts_complete_order);
    if (notes.cuts_stopped_short) {
        out += QLatin1Char(' ') +
               Tr(QT_TRANSLATE_NOOP("AnalysisText", "The search stopped at its budget."));
    }
    out += QLatin1Char('\n');
    const char* rule = nullptr;
    switch (notes.link_rule) {
        case engine::CandidateRule::EveryAbsentPair:
            rule = QT_TRANSLATE_NOOP("AnalysisText", "New links: every pair of nodes without one");
            break;
        case engine::CandidateRule::AskedPairs:
            rule = QT_TRANSLATE_NOOP("AnalysisText", "New links: the pairs asked for");
            break;
        case engine::CandidateRule::NearImportantPairs:
            rule = QT_TRANSLATE_NOOP("AnalysisText",
                                     "New links: of the pairs of nodes at most two links apart, "
                                     "the 300 whose nodes weigh the most");
            break;
    }
    out += Tr(rule) + Tr(QT_TRANSLATE_NOOP("AnalysisText", ", two-way at the rate %1."))
                          .arg(ShortNumber(notes.candidate_link_rate));
    if (notes.candidates_left_out > 0) {
        out += QLatin1Char(' ') +
               Tr(QT_TRANSLATE_NOOP("AnalysisText", "%1 left out: their diagram passed its limit."))
                   .arg(notes.candidates_left_out);
    }
    return out + QLatin1Char('\n');
}

}  // namespace

QString AnalysisText(const engine::ReliabilityAnalysis& analysis, int start, int end,
                     int max_cut_order, const files::AnalysisNotes* notes) {
    const QStringList names = notes ? notes->names : QStringList();
    QString out;
    if (notes && !notes->terminals.empty()) {
        QStringList terminals;
        for (int terminal : notes->terminals) {
            terminals.push_back(NodeShown(terminal, names));
        }
        out = Tr(QT_TRANSLATE_NOOP("AnalysisText",
                                   "Reliability analysis among %1, exact and without repair"))
                  .arg(terminals.join(QStringLiteral(", ")));
    } else {
        out = Tr(QT_TRANSLATE_NOOP("AnalysisText",
                                   "Reliability analysis from %1 to %2, exact and without "
                                   "repair"))
                  .arg(NodeShown(start, names), NodeShown(end, names));
    }
    out += QLatin1Char('\n');
    out += files::NumberTable({{QStringLiteral("t"), ShortNumber(analysis.t)},
                               {QStringLiteral("R(t)"), ShortNumber(analysis.reliability)},
                               {QStringLiteral("Texact"), ShortNumber(analysis.mttf)}});
    out += QLatin1Char('\n') + ImportanceTable(analysis, names);
    out += QLatin1Char('\n') + CutTable(analysis, max_cut_order, names);
    out += QLatin1Char('\n') + LinkTable(analysis, names);
    if (notes) {
        out += QLatin1Char('\n') + NotesText(*notes);
    }
    return out;
}

}  // namespace cli
