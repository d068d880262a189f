// SPDX-License-Identifier: GPL-3.0-or-later
// The results export on reports of arbitrary values: any settings, a seed or none, results and
// points that are not-a-number, infinite, -0, denormal or at the ends of the doubles. What the
// CSV and the JSON forms write must read back, here with readers of their own: every row of the
// CSV has its four fields, the rows come in the order files/run_report.h gives, and every
// number reads back as the very same double, in its shortest form, where it is finite and is
// empty (null in JSON) where it is not; the JSON is valid JSON with its members in order. A
// crash or a sanitizer report is a fault too.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include "engine/model_run.h"
#include "files/run_report.h"

namespace {

// Aborting is how a failed check reaches libFuzzer, which takes it for a crash and keeps the
// input. As it does not return, functions with a result, such as ShortestLength, may end in it
// without a return statement.
[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

// Compares the bits, as == would not do here: it calls 0.0 and -0.0 equal, and a NaN unequal even
// to itself.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The doubles an export treats apart, and any other.
double AnyDouble(FuzzedDataProvider& in) {
    // Drawn before the case is chosen, so the sign takes its input in every case, even where the
    // value is built from raw bits and ignores it.
    const double sign = in.ConsumeBool() ? -1.0 : 1.0;
    switch (in.ConsumeIntegralInRange(0, 11)) {
        case 0:
            return sign * 0.0;
        case 1:
            return sign * std::numeric_limits<double>::infinity();
        case 2:
            // A product with a NaN need not carry the sign over, so copysign sets the sign bit
            // directly.
            return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        case 3:
            // Exact multiples of the smallest denormal: the factor goes up to 2^20, while the
            // normal doubles begin only at 2^52 times that step.
            return sign * std::numeric_limits<double>::denorm_min() *
                   in.ConsumeIntegralInRange(1, 1 << 20);
        case 4:
            // Either the largest denormal or the second smallest normal double, the two neighbours
            // of DBL_MIN.
            return sign * std::nextafter(DBL_MIN, in.ConsumeBool() ? 0.0 : 1.0);
        case 5:
            // Towards 0.0 this is the double just below DBL_MAX; towards DBL_MAX, nextafter
            // returns DBL_MAX itself, so the result stays finite.
            return sign * std::nextafter(DBL_MAX, in.ConsumeBool() ? 0.0 : DBL_MAX);
        case 6:
            // Any bit pattern, so NaNs with other payloads turn up too.
            return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        case 7:
            return sign * in.ConsumeIntegral<int>();
        default:
            // The exponents reach past both ends of the doubles on purpose: 10^-330 underflows to
            // zero and 10^310 overflows to infinity.
            return sign * std::pow(10.0, in.ConsumeFloatingPointInRange(-330.0, 310.0));
    }
}

// Read uses one index for this array, for kSeriesNames and for the recorder's series, so all three
// must keep the same order.
constexpr engine::SeriesId kAllSeries[] = {engine::SeriesId::Bars, engine::SeriesId::Curve,
                                           engine::SeriesId::Exact, engine::SeriesId::Trials};
const char* const kSeriesNames[] = {"bars", "curve", "exact", "trials"};

// Once the input is used up, the provider gives the low end of each range. An empty input
// therefore makes a report with the least int in each whole setting, no repair, no seed, zeros for
// the results and no series.
files::RunReport Read(FuzzedDataProvider& in) {
    files::RunReport report;
    report.settings.jstart = in.ConsumeIntegral<int>();
    report.settings.jend = in.ConsumeIntegral<int>();
    report.settings.ntests = in.ConsumeIntegral<int>();
    report.settings.nbars = in.ConsumeIntegral<int>();
    report.settings.repair = in.ConsumeBool();
    report.settings.repair_speed = AnyDouble(in);
    if (in.ConsumeBool()) {
        report.seed = in.ConsumeIntegral<unsigned>();
    }
    // The order of this list decides which part of the input feeds which result, so changing it
    // gives saved inputs another meaning.
    for (double* result : {&report.Tmin, &report.Tmax, &report.Tc, &report.Tc_ci, &report.Texact,
                           &report.Trep, &report.Kr}) {
        *result = AnyDouble(in);
    }
    report.paths = in.ConsumeIntegral<int>();
    // The chart's series as a run hands them to the recorder, cleared now and then, or none.
    if (in.ConsumeIntegralInRange(0, 7) != 0) {
        files::SeriesRecorder recorder;
        // A plain copy of what the recorder should hold, changed in step with it by each clear and
        // each added point.
        std::vector<files::ReportPoint> expected[std::size(kAllSeries)];
        // Each pass draws at least one byte, so the loop ends. If the input runs out right after
        // the series is chosen, the next draw gives 0 and the pass clears that series.
        while (in.remaining_bytes() > 0) {
            const int s = in.ConsumeIntegralInRange(0, 3);
            if (in.ConsumeIntegralInRange(0, 31) == 0) {
                recorder.ClearSeries(kAllSeries[s]);
                expected[s].clear();
                continue;
            }
            // Two statements rather than two calls among the arguments below, since C++ leaves the
            // order in which arguments are evaluated open and one input could then give different
            // points.
            const double x = AnyDouble(in);
            const double y = AnyDouble(in);
            // Only x and y are compared afterwards; the text and the color passed here play no
            // part in the checks.
            recorder.AddPoint(kAllSeries[s], x, y, "7", engine::UseSeriesColor);
            expected[s].push_back({x, y});
        }
        report.series = recorder.Series();
        // Must come before the loop, which indexes the series up to four. The recorder has to give
        // all four even when some have no points, so a report without series arises here only when
        // no recorder was used.
        if (report.series.size() != std::size(kAllSeries)) {
            Fault("the recorder kept another number of series than four");
        }
        for (std::size_t s = 0; s < std::size(kAllSeries); ++s) {
            const files::ReportSeries& series = report.series[s];
            if (series.name != QLatin1String(kSeriesNames[s]) ||
                series.points.size() != expected[s].size()) {
                Fault("the recorder named a series otherwise or kept other points");
            }
            for (std::size_t i = 0; i < expected[s].size(); ++i) {
                // Compared by bits, so a recorder that lost the sign of a zero or altered a NaN
                // would be caught.
                if (!Same(series.points[i].x, expected[s][i].x) ||
                    !Same(series.points[i].y, expected[s][i].y)) {
                    Fault("the recorder kept a point changed");
                }
            }
        }
    }
    return report;
}

// A named value of a report as the export must show it: a double, a whole number or a switch.
struct Expected {
    // The kind decides how CheckCsvValue and CheckJsonValue read the text and which form they
    // demand.
    enum Kind { Real, Whole, Switch };
    std::string name;
    // One double serves all kinds: a 32-bit int or unsigned fits exactly in its 53 bits of
    // precision, and a switch is 1 or 0.
    double value;
    Kind kind;
};

// The order here is the order demanded of both the CSV rows and the JSON members. The seed is left
// out because its place differs: the last setting row in the CSV, but a member of its own beside
// the settings in JSON.
std::vector<Expected> Settings(const files::RunReport& r) {
    const engine::RunSettings& s = r.settings;
    return {{"start", static_cast<double>(s.jstart), Expected::Whole},
            {"end", static_cast<double>(s.jend), Expected::Whole},
            {"trials", static_cast<double>(s.ntests), Expected::Whole},
            {"bars", static_cast<double>(s.nbars), Expected::Whole},
            {"repair", s.repair ? 1.0 : 0.0, Expected::Switch},
            {"repair_rate", s.repair_speed, Expected::Real}};
}

// As with Settings, both forms are checked against this order, so a new result has to be added
// here at the place where the exports write it.
std::vector<Expected> Results(const files::RunReport& r) {
    return {{"Tmin", r.Tmin, Expected::Real},
            {"Tmax", r.Tmax, Expected::Real},
            {"Tc", r.Tc, Expected::Real},
            {"Tc_ci", r.Tc_ci, Expected::Real},
            {"Texact", r.Texact, Expected::Real},
            {"Trep", r.Trep, Expected::Real},
            {"Kr", r.Kr, Expected::Real},
            {"paths", static_cast<double>(r.paths), Expected::Whole}};
}

// The length of the shortest text printf writes in its %e or %f style that reads back as
// `value`: with the fewest significant digits that do under its rounding, either way.
std::size_t ShortestLength(double value) {
    // Room for the longest fixed form: DBL_MAX has 309 digits, and a denormal near 1e-324 written
    // with 17 digits takes about 340 decimals.
    char buffer[400];
    // Seventeen significant digits are enough to tell any two doubles apart, so a finite value
    // returns from within the loop. The precision is one less because %e puts one digit before the
    // point.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (Same(std::strtod(buffer, nullptr), value)) {
            const std::size_t scientific = std::strlen(buffer);
            // The value must be finite, since an infinity's text has no 'e' to find. For 1500, two
            // digits suffice: "1.5e+03" has 7 characters and exponent 3, the decimals come to
            // max(0, 2 - 1 - 3) = 0, and "1500" wins with 4. For 1e-7, "1e-07" with 5 beats
            // "0.0000001" with 9.
            const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
            std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits - 1 - exponent), value);
            return std::min(scientific, std::strlen(buffer));
        }
    }
    Fault("a double that 17 digits do not write");
}

