// SPDX-License-Identifier: GPL-3.0-or-later
// The results export of a real seeded run: the CSV and the JSON read back to the model's very
// doubles, not-a-number is left out, the text lines up, the recorder keeps what a run drew, and
// the results are those every view shows.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "files/conversions.h"
#include "files/run_report.h"
#include "files/run_results.h"

namespace {

using engine::SeriesId;
using files::ReportPoint;
using files::RunReport;

constexpr unsigned kSeed = 2024;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value of the CSV read back as strtod reads it: the whole field or nothing.
double ReadBack(const QByteArray& field) {
    char* end = nullptr;
    const double value = std::strtod(field.constData(), &end);
    if (field.isEmpty() || end != field.constData() + field.size()) {
        qFatal("not a number: '%s'", field.constData());
    }
    return value;
}

bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QList<QByteArray> Lines(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || !lines.back().isEmpty()) {
        qFatal("the text does not end with a line feed");
    }
    lines.pop_back();
    return lines;
}

// The model's results by the names every form of a report gives them, as the window shows
// them: the repair results only with repair.
std::map<QByteArray, double> Results(const engine::ModelState& m) {
    return {{"Tmin", m.Tmin},
            {"Tmax", m.Tmax},
            {"Tc", m.Tc},
            {"Tc_ci", m.Tc_ci},
            {"Texact", m.Texact},
            {"Trep", m.repair ? m.Trep : 0.0},
            {"Kr", m.repair ? m.Kr : 0.0}};
}

}  // namespace

class RunReportTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void csvReadsBackToTheModel();
    void jsonReadsBackToTheModel();
    void notANumberIsLeftOut_data();
    void notANumberIsLeftOut();
    void repairRunHasNoExactSeries();
    void textLinesUp();
    void intervalDigits_data();
    void intervalDigits();
    void intervalDigitsInTheWindowsLocale();
    void recorderKeepsPointsPerSeries();
    void resultsAsShown_data();
    void resultsAsShown();

  private:
    std::unique_ptr<engine::ModelState> model_ = std::make_unique<engine::ModelState>();
    files::SeriesRecorder recorder_;
    RunReport report_;
};

void RunReportTest::initTestCase() {
    model_->ntests = 500;
    engine::ModelRunner runner(kSeed);
    engine::RunModel(runner, engine::DefaultNetwork(), *model_, recorder_);
    report_ = files::ReportOf(*model_, kSeed);
    report_.series = recorder_.Series();
    // The default network's one path from 0 to 5 gives an exact mean, and 500 trials an
    // interval: both are numbers here, so the tests below see them written.
    QVERIFY(std::isfinite(model_->Texact));
    QVERIFY(std::isfinite(model_->Tc_ci));
}

void RunReportTest::csvReadsBackToTheModel() {
    const QList<QByteArray> lines = Lines(files::ReportCsv(report_));
    QCOMPARE(lines.value(0), QByteArray("kind,name,time,value"));
    const QList<QByteArray> settings = {"setting,start,,0",    "setting,end,,5",
                                        "setting,trials,,500", "setting,bars,,30",
                                        "setting,repair,,0",   "setting,repair_rate,,0.001",
                                        "setting,seed,,2024"};
    QCOMPARE(lines.mid(1, settings.size()), settings);

    const std::map<QByteArray, double> results = Results(*model_);
    const QList<QByteArray> names = {"Tmin", "Tmax", "Tc", "Tc_ci", "Texact", "Trep", "Kr"};
    int row = 1 + static_cast<int>(settings.size());
    for (const QByteArray& name : names) {
        const QList<QByteArray> fields = lines.value(row++).split(',');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QByteArray("result"));
        QCOMPARE(fields[1], name);
        QVERIFY(fields[2].isEmpty());
        QVERIFY2(Same(ReadBack(fields[3]), results.at(name)), name.constData());
    }
    QCOMPARE(lines.value(row++), QByteArray("result,paths,,1"));

    // Every other row is a point, in the order of the series and of the run's drawing.
    std::map<QByteArray, std::vector<ReportPoint>> points;
    QList<QByteArray> order;
    for (; row < lines.size(); ++row) {
        const QList<QByteArray> fields = lines[row].split(',');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QByteArray("series"));
        if (order.isEmpty() || order.back() != fields[1]) {
            order.push_back(fields[1]);
        }
        points[fields[1]].push_back({ReadBack(fields[2]), ReadBack(fields[3])});
    }
    QCOMPARE(order, QList<QByteArray>({"bars", "curve", "exact", "trials"}));
    QCOMPARE(points["bars"].size(), std::size_t{30});
    for (const files::ReportSeries& series : report_.series) {
        const std::vector<ReportPoint>& read = points[series.name.toUtf8()];
        QCOMPARE(read.size(), series.points.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            QVERIFY(Same(read[i].x, series.points[i].x) && Same(read[i].y, series.points[i].y));
        }
    }
}

