// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The decision diagram's exact values as a run on a graph takes them.
#pragma once

#include <optional>

#include "engine/graph_reliability.h"
#include "engine/graph_run.h"

namespace engine {

/// Why a diagram's values are missing, as a run says it.
ExactLeftOut LeftOutOf(DiagramStop stop);

/// R(t) and the mean of `exact`, which must outlive it; a diagram that was not made gives none,
/// and says why.
class DiagramSource final : public ExactSource {
  public:
    explicit DiagramSource(const GraphReliability& exact) : exact_(exact) {}

    std::optional<ExactLeftOut> LeftOut() const override;
    void ReliabilityAt(const double times[], int n, double out[]) const override;
    double MeanTime() const override { return exact_.Mean(); }

  private:
    const GraphReliability& exact_;
};

}  // namespace engine