// A finite double's text: digits with at most a sign, a point and an exponent, that reads back
// as the very same double and is no longer than it needs to be.
void CheckNumber(std::string_view text, double value) {
    // from_chars would also accept "inf" and "nan", so the characters are limited first.
    if (text.empty() || text.find_first_not_of("0123456789.e+-") != std::string_view::npos) {
        Fault("a number written with other characters than a decimal number's");
    }
    double read = 0;
    // from_chars ignores the locale and skips no leading spaces, and comparing `end` below makes
    // sure that nothing is left unread after the number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || !Same(read, value)) {
        Fault("a number reads back as another double");
    }
    // Shorter is allowed: printf writes at least two exponent digits, so "1e-7" passes against the
    // 5 characters of "1e-07".
    if (text.size() > ShortestLength(value)) {
        Fault("a number written longer than it needs");
    }
}

// Reading into an integer rules out points and exponents: on "12.0" from_chars stops at the point,
// and the end check fails. The comparison as doubles is exact for the ints and the unsigned seed
// given here.
void CheckWhole(std::string_view text, double value) {
    long long read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        static_cast<double>(read) != value) {
        Fault("a whole number reads back otherwise");
    }
}

// A value of the CSV: empty for a double that is not finite, 0 or 1 for the switch.
void CheckCsvValue(std::string_view text, const Expected& expected) {
    switch (expected.kind) {
        case Expected::Real:
            if (!std::isfinite(expected.value)) {
                if (!text.empty()) {
                    Fault("a number that is not finite is not left empty in CSV");
                }
                return;
            }
            CheckNumber(text, expected.value);
            return;
        case Expected::Whole:
            CheckWhole(text, expected.value);
            return;
        case Expected::Switch:
            if (text != (expected.value != 0 ? "1" : "0")) {
                Fault("the repair switch is not written 0 or 1 in CSV");
            }
            return;
    }
}

