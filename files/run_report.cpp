// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/run_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <QCoreApplication>
#include <QStringList>

#include "files/conversions.h"
#include "files/json_writing.h"
#include "files/number_text.h"
#include "files/run_method.h"
#include "files/text_table.h"

namespace files {

namespace {

using engine::SeriesId;

constexpr SeriesId kAllSeries[] = {SeriesId::Bars, SeriesId::Curve, SeriesId::Exact,
                                   SeriesId::Trials};

// Shown where a result does not exist, as the window shows it.
const QString kNoResult = QStringLiteral("—");

// One named value of a report. Whole numbers and the switch are kept apart from the doubles,
// since their text never has a decimal point; every one of them fits a double exactly.
struct Entry {
    enum Kind { Real, Whole, Switch };
    const char* name;
    double value;
    Kind kind = Real;
};

// The settings a run took from the user; the seed is not among them, since a network document's
// settings have none and JSON keeps it beside them.
std::vector<Entry> SettingEntries(const RunReport& r) {
    const engine::RunSettings& s = r.settings;
    return {
        {"start", static_cast<double>(s.jstart), Entry::Whole},
        {"end", static_cast<double>(s.jend), Entry::Whole},
        {"trials", static_cast<double>(s.ntests), Entry::Whole},
        {"bars", static_cast<double>(s.nbars), Entry::Whole},
        {"repair", s.repair ? 1.0 : 0.0, Entry::Switch},
        {"repair_rate", s.repair_speed},
    };
}

// The settings with the seed after them, when there is one, as the CSV and the text list them.
std::vector<Entry> SettingAndSeedEntries(const RunReport& r) {
    std::vector<Entry> entries = SettingEntries(r);
    if (r.seed) {
        entries.push_back({"seed", static_cast<double>(*r.seed), Entry::Whole});
    }
    return entries;
}

bool PathsLeftOut(const RunReport& r) {
    return r.method && r.method->paths_left_out;
}

// A count that was not made is a value that does not exist: null in JSON, empty in CSV.
std::vector<Entry> ResultEntries(const RunReport& r) {
    const Entry paths = PathsLeftOut(r)
                            ? Entry{"paths", std::numeric_limits<double>::quiet_NaN()}
                            : Entry{"paths", static_cast<double>(r.paths), Entry::Whole};
    return {
        {"Tmin", r.Tmin},     {"Tmax", r.Tmax}, {"Tc", r.Tc}, {"Tc_ci", r.Tc_ci},
        {"Texact", r.Texact}, {"Trep", r.Trep}, {"Kr", r.Kr}, paths,
    };
}

QByteArray WholeText(double value) {
    return QByteArray::number(static_cast<qlonglong>(value));
}

// The switch is 0 or 1 in CSV.
QByteArray EntryText(const Entry& entry) {
    return entry.kind == Entry::Real ? NumberText(entry.value) : WholeText(entry.value);
}

// Appends `"name": value` pairs, one a line at `indent`, as members of an object.
void AppendMembers(QByteArray& out, const std::vector<Entry>& entries, const char* indent) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        out += indent;
        out += '"';
        out += entry.name;
        out += "\": ";
        switch (entry.kind) {
            case Entry::Real:
                out += JsonNumber(entry.value);
                break;
            case Entry::Whole:
                out += WholeText(entry.value);
                break;
            case Entry::Switch:
                out += entry.value != 0 ? "true" : "false";
                break;
        }
        out += i + 1 < entries.size() ? ",\n" : "\n";
    }
}

QString Shown(double value) {
    return FloatToStr(value, QLocale::c());
}

QString ShownValue(const Entry& entry, const RunReport& r, const ReportWords& words) {
    const QString name = QLatin1String(entry.name);
    switch (entry.kind) {
        case Entry::Whole:
            return QString::number(static_cast<qlonglong>(entry.value));
        case Entry::Switch:
            return words.Word(entry.value != 0 ? "on" : "off");
        case Entry::Real:
            break;
    }
    if (name == QLatin1String("Texact") && std::isnan(entry.value)) {
        return kNoResult;
    }
    if (name == QLatin1String("Tc") && std::isfinite(r.Tc_ci)) {
        return Shown(entry.value) +
               QStringLiteral(" ± %1 (95 %)").arg(HalfWidthDigits(r.Tc_ci, QLocale::c()));
    }
    return Shown(entry.value);
}

// Rows of cells as left-aligned columns two spaces apart; the last column is not padded.
QString Table(const std::vector<QStringList>& rows) {
    const std::vector<qsizetype> widths = files::ColumnWidths(rows);
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            out += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        }
        out += QLatin1Char('\n');
    }
    return out;
}

}  // namespace

