// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/request.h"

#include <charconv>
#include <limits>
#include <string>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include "cli/tool_text.h"
#include "engine/run_settings.h"
#include "files/conversions.h"

namespace cli {

namespace {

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

// A size in bytes: a whole number of at least one megabyte, so that a diagram has room to start.
long long BytesOf(const QString& text) {
    constexpr long long kLeast = 1 << 20;
    const std::string digits = text.trimmed().toStdString();
    long long bytes = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, bytes);
    if (digits.empty() || result.ec != std::errc() || result.ptr != end || bytes < kLeast) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "'%1' is not a valid --exact-memory: a whole number of bytes "
                                    "of at least %2"))
                   .arg(text)
                   .arg(kLeast));
    }
    return bytes;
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

}  // namespace

Request Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Models how reliably two nodes, or a set of them, of a communication "
                             "network stay connected while its nodes and links fail at random, "
                             "and prints the results.")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption from(
        QStringLiteral("from"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The start node, by its number from 0 or by its name (by default "
                             "the file's start, the first node of another program's file, else "
                             "0).")),
        QStringLiteral("X"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The end node, by its number from 0 or by its name (by default the "
                             "file's end, the last node of another program's file, else 5).")),
        QStringLiteral("X"));
    const QCommandLineOption terminal(
        QStringLiteral("terminal"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "A node that must stay connected with the others given so, by index "
                             "or name; give it for each of them, at least two. Instead of --from "
                             "and --to.")),
        QStringLiteral("X"));
    const QCommandLineOption all_terminal(
        QStringLiteral("all-terminal"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Every node of the network must stay connected with every other.")));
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
                             "disconnection, and Tc when --trials is given, as a table of start "
                             "and end nodes with the weakest pair marked (beyond 20 nodes the 20 "
                             "weakest pairs); a network of at most 200 nodes. Ignores --from, "
                             "--to and --curve.")));
    const QCommandLineOption analysis(
        QStringLiteral("analysis"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "What matters in the connection, exactly and without repair: the "
                             "importance of every node and link, the minimal cuts and the new "
                             "links that would help most, at --time with cuts of up to "
                             "--cut-order elements. Ignores --trials, --bars, --repair, --seed "
                             "and --curve.")));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Designs side by side: the exact mean time to disconnection and R at "
                             "--time of every FILE, each between its own ends, and how far each "
                             "lies from the first.")));
    const QCommandLineOption availability(
        QStringLiteral("availability"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The model of independent repair, in which every node and link "
                             "fails at its rate and is repaired at its own: the availability in "
                             "the steady state, the failure frequency, the mean up and down "
                             "times, the mean time to the first disconnection and what each "
                             "element weighs, exactly; with --trials, the model's trials; with "
                             "--curve, A(t).")));
    const QCommandLineOption element_repair_rate(
        QStringLiteral("element-repair-rate"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The repair rate of every element of --availability without one of "
                             "its own (by default the network file's, else none: never "
                             "repaired).")),
        QStringLiteral("R"));
    const QCommandLineOption time_unit(
        QStringLiteral("time-unit"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The unit of the model's times, hour, day or year, for the down "
                             "time per year of --availability (by default the network file's).")),
        QStringLiteral("UNIT"));
    const QCommandLineOption horizon(
        QStringLiteral("horizon"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The length of each history of the trials of --availability (by "
                             "default 100 times the longest mean up time of an element, at most "
                             "1e12).")),
        QStringLiteral("H"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Write the run's report to OUT as a PDF instead of printing the "
                             "results: the network's picture and elements, the settings, the "
                             "results, the chart and the analysis at --time. Needs no "
                             "display.")),
        QStringLiteral("OUT"));
    const QCommandLineOption time(
        QStringLiteral("time"),
        Tr(QT_TRANSLATE_NOOP(
            "CommandLine",
            "The mission time of --analysis, --compare, --availability and --report, at least 0 "
            "(20000 by default).")),
        QStringLiteral("T"));
    const QCommandLineOption cut_order(
        QStringLiteral("cut-order"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The most elements in a cut --analysis and --report list, %1 to %2 "
                             "(%3 by default)."))
            .arg(engine::kLeastCutOrder)
            .arg(engine::kGreatestCutOrder)
            .arg(kDefaultCutOrder),
        QStringLiteral("K"));
    const QCommandLineOption candidate_link(
        QStringLiteral("candidate-link"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "A new link for --analysis to try, as I-J with node indexes; give "
                             "it for each. Without it every pair without a link is tried, on a "
                             "network beyond ten nodes and one link rate while there are at "
                             "most 300, else the 300 pairs two links apart whose nodes weigh "
                             "the most.")),
        QStringLiteral("I-J"));
    const QCommandLineOption threads(
        QStringLiteral("threads"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The threads --all-pairs, --analysis and the trials of a network "
                             "beyond ten nodes and one link rate work on, 1 or more, and no more "
                             "than the cores (one for each core by default); the output is the "
                             "same for any number.")),
        QStringLiteral("N"));
    // Read before the parser is built, by SpeakAsAsked; listed here for the help and so that
    // the parser knows it.
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The language of the output: ru or en (by default the system's: "
                             "Russian for a Russian system, English otherwise).")),
        QStringLiteral("LANG"));
    const QCommandLineOption input_format(
        QStringLiteral("input-format"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "How FILE is read: graphml, gml or csv (an edge list); by default "
                             "its extension says (.graphml, .gml, .csv, .tsv, .txt), and any "
                             "other file is a network document.")),
        QStringLiteral("FORMAT"));
    const QCommandLineOption nodes_file(
        QStringLiteral("nodes"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The nodes of an edge list: a CSV file with the column name and "
                             "optionally rate, and x and y or longitude and latitude.")),
        QStringLiteral("FILE"));
    const QCommandLineOption node_rate(
        QStringLiteral("node-rate"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The failure rate of every node an imported file gives none (by "
                             "default the default network's mean node rate).")),
        QStringLiteral("R"));
    const QCommandLineOption link_rate(
        QStringLiteral("link-rate"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The failure rate of every link an imported file gives none (by "
                             "default the default network's link rate).")),
        QStringLiteral("R"));
    const QCommandLineOption link_rate_per_km(
        QStringLiteral("link-rate-per-km"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "A link of an imported file without a rate whose ends have "
                             "geographic places fails at R times its great-circle length in km "
                             "(at least 1 km); the others take --link-rate.")),
        QStringLiteral("R"));
    const QCommandLineOption save_as(
        QStringLiteral("save-as"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "Also write the network read, with the rates and settings the run "
                             "takes, as a network document to FILE; not with --compare.")),
        QStringLiteral("FILE"));
    const QCommandLineOption exact(
        QStringLiteral("exact"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "on (the default) or off: whether a network beyond ten nodes and one "
                             "link rate gets its exact values by a decision diagram.")),
        QStringLiteral("on|off"));
    const QCommandLineOption exact_memory(
        QStringLiteral("exact-memory"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "The most memory the decision diagram may take, in bytes (2 GiB by "
                             "default); past it the run goes on without exact values and says "
                             "why.")),
        QStringLiteral("BYTES"));
    // In the order the help lists them.
    const QList<QCommandLineOption> options = {from,
                                               to,
                                               terminal,
                                               all_terminal,
                                               trials,
                                               bars,
                                               repair,
                                               no_repair,
                                               seed,
                                               format,
                                               curve,
                                               all_pairs,
                                               analysis,
                                               availability,
                                               element_repair_rate,
                                               time_unit,
                                               horizon,
                                               compare,
                                               report,
                                               time,
                                               cut_order,
                                               candidate_link,
                                               threads,
                                               input_format,
                                               nodes_file,
                                               node_rate,
                                               link_rate,
                                               link_rate_per_km,
                                               save_as,
                                               exact,
                                               exact_memory,
                                               lang};
    parser.addOptions(options);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Tr(QT_TRANSLATE_NOOP("CommandLine",
                             "A network file; without it, the default network and settings. "
                             "Options override the file's settings. --compare takes several.")),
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
    request.compare = parser.isSet(compare);
    request.availability = parser.isSet(availability);
    request.element_repair_rate = RealOption(parser, element_repair_rate);
    if (parser.isSet(time_unit)) {
        request.time_unit = parser.value(time_unit);
    }
    request.horizon = RealOption(parser, horizon);
    if ((request.element_repair_rate || request.time_unit || request.horizon) &&
        !request.availability) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--element-repair-rate, --time-unit and --horizon are options "
                                    "of --availability")));
    }
    if (request.compare) {
        if (files.size() < 2) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--compare takes two FILEs or more")));
        }
        request.compared = files;
    } else if (files.size() > 1) {
        Refuse(
            Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1': only one FILE can be read")).arg(files[1]));
    }
    if (!files.isEmpty() && !request.compare) {
        request.file = files[0];
    }
    if (parser.isSet(input_format)) {
        request.input_format = parser.value(input_format);
    }
    if (parser.isSet(nodes_file)) {
        request.nodes_file = parser.value(nodes_file);
    }
    request.node_rate = RealOption(parser, node_rate);
    request.link_rate = RealOption(parser, link_rate);
    request.link_rate_per_km = RealOption(parser, link_rate_per_km);
    if (parser.isSet(save_as)) {
        request.save_as = parser.value(save_as);
    }
    // Each design would overwrite the one before it: the file left would be the last alone.
    if (request.save_as && request.compare) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--save-as writes the one network read, and does not go with "
                                    "--compare")));
    }
    if (parser.isSet(exact)) {
        const QString value = parser.value(exact);
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "'%1' is not a valid --exact: on or off"))
                       .arg(value));
        }
        request.exact = value == QLatin1String("on");
    }
    if (parser.isSet(exact_memory)) {
        request.exact_memory = BytesOf(parser.value(exact_memory));
    }
    request.terminals = parser.values(terminal);
    request.all_terminal = parser.isSet(all_terminal);
    if (parser.isSet(from)) {
        request.from = parser.value(from);
    }
    if (parser.isSet(to)) {
        request.to = parser.value(to);
    }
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
    if (parser.isSet(report)) {
        request.report = parser.value(report);
    }
    request.time = RealOption(parser, time);
    request.cut_order = WholeOption(parser, cut_order);
    request.candidate_links = parser.values(candidate_link);
    if (!request.candidate_links.isEmpty() && !request.analysis) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--candidate-link is an option of --analysis")));
    }
    request.threads = WholeOption(parser, threads);
    if (request.threads && *request.threads < 1) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine", "--threads must be 1 or more")));
    }
    // Said rather than ignored: a time given without the analysis would look as if it counted.
    if (request.time && !request.analysis && !request.compare && !request.report &&
        !request.availability) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--time is an option of --analysis, --compare, --availability "
                                    "and --report")));
    }
    if (request.cut_order && !request.analysis && !request.report) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--cut-order is an option of --analysis and --report")));
    }
    // The report holds the run's every series in a form of its own.
    if (request.report && (request.analysis || request.all_pairs || request.compare ||
                           request.availability || parser.isSet(format) || request.curve)) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--report is the report of one run: it goes with none of "
                                    "--analysis, --all-pairs, --compare, --availability, --format "
                                    "and --curve")));
    }
    const bool among_terminals = !request.terminals.isEmpty() || request.all_terminal;
    if (among_terminals && (request.from || request.to || request.all_pairs || request.compare)) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--terminal and --all-terminal take the place of --from and "
                                    "--to, and go with neither --all-pairs nor --compare")));
    }
    if (!request.terminals.isEmpty() && request.all_terminal) {
        Refuse(Tr(
            QT_TRANSLATE_NOOP("CommandLine", "--terminal and --all-terminal cannot be combined")));
    }
    if (int(request.analysis) + int(request.all_pairs) + int(request.compare) +
            int(request.availability) >
        1) {
        Refuse(Tr(QT_TRANSLATE_NOOP("CommandLine",
                                    "--analysis, --all-pairs, --compare and --availability cannot "
                                    "be combined")));
    }
    return request;
}

}  // namespace cli
