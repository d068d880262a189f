// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_title.h"

#include <QCoreApplication>
#include <QFont>
#include "ui/chart_library.h"

#include "files/conversions.h"

QString ChartTitle(const RunRecord& run, const QLocale& numbers) {
    QString network = run.document_name.isEmpty()
                          ? QCoreApplication::translate("ChartTitle", "Сеть по умолчанию")
                          : run.document_name;
    if (run.network_changed) {
        network += QCoreApplication::translate("ChartTitle", " (изменена)");
    }
    const engine::RunSettings& s = run.state.Settings();
    QString title = QCoreApplication::translate("ChartTitle", "%1: %2 → %3, Nmod = %4")
                        .arg(network)
                        .arg(s.jstart)
                        .arg(s.jend)
                        .arg(s.ntests);
    if (s.repair) {
        title += QCoreApplication::translate("ChartTitle", ", восстановление %1")
                     .arg(FloatToStr(s.repair_speed, numbers));
    }
    return title + QStringLiteral(", ") + run.finished.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

ExportTitle::ExportTitle(QCustomPlot& chart, const std::optional<RunRecord>& run) : chart_(chart) {
    if (!run) {
        return;
    }
    QFont font = chart.font();
    font.setPixelSize(11);
    font.setBold(true);
    chart.plotLayout()->insertRow(0);
    title_ = new QCPTextElement(&chart, ChartTitle(*run, QLocale()), font);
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
