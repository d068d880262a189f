// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the analysis: the menu items that show the analysis window and its
// part of independent repair, the picture coloured while it is open, and A(t) in the chart.
#include <utility>

#include <QAction>
#include <QMenu>

#include "ui/analysis_window.h"
#include "ui/chart_library.h"
#include "ui/chart_reading.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/network_view.h"
#include "ui/series_reading.h"
#include "ui/show_exception.h"

namespace {

// A(t) is drawn at as many times as the tool's --curve gives.
constexpr int kAvailabilityPoints = 1000;

}  // namespace

void TForm1::SetUpAnalysisMenu() {
    connect(AnalysisItem, &QAction::triggered, this, &TForm1::showAnalysisWindow);
    IndependentRepairItem = AnalysisMenu->addAction(tr("Независимое восстановление"));
    IndependentRepairItem->setObjectName(QStringLiteral("IndependentRepairItem"));
    IndependentRepairItem->setCheckable(true);
    IndependentRepairItem->setToolTip(
        tr("Часть окна анализа и кривая A(t) на графике: каждый узел и связь отказывают и "
           "восстанавливаются сами по себе, со своими интенсивностями; готовность, частота "
           "разрывов, время со связью и без неё, время до первого разрыва"));
    AnalysisMenu->setToolTipsVisible(true);
    kept_settings::RememberChoices({IndependentRepairItem});
    // The readout reads A(t) as it reads the run's curves, between the points it is drawn at.
    chart_reading_->Readings().AddReading([this](double t, bool unreliability) {
        std::vector<ReadValue> values;
        if (const std::optional<double> a = LineAt(PointsOf(*Series6), t);
            a && Series6->visible()) {
            ReadValue read;
            read.name = Series6->name();
            read.value = unreliability ? 1 - *a : *a;
            read.how = ChartReadings::BetweenPointsText();
            read.colour = Series6->pen().color();
            values.push_back(read);
        }
        return values;
    });
    // Switched on by the user, it opens the window it is part of at it.
    connect(IndependentRepairItem, &QAction::triggered, this, [this](bool checked) {
        if (checked) {
            showAnalysisWindow();
            if (analysis_window_ != nullptr) {
                analysis_window_->ShowRepairTab();
            }
        }
    });
}

void TForm1::showAnalysisWindow() {
    ReportErrors(this, [this] {
        if (analysis_window_ == nullptr) {
            analysis_window_ = new AnalysisWindow(
                *network_, EditItems,
                [this](FileQuestion question) { return ChooseFile(question); },
                IndependentRepairItem, [this] { return ChartTimes(); }, this);
            connect(analysis_window_, &AnalysisWindow::colouringChanged, this,
                    &TForm1::ColourNetwork);
            connect(analysis_window_, &AnalysisWindow::graphColouringChanged, this,
                    &TForm1::ColourGraph);
            connect(analysis_window_, &AnalysisWindow::availabilityCurveChanged, this,
                    &TForm1::ShowAvailabilityCurve);
            // Shown, hidden or analysed anew, perhaps at another time, it colours the picture.
            connect(analysis_window_, &AnalysisWindow::colouringChanged, this,
                    &TForm1::followAnalysis);
            connect(analysis_window_, &AnalysisWindow::graphColouringChanged, this,
                    &TForm1::followAnalysis);
        }
        analysis_window_->show();
        analysis_window_->raise();
        analysis_window_->activateWindow();
    });
}

void TForm1::ColourNetwork(std::optional<NetworkColouring> colouring) {
    colouring_ = std::move(colouring);
    ShowNetwork();
}

void TForm1::ColourGraph(const std::optional<GraphColouring>& colouring) {
    picture_->SetColouring(colouring);
    ShowNetwork();
}

void TForm1::ShowAvailabilityCurve(const QList<QPointF>& points) {
    ::ShowAvailabilityCurve(ChartParts(), points);
}

std::vector<double> TForm1::ChartTimes() const {
    // The whole run's axis, however far it is zoomed in now.
    const double end = chart_reading_->Zoom().Whole().upper;
    std::vector<double> times(kAvailabilityPoints);
    for (int i = 0; i < kAvailabilityPoints; ++i) {
        times[static_cast<std::size_t>(i)] = end * i / (kAvailabilityPoints - 1);
    }
    return times;
}
