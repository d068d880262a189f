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
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/parallel_work.h"
#include "engine/reliability_analysis.h"
#include "engine/run_settings.h"
#include "files/analysis_report.h"
#include "files/conversions.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "files/refusal_text.h"
#include "files/run_report.h"
#include "irventa/version.h"

namespace cli {

namespace {

constexpr char kToolName[] = "irventa-cli";
// The analysis' time is the model's own horizon unless asked; cuts of three elements are what a
// table can still show of a dense network.
constexpr double kDefaultAnalysisTime = 20000;
constexpr int kDefaultCutOrder = 3;

/// Input that is wrong before the engine or a file could say so: what() is the message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const QString& message) {
    throw InputError(message.toStdString());
}

QString Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// The words of a single run's text report. The results' names are symbols, the same in every
// language, and stay as they are.
class RunWords final : public files::ReportWords {
  public:
    QString Word(const char* name) const override {
        static constexpr const char* kWords[] = {
            QT_TRANSLATE_NOOP("RunText", "start"),  QT_TRANSLATE_NOOP("RunText", "end"),
            QT_TRANSLATE_NOOP("RunText", "trials"), QT_TRANSLATE_NOOP("RunText", "bars"),
            QT_TRANSLATE_NOOP("RunText", "repair"), QT_TRANSLATE_NOOP("RunText", "repair_rate"),
            QT_TRANSLATE_NOOP("RunText", "seed"),   QT_TRANSLATE_NOOP("RunText", "paths"),
            QT_TRANSLATE_NOOP("RunText", "on"),     QT_TRANSLATE_NOOP("RunText", "off"),
            QT_TRANSLATE_NOOP("RunText", "time"),   QT_TRANSLATE_NOOP("RunText", "value"),
        };
        for (const char* word : kWords) {
            if (std::strcmp(word, name) == 0) {
                return QCoreApplication::translate("RunText", word);
            }
        }
        return QString::fromLatin1(name);
    }

    // A series' name is a noun of its own, apart from the setting that may share its English.
    QString SeriesHeading(const QString& series, qsizetype points) const override {
        struct Noun {
            const char* source;
            const char* comment;
        };
        static constexpr Noun kSeries[] = {
            QT_TRANSLATE_NOOP3("RunText", "bars", "series"),
            QT_TRANSLATE_NOOP3("RunText", "curve", "series"),
            QT_TRANSLATE_NOOP3("RunText", "exact", "series"),
            QT_TRANSLATE_NOOP3("RunText", "trials", "series"),
        };
        QString name = series;
        for (const Noun& known : kSeries) {
            if (series == QLatin1String(known.source)) {
                name = QCoreApplication::translate("RunText", known.source, known.comment);
            }
        }
        return QCoreApplication::translate("RunText", "%1: %2 points").arg(name).arg(points);
    }
};

enum class Format { Text, Json, Csv };

// What the command line asks for, read but not yet checked against any limit.
struct Request {
    bool help = false;
    bool version = false;
    QString help_text;
    std::optional<QString> file;
    std::optional<int> from;
    std::optional<int> to;
    std::optional<int> trials;
    std::optional<int> bars;
    std::optional<double> repair_rate;
    bool no_repair = false;
    std::optional<unsigned> seed;
    Format format = Format::Text;
    bool curve = false;
    bool all_pairs = false;
    bool analysis = false;
    std::optional<double> time;
    std::optional<int> cut_order;
    std::optional<int> threads;
};

// A file's network with the settings it comes with, or the default network and settings.
struct Loaded {
    engine::Network network;
    engine::RunSettings settings;
};

// Numbers read as the window reads them, with a decimal point: the same text gives the same
// number and a bad one the same message, in the language the tool speaks.
std::optional<int> WholeOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    return StrToInt(parser.value(option), QLocale::c());
}

// A number too small for a double is refused, as in a file, rather than taken for 0.
std::optional<double> RealOption(const QCommandLineParser& parser,
                                 const QCommandLineOption& option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    return StrToFloatWithinDoubles(parser.value(option), QLocale::c());
}

// A seed is an unsigned, which StrToInt cannot hold all of: decimal digits alone, surrounding
// white space allowed as for the other numbers.
unsigned SeedOf(const QString& text) {
    const std::string digits = text.trimmed().toStdString();
    unsigned seed = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, seed);
    if (digits.empty() || digits.front() == '-' || result.ec != std::errc() || result.ptr != end) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "'%1' is not a valid seed: a seed is a whole number from 0 "
                                    "to %2"))
                   .arg(text)
                   .arg(std::numeric_limits<unsigned>::max()));
    }
    return seed;
}

