// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_settings.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace kept_settings {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kAnalysisGeometry = QStringLiteral("analysis/geometry");
const QString kAnalysisTime = QStringLiteral("analysis/t");
const QString kAnalysisCutOrder = QStringLiteral("analysis/cut_order");
const QString kLastFolder = QStringLiteral("files/last_folder");
const QString kRecentFiles = QStringLiteral("files/recent");
const QString kLanguage = QStringLiteral("window/language");

// The model's own horizon, where a user who sets nothing starts.
constexpr double kDefaultAnalysisTime = 20000;
constexpr int kDefaultAnalysisCutOrder = 3;

const QString& GeometryKey(Window which) {
    return which == Window::Analysis ? kAnalysisGeometry : kGeometry;
}

}  // namespace

std::unique_ptr<QSettings> Open() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Irventa"), QStringLiteral("Irventa"));
}

bool RestoreGeometry(QWidget& window, Window which) {
    const QByteArray geometry = Open()->value(GeometryKey(which)).toByteArray();
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void KeepGeometry(const QWidget& window, Window which) {
    Open()->setValue(GeometryKey(which), window.saveGeometry());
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

double AnalysisTime() {
    return Open()->value(kAnalysisTime, kDefaultAnalysisTime).toDouble();
}

void KeepAnalysisTime(double t) {
    Open()->setValue(kAnalysisTime, t);
}

int AnalysisCutOrder() {
    return Open()->value(kAnalysisCutOrder, kDefaultAnalysisCutOrder).toInt();
}

void KeepAnalysisCutOrder(int order) {
    Open()->setValue(kAnalysisCutOrder, order);
}

}  // namespace kept_settings