// Keeps empty parts, so n separators always give n + 1 parts: "setting,start,,5" splits into four
// with the third empty, and an empty text gives one empty part. The parts are views, so the text
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

void CheckCsv(const files::RunReport& report) {
    // Must stay alive and unchanged to the end of the function, as the lines and fields below all
    // point into its bytes.
    const QByteArray csv = files::ReportCsv(report);
    const std::string_view text(csv.constData(), static_cast<std::size_t>(csv.size()));
    // With no quotes allowed, a plain split at line feeds and commas reads the file correctly, and
    // a comma inside a field would show up as a fifth field.
    if (text.empty() || text.back() != '\n' || text.find('\r') != std::string_view::npos ||
        text.find('"') != std::string_view::npos) {
        Fault("the CSV does not end its lines with a line feed alone, or quotes");
    }
    // The last line feed is cut off first, or Split would add an empty line after the final row.
    const std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
    if (lines.front() != "kind,name,time,value") {
        Fault("the CSV does not open with its header");
    }
    // Starts behind the header and moves on with each call of next_row, for named rows and points
    // alike, so at the end it must equal the number of lines.
    std::size_t line = 1;
    const auto next_row = [&] {
        if (line >= lines.size()) {
            Fault("the CSV ends before all its rows");
        }
        std::vector<std::string_view> fields = Split(lines[line++], ',');
        if (fields.size() != 4) {
            Fault("a row of the CSV without its four fields");
        }
        return fields;
    };
    const auto named_rows = [&](const char* kind, const std::vector<Expected>& entries) {
        for (const Expected& entry : entries) {
            const std::vector<std::string_view> row = next_row();
            if (row[0] != kind || row[1] != entry.name || !row[2].empty()) {
                Fault("a setting or result row out of order, misnamed or with a time");
            }
            CheckCsvValue(row[3], entry);
        }
    };
    // A report without a seed has no seed row at all, rather than one with an empty value.
    std::vector<Expected> settings = Settings(report);
    if (report.seed) {
        settings.push_back({"seed", static_cast<double>(*report.seed), Expected::Whole});
    }
    named_rows("setting", settings);
    named_rows("result", Results(report));
    // The points follow the results, series by series. A series without points leaves no row, so
    // the CSV does not show it.
    for (const files::ReportSeries& series : report.series) {
        for (const files::ReportPoint& point : series.points) {
            const std::vector<std::string_view> row = next_row();
            if (row[0] != "series" || row[1] != series.name.toStdString()) {
                Fault("a point's row out of order or misnamed");
            }
            // Each coordinate is judged by itself: a point of series "bars" at infinity with the
            // value 2 must read "series,bars,,2". The names given here are not looked at by
            // CheckCsvValue.
            CheckCsvValue(row[2], {"time", point.x, Expected::Real});
            CheckCsvValue(row[3], {"value", point.y, Expected::Real});
        }
    }
    if (line != lines.size()) {
        Fault("the CSV has rows beyond the report's");
    }
}