void RunReportTest::jsonReadsBackToTheModel() {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(files::ReportJson(report_), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject top = document.object();
    QCOMPARE(top.keys(), QStringList({"results", "seed", "series", "settings"}));
    QCOMPARE(top["seed"].toInteger(), qint64{kSeed});

    const QJsonObject settings = top["settings"].toObject();
    QCOMPARE(settings.size(), 6);
    QCOMPARE(settings["start"].toInt(-1), 0);
    QCOMPARE(settings["end"].toInt(-1), 5);
    QCOMPARE(settings["trials"].toInt(-1), 500);
    QCOMPARE(settings["bars"].toInt(-1), 30);
    QCOMPARE(settings["repair"], QJsonValue(false));
    QCOMPARE(settings["repair_rate"].toDouble(), 0.001);

    const QJsonObject results = top["results"].toObject();
    QCOMPARE(results.size(), 8);
    for (const auto& [name, value] : Results(*model_)) {
        QVERIFY2(Same(results[QString::fromUtf8(name)].toDouble(kNaN), value), name.constData());
    }
    QCOMPARE(results["paths"].toInt(-1), 1);

    const QJsonObject series = top["series"].toObject();
    QCOMPARE(series.size(), 4);
    for (const files::ReportSeries& expected : report_.series) {
        const QJsonArray points = series[expected.name].toArray();
        QCOMPARE(points.size(), static_cast<qsizetype>(expected.points.size()));
        QVERIFY(!points.isEmpty());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonArray point = points[i].toArray();
            QCOMPARE(point.size(), 2);
            QVERIFY(Same(point[0].toDouble(kNaN), expected.points[i].x));
            QVERIFY(Same(point[1].toDouble(kNaN), expected.points[i].y));
        }
    }
}

void RunReportTest::notANumberIsLeftOut_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<double>("value");
    QTest::newRow("Texact NaN") << QByteArray("Texact") << kNaN;
    QTest::newRow("Tc_ci NaN") << QByteArray("Tc_ci") << kNaN;
    QTest::newRow("Kr NaN") << QByteArray("Kr") << kNaN;
    QTest::newRow("Tmax infinite") << QByteArray("Tmax") << std::numeric_limits<double>::infinity();
}

void RunReportTest::notANumberIsLeftOut() {
    QFETCH(QByteArray, name);
    QFETCH(double, value);
    RunReport report = report_;
    report.seed.reset();
    report.series.clear();
    std::map<QByteArray, double*> fields = {{"Texact", &report.Texact},
                                            {"Tc_ci", &report.Tc_ci},
                                            {"Kr", &report.Kr},
                                            {"Tmax", &report.Tmax}};
    *fields.at(name) = value;

    const QList<QByteArray> lines = Lines(files::ReportCsv(report));
    QVERIFY(lines.contains("result," + name + ",,"));
    // Without a seed or series nothing names them.
    QCOMPARE(lines.size(), 1 + 6 + 8);
    QVERIFY(!files::ReportCsv(report).contains("seed"));

    const QJsonObject top = QJsonDocument::fromJson(files::ReportJson(report)).object();
    QCOMPARE(top.keys(), QStringList({"results", "settings"}));
    QVERIFY(top["results"].toObject()[QString::fromUtf8(name)].isNull());

    const QStringList text = files::ReportText(report).split(QLatin1Char('\n'));
    const auto line = [&](const QString& key) {
        for (const QString& l : text) {
            if (l.startsWith(key + QLatin1Char(' '))) {
                return l.mid(key.size()).trimmed();
            }
        }
        return QStringLiteral("(no line)");
    };
    if (name == "Texact") {
        QCOMPARE(line("Texact"), QStringLiteral("—"));
    } else if (name == "Tc_ci") {
        QCOMPARE(line("Tc"), FloatToStr(report.Tc, QLocale::c()));
    } else {
        QCOMPARE(line(QString::fromUtf8(name)), FloatToStr(value, QLocale::c()));
    }
}

void RunReportTest::repairRunHasNoExactSeries() {
    const auto model = std::make_unique<engine::ModelState>();
    model->ntests = 200;
    model->repair = true;
    files::SeriesRecorder recorder;
    engine::ModelRunner runner(kSeed);
    engine::RunModel(runner, engine::DefaultNetwork(), *model, recorder);
    RunReport report = files::ReportOf(*model, std::nullopt);
    report.series = recorder.Series();

    const QJsonObject top = QJsonDocument::fromJson(files::ReportJson(report)).object();
    QCOMPARE(top["settings"].toObject()["repair"], QJsonValue(true));
    QVERIFY(top["results"].toObject()["Texact"].isNull());
    const QJsonObject series = top["series"].toObject();
    QCOMPARE(series.keys(), QStringList({"bars", "curve", "exact", "trials"}));
    QVERIFY(series["exact"].toArray().isEmpty());
    QVERIFY(!series["curve"].toArray().isEmpty());

    const QByteArray csv = files::ReportCsv(report);
    QVERIFY(csv.contains("\nsetting,repair,,1\n"));
    QVERIFY(csv.contains("\nresult,Texact,,\n"));
    QVERIFY(!csv.contains("series,exact,"));
    QVERIFY(csv.contains("series,curve,"));
}

