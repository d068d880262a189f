// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of designs side by side: the "Сравнение" menu, the last run kept as a
// design with its curves, and the table of the kept designs beside the current one.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/chart_reading.h"
#include "ui/design_comparison_dialog.h"
#include "ui/design_overlays.h"
#include "ui/kept_designs.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"
#include "ui/series_reading.h"
#include "ui/show_exception.h"

void TForm1::SetUpDesigns() {
    kept_designs_ = new KeptDesigns(this);
    overlays_ = new DesignOverlays(*bgChart, *kept_designs_, chart_reading_->Readings());

    ComparisonMenu = new QMenu(tr("&Сравнение"), MainMenu1);
    ComparisonMenu->setObjectName(QStringLiteral("ComparisonMenu"));
    MainMenu1->insertMenu(N2->menuAction(), ComparisonMenu);
    KeepResultItem = ComparisonMenu->addAction(tr("Закрепить результат"));
    KeepResultItem->setObjectName(QStringLiteral("KeepResultItem"));
    KeepResultItem->setToolTip(
        tr("Оставляет точную кривую и кривую испытаний последнего прогона на графике штрихом, до "
           "пяти вариантов, пока их не снимут в сравнении вариантов"));
    ComparisonItem = ComparisonMenu->addAction(tr("Сравнение вариантов…"));
    ComparisonItem->setObjectName(QStringLiteral("ComparisonItem"));
    ComparisonItem->setToolTip(
        tr("Tточн, R(t) при времени миссии и коэффициент готовности закреплённых вариантов "
           "рядом с текущим, с разностями"));
    connect(KeepResultItem, &QAction::triggered, this, &TForm1::keepResult);
    connect(ComparisonItem, &QAction::triggered, this, &TForm1::showDesignComparison);
    connect(kept_designs_, &KeptDesigns::changed, this, &TForm1::allowKeeping);
    connect(network_.get(), &NetworkModel::runCompleted, this, &TForm1::allowKeeping);
    allowKeeping();
}

void TForm1::allowKeeping() {
    KeepResultItem->setEnabled(LastRun().has_value() && !kept_designs_->Full());
}

void TForm1::keepResult() {
    ReportErrors(this, [this] {
        const std::optional<RunRecord>& run = LastRun();
        if (!run || kept_designs_->Full()) {
            return;
        }
        KeptDesign design;
        design.name = run->document_name;
        if (design.name.isEmpty()) {
            design.name = kept_designs_->NextVariantName();
        } else if (run->network_changed) {
            design.name += tr(" (изменена)");
        }
        // The file the run's network came from, while it is the one open.
        if (document_.IsOpen() && document_.ShownName() == run->document_name) {
            design.path = document_.Path();
        }
        design.network = run->state;
        design.exact = PointsOf(*Series4);
        design.trials = PointsOf(*Series3);
        kept_designs_->Keep(design);
    });
}

void TForm1::showDesignComparison() {
    ReportErrors(this, [this] {
        if (comparison_dialog_ == nullptr) {
            comparison_dialog_ = new DesignComparisonDialog(*network_, *kept_designs_, this);
        }
        comparison_dialog_->show();
        comparison_dialog_->raise();
        comparison_dialog_->activateWindow();
    });
}
