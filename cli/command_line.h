// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The command line of irventa-cli: its options, the run they ask for, and what it prints.
#pragma once

#include <QIODevice>
#include <QStringList>

namespace cli {

inline constexpr int kSuccess = 0;
/// The engine failed while modelling, or the memory a run needs could not be had.
inline constexpr int kModellingFailed = 1;
/// An unknown option, a bad number, a refused file, or settings or a network a run refuses.
inline constexpr int kBadInput = 2;

/// Runs the tool on `arguments`, the program's name first, as QCoreApplication::arguments()
/// gives them. Writes the results to `out` only once the whole run has succeeded, and nothing
/// at all otherwise; a failure writes one line to `err`. Returns the exit status.
int RunCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err);

}  // namespace cli
