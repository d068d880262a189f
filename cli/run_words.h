// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The words of a single run's text report, in the language the tool speaks.
#pragma once

#include "files/run_report.h"

namespace cli {

/// The words of a single run's text report. The results' names are symbols, the same in every
/// language, and stay as they are.
class RunWords final : public files::ReportWords {
  public:
    QString Word(const char* name) const override;
    QString SeriesHeading(const QString& series, qsizetype points) const override;
};

}  // namespace cli
