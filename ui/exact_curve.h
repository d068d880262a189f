// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact curve of the last run read at any time, by the exact engine where the run kept it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/exact_reliability.h"
#include "engine/graph_reliability.h"
#include "files/run_report.h"
#include "ui/run_record.h"

/// The chance that the ends of a run are still connected at a time, and that they are not.
struct ExactValue {
    double reliability = 0;
    double unreliability = 0;
};

/// The exact curve of one run: computed at each time by the ten-node engine, remade from the
/// run's network, or by the diagram the run kept; else read between the points of the exact
/// series as it is drawn.
class ExactCurve {
  public:
    enum class Source { Engine, Points };

    /// The exact curve of `run`, whose exact series holds `points`; none where the run has no
    /// exact curve (with repair, or where its exact part was left out).
    static std::optional<ExactCurve> Of(const RunRecord& run,
                                        std::vector<files::ReportPoint> points);

    Source From() const { return engine_ten_ || engine_graph_ ? Source::Engine : Source::Points; }
    /// The values at `t`; none off the points of a curve read between them.
    std::optional<ExactValue> At(double t) const;
    /// At for each of `times`, where the unreliability of an engine that works it out by
    /// itself keeps its digits however close the reliability comes to 1.
    std::vector<std::optional<ExactValue>> AtTimes(const std::vector<double>& times) const;

  private:
    ExactCurve() = default;

    std::shared_ptr<const engine::ExactReliability> engine_ten_;
    std::shared_ptr<const engine::GraphReliability> engine_graph_;
    std::vector<files::ReportPoint> points_;
};
