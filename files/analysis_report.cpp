// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/analysis_report.h"

#include <algorithm>
#include <vector>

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

void AppendJsonMember(QByteArray& out, const char* name, const QByteArray& value) {
    out += '"';
    out += name;
    out += "\": ";
    out += value;
}

}  // namespace

QString ElementName(const engine::FailureElement& element) {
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

double LinkGain(const engine::ReliabilityAnalysis& analysis, const engine::LinkSuggestion& link) {
    return link.mttf / analysis.mttf - 1;
}

QByteArray AnalysisCsv(const engine::ReliabilityAnalysis& analysis) {
    QByteArray out = "summary,t,reliability,mttf\n";
    out += "summary," + NumberText(analysis.t) + ',' + NumberText(analysis.reliability) + ',' +
           NumberText(analysis.mttf) + '\n';

    out += "importance,element";
    for (const Column& column : ImportanceColumns({})) {
        out += ',';
        out += column.name;
    }
    out += '\n';
    for (const engine::ElementImportance& e : analysis.elements) {
        out += "importance," + Name(e.element);
        for (const Column& column : ImportanceColumns(e)) {
            out += ',' + NumberText(column.value);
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
    return out;
}

QByteArray AnalysisJson(const engine::ReliabilityAnalysis& analysis) {
    QByteArray out = "{\n    ";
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
        AppendJsonMember(out, "single_point",
                         IsSinglePoint(analysis, e.element) ? "true" : "false");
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
