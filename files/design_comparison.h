// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Designs side by side: each network's exact values at a mission time, and how far each lies
/// from the first, as the window's comparison table and the tool's --compare show them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/exact_reliability.h"
#include "engine/frontier_diagram.h"
#include "engine/graph_reliability.h"
#include "files/any_document.h"
#include "files/run_method.h"

namespace files {

/// One design's exact values without repair, between the ends of its settings: none where the
/// exact method left them out.
struct DesignValues {
    QString name;
    int start = 0;
    int end = 0;
    /// "counts" (the ten-node engine), "diagram" or "none".
    QString method;
    std::optional<double> texact;
    std::optional<double> reliability;  ///< R at the comparison's time
    /// The steady-state availability of the model of independent repair, for a design whose
    /// elements are repaired in it (repair rates of their own or a default one).
    std::optional<double> availability;
    /// With "none": why the diagram gave no values, and how far it came.
    std::optional<RunMethod> left_out = {};
};

/// The designs compared at `t`, the first being the one the others are told against.
struct DesignComparison {
    double t = 0;
    std::vector<DesignValues> designs;
};

/// A design's exact method, made once and read at any time: the ten-node engine, or beyond the
/// ten-node form the decision diagram within its limit, with the steady-state availability where
/// the design's elements are repaired, which no time changes. Copies share the method.
class DesignExact {
  public:
    /// The method of `document`, called `name`. Throws SettingsError for what a run of it would
    /// refuse.
    DesignExact(const AnyDocument& document, const QString& name,
                const engine::DiagramLimit& limit = {});

    /// Its values at `t`.
    DesignValues At(double t) const;

  private:
    DesignValues values_;  // all but the reliability
    std::shared_ptr<const engine::ExactReliability> ten_node_;
    std::shared_ptr<const engine::GraphReliability> diagram_;
};

/// The exact values of `document` at `t`; a network beyond the ten-node form by the decision
/// diagram within `limit`. Throws SettingsError for what a run of it would refuse.
DesignValues ValuesOf(const AnyDocument& document, const QString& name, double t,
                      const engine::DiagramLimit& limit = {});

/// A design's value less the first design's, or none where either is missing.
std::optional<double> Difference(const std::optional<double>& value,
                                 const std::optional<double>& first);
/// That difference in per cent of the first design's value; none where the first is 0.
std::optional<double> PercentDifference(const std::optional<double>& value,
                                        const std::optional<double>& first);

/// As CSV: a header `design,start,end,method,Texact,reliability,availability,
/// Texact_difference,reliability_difference,availability_difference` and a row a design; `t` in a
/// first row `t,…`.
QByteArray ComparisonCsv(const DesignComparison& comparison);
/// As JSON: {"t": t, "designs": [{"design": …, "start": …, …}, …]}; a missing value is null.
QByteArray ComparisonJson(const DesignComparison& comparison);

}  // namespace files
