// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_settings.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include "engine/run_settings.h"
#include "files/any_document.h"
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
const QString kDesigns = QStringLiteral("designs");
const QString kDesignName = QStringLiteral("name");
const QString kDesignPath = QStringLiteral("path");
const QString kDesignNetwork = QStringLiteral("network");
const QString kDesignExact = QStringLiteral("exact");
const QString kDesignTrials = QStringLiteral("trials");

// More points than any run draws in a curve: a longer list is no curve of a run.
constexpr std::size_t kMostCurvePoints = 100000;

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

// The designs are large beside every other setting: a file of their own, in the same folder,
// keeps the settings file the user edits short, and is written only when a design is kept or
// removed.
std::unique_ptr<QSettings> OpenDesigns() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Irventa"), QStringLiteral("KeptDesigns"));
}

// "x y;x y;…", each number with all its digits, so that a curve comes back bit for bit.
QString CurveText(const std::vector<files::ReportPoint>& points) {
    QStringList pairs;
    pairs.reserve(static_cast<qsizetype>(points.size()));
    for (const files::ReportPoint& p : points) {
        pairs.append(QString::number(p.x, 'g', 17) + QLatin1Char(' ') +
                     QString::number(p.y, 'g', 17));
    }
    return pairs.join(QLatin1Char(';'));
}

// A curve as CurveText writes it, of points in ascending time from 0 with values from 0 to 1;
// none for anything else.
std::optional<std::vector<files::ReportPoint>> KeptCurve(const QVariant& kept) {
    const QString text = kept.toString();
    std::vector<files::ReportPoint> points;
    if (text.isEmpty()) {
        return points;
    }
    const QStringList pairs = text.split(QLatin1Char(';'));
    if (static_cast<std::size_t>(pairs.size()) > kMostCurvePoints) {
        return std::nullopt;
    }
    for (const QString& pair : pairs) {
        const QStringList numbers = pair.split(QLatin1Char(' '));
        bool x_ok = false;
        bool y_ok = false;
        const double x = numbers.size() == 2 ? numbers[0].toDouble(&x_ok) : 0;
        const double y = numbers.size() == 2 ? numbers[1].toDouble(&y_ok) : 0;
        const double last = points.empty() ? 0 : points.back().x;
        if (!x_ok || !y_ok || !std::isfinite(x) || !(x >= last) || !(y >= 0 && y <= 1)) {
            return std::nullopt;
        }
        points.push_back({x, y});
    }
    return points;
}

std::optional<KeptDesign> KeptDesignOf(const QSettings& settings) {
    KeptDesign design;
    design.name = settings.value(kDesignName).toString();
    design.path = settings.value(kDesignPath).toString();
    const std::optional<std::vector<files::ReportPoint>> exact =
        KeptCurve(settings.value(kDesignExact));
    const std::optional<std::vector<files::ReportPoint>> trials =
        KeptCurve(settings.value(kDesignTrials));
    if (design.name.trimmed().isEmpty() || !exact || !trials ||
        (exact->empty() && trials->empty())) {
        return std::nullopt;
    }
    design.exact = *exact;
    design.trials = *trials;
    try {
        design.network = ModelDocument(files::ParseAnyDocument(
            settings.value(kDesignNetwork).toString().toUtf8(), design.name));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return design;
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

std::vector<KeptDesign> KeptDesigns(int most) {
    const auto settings = OpenDesigns();
    std::vector<KeptDesign> designs;
    const int count = settings->beginReadArray(kDesigns);
    for (int i = 0; i < count && static_cast<int>(designs.size()) < most; ++i) {
        settings->setArrayIndex(i);
        if (std::optional<KeptDesign> design = KeptDesignOf(*settings)) {
            designs.push_back(std::move(*design));
        }
    }
    settings->endArray();
    return designs;
}

void KeepDesigns(const std::vector<KeptDesign>& designs) {
    const auto settings = OpenDesigns();
    settings->remove(kDesigns);
    settings->beginWriteArray(kDesigns, static_cast<int>(designs.size()));
    for (int i = 0; i < static_cast<int>(designs.size()); ++i) {
        const KeptDesign& design = designs[static_cast<std::size_t>(i)];
        settings->setArrayIndex(i);
        settings->setValue(kDesignName, design.name);
        settings->setValue(kDesignPath, design.path);
        settings->setValue(kDesignNetwork, QString::fromUtf8(design.network.Bytes()));
        settings->setValue(kDesignExact, CurveText(design.exact));
        settings->setValue(kDesignTrials, CurveText(design.trials));
    }
    settings->endArray();
}

}  // namespace kept_settings
