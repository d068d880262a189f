// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The results of one modelling run as a report, and the three forms it is exported in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "engine/graph_run.h"
#include "engine/model_run.h"
#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/run_method.h"
#include "files/run_results.h"

// The CSV form, which the tool prints and the window exports, is one table with the header row
// `kind,name,time,value`:
//
//     setting,start,,0          start, end, trials, bars, repair (0 or 1), repair_rate, and
//     ...                       seed when the run's seed is known (the tool's and the window's)
//     result,Tmin,,123.45       Tmin, Tmax, Tc, Tc_ci, Texact, Trep, Kr, paths
//     ...
//     series,curve,12.5,0.99    one row per point of each series, in the order the run drew them
//
// Numbers are written with a decimal point in the shortest form that reads back as the same
// double; a number that is not finite leaves its value empty. No field can hold a comma, a quote
// or a line break, so nothing is quoted. Lines end with a line feed; the text is UTF-8 (ASCII in
// fact).

namespace files {

struct ReportPoint {
    double x;
    double y;
};

/// The points of one series of the chart, in the order the run drew them.
struct ReportSeries {
    QString name;  // "bars", "curve", "exact" or "trials"
    std::vector<ReportPoint> points;
};

/// What one completed run settled: the settings it ran with, the seed when it is known, the
/// results as they are shown, the chart's series when they were kept, and for a network beyond
/// the ten-node form how it got them.
struct RunReport : RunResults {
    engine::RunSettings settings;
    /// The nodes that must stay connected, when the run was among a set of them rather than
    /// between the settings' ends, and their names as the text shows them.
    std::vector<int> terminals;
    QStringList terminal_names;
    std::optional<unsigned> seed;
    std::vector<ReportSeries> series;
    std::optional<RunMethod> method;
};

/// The name a series goes by in every form of a report.
QString SeriesName(engine::SeriesId series);

/// Fills a report from a completed run's model state with its ShownResults; its series stay
/// empty.
RunReport ReportOf(const engine::ModelState& model, std::optional<unsigned> seed);
/// The same for a completed run on a graph, with its method.
RunReport ReportOf(const engine::GraphRun& run, std::optional<unsigned> seed);

/// A ChartSink that keeps every point a run hands it, per series, for a report.
class SeriesRecorder final : public engine::ChartSink {
  public:
    void ClearSeries(engine::SeriesId series) override;
    /// The report has Tmax, which is the axis' maximum: nothing to keep.
    void SetBottomAxisMaximum(double value) override;
    /// Labels are the bars' counts for the chart's eye; a report leaves them out.
    void AddPoint(engine::SeriesId series, double x, double y, const std::string& label,
                  int colour) override;

    /// All four series in the order of SeriesId, each named, empty ones included.
    std::vector<ReportSeries> Series() const;

  private:
    static constexpr int kSeriesCount = 4;
    std::vector<ReportPoint> points_[kSeriesCount];
};

/// Half the width of Tc's 95 % interval to three significant digits, as "59.1", "0.0123" or
/// "2.5E6", with the decimal separator of `locale`: the digits the window shows after "Tc ± ".
QString HalfWidthDigits(double half_width, const QLocale& locale);

/// The report as the CSV table described above.
QByteArray ReportCsv(const RunReport& report);
/// The report as one indented JSON object, UTF-8:
/// {"settings": {...}, "seed": n, "results": {...}, "series": {"bars": [[x, y], ...], ...}};
/// "seed" only when given, "series" only when the report holds series; a number that is not
/// finite is null.
QByteArray ReportJson(const RunReport& report);
/// The words of the text report. By default they are the names the CSV and JSON reports use,
/// which are English; a program that speaks another language gives its own.
class ReportWords {
  public:
    virtual ~ReportWords() = default;
    /// A setting's, a result's or a series' name, "on", "off", "time" or "value", as shown.
    virtual QString Word(const char* name) const;
    /// The line above a series' points: "bars: 30 points" for `series` "bars".
    virtual QString SeriesHeading(const QString& series, qsizetype points) const;
};

/// The report as an aligned table for people: the settings (among terminals, the terminals by
/// their names in the place of the ends), the results, then one block per series; numbers as
/// the window shows them, with a decimal point, Tc's interval with three significant digits.
QString ReportText(const RunReport& report, const ReportWords& words = ReportWords());

}  // namespace files
