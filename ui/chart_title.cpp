// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_title.h"

#include <QCoreApplication>
#include <QFont>
#include "ui/chart_library.h"

#include "files/conversions.h"
#include "files/program_language.h"
#include "report/time_unit_text.h"

namespace {

// Russian dates by their numbers, as the title always wrote them; English ones with the month's
// name, which no reader takes the wrong way round.
QString DateText(const QDateTime& when) {
    if (files::SpokenLanguage() == files::Language::Russian) {
        return when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(when, QStringLiteral("d MMM yyyy HH:mm"));
}

}  // namespace

QString ChartTitle(const RunRecord& run, const QLocale& numbers,
                   std::optional<double> mission_time) {
    QString network =
        run.document_name.isEmpty() ? QCoreApplication::translate("ChartTitle", "Сеть по умолчанию")
        : run.imported ? QCoreApplication::translate("ChartTitle", "импортирована из %1")
                             .arg(run.document_name)
                       : run.document_name;
    if (run.network_changed) {
        network += QCoreApplication::translate("ChartTitle", " (изменена)");
    }
    const engine::RunSettings& s = run.state.Settings();
    // By name beyond the ten-node form, by number in it, where the two are one.
    QString title = QCoreApplication::translate("ChartTitle", "%1: %2 → %3, Nmod = %4")
                        .arg(network, run.state.NodeName(s.jstart), run.state.NodeName(s.jend))
                        .arg(s.ntests);
    if (s.repair) {
        title += QCoreApplication::translate("ChartTitle", ", восстановление %1")
                     .arg(FloatToStr(s.repair_speed, numbers));
    }
    if (mission_time) {
        QString t = FloatToStr(*mission_time, numbers);
        if (const QString unit = report::UnitSymbol(run.state.TimeUnit()); !unit.isEmpty()) {
            t += QLatin1Char(' ') + unit;
        }
        title += QCoreApplication::translate("ChartTitle", ", t = %1").arg(t);
    }
    return title + QStringLiteral(", ") + DateText(run.finished);
}

ExportTitle::ExportTitle(QCustomPlot& chart, const std::optional<RunRecord>& run,
                         std::optional<double> mission_time)
    : chart_(chart) {
    if (!run) {
        return;
    }
    QFont font = chart.font();
    font.setPixelSize(11);
    font.setBold(true);
    chart.plotLayout()->insertRow(0);
    title_ = new QCPTextElement(&chart, ChartTitle(*run, QLocale(), mission_time), font);
    chart.plotLayout()->addElement(0, 0, title_);
}

ExportTitle::~ExportTitle() {
    if (title_ == nullptr) {
        return;
    }
    chart_.plotLayout()->remove(title_);
    chart_.plotLayout()->simplify();
    chart_.replot(QCustomPlot::rpQueuedReplot);
}
