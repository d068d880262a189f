// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the chart's series say at a time: the readout under the mouse and the mission time's
/// line read them here.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QString>

#include "ui/exact_curve.h"
#include "ui/reliability_chart.h"

class NetworkModel;

/// One series' value at a time, as its line on the chart stands there: the reliability, or its
/// complement in the chart's unreliability view.
struct ReadValue {
    QString name;
    double value = 0;
    /// How it was got, or its interval: "расчёт", "между точками", "95 %: 0,90 … 0,92".
    QString how;
    QColor colour;
    /// The 95 % interval about the value, where it has one.
    std::optional<double> low;
    std::optional<double> high;
    /// Whether a mark at (t, value) belongs on the chart: a bar's height is read, not drawn.
    bool marked = true;
};

/// Reads every drawn series of the chart at a time from the network model's last run: the
/// exact curve by ExactCurve, the trials' share from the run's own trial times with its 95 %
/// Wilson interval, the curve of independent paths between its points, the bar or the trials'
/// histogram bar the time falls in; then what was added by AddReading, in its order.
class ChartReadings : public QObject {
    Q_OBJECT

  public:
    /// What some other series say at `t`, in the unreliability view when `unreliability`;
    /// nothing of those hidden or without a value there.
    using Reading = std::function<std::vector<ReadValue>(double t, bool unreliability)>;

    /// Follows the last run of `model`, whose series `series` draws; both outlive it.
    ChartReadings(const NetworkModel& model, const ReliabilitySeries& series,
                  QObject* parent = nullptr);

    /// The last run's exact curve; none before a run or where the run has none.
    const std::optional<ExactCurve>& Exact() const { return exact_; }

    /// Every drawn series at `t`.
    std::vector<ReadValue> At(double t) const;
    /// The exact curve and the trials' share at `t`, drawn or not; none where the run has none.
    struct RunValues {
        std::optional<ReadValue> exact;
        std::optional<ReadValue> trials;
    };
    RunValues RunAt(double t) const;

    void SetUnreliability(bool unreliability);
    bool Unreliability() const { return unreliability_; }

    void AddReading(Reading reading);

    /// "по расчёту" and "между точками", as the readout says them.
    static QString ComputedText();
    static QString BetweenPointsText();

  Q_SIGNALS:
    /// Another run, or the view changed: what reads the series reads them again.
    void changed();

  private:
    void takeRun();
    std::optional<ReadValue> ExactAt(double t) const;
    std::optional<ReadValue> TrialsAt(double t) const;
    std::optional<ReadValue> CurveAt(double t) const;
    std::optional<ReadValue> BarAt(double t) const;

    const NetworkModel& model_;
    ReliabilitySeries series_;
    std::optional<ExactCurve> exact_;
    bool unreliability_ = false;
    std::vector<Reading> readings_;
};