// More digits would only claim a certainty the interval does not have. Whole digits are dropped
// only past six, where the number goes over to an exponent as the other values do.
QString HalfWidthDigits(double half_width, const QLocale& numbers) {
    if (half_width > 0 && (half_width >= 1e6 || half_width < 1e-4)) {
        int exponent = static_cast<int>(std::floor(std::log10(half_width)));
        double mantissa = std::round(half_width / std::pow(10.0, exponent) * 100) / 100;
        if (mantissa >= 10) {
            mantissa /= 10;
            ++exponent;
        }
        return FloatToStr(mantissa, numbers) + QLatin1Char('E') + QString::number(exponent);
    }
    const int magnitude = half_width > 0 ? static_cast<int>(std::floor(std::log10(half_width))) : 0;
    QLocale plain = numbers;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(half_width, 'f', std::max(0, 2 - magnitude));
}

QString SeriesName(SeriesId series) {
    switch (series) {
        case SeriesId::Bars:
            return QStringLiteral("bars");
        case SeriesId::Curve:
            return QStringLiteral("curve");
        case SeriesId::Exact:
            return QStringLiteral("exact");
        case SeriesId::Trials:
            return QStringLiteral("trials");
    }
    return {};
}

RunReport ReportOf(const engine::GraphRun& run, std::optional<unsigned> seed) {
    RunReport report;
    report.Tmin = run.Tmin;
    report.Tmax = run.Tmax;
    report.Tc = run.Tc;
    report.Tc_ci = run.Tc_ci;
    report.Texact = run.Texact.value_or(std::numeric_limits<double>::quiet_NaN());
    report.Trep = run.Trep;
    report.Kr = run.Kr;
    report.paths = run.paths.value_or(0);
    report.settings = run.settings.run;
    report.seed = seed;
    RunMethod method;
    method.exact_left_out = run.exact_left_out;
    method.paths_left_out = run.paths_left_out;
    report.method = method;
    return report;
}

RunReport ReportOf(const engine::ModelState& model, std::optional<unsigned> seed) {
    RunReport report;
    static_cast<RunResults&>(report) = ShownResults(model);
    report.settings = engine::SettingsOf(model);
    report.seed = seed;
    return report;
}

void SeriesRecorder::ClearSeries(SeriesId series) {
    points_[static_cast<int>(series)].clear();
}

void SeriesRecorder::SetBottomAxisMaximum(double) {}

void SeriesRecorder::AddPoint(SeriesId series, double x, double y, const std::string&, int) {
    points_[static_cast<int>(series)].push_back({x, y});
}

std::vector<ReportSeries> SeriesRecorder::Series() const {
    std::vector<ReportSeries> series;
    for (const SeriesId id : kAllSeries) {
        series.push_back({SeriesName(id), points_[static_cast<int>(id)]});
    }
    return series;
}

QByteArray ReportCsv(const RunReport& report) {
    QByteArray out = "kind,name,time,value\n";
    const auto rows = [&out](const char* kind, const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            out += kind;
            out += ',';
            out += entry.name;
            out += ",,";
            out += EntryText(entry);
            out += '\n';
        }
    };
    rows("setting", SettingAndSeedEntries(report));
    if (!report.terminals.empty()) {
        out += "setting,terminals,,";
        for (std::size_t i = 0; i < report.terminals.size(); ++i) {
            out += (i == 0 ? "" : " ") + QByteArray::number(report.terminals[i]);
        }
        out += '\n';
    }
    rows("result", ResultEntries(report));
    if (report.method) {
        const RunMethod& m = *report.method;
        out += QByteArray("method,exact,,") + (m.diagram ? "diagram" : "none") + '\n';
        out += "method,frontier_width,," +
               (m.frontier_width ? QByteArray::number(*m.frontier_width) : QByteArray()) + '\n';
        if (m.exact_left_out) {
            out +=
                QByteArray("method,exact_left_out,,") + ExactLeftOutCode(*m.exact_left_out) + '\n';
        }
        if (m.paths_left_out) {
            out +=
                QByteArray("method,paths_left_out,,") + PathsLeftOutCode(*m.paths_left_out) + '\n';
        }
    }
    for (const ReportSeries& series : report.series) {
        const QByteArray name = series.name.toUtf8();
        for (const ReportPoint& point : series.points) {
            out += "series," + name + ',' + NumberText(point.x) + ',' + NumberText(point.y) + '\n';
        }
    }
    return out;
}

