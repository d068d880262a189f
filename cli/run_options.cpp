// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_options.h"

#include <algorithm>

#include "cli/network_input.h"
#include "cli/report_file.h"
#include "cli/run_words.h"
#include "cli/tool_text.h"
#include "engine/graph_checks.h"
#include "engine/parallel_work.h"

namespace cli {

int Threads(const Request& request) {
    const int cores = engine::CoreCount();
    return std::min(request.threads.value_or(cores), cores);
}

engine::DiagramLimit LimitOf(const Request& request) {
    engine::DiagramLimit limit;
    limit.off = !request.exact.value_or(true);
    if (request.exact_memory) {
        limit.most_bytes = *request.exact_memory;
    }
    return limit;
}

std::vector<int> TerminalsOf(const Request& request, const files::GraphDocument& document) {
    std::vector<int> terminals;
    if (request.all_terminal) {
        terminals = engine::AllTerminals(document.graph);
    }
    for (const QString& terminal : request.terminals) {
        terminals.push_back(NodeOf(terminal, document));
    }
    return terminals;
}

std::vector<std::pair<int, int>> CandidateLinksOf(const Request& request, int nodes) {
    std::vector<std::pair<int, int>> links;
    for (const QString& text : request.candidate_links) {
        // "I-J": two node indexes.
        const QStringList ends = text.split(QLatin1Char('-'));
        bool first = false;
        bool second = false;
        const int i = ends.size() == 2 ? ends[0].trimmed().toInt(&first) : 0;
        const int j = ends.size() == 2 ? ends[1].trimmed().toInt(&second) : 0;
        if (!first || !second) {
            Refuse(Tr(QT_TRANSLATE_NOOP(
                          "CommandLine",
                          "'%1' is not a valid --candidate-link: two node indexes as I-J"))
                       .arg(text));
        }
        if (i < 0 || i >= nodes || j < 0 || j >= nodes || i == j) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                        "--candidate-link %1: two different nodes from 0 to %2"))
                       .arg(text)
                       .arg(nodes - 1));
        }
        links.emplace_back(i, j);
    }
    return links;
}

QByteArray Report(const files::RunReport& report, Format format) {
    switch (format) {
        case Format::Json:
            return files::ReportJson(report);
        case Format::Csv:
            return files::ReportCsv(report);
        case Format::Text:
            break;
    }
    return files::ReportText(report, RunWords()).toUtf8();
}

QByteArray Output(const files::RunReport& report, const files::AnyDocument& document,
                  const Request& request) {
    if (request.report) {
        WriteRunReport(request, document, report, Threads(request));
        return {};
    }
    return Report(report, request.format);
}

QByteArray PairTableOutput(const PairTable& table, Format format) {
    switch (format) {
        case Format::Json:
            return PairTableJson(table);
        case Format::Csv:
            return PairTableCsv(table);
        case Format::Text:
            break;
    }
    return PairTableText(table).toUtf8();
}

}  // namespace cli