// JSON as RFC 8259 has it, with every number kept as its own text.
struct Json {
    enum Type { Null, Bool, Number, String, Array, Object };
    Type type = Null;
    bool truth = false;
    // A number stays as text because CheckNumber judges its length as well as its value, which a
    // converted double could no longer show.
    std::string text;
    std::vector<Json> items;         // an array's, or an object's member values
    std::vector<std::string> names;  // an object's member names, one for each of its items
};

// A recursive-descent reader that goes through the text once, moving at_ only forward. Whatever
// breaks the grammar ends the process through Fail, so no method reports an error to its caller.
// The text must outlive the reader, but the Json it returns owns copies.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    Json Document() {
        Json value = Value();
        Space();
        // Only whitespace may follow the one top-level value.
        if (at_ != text_.size()) {
            Fail();
        }
        return value;
    }

  private:
    [[noreturn]] static void Fail() { Fault("ReportJson wrote what is not JSON"); }

    bool AtEnd() const { return at_ >= text_.size(); }
    // The '\0' stands for the end of the text, so callers can look ahead without a bounds check.
    // Take asks AtEnd as well, to tell the end from a NUL byte in the text.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    void Space() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++at_;
        }
    }
    // Skips whitespace even when the character is not there, so a failed Take leaves the reader at
    // the next token. NumberText uses Peek instead, since no space may stand inside a number.
    bool Take(char c) {
        Space();
        if (Peek() == c && !AtEnd()) {
            ++at_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c)) {
            Fail();
        }
    }
    // True if at least one digit was read; the grammar asks for one after a point and in an
    // exponent.
    bool Digits() {
        const std::size_t from = at_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            ++at_;
        }
        return at_ > from;
    }

    Json Value() {
        Space();
        Json value;
        if (Take('{')) {
            value.type = Json::Object;
            // The empty object is settled before the loop, so each comma must be followed by
            // another member and a trailing comma fails at the missing quote.
            if (!Take('}')) {
                do {
                    Space();
                    std::string name = StringValue();
                    Expect(':');
                    // Lists rather than a map, so that the order and any repeated name survive for
                    // the checks to see.
                    value.names.push_back(std::move(name));
                    value.items.push_back(Value());
                } while (Take(','));
                Expect('}');
            }
        } else if (Take('[')) {
            value.type = Json::Array;
            if (!Take(']')) {
                do {
                    value.items.push_back(Value());
                } while (Take(','));
                Expect(']');
            }
        } else if (Peek() == '"') {
            value.type = Json::String;
            value.text = StringValue();
        } else if (Word("true")) {
            value.type = Json::Bool;
            value.truth = true;
        } else if (Word("false")) {
            value.type = Json::Bool;
        } else if (Word("null")) {
            value.type = Json::Null;
        } else {
            // Anything else must be a number: a bare "nan", or a ']' after a trailing comma, ends
            // in NumberText's Fail.
            value.type = Json::Number;
            value.text = NumberText();
        }
        return value;
    }

    // Does not look at what follows the word: in "nullx" the x is left over and fails where a
    // comma, a closing bracket or the end is expected.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    // The string's characters as written, escapes left as they are.
    std::string StringValue() {
        if (Peek() != '"') {
            Fail();
        }
        ++at_;
        std::string value;
        for (;;) {
            if (AtEnd()) {
                Fail();
            }
            const char c = text_[at_++];
            if (c == '"') {
                return value;
            }
            // The cast matters where char is signed: bytes of UTF-8 from 0x80 up would be negative
            // there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail();
            }
            if (c == '\\') {
                if (AtEnd() || std::string_view("\"\\/bfnrtu").find(Peek()) == std::string::npos) {
                    Fail();
                }
                value.push_back(c);
                if (text_[at_] == 'u') {
                    if (text_.size() - at_ < 5 ||
                        text_.substr(at_ + 1, 4).find_first_not_of("0123456789abcdefABCDEF") !=
                            std::string_view::npos) {
                        Fail();
                    }
                }
                continue;
            }
            value.push_back(c);
        }
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    std::string NumberText() {
        const std::size_t from = at_;
        if (Peek() == '-') {
            ++at_;
        }
        // Nothing more is read of the whole part after a leading zero, so in "012" the "12" is
        // left over and the caller fails on it.
        if (Peek() == '0') {
            ++at_;
        } else if (!Digits()) {
            Fail();
        }
        if (Peek() == '.') {
            ++at_;
            if (!Digits()) {
                Fail();
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            if (!Digits()) {
                Fail();
            }
        }
        return std::string(text_.substr(from, at_ - from));
    }

    std::string_view text_;
    // The next character to read; it never passes the text's size, which keeps the substr calls
    // from throwing.
    std::size_t at_ = 0;
};