QByteArray ReportJson(const RunReport& report) {
    QByteArray out = "{\n";
    if (!report.terminals.empty()) {
        out += "    \"terminals\": [";
        for (std::size_t i = 0; i < report.terminals.size(); ++i) {
            out += (i == 0 ? "" : ", ") + QByteArray::number(report.terminals[i]);
        }
        out += "],\n";
    }
    if (report.method) {
        const RunMethod& m = *report.method;
        out += QByteArray("    \"exact\": \"") + (m.diagram ? "diagram" : "none") + "\",\n";
        out += "    \"frontier_width\": " +
               (m.frontier_width ? QByteArray::number(*m.frontier_width) : QByteArray("null")) +
               ",\n";
        if (m.exact_left_out) {
            out += "    \"exact_left_out\": " + JsonString(ExactLeftOutText(m)) + ",\n";
        }
        if (m.paths_left_out) {
            out += "    \"paths_left_out\": " + JsonString(PathsLeftOutText(*m.paths_left_out)) +
                   ",\n";
        }
    }
    out += "    \"settings\": {\n";
    AppendMembers(out, SettingEntries(report), "        ");
    out += "    },\n";
    if (report.seed) {
        out += "    \"seed\": " + QByteArray::number(*report.seed) + ",\n";
    }
    out += "    \"results\": {\n";
    AppendMembers(out, ResultEntries(report), "        ");
    out += "    }";
    if (!report.series.empty()) {
        out += ",\n    \"series\": {\n";
        for (std::size_t s = 0; s < report.series.size(); ++s) {
            const ReportSeries& series = report.series[s];
            out += "        \"" + series.name.toUtf8() + "\": [";
            for (std::size_t i = 0; i < series.points.size(); ++i) {
                out += i == 0 ? "\n            [" : ",\n            [";
                out += JsonNumber(series.points[i].x) + ", " + JsonNumber(series.points[i].y) + ']';
            }
            out += series.points.empty() ? "]" : "\n        ]";
            out += s + 1 < report.series.size() ? ",\n" : "\n";
        }
        out += "    }";
    }
    out += "\n}\n";
    return out;
}

QString ReportWords::Word(const char* name) const {
    return QString::fromLatin1(name);
}

QString ReportWords::SeriesHeading(const QString& series, qsizetype points) const {
    return QStringLiteral("%1: %2 points").arg(series).arg(points);
}

QString ReportText(const RunReport& report, const ReportWords& words) {
    std::vector<QStringList> rows;
    // Among terminals the settings' ends play no part: the terminals take their place.
    const bool among_terminals = !report.terminal_names.isEmpty();
    if (among_terminals) {
        rows.push_back({words.Word("terminals"), report.terminal_names.join(QStringLiteral(", "))});
    }
    for (const Entry& entry : SettingAndSeedEntries(report)) {
        const std::string_view name = entry.name;
        if (among_terminals && (name == "start" || name == "end")) {
            continue;
        }
        rows.push_back({words.Word(entry.name), ShownValue(entry, report, words)});
    }
    rows.push_back({});
    for (const Entry& entry : ResultEntries(report)) {
        // The interval follows Tc on its line, to the digits that mean something.
        if (std::string_view(entry.name) == "Tc_ci") {
            continue;
        }
        QString value = ShownValue(entry, report, words);
        if (std::string_view(entry.name) == "paths" && PathsLeftOut(report)) {
            value = kNoResult + QStringLiteral(" (") +
                    PathsLeftOutText(*report.method->paths_left_out) + QLatin1Char(')');
        }
        if (std::string_view(entry.name) == "Texact" && report.method &&
            report.method->exact_left_out) {
            value = kNoResult + QStringLiteral(" (") + ExactLeftOutText(*report.method) +
                    QLatin1Char(')');
        }
        rows.push_back({words.Word(entry.name), value});
    }
    if (report.method) {
        const RunMethod& m = *report.method;
        rows.push_back({words.Word("exact"), words.Word(m.diagram ? "diagram" : "none")});
        if (m.frontier_width) {
            rows.push_back({words.Word("frontier_width"), QString::number(*m.frontier_width)});
        }
        if (m.diagram) {
            rows.push_back(
                {words.Word("diagram"),
                 QCoreApplication::translate("RunMethod", "узлов: %1, памяти: %2")
                     .arg(QString::number(m.diagram_nodes), BytesText(m.diagram_bytes))});
        }
    }
    QString out = Table(rows);
    for (const ReportSeries& series : report.series) {
        out += QLatin1Char('\n') + words.SeriesHeading(series.name, series.points.size()) +
               QLatin1Char('\n');
        if (series.points.empty()) {
            continue;
        }
        std::vector<QStringList> points = {{words.Word("time"), words.Word("value")}};
        for (const ReportPoint& point : series.points) {
            points.push_back({Shown(point.x), Shown(point.y)});
        }
        out += Table(points);
    }
    return out;
}

}  // namespace files
