// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The kept designs drawn over the chart: each one's exact curve dashed and its trials' steps
/// dotted, in a colour of its own, in both of the chart's views.
#pragma once

#include <vector>

#include <QObject>

#include "ui/chart_library.h"

class ChartReadings;
class KeptDesigns;

/// Follows `designs`: for each, its exact curve dashed and its trials' curve dotted on the
/// chart's reliability layer and the same as 1 - R on its unreliability layer, under the run's
/// own series, and one legend entry named by the design and its ends. `readings` reads them
/// too, each between its points.
class DesignOverlays : public QObject {
    Q_OBJECT

  public:
    /// The graphs of one design.
    struct Overlay {
        QCPGraph* exact = nullptr;
        QCPGraph* trials = nullptr;
        QCPGraph* exact_unreliability = nullptr;
        QCPGraph* trials_unreliability = nullptr;
    };

    DesignOverlays(QCustomPlot& chart, const KeptDesigns& designs, ChartReadings& readings);

    /// In the order of the designs.
    const std::vector<Overlay>& Overlays() const { return overlays_; }

  private:
    void draw();

    QCustomPlot& chart_;
    const KeptDesigns& designs_;
    std::vector<Overlay> overlays_;
};
