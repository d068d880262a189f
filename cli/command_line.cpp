// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include "cli/all_pairs.h"
#include "cli/analysis_text.h"
#include "cli/comparison_text.h"
#include "cli/network_input.h"
#include "cli/report_file.h"
#include "cli/request.h"
#include "cli/run_words.h"
#include "cli/tool_text.h"
#include "engine/diagram_source.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/parallel_work.h"
#include "engine/reliability_analysis.h"
#include "engine/run_settings.h"
#include "files/analysis_report.h"
#include "files/conversions.h"
#include "files/design_comparison.h"
#include "files/file_access.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "files/refusal_text.h"
#include "files/run_report.h"
#include "irventa/version.h"

namespace cli {

namespace {

// The ten-node network with the settings of its run.
struct Loaded {
    engine::Network network;
    engine::RunSettings settings;
};

// The threads to share work out on: as many as asked, but no more than the cores, since each
// takes memory of its own (a run's storage for every pair of --all-pairs) and more would gain
// nothing.
int Threads(const Request& request) {
    const int cores = engine::CoreCount();
    return std::min(request.threads.value_or(cores), cores);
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

files::RunReport RunOne(const Loaded& loaded, const Request& request, unsigned seed) {
    const auto model = std::make_unique<engine::ModelState>();
    engine::ApplySettings(*model, loaded.settings);
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(seed);
    engine::RunModel(runner, loaded.network, *model, recorder);
    files::RunReport report = files::ReportOf(*model, seed);
    if (request.curve || request.report) {
        report.series = recorder.Series();
    }
    return report;
}

// How far the decision diagram may go, as the options say.
engine::DiagramLimit LimitOf(const Request& request) {
    engine::DiagramLimit limit;
    limit.off = !request.exact;
    if (request.exact_memory) {
        limit.most_bytes = *request.exact_memory;
    }
    return limit;
}

// A network beyond the ten-node form, by the engines that need no path table, its exact
// values by a decision diagram within the memory allowed.
files::RunReport RunGraphOne(const files::GraphDocument& document, const Request& request,
                             unsigned seed) {
    engine::GraphRunSettings settings;
    settings.run = document.settings;
    settings.seed = seed;
    settings.threads = Threads(request);
    if (request.all_terminal) {
        settings.terminals = engine::AllTerminals(document.graph);
    }
    for (const QString& terminal : request.terminals) {
        settings.terminals.push_back(NodeOf(terminal, document));
    }
    engine::CheckGraphRun(document.graph, settings);
    std::optional<engine::GraphReliability> exact;
    const engine::DiagramLimit limit = LimitOf(request);
    if (!document.settings.repair) {
        exact.emplace(document.graph, engine::TerminalsOf(settings), limit);
    }
    std::optional<engine::DiagramSource> source;
    if (exact) {
        source.emplace(*exact);
    }
    files::SeriesRecorder recorder;
    const engine::GraphRun run =
        engine::RunGraph(document.graph, settings, recorder, nullptr, source ? &*source : nullptr);
    files::RunReport report = files::ReportOf(run, seed);
    report.terminals = settings.terminals;
    for (int terminal : settings.terminals) {
        report.terminal_names.push_back(files::NodeName(document, terminal));
    }
    if (exact && !limit.off) {
        report.method->diagram = exact->Exact();
        report.method->frontier_width = exact->Size().frontier_width;
        report.method->diagram_nodes = exact->Size().nodes;
        report.method->diagram_bytes = exact->Size().bytes;
        report.method->memory_limit = limit.most_bytes;
    }
    if (request.curve || request.report) {
        report.series = recorder.Series();
    }
    return report;
}

// A single run's results as the options ask for them: printed, or its report written to the
// file --report names, with nothing printed.
QByteArray Output(const files::RunReport& report, const files::AnyDocument& document,
                  const Request& request) {
    if (request.report) {
        WriteRunReport(request, document, report, Threads(request));
        return {};
    }
    return Report(report, request.format);
}

// Every FILE read as a single run would read it, the options applied to each.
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

QByteArray RunAllPairs(const Loaded& loaded, const Request& request, unsigned seed) {
    const PairTable table = ComputePairTable(
        loaded.network,
        request.trials ? std::optional<engine::RunSettings>(loaded.settings) : std::nullopt, seed,
        Threads(request));
    switch (request.format) {
        case Format::Json:
            return PairTableJson(table);
        case Format::Csv:
            return PairTableCsv(table);
        case Format::Text:
            break;
    }
    return PairTableText(table).toUtf8();
}

// The analysis of the network between the settings' two ends.
QByteArray RunAnalysis(const Loaded& loaded, const Request& request) {
    const engine::RunSettings& settings = loaded.settings;
    const int cut_order = request.cut_order.value_or(kDefaultCutOrder);
    const engine::ReliabilityAnalysis analysis = engine::AnalyseReliability(
        loaded.network, settings.jstart, settings.jend, request.time.value_or(kDefaultAnalysisTime),
        cut_order, Threads(request));
    switch (request.format) {
        case Format::Json:
            return files::AnalysisJson(analysis);
        case Format::Csv:
            return files::AnalysisCsv(analysis);
        case Format::Text:
            break;
    }
    return AnalysisText(analysis, settings.jstart, settings.jend, cut_order).toUtf8();
}

QByteArray Run(const Request& request, QStringList& notes) {
    if (request.help) {
        return request.help_text.toUtf8();
    }
    if (request.version) {
        return QByteArray(kToolName) + ' ' + kIrventaVersion + '\n';
    }
    // As in the window, a run without a seed draws a sequence of its own second; the seed is
    // printed all the same, so that any run can be repeated with --seed.
    const unsigned seed = request.seed.value_or(static_cast<unsigned>(std::time(nullptr)));
    if (request.compare) {
        return RunComparison(request, notes);
    }
    const Input input = LoadInput(request);
    notes = input.notes;
    const bool among_terminals = !request.terminals.isEmpty() || request.all_terminal;
    // A set of terminals is the graph engines' question, whatever the network.
    if (among_terminals && files::IsTenNode(input.document) && !request.analysis) {
        return Output(
            RunGraphOne(files::GraphDocumentOf(std::get<files::NetworkDocument>(input.document)),
                        request, seed),
            input.document, request);
    }
    const auto* ten = std::get_if<files::NetworkDocument>(&input.document);
    if (ten == nullptr) {
        if (request.analysis || request.all_pairs) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                        "--analysis and --all-pairs take only a network of ten "
                                        "nodes and one link rate for now")));
        }
        return Output(RunGraphOne(std::get<files::GraphDocument>(input.document), request, seed),
                      input.document, request);
    }
    // A single run of the ten-node program has no work to share out; its report's analysis has.
    if (request.threads && !request.analysis && !request.all_pairs && !request.report) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--threads is an option of --all-pairs, --analysis, --report "
                                    "and the runs of networks beyond ten nodes and one link "
                                    "rate")));
    }
    const Loaded loaded{files::NetworkOf(*ten), ten->settings};
    // Every pair has its own start and end, so only the other settings are checked for all of
    // them: with any two distinct nodes.
    engine::RunSettings checked = loaded.settings;
    if (request.all_pairs) {
        checked.jstart = 0;
        checked.jend = 1;
    }
    engine::CheckRunSettings(checked);
    if (request.analysis) {
        return RunAnalysis(loaded, request);
    }
    return request.all_pairs ? RunAllPairs(loaded, request, seed)
                             : Output(RunOne(loaded, request, seed), input.document, request);
}

