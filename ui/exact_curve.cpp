// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exact_curve.h"

#include <utility>

#include "files/network_document.h"
#include "ui/series_reading.h"

std::optional<ExactCurve> ExactCurve::Of(const RunRecord& run,
                                         std::vector<files::ReportPoint> points) {
    const engine::RunSettings& settings = run.state.Settings();
    if (settings.repair) {
        return std::nullopt;
    }
    ExactCurve curve;
    if (const files::NetworkDocument* ten = run.state.TenNode()) {
        // The run's counts are gone with its model state; made again from its network, they
        // take a few microseconds.
        curve.engine_ten_ = std::make_shared<const engine::ExactReliability>(
            files::NetworkOf(*ten), settings.jstart, settings.jend);
    } else if (run.exact_diagram != nullptr) {
        curve.engine_graph_ = run.exact_diagram;
    } else if (points.empty()) {
        return std::nullopt;
    }
    curve.points_ = std::move(points);
    return curve;
}

std::optional<ExactValue> ExactCurve::At(double t) const {
    return AtTimes({t}).front();
}

std::vector<std::optional<ExactValue>> ExactCurve::AtTimes(const std::vector<double>& times) const {
    std::vector<std::optional<ExactValue>> values(times.size());
    const int n = static_cast<int>(times.size());
    if (engine_graph_ != nullptr) {
        std::vector<double> reliability(times.size());
        std::vector<double> unreliability(times.size());
        engine_graph_->AtTimes(times.data(), n, reliability.data(), unreliability.data());
        for (std::size_t i = 0; i < times.size(); ++i) {
            values[i] = ExactValue{reliability[i], unreliability[i]};
        }
        return values;
    }
    if (engine_ten_ != nullptr) {
        std::vector<double> reliability(times.size());
        engine_ten_->AtTimes(times.data(), n, reliability.data());
        for (std::size_t i = 0; i < times.size(); ++i) {
            values[i] = ExactValue{reliability[i], 1 - reliability[i]};
        }
        return values;
    }
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (const std::optional<double> r = LineAt(points_, times[i])) {
            values[i] = ExactValue{*r, 1 - *r};
        }
    }
    return values;
}
