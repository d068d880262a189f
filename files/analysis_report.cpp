// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/analysis_report.h"

#include <algorithm>
#include <vector>

#include "engine/diagram_source.h"
#include "files/json_writing.h"
#include "files/number_text.h"

namespace files {

namespace {

// A cut has at most this many elements, so that the CSV's cut table has fixed columns.
constexpr int kMostCutElements = 4;

struct Column {
    const char* name;
    double value;
};

// An element's measures, named as every form names them.
std::vector<Column> ImportanceColumns(const engine::ElementImportance& e) {
    return {
        {"rate", e.element.rate},
        {"birnbaum", e.birnbaum},
        {"criticality", e.criticality},
        {"reliability_if_perfect", e.reliability_if_perfect},
        {"reliability_if_failed", e.reliability_if_failed},
        {"mttf_if_perfect", e.mttf_if_perfect},
        {"mttf_if_failed", e.mttf_if_failed},
    };
}

QByteArray Name(const engine::FailureElement& element) {
    return ElementName(element).toUtf8();
}

QByteArray Quoted(const QByteArray& text) {
    return '"' + text + '"';
}

// The element's index in the document's list of its kind, or an empty field.
QByteArray IndexText(const engine::FailureElement& e, std::uint8_t kind) {
    return e.kind == kind && e.index >= 0 ? QByteArray::number(e.index) : QByteArray();
}

QString NameOf(const QStringList& names, int node) {
    return node >= 0 && node < names.size() && !names[node].isEmpty() ? names[node]
                                                                      : QString::number(node);
}

// What a person calls the element: the node's name, or the link's ends by their names; none
// where the network has no names.
QString DisplayName(const engine::FailureElement& e, const QStringList& names) {
    if (names.isEmpty()) {
        return {};
    }
    if (e.kind == engine::kLinkElement) {
        return NameOf(names, e.j) + QStringLiteral(" – ") + NameOf(names, e.k);
    }
    return NameOf(names, e.j);
}

void AppendJsonMember(QByteArray& out, const char* name, const QByteArray& value) {
    out += '"';
    out += name;
    out += "\": ";
    out += value;
}

}  // namespace

QString ElementName(const engine::FailureElement& element) {
    if (element.kind == engine::kLinkElement && element.index >= 0) {
        // A graph's link is named from its ends as its document lists them.
        return QStringLiteral("link %1-%2").arg(element.j).arg(element.k);
    }
    if (element.kind == engine::kLinkElement) {
        return QStringLiteral("link %1-%2").arg(element.k).arg(element.j);
    }
    return QStringLiteral("node %1").arg(element.j);
}

bool IsSinglePoint(const engine::ReliabilityAnalysis& analysis,
                   const engine::FailureElement& element) {
    return std::any_of(analysis.cuts.begin(), analysis.cuts.end(), [&](const engine::CutSet& c) {
        return c.elements.size() == 1 && c.elements[0].kind == element.kind &&
               c.elements[0].j == element.j && c.elements[0].k == element.k;
    });
}

std::vector<double> CutShares(const engine::ReliabilityAnalysis& analysis) {
    double sum = 0;
    for (const engine::CutSet& cut : analysis.cuts) {
        sum += cut.probability;
    }
    std::vector<double> shares;
    for (const engine::CutSet& cut : analysis.cuts) {
        shares.push_back(sum > 0 ? cut.probability / sum : 0);
    }
    return shares;
}

AnalysisNotes NotesOf(const engine::GraphAnalysis& analysis, const QStringList& names,
                      const std::vector<int>& terminals) {
    AnalysisNotes notes;
    notes.terminals = terminals;
    notes.names = names;
    notes.method.diagram = analysis.stop == engine::DiagramStop::None;
    notes.method.frontier_width = analysis.size.frontier_width;
    notes.method.diagram_nodes = analysis.size.nodes;
    notes.method.diagram_bytes = analysis.size.bytes;
    if (!notes.method.diagram) {
        notes.method.exact_left_out = engine::LeftOutOf(analysis.stop);
    }
    notes.cuts_found = analysis.cuts_found;
    notes.cuts_complete_order = analysis.cuts_complete_order;
    notes.cuts_stopped_short = analysis.cuts_stopped_short;
    notes.link_rule = analysis.link_rule;
    notes.candidate_link_rate = analysis.candidate_link_rate;
    notes.candidates_left_out = analysis.candidates_left_out;
    return notes;
}

const char* CandidateRuleCode(engine::CandidateRule rule) {
    switch (rule) {
        case engine::CandidateRule::EveryAbsentPair:
            return "every_absent_pair";
        case engine::CandidateRule::AskedPairs:
            return "asked_pairs";
        case engine::CandidateRule::NearImportantPairs:
            return "near_important_pairs";
    }
    return "";
}

double LinkGain(const engine::ReliabilityAnalysis& analysis, const engine::LinkSuggestion& link) {
    return link.mttf / analysis.mttf - 1;
}

QByteArray AnalysisCsv(const engine::ReliabilityAnalysis& analysis, const AnalysisNotes* notes) {
    QByteArray out = "summary,t,reliability,mttf\n";
    out += "summary," + NumberText(analysis.t) + ',' + NumberText(analysis.reliability) + ',' +
           NumberText(analysis.mttf) + '\n';

    out += "importance,element";
    for (const Column& column : ImportanceColumns({})) {
        out += ',';
        out += column.name;
    }
    if (notes) {
        out += ",node_index,link_index,single_point";
    }
    out += '\n';
    for (const engine::ElementImportance& e : analysis.elements) {
        out += "importance," + Name(e.element);
        for (const Column& column : ImportanceColumns(e)) {
            out += ',' + NumberText(column.value);
        }
        if (notes) {
            out += ',' + IndexText(e.element, engine::kNodeElement) + ',' +
                   IndexText(e.element, engine::kLinkElement) + ',' + (e.single_point ? "1" : "0");
        }
        out += '\n';
    }

    out += "cuts,order,probability,share";
    for (int i = 1; i <= kMostCutElements; ++i) {
        out += ",element_" + QByteArray::number(i);
    }
    out += '\n';
    const std::vector<double> shares = CutShares(analysis);
    for (std::size_t c = 0; c < analysis.cuts.size(); ++c) {
        const engine::CutSet& cut = analysis.cuts[c];
        const int order = static_cast<int>(cut.elements.size());
        out += "cuts," + QByteArray::number(order) + ',' + NumberText(cut.probability) + ',' +
               NumberText(shares[c]);
        for (int i = 0; i < kMostCutElements; ++i) {
            out += ',';
            if (i < order) {
                out += Name(cut.elements[i]);
            }
        }
        out += '\n';
    }

    out += "links,link,mttf,gain,reliability\n";
    for (const engine::LinkSuggestion& link : analysis.links) {
        out += "links," + Name({engine::kLinkElement, link.j, link.k, 0}) + ',' +
               NumberText(link.mttf) + ',' + NumberText(LinkGain(analysis, link)) + ',' +
               NumberText(link.reliability) + '\n';
    }
    if (notes) {
        const RunMethod& m = notes->method;
        out += "method,name,value\n";
        if (!notes->terminals.empty()) {
            out += "method,terminals,";
            for (std::size_t i = 0; i < notes->terminals.size(); ++i) {
                out += (i == 0 ? "" : " ") + QByteArray::number(notes->terminals[i]);
            }
            out += '\n';
        }
        out += QByteArray("method,exact,") + (m.diagram ? "diagram" : "none") + '\n';
        out += "method,frontier_width," +
               (m.frontier_width ? QByteArray::number(*m.frontier_width) : QByteArray()) + '\n';
        if (m.exact_left_out) {
            out +=
                QByteArray("method,exact_left_out,") + ExactLeftOutCode(*m.exact_left_out) + '\n';
        }
        out += "method,cuts_found," + QByteArray::number(notes->cuts_found) + '\n';
        out +=
            "method,cuts_complete_order," + QByteArray::number(notes->cuts_complete_order) + '\n';
        out += QByteArray("method,cuts_stopped_short,") + (notes->cuts_stopped_short ? "1" : "0") +
               '\n';
        out += QByteArray("method,links_chosen,") + CandidateRuleCode(notes->link_rule) + '\n';
        out += "method,candidate_link_rate," + NumberText(notes->candidate_link_rate) + '\n';
        out +=
            "method,candidates_left_out," + QByteArray::number(notes->candidates_left_out) + '\n';
    }
    return out;
}

QByteArray AnalysisJson(const engine::ReliabilityAnalysis& analysis, const AnalysisNotes* notes) {
    QByteArray out = "{\n    ";
    if (notes) {
        const RunMethod& m = notes->method;
        if (!notes->terminals.empty()) {
            out += "\"terminals\": [";
            for (std::size_t i = 0; i < notes->terminals.size(); ++i) {
                out += (i == 0 ? "" : ", ") + QByteArray::number(notes->terminals[i]);
            }
            out += "],\n    ";
        }
        AppendJsonMember(out, "exact", m.diagram ? "\"diagram\"" : "\"none\"");
        out += ",\n    ";
        AppendJsonMember(out, "frontier_width",
                         m.frontier_width ? QByteArray::number(*m.frontier_width) : "null");
        out += ",\n    ";
        if (m.exact_left_out) {
            AppendJsonMember(out, "exact_left_out", JsonString(ExactLeftOutText(m)));
            out += ",\n    ";
        }
        AppendJsonMember(out, "cuts_found", QByteArray::number(notes->cuts_found));
        out += ",\n    ";
        AppendJsonMember(out, "cuts_complete_order",
                         QByteArray::number(notes->cuts_complete_order));
        out += ",\n    ";
        AppendJsonMember(out, "cuts_stopped_short", notes->cuts_stopped_short ? "true" : "false");
        out += ",\n    ";
        AppendJsonMember(out, "links_chosen",
                         Quoted(QByteArray(CandidateRuleCode(notes->link_rule))));
        out += ",\n    ";
        AppendJsonMember(out, "candidate_link_rate", JsonNumber(notes->candidate_link_rate));
        out += ",\n    ";
        AppendJsonMember(out, "candidates_left_out",
                         QByteArray::number(notes->candidates_left_out));
        out += ",\n    ";
    }
    AppendJsonMember(out, "t", JsonNumber(analysis.t));
    out += ",\n    ";
    AppendJsonMember(out, "reliability", JsonNumber(analysis.reliability));
    out += ",\n    ";
    AppendJsonMember(out, "mttf", JsonNumber(analysis.mttf));
    out += ",\n    \"elements\": [";
    for (std::size_t i = 0; i < analysis.elements.size(); ++i) {
        const engine::ElementImportance& e = analysis.elements[i];
        out += i == 0 ? "\n        {" : ",\n        {";
        AppendJsonMember(out, "element", Quoted(Name(e.element)));
        for (const Column& column : ImportanceColumns(e)) {
            out += ", ";
            AppendJsonMember(out, column.name, JsonNumber(column.value));
        }
        // On every element, so that a reader need not take a missing member for false.
        out += ", ";
        // A graph's parallel links share their ends: its analysis marks each element itself.
        const bool single = notes ? e.single_point : IsSinglePoint(analysis, e.element);
        AppendJsonMember(out, "single_point", single ? "true" : "false");
        if (notes) {
            out += ", ";
            AppendJsonMember(out,
                             e.element.kind == engine::kLinkElement ? "link_index" : "node_index",
                             QByteArray::number(e.element.index));
            const QString name = DisplayName(e.element, notes->names);
            if (!name.isEmpty()) {
                out += ", ";
                AppendJsonMember(out, "name", JsonString(name));
            }
        }
        out += '}';
    }
    out += analysis.elements.empty() ? "],\n" : "\n    ],\n";

    out += "    \"cuts\": [";
    const std::vector<double> shares = CutShares(analysis);
    for (std::size_t i = 0; i < analysis.cuts.size(); ++i) {
        const engine::CutSet& cut = analysis.cuts[i];
        out += i == 0 ? "\n        {\"elements\": [" : ",\n        {\"elements\": [";
        for (std::size_t n = 0; n < cut.elements.size(); ++n) {
            out += (n == 0 ? "" : ", ") + Quoted(Name(cut.elements[n]));
        }
        out += "], ";
        AppendJsonMember(out, "probability", JsonNumber(cut.probability));
        out += ", ";
        AppendJsonMember(out, "share", JsonNumber(shares[i]));
        out += '}';
    }
    out += analysis.cuts.empty() ? "],\n" : "\n    ],\n";

    out += "    \"links\": [";
    for (std::size_t i = 0; i < analysis.links.size(); ++i) {
        const engine::LinkSuggestion& link = analysis.links[i];
        out += i == 0 ? "\n        {" : ",\n        {";
        AppendJsonMember(out, "link", Quoted(Name({engine::kLinkElement, link.j, link.k, 0})));
        out += ", ";
        AppendJsonMember(out, "mttf", JsonNumber(link.mttf));
        out += ", ";
        AppendJsonMember(out, "gain", JsonNumber(LinkGain(analysis, link)));
        out += ", ";
        AppendJsonMember(out, "reliability", JsonNumber(link.reliability));
        out += '}';
    }
    out += analysis.links.empty() ? "]\n" : "\n    ]\n";
    out += "}\n";
    return out;
}

}  // namespace files
