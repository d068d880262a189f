// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The title line an exported chart carries, so that a picture in a report says what it shows.
#pragma once

#include <optional>

#include <QLocale>
#include <QString>

#include "ui/run_record.h"

class QCPTextElement;
class QCustomPlot;

/// "ring.irventa.json: 0 → 5, Nmod = 6000, 24.12.2026 21:30": the run's network (the file name
/// of its document, or "Сеть по умолчанию", marked when the run's network had changed from it),
/// its two nodes, Nmod, repair when on, and when the run completed; numbers in `numbers`.
QString ChartTitle(const RunRecord& run, const QLocale& numbers);

/// While it lives, `chart` carries the title line of `run` above its plot, for an export to
/// draw; without a run it carries none. The chart gets its own layout back when it goes.
class ExportTitle {
  public:
    ExportTitle(QCustomPlot& chart, const std::optional<RunRecord>& run);
    ~ExportTitle();
    ExportTitle(const ExportTitle&) = delete;
    ExportTitle& operator=(const ExportTitle&) = delete;

  private:
    QCustomPlot& chart_;
    QCPTextElement* title_ = nullptr;
};
