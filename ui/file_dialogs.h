// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The file dialogs of the windows: which file to open, to save a network into, or to export
/// the chart, the results or the analysis into, or to write the report into.
#pragma once

#include <QString>

class QWidget;

/// What a file dialog is asked for.
enum class FileQuestion { Open, Save, ExportChart, ExportResults, ExportAnalysis, Report };

/// Where the dialog for `question` starts: a save at the open document, an export in its folder
/// under its name with the export's ending, anything else, and everything without a document,
/// in `last_folder`, the folder a file was last chosen in (empty: the platform's choice).
QString StartingPlace(FileQuestion question, const QString& document, const QString& last_folder);

/// Asks the platform's file dialog over `parent`, starting at `start`. Returns the chosen path,
/// with the usual ending added to a name given without one, or an empty text when the user backs
/// out.
QString AskForFile(QWidget* parent, FileQuestion question, const QString& start);
