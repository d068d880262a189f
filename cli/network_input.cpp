// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/network_input.h"

#include <QLocale>

#include "cli/tool_text.h"
#include "engine/network.h"
#include "files/conversions.h"

namespace cli {

namespace {

engine::RunSettings Overridden(engine::RunSettings settings, const Request& request,
                               const files::AnyDocument& document) {
    if (request.from) {
        settings.jstart = NodeOf(*request.from, document);
    }
    if (request.to) {
        settings.jend = NodeOf(*request.to, document);
    }
    settings.ntests = request.trials.value_or(settings.ntests);
    settings.nbars = request.bars.value_or(settings.nbars);
    if (request.repair_rate) {
        settings.repair = true;
        settings.repair_speed = *request.repair_rate;
    }
    if (request.no_repair) {
        settings.repair = false;
    }
    return settings;
}

void SetSettings(files::AnyDocument& document, const engine::RunSettings& settings) {
    std::visit([&](auto& d) { d.settings = settings; }, document);
}

}  // namespace

int NodeOf(const QString& text, const files::AnyDocument& document) {
    const auto* graph = std::get_if<files::GraphDocument>(&document);
    const QStringList none;
    const QStringList& names = graph != nullptr ? graph->names : none;
    if (text.startsWith(QLatin1Char('='))) {
        const qsizetype node = names.indexOf(text.mid(1));
        if (node < 0) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1': the network has no node named '%2'"))
                       .arg(text, text.mid(1)));
        }
        return static_cast<int>(node);
    }
    try {
        return StrToInt(text, QLocale::c());
    } catch (const ConversionError&) {
        // A network without names takes only indexes, as it always has.
        if (names.isEmpty() || text.isEmpty()) {
            throw;
        }
    }
    const qsizetype node = names.indexOf(text);
    if (node < 0) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "'%1' is neither the index nor the name of a node of the "
                                    "network"))
                   .arg(text));
    }
    return static_cast<int>(node);
}

Input LoadInput(const Request& request) {
    Input input{request.file ? files::ReadAnyDocument(*request.file)
                             : files::AnyDocument(files::DefaultNetworkDocument({})),
                {}};
    SetSettings(input.document,
                Overridden(files::SettingsOf(input.document), request, input.document));
    return input;
}

}  // namespace cli