Format FormatOf(const QString& text) {
    if (text == QLatin1String("text")) {
        return Format::Text;
    }
    if (text == QLatin1String("json")) {
        return Format::Json;
    }
    if (text == QLatin1String("csv")) {
        return Format::Csv;
    }
    Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a valid format: text, json or csv"))
               .arg(text));
}

Request Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Models how reliably two nodes of a ten-node network stay connected "
                             "while its nodes and links fail at random, and prints the results.")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption from(
        QStringLiteral("from"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The start node, 0 to 9 (0 by default).")),
        QStringLiteral("N"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The end node, 0 to 9 (5 by default).")),
        QStringLiteral("N"));
    const QCommandLineOption trials(
        QStringLiteral("trials"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The number of Monte-Carlo trials, 1 to 1000000 (6000 by default).")),
        QStringLiteral("N"));
    const QCommandLineOption bars(
        QStringLiteral("bars"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The number of chart bars, 1 to 999 (30 by default).")),
        QStringLiteral("N"));
    const QCommandLineOption repair(
        QStringLiteral("repair"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Switch repair on at RATE, 0.0001 to 0.005 (off by default).")),
        QStringLiteral("RATE"));
    const QCommandLineOption no_repair(
        QStringLiteral("no-repair"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Switch repair off, whatever FILE says (the rate stays as it is).")));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Seed the generator with N, 0 to 4294967295, so that the run repeats "
                             "exactly; without it the seed is the calendar time. The seed a run "
                             "used is printed with its results.")),
        QStringLiteral("N"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "The output: text (the default), json or csv.")),
        QStringLiteral("FORMAT"));
    const QCommandLineOption curve(
        QStringLiteral("curve"),
        Tr(QT_TRANSLATE_NOOP(
            "CommandLine", "Add the chart's series (bars, curve, exact, trials) to the output.")));
    const QCommandLineOption all_pairs(
        QStringLiteral("all-pairs"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "For every ordered pair of nodes, the exact mean time to "
                             "disconnection, and Tc when --trials is given, as a 10 x 10 table "
                             "with the weakest pair marked. Ignores --from, --to and --curve.")));
    const QCommandLineOption analysis(
        QStringLiteral("analysis"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "What matters in the connection, exactly and without repair: the "
                             "importance of every node and link, the minimal cuts and the new "
                             "links that would help most, at --time with cuts of up to "
                             "--cut-order elements. Ignores --trials, --bars, --repair, --seed "
                             "and --curve.")));
    const QCommandLineOption time(
        QStringLiteral("time"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The mission time of --analysis, at least 0 (20000 by default).")),
        QStringLiteral("T"));
    const QCommandLineOption cut_order(
        QStringLiteral("cut-order"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The most elements in a cut --analysis lists, %1 to %2 (%3 by "
                             "default)."))
            .arg(engine::kLeastCutOrder)
            .arg(engine::kGreatestCutOrder)
            .arg(kDefaultCutOrder),
        QStringLiteral("K"));
    const QCommandLineOption threads(
        QStringLiteral("threads"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The threads --all-pairs and --analysis work on, 1 or more, and no "
                             "more than the cores (one for each core by default); the output is "
                             "the same for any number.")),
        QStringLiteral("N"));
    // Read before the parser is built, by SpeakAsAsked; listed here for the help and so that
    // the parser knows it.
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The language of the output: ru or en (by default the system's: "
                             "Russian for a Russian system, English otherwise).")),
        QStringLiteral("LANG"));
    parser.addOptions({from, to, trials, bars, repair, no_repair, seed, format, curve, all_pairs,
                       analysis, time, cut_order, threads, lang});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "A network file; without it, the default network and settings. "
                             "Options override the file's settings.")),
        QStringLiteral("[FILE]"));

    if (!parser.parse(arguments)) {
        Refuse(parser.errorText());
    }
    Request request;
    // --help-all comes with the help option; with no options of Qt's own it shows the same.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.help = true;
        request.help_text = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.version = true;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        Refuse(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1': only one FILE can be read")).arg(files[1]));
    }
    if (!files.isEmpty()) {
        request.file = files[0];
    }
    request.from = WholeOption(parser, from);
    request.to = WholeOption(parser, to);
    request.trials = WholeOption(parser, trials);
    request.bars = WholeOption(parser, bars);
    if (parser.isSet(repair) && parser.isSet(no_repair)) {
        Refuse(Tr(
            QT_TRANSLATE_NOOP("CommandLine", "--repair and --no-repair cannot be given together")));
    }
    request.repair_rate = RealOption(parser, repair);
    request.no_repair = parser.isSet(no_repair);
    if (parser.isSet(seed)) {
        request.seed = SeedOf(parser.value(seed));
    }
    if (parser.isSet(format)) {
        request.format = FormatOf(parser.value(format));
    }
    request.curve = parser.isSet(curve);
    request.all_pairs = parser.isSet(all_pairs);
    request.analysis = parser.isSet(analysis);
    request.time = RealOption(parser, time);
    request.cut_order = WholeOption(parser, cut_order);
    request.threads = WholeOption(parser, threads);
    if (request.threads && *request.threads < 1) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--threads must be 1 or more")));
    }
    // Said rather than ignored: a time given without the analysis would look as if it counted.
    if ((request.time || request.cut_order) && !request.analysis) {
        Refuse(Tr(
            QT_TRANSLATE_NOOP("CommandLine", "--time and --cut-order are options of --analysis")));
    }
    // A single run has no work to share out.
    if (request.threads && !request.analysis && !request.all_pairs) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--threads is an option of --all-pairs and --analysis")));
    }
    if (request.analysis && request.all_pairs) {
        Refuse(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "--analysis and --all-pairs cannot be combined")));
    }
    return request;
}

