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

/// "ring.irventa.json: 0 → 5, Nmod = 6000, t = 2000 ч, 24.12.2026 21:30": where the run's rates
/// came from (the file name of its document, "импортирована из europe.graphml" for a network
/// read from another program's file, or "Сеть по умолчанию"), marked when the run's network had
/// changed from it; its two nodes, Nmod, repair when on, the mission time `mission_time` when
/// given (in the document's unit), and when the run completed, written as the program's language
/// writes dates; numbers in `numbers`.
QString ChartTitle(const RunRecord& run, const QLocale& numbers,
                   std::optional<double> mission_time = std::nullopt);

/// While it lives, `chart` carries the title line of `run` above its plot, for an export to
/// draw; without a run it carries none. The chart gets its own layout back when it goes.
class ExportTitle {
  public:
    ExportTitle(QCustomPlot& chart, const std::optional<RunRecord>& run,
                std::optional<double> mission_time = std::nullopt);
    ~ExportTitle();
    ExportTitle(const ExportTitle&) = delete;
    ExportTitle& operator=(const ExportTitle&) = delete;

  private:
    QCustomPlot& chart_;
    QCPTextElement* title_ = nullptr;
};
