// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_settings.h"

#include <exception>
#include <iterator>
#include <optional>

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QWidget>

#include "engine/run_settings.h"
#include "files/conversions.h"

namespace kept_settings {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kAnalysisGeometry = QStringLiteral("analysis/geometry");
const QString kAnalysisTime = QStringLiteral("analysis/t");
const QString kAnalysisCutOrder = QStringLiteral("analysis/cut_order");
const QString kAnalysisTerminals = QStringLiteral("analysis/terminals");
const QString kAnalysisTerminalList = QStringLiteral("analysis/terminal_list");

// The ways of choosing terminals as the settings file names them, in TerminalChoice's order.
const char* const kTerminalChoices[] = {"ends", "listed", "all"};
const QString kLastFolder = QStringLiteral("files/last_folder");
const QString kRecentFiles = QStringLiteral("files/recent");
const QString kLanguage = QStringLiteral("window/language");

// The model's own horizon, where a user who sets nothing starts.
constexpr double kDefaultAnalysisTime = 20000;
constexpr int kDefaultAnalysisCutOrder = 3;

const QString& GeometryKey(Window which) {
    return which == Window::Analysis ? kAnalysisGeometry : kGeometry;
}

// The settings file is the user's to edit, and outside input: a kept value is read as the field
// it came from reads a typed one, and checked as the analysis checks it. A value either refuses
// is none, and the default stands in for it.
bool AnalysisAccepts(double t, int order) {
    try {
        engine::CheckAnalysisSettings(t, order);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<double> KeptTime(const QVariant& kept) {
    try {
        const double t = StrToFloat(kept.toString(), QLocale::c());
        return AnalysisAccepts(t, kDefaultAnalysisCutOrder) ? std::optional(t) : std::nullopt;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::optional<int> KeptCutOrder(const QVariant& kept) {
    try {
        const int order = StrToInt(kept.toString(), QLocale::c());
        return AnalysisAccepts(kDefaultAnalysisTime, order) ? std::optional(order) : std::nullopt;
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A choice is kept as true or false, as QSettings writes a bool.
std::optional<bool> KeptChoice(const QVariant& kept) {
    const QString text = kept.toString();
    if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
        return text == QStringLiteral("true");
    }
    return std::nullopt;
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
        const std::optional<bool> kept = KeptChoice(settings->value(key));
        if (action->isCheckable() && kept) {
            action->setChecked(*kept);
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
    return KeptTime(Open()->value(kAnalysisTime)).value_or(kDefaultAnalysisTime);
}

void KeepAnalysisTime(double t) {
    if (AnalysisAccepts(t, kDefaultAnalysisCutOrder)) {
        Open()->setValue(kAnalysisTime, t);
    }
}

int AnalysisCutOrder() {
    return KeptCutOrder(Open()->value(kAnalysisCutOrder)).value_or(kDefaultAnalysisCutOrder);
}

void KeepAnalysisCutOrder(int order) {
    if (AnalysisAccepts(kDefaultAnalysisTime, order)) {
        Open()->setValue(kAnalysisCutOrder, order);
    }
}

ChosenTerminals AnalysisTerminals() {
    const std::unique_ptr<QSettings> settings = Open();
    ChosenTerminals chosen;
    const QString way = settings->value(kAnalysisTerminals).toString();
    for (int i = 0; i < static_cast<int>(std::size(kTerminalChoices)); ++i) {
        if (way == QLatin1String(kTerminalChoices[i])) {
            chosen.choice = static_cast<TerminalChoice>(i);
        }
    }
    chosen.listed = settings->value(kAnalysisTerminalList).toString();
    return chosen;
}

void KeepAnalysisTerminals(const ChosenTerminals& chosen) {
    const std::unique_ptr<QSettings> settings = Open();
    settings->setValue(kAnalysisTerminals,
                       QLatin1String(kTerminalChoices[static_cast<int>(chosen.choice)]));
    settings->setValue(kAnalysisTerminalList, chosen.listed);
}

}  // namespace kept_settings