// A JSON value as the export must show `expected`: a number, null for one that is not finite,
// a whole number, or true and false for the switch.
void CheckJsonValue(const Json& value, const Expected& expected) {
    switch (expected.kind) {
        case Expected::Real:
            if (!std::isfinite(expected.value)) {
                if (value.type != Json::Null) {
                    Fault("a number that is not finite is not null in JSON");
                }
                return;
            }
            // Catches a finite number written as null, the reverse of the case above.
            if (value.type != Json::Number) {
                Fault("a finite number is no JSON number");
            }
            CheckNumber(value.text, expected.value);
            return;
        case Expected::Whole:
            if (value.type != Json::Number) {
                Fault("a whole number is no JSON number");
            }
            CheckWhole(value.text, expected.value);
            return;
        case Expected::Switch:
            if (value.type != Json::Bool || value.truth != (expected.value != 0)) {
                Fault("the repair switch is no JSON true or false");
            }
            return;
    }
}

void CheckMembers(const Json& object, const std::vector<Expected>& entries) {
    // The equal counts are checked first, so the loop can index both lists and a surplus member
    // cannot slip by.
    if (object.type != Json::Object || object.names.size() != entries.size()) {
        Fault("settings or results are no JSON object of their members");
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (object.names[i] != entries[i].name) {
            Fault("a setting or result misnamed or out of order in JSON");
        }
        CheckJsonValue(object.items[i], entries[i]);
    }
}

