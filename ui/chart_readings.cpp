// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_readings.h"

#include <utility>

#include <QCoreApplication>
#include <QLocale>

#include "engine/trial_share.h"
#include "files/conversions.h"
#include "ui/network_model.h"
#include "ui/series_reading.h"

namespace {

ReadValue Value(const QString& name, double value, const QString& how, const QColor& colour) {
    ReadValue read;
    read.name = name;
    read.value = value;
    read.how = how;
    read.colour = colour;
    return read;
}

QString Number(double value) {
    return ShortFloatToStr(value, QLocale(), 6);
}

}  // namespace

ChartReadings::ChartReadings(const NetworkModel& model, const ReliabilitySeries& series,
                             QObject* parent)
    : QObject(parent), model_(model), series_(series) {
    connect(&model, &NetworkModel::runCompleted, this, &ChartReadings::takeRun);
}

QString ChartReadings::ComputedText() {
    return QCoreApplication::translate("ChartReadings", "расчёт");
}

QString ChartReadings::BetweenPointsText() {
    return QCoreApplication::translate("ChartReadings", "между точками");
}

void ChartReadings::takeRun() {
    exact_.reset();
    if (const std::optional<RunRecord>& run = model_.LastRun()) {
        exact_ = ExactCurve::Of(*run, PointsOf(*series_.exact));
    }
    Q_EMIT changed();
}

void ChartReadings::SetUnreliability(bool unreliability) {
    if (unreliability_ != unreliability) {
        unreliability_ = unreliability;
        Q_EMIT changed();
    }
}

void ChartReadings::AddReading(Reading reading) {
    readings_.push_back(std::move(reading));
}

std::optional<ReadValue> ChartReadings::ExactAt(double t) const {
    if (!exact_) {
        return std::nullopt;
    }
    const std::optional<ExactValue> value = exact_->At(t);
    if (!value) {
        return std::nullopt;
    }
    return Value(
        series_.exact->name(), unreliability_ ? value->unreliability : value->reliability,
        exact_->From() == ExactCurve::Source::Engine ? ComputedText() : BetweenPointsText(),
        series_.exact->pen().color());
}

std::optional<ReadValue> ChartReadings::TrialsAt(double t) const {
    const std::optional<RunRecord>& run = model_.LastRun();
    if (!run || run->trial_times.empty() || !(t >= 0)) {
        return std::nullopt;
    }
    const engine::ShareInterval share =
        engine::TrialShareAt(run->trial_times.data(), static_cast<int>(run->trial_times.size()), t);
    const double low = unreliability_ ? 1 - share.high : share.low;
    const double high = unreliability_ ? 1 - share.low : share.high;
    ReadValue value = Value(series_.trials->name(), unreliability_ ? 1 - share.share : share.share,
                            QCoreApplication::translate("ChartReadings", "95 %: %1 … %2")
                                .arg(Number(low), Number(high)),
                            series_.trials->pen().color());
    value.low = low;
    value.high = high;
    return value;
}

std::optional<ReadValue> ChartReadings::CurveAt(double t) const {
    const std::optional<double> value = LineAt(PointsOf(*series_.curve), t);
    if (!value) {
        return std::nullopt;
    }
    return Value(series_.curve->name(), unreliability_ ? 1 - *value : *value, QString(),
                 series_.curve->pen().color());
}

std::optional<ReadValue> ChartReadings::BarAt(double t) const {
    for (const LabelledBars* bars : {series_.bars, series_.histogram}) {
        if (bars == nullptr || !bars->visible()) {
            continue;
        }
        int index = 0;
        for (auto bar = bars->data()->constBegin(); bar != bars->data()->constEnd();
             ++bar, ++index) {
            if (t >= bar->key - bars->width() / 2 && t <= bar->key + bars->width() / 2) {
                QString how;
                if (index < bars->Labels().size() && !bars->Labels()[index].isEmpty()) {
                    how = QCoreApplication::translate("ChartReadings", "подпись %1")
                              .arg(bars->Labels()[index]);
                }
                ReadValue value = Value(bars->name(), bar->value, how, QColor(0, 160, 0));
                value.marked = false;
                return value;
            }
        }
    }
    return std::nullopt;
}

std::vector<ReadValue> ChartReadings::At(double t) const {
    std::vector<ReadValue> values;
    const auto add = [&values](const std::optional<ReadValue>& value) {
        if (value) {
            values.push_back(*value);
        }
    };
    if (series_.exact->visible()) {
        add(ExactAt(t));
    }
    if (series_.trials->visible() && series_.trials->data()->size() > 0) {
        add(TrialsAt(t));
    }
    if (series_.curve->visible()) {
        add(CurveAt(t));
        // Bars stand for reliabilities: the unreliability view leaves them out.
        if (!unreliability_) {
            add(BarAt(t));
        }
    }
    for (const Reading& reading : readings_) {
        for (const ReadValue& value : reading(t, unreliability_)) {
            values.push_back(value);
        }
    }
    return values;
}

ChartReadings::RunValues ChartReadings::RunAt(double t) const {
    return {ExactAt(t), TrialsAt(t)};
}
