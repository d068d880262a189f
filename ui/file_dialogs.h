// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The file dialogs of the windows: which file to open, to save a network into, or to export
/// the chart, the results or the analysis into.
#pragma once

#include <QString>

class QWidget;

/// What a file dialog is asked for.
enum class FileQuestion { Open, Save, ExportChart, ExportResults, ExportAnalysis };

/// Asks the platform's file dialog over `parent`; `current` is the file the window has open, for
/// a save to start from. Returns the chosen path, with the usual ending added to a name given
/// without one, or an empty text when the user backs out.
QString AskForFile(QWidget* parent, FileQuestion question, const QString& current);
