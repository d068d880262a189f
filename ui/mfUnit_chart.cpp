// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of reading the chart: the items under "Вид" that show the whole run,
// the mission time and the unreliability view, and the mission time taken from the analysis.
#include <QAction>
#include <QMenu>

#include "ui/analysis_window.h"
#include "ui/chart_reading.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"

void TForm1::SetUpChartReading() {
    N7->addSeparator();
    WholeChartItem = N7->addAction(tr("Весь график"));
    WholeChartItem->setObjectName(QStringLiteral("WholeChartItem"));
    WholeChartItem->setToolTip(
        tr("Вся ось времени прогона; колесо мыши над графиком меняет "
           "масштаб, перетаскивание сдвигает, двойной щелчок — то же"));
    connect(WholeChartItem, &QAction::triggered, &chart_reading_->Zoom(), &ChartZoom::ShowWhole);

    MissionTimeItem = N7->addAction(tr("Время миссии"));
    MissionTimeItem->setObjectName(QStringLiteral("MissionTimeItem"));
    MissionTimeItem->setCheckable(true);
    MissionTimeItem->setToolTip(
        tr("Линия на времени t окна анализа с R(t) точно и по испытаниям; при открытом окне "
           "анализа она видна всегда"));
    connect(MissionTimeItem, &QAction::toggled, this, &TForm1::markMissionTime);

    UnreliabilityItem = N7->addAction(tr("Ненадёжность в логарифмическом масштабе"));
    UnreliabilityItem->setObjectName(QStringLiteral("UnreliabilityItem"));
    UnreliabilityItem->setCheckable(true);
    UnreliabilityItem->setToolTip(
        tr("1 − R на логарифмической оси от 10⁻¹² до 1, где видны малые ненадёжности; кривая "
           "испытаний — где у неё есть данные, с интервалом 95 %"));
    connect(UnreliabilityItem, &QAction::toggled, this, &TForm1::showUnreliability);
    kept_settings::RememberChoices({MissionTimeItem, UnreliabilityItem});
}

void TForm1::showUnreliability(bool shown) {
    chart_reading_->ShowUnreliability(shown);
}

void TForm1::markMissionTime() {
    const bool analysis_shown = analysis_window_ != nullptr && analysis_window_->isVisible();
    chart_reading_->MarkMissionTime(MissionTimeItem->isChecked() || analysis_shown);
}

void TForm1::followAnalysis() {
    // The analysis window keeps its time with the user's settings as it is typed; the model
    // takes it from there, for every window that marks it.
    network_->SetMissionTime(kept_settings::AnalysisTime());
    markMissionTime();
}
