// SPDX-License-Identifier: GPL-3.0-or-later
// Every window test keeps its settings in a folder of its own, made as the application starts
// and gone when the test ends, never in the user's: standard paths in their test mode, and
// QSettings pointed at the folder before anything reads a setting.
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void UsePrivateSettings() {
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        qFatal("no folder for the test's settings");
    }
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder.path());
        QSettings::setPath(format, QSettings::SystemScope, folder.path());
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(UsePrivateSettings)
