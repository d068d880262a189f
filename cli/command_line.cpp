// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <ctime>
#include <exception>
#include <new>
#include <optional>

#include <QCoreApplication>
#include <QLocale>

#include "cli/availability_mode.h"
#include "cli/comparison_mode.h"
#include "cli/graph_modes.h"
#include "cli/network_input.h"
#include "cli/request.h"
#include "cli/ten_node_modes.h"
#include "cli/tool_text.h"
#include "engine/run_settings.h"
#include "engine/settings_error.h"
#include "files/conversions.h"
#include "files/file_access.h"
#include "files/graph_document.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "files/refusal_text.h"
#include "irventa/version.h"

namespace cli {

namespace {

// A network beyond the ten-node form, or any network among terminals: the engines for any
// network.
QByteArray RunGraph(const files::GraphDocument& graph, const Request& request, unsigned seed) {
    if (request.availability) {
        return RunAvailability(graph, request, seed);
    }
    if (request.analysis) {
        return RunGraphAnalysis(graph, request);
    }
    if (request.all_pairs) {
        return RunGraphAllPairs(graph, request, seed);
    }
    return RunGraphOne(graph, request, seed);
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
    const auto* ten = std::get_if<files::NetworkDocument>(&input.document);
    if (ten == nullptr) {
        return RunGraph(std::get<files::GraphDocument>(input.document), request, seed);
    }
    // A set of terminals, and the model of independent repair, are the questions of the engines
    // for any network, whatever the network.
    if (!request.terminals.isEmpty() || request.all_terminal || request.availability) {
        return RunGraph(files::GraphDocumentOf(*ten), request, seed);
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
    return request.all_pairs ? RunAllPairs(loaded, request, seed) : RunOne(loaded, request, seed);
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
