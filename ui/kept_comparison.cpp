// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_comparison.h"

#include <exception>

#include <QLocale>

#include "files/refusal_text.h"

std::optional<files::DesignExact> ExactOf(const ModelDocument& document, const QString& name,
                                          QString& refusal, const engine::DiagramLimit& limit) {
    try {
        return files::DesignExact(document.Any(), name, limit);
    } catch (const std::exception& error) {
        refusal = files::ErrorText(error, QLocale().decimalPoint());
        return std::nullopt;
    }
}

files::DesignValues ValuesAt(const std::optional<files::DesignExact>& exact, const QString& name,
                             const ModelDocument& document, double t) {
    if (exact) {
        return exact->At(t);
    }
    files::DesignValues none;
    none.name = name;
    none.start = document.Settings().jstart;
    none.end = document.Settings().jend;
    none.method = QStringLiteral("none");
    return none;
}

files::DesignComparison CompareDesigns(const ModelDocument& current, const QString& current_name,
                                       const std::vector<KeptDesign>& kept, double t,
                                       const engine::DiagramLimit& limit) {
    files::DesignComparison comparison;
    comparison.t = t;
    QString refusal;
    comparison.designs.push_back(
        ValuesAt(ExactOf(current, current_name, refusal, limit), current_name, current, t));
    for (const KeptDesign& design : kept) {
        comparison.designs.push_back(ValuesAt(ExactOf(design.network, design.name, refusal, limit),
                                              design.name, design.network, t));
    }
    return comparison;
}
