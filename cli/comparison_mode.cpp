// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/comparison_mode.h"

#include "cli/comparison_text.h"
#include "cli/network_input.h"
#include "cli/run_options.h"
#include "engine/run_settings.h"
#include "files/design_comparison.h"
#include "files/file_access.h"

namespace cli {

QByteArray RunComparison(const Request& request, QStringList& notes) {
    files::DesignComparison comparison;
    comparison.t = request.time.value_or(kDefaultAnalysisTime);
    engine::CheckAnalysisSettings(comparison.t, kDefaultCutOrder);
    const engine::DiagramLimit limit = LimitOf(request);
    for (const QString& file : request.compared) {
        Request one = request;
        one.file = file;
        const Input input = LoadInput(one);
        for (const QString& note : input.notes) {
            notes.push_back(files::ShownName(file) + QStringLiteral(": ") + note);
        }
        comparison.designs.push_back(
            files::ValuesOf(input.document, files::ShownName(file), comparison.t, limit));
    }
    switch (request.format) {
        case Format::Json:
            return files::ComparisonJson(comparison);
        case Format::Csv:
            return files::ComparisonCsv(comparison);
        case Format::Text:
            break;
    }
    return ComparisonText(comparison).toUtf8();
}

}  // namespace cli
