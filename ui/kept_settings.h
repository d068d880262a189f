// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the program keeps from one start to the next in the user's settings: the place and size
/// of the main window and of the analysis window, the "Вид" choices and the language, the last
/// folder a file was chosen in, the recent files, the analysis window's time, order of cuts and
/// terminals, and the designs kept for comparison (in a file of their own).
#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/analysis_terminals.h"
#include "ui/kept_design.h"

class QAction;
class QSettings;
class QWidget;

namespace kept_settings {

/// The program's settings in the user's scope, "Irventa/Irventa" under the user's configuration
/// folder. Tests turn on QStandardPaths' test mode and give QSettings a folder of their own
/// before the first use, so that they never touch the user's.
std::unique_ptr<QSettings> Open();

/// The windows whose place and size are kept, each apart from the other.
enum class Window { Main, Analysis };

/// The window's place and size as it was last kept as `which`; false, with the window as it is,
/// when none was.
bool RestoreGeometry(QWidget& window, Window which);
void KeepGeometry(const QWidget& window, Window which);

/// Each checkable action as it was last kept, by its object name, and kept anew whenever it
/// is toggled; actions never kept, or kept as anything but true or false, stay as they are. Setting
/// one emits its toggled signal, as a click would, so connect what it shows first.
void RememberChoices(const QList<QAction*>& actions);

/// The folder of the file last opened, saved or exported; empty before the first.
QString LastFolder();
void KeepFolderOf(const QString& file);

/// The language the user chose for the window, "ru" or "en"; empty while the system's decides.
QString ChosenLanguage();
void KeepChosenLanguage(const QString& code);

/// The recent files, most recent first.
QStringList RecentFiles();
void KeepRecentFiles(const QStringList& files);

/// The time the analysis window analyses at; the model's own horizon before the first, and in
/// place of a kept one the window would refuse. Only a time it accepts is kept.
double AnalysisTime();
void KeepAnalysisTime(double t);

/// The highest order of cuts the analysis window looks for; 3 before the first, and in place of
/// a kept one outside 1 .. 4. Only an order it accepts is kept.
int AnalysisCutOrder();
void KeepAnalysisCutOrder(int order);

/// The terminals the analysis window keeps connected beyond the ten-node form: the two ends
/// before the first, and in place of a kept way it has none of; the list as it was typed.
ChosenTerminals AnalysisTerminals();
void KeepAnalysisTerminals(const ChosenTerminals& chosen);

/// The designs kept for comparison, in the order they were kept: each read and checked as a
/// document of its network and two curves of points in ascending time with values from 0 to 1;
/// a design with anything else is left out, and so is any beyond the first `most`.
std::vector<KeptDesign> KeptDesigns(int most);
void KeepDesigns(const std::vector<KeptDesign>& designs);

}  // namespace kept_settings