void RunReportTest::textLinesUp() {
    const QStringList lines = files::ReportText(report_).split(QLatin1Char('\n'));
    // Settings, a blank line, results; each line a name and, from one column on, its value.
    const QStringList names = {"start",       "end",    "trials", "bars", "repair",
                               "repair_rate", "seed",   "",       "Tmin", "Tmax",
                               "Tc",          "Texact", "Trep",   "Kr",   "paths"};
    QVERIFY(lines.size() > names.size());
    const qsizetype column = lines[0].indexOf(QLatin1Char('0'));
    QVERIFY(column > static_cast<qsizetype>(QStringLiteral("repair_rate").size()));
    std::map<QString, QString> values;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty()) {
            QVERIFY(lines[i].isEmpty());
            continue;
        }
        QVERIFY2(lines[i].startsWith(names[i] + QLatin1Char(' ')), qPrintable(lines[i]));
        QVERIFY2(lines[i].mid(names[i].size(), column - names[i].size()).trimmed().isEmpty(),
                 qPrintable(lines[i]));
        QVERIFY2(lines[i][column] != QLatin1Char(' '), qPrintable(lines[i]));
        values[names[i]] = lines[i].mid(column);
    }
    const QLocale c = QLocale::c();
    QCOMPARE(values["trials"], QStringLiteral("500"));
    QCOMPARE(values["repair"], QStringLiteral("off"));
    QCOMPARE(values["repair_rate"], QStringLiteral("0.001"));
    QCOMPARE(values["seed"], QStringLiteral("2024"));
    QCOMPARE(values["Tmax"], FloatToStr(model_->Tmax, c));
    QVERIFY(values["Tc"].startsWith(FloatToStr(model_->Tc, c) + QStringLiteral(" ± ")));
    QVERIFY(values["Tc"].endsWith(QStringLiteral(" (95 %)")));
    QCOMPARE(values["Texact"], FloatToStr(model_->Texact, c));
    QCOMPARE(values["paths"], QStringLiteral("1"));

    // Then each series: a heading with its size, a header row and a row per point.
    const qsizetype bars = lines.indexOf(QStringLiteral("bars: 30 points"));
    QVERIFY(bars > names.size());
    QVERIFY(lines[bars + 1].startsWith(QStringLiteral("time ")));
    QVERIFY(lines[bars + 1].endsWith(QStringLiteral(" value")));
    const ReportPoint first = report_.series[0].points[0];
    QCOMPARE(lines[bars + 2].simplified(),
             FloatToStr(first.x, c) + QLatin1Char(' ') + FloatToStr(first.y, c));
    QVERIFY(lines[bars + 32].isEmpty());
    for (const files::ReportSeries& series : report_.series) {
        const QString heading =
            QStringLiteral("%1: %2 points").arg(series.name).arg(series.points.size());
        QVERIFY2(lines.contains(heading), qPrintable(heading));
    }
}

void RunReportTest::intervalDigits_data() {
    QTest::addColumn<double>("half_width");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two whole digits") << 59.1234 << QStringLiteral("59.1");
    QTest::newRow("one whole digit") << 7.0 << QStringLiteral("7.00");
    QTest::newRow("below one") << 0.012345 << QStringLiteral("0.0123");
    QTest::newRow("four whole digits") << 1234.4 << QStringLiteral("1234");
    QTest::newRow("six whole digits") << 999999.0 << QStringLiteral("999999");
    QTest::newRow("a million") << 2.5e6 << QStringLiteral("2.5E6");
    QTest::newRow("rounds up to a power of ten") << 9.996e6 << QStringLiteral("1E7");
    QTest::newRow("tiny") << 1.2345e-5 << QStringLiteral("1.23E-5");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
}

void RunReportTest::intervalDigits() {
    QFETCH(double, half_width);
    QFETCH(QString, shown);
    RunReport report = report_;
    report.Tc = 2318.5;
    report.Tc_ci = half_width;
    const QStringList lines = files::ReportText(report).split(QLatin1Char('\n'));
    QString tc;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Tc "))) {
            tc = line.mid(2).trimmed();
        }
    }
    QCOMPARE(tc, QStringLiteral("2318.5 ± %1 (95 %)").arg(shown));
}

