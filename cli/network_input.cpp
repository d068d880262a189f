// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/network_input.h"

#include <QLocale>

#include "cli/tool_text.h"
#include "engine/network.h"
#include "files/conversions.h"
#include "files/imported_network.h"
#include "files/missing_rates.h"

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

// The format FILE is read in: the one named, or the one its extension says; none for a network
// document.
std::optional<files::ImportFormat> ImportFormatOf(const Request& request) {
    if (request.input_format) {
        const auto named = files::ImportFormatNamed(*request.input_format);
        if (!named) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                        "'%1' is not a valid input format: graphml, gml or csv"))
                       .arg(*request.input_format));
        }
        return named;
    }
    return request.file ? files::ImportFormatOfPath(*request.file) : std::nullopt;
}

bool AsksForRates(const Request& request) {
    return request.node_rate || request.link_rate || request.link_rate_per_km;
}

// Another program's file, its missing rates filled as the options say, with every note.
Input Imported(const Request& request, files::ImportFormat format) {
    if (request.nodes_file && format != files::ImportFormat::EdgeList) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--nodes belongs to an edge list (csv)")));
    }
    files::ImportedNetwork imported =
        files::ImportNetwork(*request.file, format, request.nodes_file.value_or(QString()));
    files::RateDefaults rates = files::DefaultNetworkRates();
    rates.node_rate = request.node_rate.value_or(rates.node_rate);
    rates.link_rate = request.link_rate.value_or(rates.link_rate);
    rates.link_rate_per_km = request.link_rate_per_km.value_or(rates.link_rate_per_km);
    Input input;
    input.notes = imported.notes;
    input.notes += files::FillMissingRates(imported.document, rates);
    input.document = files::Simplest(std::move(imported.document));
    return input;
}

Input Read(const Request& request) {
    if (const auto format = ImportFormatOf(request)) {
        return Imported(request, *format);
    }
    if (request.nodes_file || AsksForRates(request)) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--nodes, --node-rate, --link-rate and --link-rate-per-km "
                                    "belong to a file of another program: a network document "
                                    "gives every rate itself")));
    }
    return {request.file ? files::ReadAnyDocument(*request.file)
                         : files::AnyDocument(files::DefaultNetworkDocument({})),
            {}};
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
    Input input = Read(request);
    SetSettings(input.document,
                Overridden(files::SettingsOf(input.document), request, input.document));
    if (request.save_as) {
        files::WriteAnyDocument(*request.save_as, input.document);
    }
    return input;
}

}  // namespace cli
