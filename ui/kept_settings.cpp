// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_settings.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace kept_settings {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kLastFolder = QStringLiteral("files/last_folder");
const QString kRecentFiles = QStringLiteral("files/recent");
const QString kLanguage = QStringLiteral("window/language");

}  // namespace

std::unique_ptr<QSettings> Open() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Irventa"), QStringLiteral("Irventa"));
}

bool RestoreGeometry(QWidget& window) {
    const QByteArray geometry = Open()->value(kGeometry).toByteArray();
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void KeepGeometry(const QWidget& window) {
    Open()->setValue(kGeometry, window.saveGeometry());
}

void RememberChoices(const QList<QAction*>& actions) {
    const auto settings = Open();
    for (QAction* action : actions) {
        const QString key = QStringLiteral("view/") + action->objectName();
        const QVariant kept = settings->value(key);
        if (action->isCheckable() && kept.isValid()) {
            action->setChecked(kept.toBool());
        }
        QObject::connect(action, &QAction::toggled, action,
                         [key](bool checked) { Open()->setValue(key, checked); });
    }
}

QString LastFolder() {
    return Open()->value(kLastFolder).toString();
}

void KeepFolderOf(const QString& file) {
    Open()->setValue(kLastFolder, QFileInfo(file).absolutePath());
}

QString ChosenLanguage() {
    return Open()->value(kLanguage).toString();
}

void KeepChosenLanguage(const QString& code) {
    Open()->setValue(kLanguage, code);
}

QStringList RecentFiles() {
    return Open()->value(kRecentFiles).toStringList();
}

void KeepRecentFiles(const QStringList& files) {
    Open()->setValue(kRecentFiles, files);
}

}  // namespace kept_settings