void CheckJson(const files::RunReport& report) {
    const QByteArray json = files::ReportJson(report);
    QJsonParseError error{};
    // A second opinion on validity only. QJsonObject sorts its members by name and holds numbers
    // already converted, so order and number texts are checked on JsonReader's result instead.
    QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        Fault("Qt's reader refuses the JSON");
    }
    const Json root =
        JsonReader(std::string_view(json.constData(), static_cast<std::size_t>(json.size())))
            .Document();
    std::vector<std::string> names = {"settings", "results"};
    if (report.seed) {
        // Puts the seed between the settings and the results, the order the comparison of names
        // below insists on.
        names.insert(names.begin() + 1, "seed");
    }
    if (!report.series.empty()) {
        names.push_back("series");
    }
    if (root.type != Json::Object || root.names != names) {
        Fault("the JSON is no object of the report's members in their order");
    }
    // Returns a reference into root, so nothing is copied. The names were compared just before, so
    // the search succeeds for the members asked for here.
    const auto member = [&root](std::string_view name) -> const Json& {
        for (std::size_t i = 0; i < root.names.size(); ++i) {
            if (root.names[i] == name) {
                return root.items[i];
            }
        }
        Fault("a member of the JSON is missing");
    };
    CheckMembers(member("settings"), Settings(report));
    CheckMembers(member("results"), Results(report));
    if (report.seed) {
        CheckJsonValue(member("seed"),
                       {"seed", static_cast<double>(*report.seed), Expected::Whole});
    }
    // That no "series" member was written in this case is already settled by the comparison of
    // names.
    if (report.series.empty()) {
        return;
    }
    const Json& series = member("series");
    if (series.type != Json::Object || series.names.size() != report.series.size()) {
        Fault("the series are no JSON object of one member each");
    }
    // Unlike in the CSV, a series without points must still appear here, as an empty array under
    // its name.
    for (std::size_t s = 0; s < report.series.size(); ++s) {
        const std::string& name = series.names[s];
        const Json& points = series.items[s];
        const std::vector<files::ReportPoint>& expected = report.series[s].points;
        if (name != report.series[s].name.toStdString() || points.type != Json::Array ||
            points.items.size() != expected.size()) {
            Fault("a series misnamed, out of order or with other points in JSON");
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Json& point = points.items[i];
            if (point.type != Json::Array || point.items.size() != 2) {
                Fault("a point is no JSON pair");
            }
            CheckJsonValue(point.items[0], {"x", expected[i].x, Expected::Real});
            CheckJsonValue(point.items[1], {"y", expected[i].y, Expected::Real});
        }
    }
}

// The text for people: one block per series, headed by its name and its count of points.
void CheckText(const files::RunReport& report) {
    const QString text = files::ReportText(report);
    for (const files::ReportSeries& series : report.series) {
        // The line feeds at both ends make the heading a whole line that cannot be the text's
        // first. The wording is the same for any count, so one point reads "1 points". The points
        // themselves and the order of the blocks are not checked.
        if (!text.contains(QStringLiteral("\n%1: %2 points\n")
                               .arg(series.name)
                               .arg(static_cast<qsizetype>(series.points.size())))) {
            Fault("the text lacks a series' heading");
        }
    }
}

}  // namespace

// libFuzzer calls this once for each input. Read builds the report and checks the recorder on the
// way, then the three exports are checked against that same const report; nothing is kept between
// calls, so a failing input fails again when run alone.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const files::RunReport report = Read(in);
    CheckCsv(report);
    CheckJson(report);
    CheckText(report);
    return 0;
}