// The code --lang gives, the last one given; none without it. Read as the parser reads it: up to
// a "--", after which everything is a file.
std::optional<QString> LanguageArgument(const QStringList& arguments) {
    const QString option = QStringLiteral("--lang");
    std::optional<QString> code;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument == option && i + 1 < arguments.size()) {
            code = arguments[++i];
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            code = argument.mid(option.size() + 1);
        }
    }
    return code;
}

// The system's languages as the other tools of a script read them. Qt takes LANGUAGE even under
// the C locale, which a desktop session sets for every program; gettext ignores it there, so
// that LC_ALL=C gives every tool's English, and so does this one. No locale at all is C.
QStringList SystemLanguages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (locale.isEmpty()) {
            continue;
        }
        if (locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
            locale.startsWith(QLatin1String("C."))) {
            break;
        }
        return QLocale::system().uiLanguages();
    }
    return {};
}

// Every text of the run, the help's among them, is built after this: the language has to be
// known first. A language the tool does not speak is refused in the system's.
void SpeakAsAsked(const QStringList& arguments) {
    const files::Language system = files::LanguageFor(files::Speaker::Tool, SystemLanguages());
    const std::optional<QString> code = LanguageArgument(arguments);
    const std::optional<files::Language> asked =
        code ? files::LanguageFromCode(*code) : std::optional<files::Language>(system);
    // Without a catalogue the tool still runs, in the languages its texts are written in.
    files::SpeakLanguage(files::Speaker::Tool, asked.value_or(system));
    if (!asked) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a valid language: ru or en"))
                   .arg(*code));
    }
}

// The message as one line after the tool's name, whatever it holds.
void Complain(QIODevice& err, const char* message) {
    QByteArray line = QByteArray(kToolName) + ": " + message;
    line.replace('\n', ' ');
    err.write(line + '\n');
}

}  // namespace

int RunCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    QByteArray output;
    // What was made of a file, said whether the run goes on to succeed or not.
    QStringList notes;
    const auto fail = [&](const QByteArray& message, int status) {
        for (const QString& note : notes) {
            Complain(err, note.toUtf8().constData());
        }
        Complain(err, message.constData());
        return status;
    };
    const auto words = [](const char* text) { return Tr(text).toUtf8(); };
    try {
        SpeakAsAsked(arguments);
        output = Run(Parse(arguments), notes);
    } catch (const InputError& error) {
        return fail(error.what(), kBadInput);
    } catch (const ConversionError& error) {
        return fail(error.what(), kBadInput);
    } catch (const files::DocumentError& error) {
        return fail(error.what(), kBadInput);
    } catch (const engine::SettingsError& error) {
        // The window's words for the tool's options, with a decimal point as the tool reads
        // numbers.
        return fail(
            files::RefusalText(error.refusal(), QStringLiteral("."), files::Speaker::Tool).toUtf8(),
            kBadInput);
    } catch (const std::bad_alloc&) {
        // What was taken is given back on the way here, so the message itself finds room.
        return fail(words(QT_TRANSLATE_NOOP("CommandLine", "not enough memory for this run")),
                    kModellingFailed);
    } catch (const std::exception& error) {
        return fail(error.what(), kModellingFailed);
    } catch (...) {
        return fail(
            words(QT_TRANSLATE_NOOP("CommandLine", "modelling failed for an unknown reason")),
            kModellingFailed);
    }
    for (const QString& note : notes) {
        Complain(err, note.toUtf8().constData());
    }
    if (out.write(output) != output.size()) {
        Complain(err, words(QT_TRANSLATE_NOOP("CommandLine", "the results could not be written"))
                          .constData());
        return kModellingFailed;
    }
    return kSuccess;
}

}  // namespace cli