// The threads to share work out on: as many as asked, but no more than the cores, since each
// takes memory of its own (a run's storage for every pair of --all-pairs) and more would gain
// nothing.
int Threads(const Request& request) {
    const int cores = engine::CoreCount();
    return std::min(request.threads.value_or(cores), cores);
}

Loaded LoadNetwork(const Request& request) {
    if (!request.file) {
        return {engine::DefaultNetwork(), {}};
    }
    const files::NetworkDocument document = files::ReadNetworkDocument(*request.file);
    return {files::NetworkOf(document), document.settings};
}

engine::RunSettings Overridden(engine::RunSettings settings, const Request& request) {
    settings.jstart = request.from.value_or(settings.jstart);
    settings.jend = request.to.value_or(settings.jend);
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

QByteArray RunOne(const Loaded& loaded, const Request& request, unsigned seed) {
    const auto model = std::make_unique<engine::ModelState>();
    engine::ApplySettings(*model, loaded.settings);
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(seed);
    engine::RunModel(runner, loaded.network, *model, recorder);
    files::RunReport report = files::ReportOf(*model, seed);
    if (request.curve) {
        report.series = recorder.Series();
    }
    switch (request.format) {
        case Format::Json:
            return files::ReportJson(report);
        case Format::Csv:
            return files::ReportCsv(report);
        case Format::Text:
            break;
    }
    return files::ReportText(report, RunWords()).toUtf8();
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

QByteArray Run(const Request& request) {
    if (request.help) {
        return request.help_text.toUtf8();
    }
    if (request.version) {
        return QByteArray(kToolName) + ' ' + kIrventaVersion + '\n';
    }
    // As in the window, a run without a seed draws a sequence of its own second; the seed is
    // printed all the same, so that any run can be repeated with --seed.
    const unsigned seed = request.seed.value_or(static_cast<unsigned>(std::time(nullptr)));
    Loaded loaded = LoadNetwork(request);
    loaded.settings = Overridden(loaded.settings, request);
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
    try {
        SpeakAsAsked(arguments);
        output = Run(Parse(arguments));
    } catch (const InputError& error) {
        Complain(err, error.what());
        return kBadInput;
    } catch (const ConversionError& error) {
        Complain(err, error.what());
        return kBadInput;
    } catch (const files::DocumentError& error) {
        Complain(err, error.what());
        return kBadInput;
    } catch (const engine::SettingsError& error) {
        // The window's words for the tool's options, with a decimal point as the tool reads
        // numbers.
        Complain(err, files::RefusalText(error.refusal(), QStringLiteral("."), files::Speaker::Tool)
                          .toUtf8()
                          .constData());
        return kBadInput;
    } catch (const std::bad_alloc&) {
        // What was taken is given back on the way here, so the message itself finds room.
        Complain(err, Tr(QT_TRANSLATE_NOOP("CommandLine", "not enough memory for this run"))
                          .toUtf8()
                          .constData());
        return kModellingFailed;
    } catch (const std::exception& error) {
        Complain(err, error.what());
        return kModellingFailed;
    } catch (...) {
        Complain(err, Tr(QT_TRANSLATE_NOOP("CommandLine", "modelling failed for an unknown reason"))
                          .toUtf8()
                          .constData());
        return kModellingFailed;
    }
    if (out.write(output) != output.size()) {
        Complain(err, Tr(QT_TRANSLATE_NOOP("CommandLine", "the results could not be written"))
                          .toUtf8()
                          .constData());
        return kModellingFailed;
    }
    return kSuccess;
}

}  // namespace cli
