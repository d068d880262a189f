// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the program keeps from one start to the next in the user's settings: the main window's
/// place and size, the "Вид" choices and the language, the last folder a file was chosen in, the
/// recent files.
#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QSettings;
class QWidget;

namespace kept_settings {

/// The program's settings in the user's scope, "Irventa/Irventa" under the user's configuration
/// folder. Tests turn on QStandardPaths' test mode and give QSettings a folder of their own
/// before the first use, so that they never touch the user's.
std::unique_ptr<QSettings> Open();

/// The window's place and size as it was last kept; false, with the window as it is, when none
/// was.
bool RestoreGeometry(QWidget& window);
void KeepGeometry(const QWidget& window);

/// Each checkable action as it was last kept, by its object name, and kept anew whenever it
/// is toggled; actions never kept stay as they are. Setting one emits its toggled signal, as a
/// click would, so connect what it shows first.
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

}  // namespace kept_settings