void RunReportTest::intervalDigitsInTheWindowsLocale() {
    // The window shows the user's separator; the exports and the tool always a point.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QCOMPARE(files::HalfWidthDigits(59.1234, russian), QStringLiteral("59,1"));
    QCOMPARE(files::HalfWidthDigits(2.5e6, russian), QStringLiteral("2,5E6"));
    QCOMPARE(files::HalfWidthDigits(1234567.0, QLocale::c()), QStringLiteral("1.23E6"));
    QCOMPARE(files::HalfWidthDigits(123456.0, russian), QStringLiteral("123456"));
}

void RunReportTest::recorderKeepsPointsPerSeries() {
    files::SeriesRecorder recorder;
    engine::ChartSink& sink = recorder;
    sink.AddPoint(SeriesId::Bars, 0, 1, "7", engine::UseSeriesColor);
    sink.AddPoint(SeriesId::Curve, 0, 0.75, "", engine::UseSeriesColor);
    sink.SetBottomAxisMaximum(9);
    sink.AddPoint(SeriesId::Bars, 1, 0.5, "3", engine::UseSeriesColor);
    sink.AddPoint(SeriesId::Trials, 2, 0.125, "", engine::UseSeriesColor);
    sink.AddPoint(SeriesId::Bars, 2, 0.25, "1", engine::UseSeriesColor);
    sink.ClearSeries(SeriesId::Curve);
    sink.AddPoint(SeriesId::Curve, 5, 0.1, "", engine::UseSeriesColor);
    sink.ClearSeries(SeriesId::Exact);

    const std::vector<files::ReportSeries> series = recorder.Series();
    QCOMPARE(series.size(), std::size_t{4});
    const std::vector<std::vector<ReportPoint>> expected = {
        {{0, 1}, {1, 0.5}, {2, 0.25}}, {{5, 0.1}}, {}, {{2, 0.125}}};
    const QStringList names = {"bars", "curve", "exact", "trials"};
    for (std::size_t s = 0; s < 4; ++s) {
        QCOMPARE(series[s].name, names[static_cast<qsizetype>(s)]);
        QCOMPARE(series[s].points.size(), expected[s].size());
        for (std::size_t i = 0; i < expected[s].size(); ++i) {
            QCOMPARE(series[s].points[i].x, expected[s][i].x);
            QCOMPARE(series[s].points[i].y, expected[s][i].y);
        }
    }
}

void RunReportTest::resultsAsShown_data() {
    QTest::addColumn<double>("Tmin");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<double>("shownTmin");
    QTest::addColumn<double>("shownTrep");
    QTest::addColumn<double>("shownKr");
    // The trials compute repair times with repair off too; only a run with repair shows them.
    QTest::newRow("without repair") << 12.5 << false << 12.5 << 0.0 << 0.0;
    QTest::newRow("with repair") << 12.5 << true << 12.5 << 340.0 << 0.75;
    // No run's wait is below 0 any more; a model state filled otherwise is still shown at 0.
    QTest::newRow("a wait below 0") << -3.05e-10 << true << 0.0 << 340.0 << 0.75;
    QTest::newRow("no number") << kNaN << false << kNaN << 0.0 << 0.0;
}

void RunReportTest::resultsAsShown() {
    QFETCH(double, Tmin);
    QFETCH(bool, repair);
    QFETCH(double, shownTmin);
    QFETCH(double, shownTrep);
    QFETCH(double, shownKr);
    // The model state holds a run's tables: too large for the stack.
    const auto state = std::make_unique<engine::ModelState>();
    engine::ModelState& model = *state;
    model.Tmin = Tmin;
    model.Tmax = 900;
    model.Tc = 450;
    model.Tc_ci = 12;
    model.Texact = 460;
    model.Trep = 340;
    model.Kr = 0.75;
    model.npaths = 3;
    model.repair = repair;
    const files::RunResults shown = files::ShownResults(model);
    QCOMPARE(std::bit_cast<std::uint64_t>(shown.Tmin), std::bit_cast<std::uint64_t>(shownTmin));
    QCOMPARE(shown.Trep, shownTrep);
    QCOMPARE(shown.Kr, shownKr);
    QCOMPARE(shown.Tmax, 900.0);
    QCOMPARE(shown.Tc, 450.0);
    QCOMPARE(shown.Tc_ci, 12.0);
    QCOMPARE(shown.Texact, 460.0);
    QCOMPARE(shown.paths, 3);
    // The export shows what the window shows.
    const RunReport report = files::ReportOf(model, std::nullopt);
    QCOMPARE(std::bit_cast<std::uint64_t>(report.Tmin), std::bit_cast<std::uint64_t>(shownTmin));
    QCOMPARE(report.Kr, shownKr);
}

QTEST_GUILESS_MAIN(RunReportTest)
#include "test_run_report.moc"
