// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window in the ten-node form: analysed at once on the interface thread by the
// ten-node engine, between the two ends, as it always was.
#include <exception>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "engine/path_search.h"
#include "files/conversions.h"
#include "files/refusal_text.h"
#include "ui/analysis_window.h"
#include "ui/network_model.h"
#include "ui_analysis_window.h"

void AnalysisWindow::AnalyseTenNode(const NetworkState& state) {
    analysis_.reset();
    graph_analysis_.reset();
    graph_asked_.reset();
    named_.reset();
    analysis_worker_.Stop();
    terminals_ = {state.start, state.end};
    among_ = false;
    const QLocale numbers;
    ui->endsValue->setText(
        QStringLiteral("%1 → %2").arg(NodeText(state.start), NodeText(state.end)));
    try {
        // An end its field leaves empty is refused as the empty field's text is.
        start_ = StrToInt(NodeText(state.start), numbers);
        end_ = StrToInt(NodeText(state.end), numbers);
        const double t = StrToFloat(ui->timeEdit->text(), numbers);
        analysis_ =
            engine::AnalyseReliability(*state.TenNode(), start_, end_, t, ui->cutOrderBox->value());
    } catch (const std::exception& error) {
        showRefusal(files::ErrorText(error, numbers.decimalPoint()));
        return;
    }
    const engine::ReliabilityAnalysis& a = *analysis_;
    ui->exactValue->setText(FloatToStr(a.reliability, numbers));
    ui->mttfValue->setText(FloatToStr(a.mttf, numbers));
    ui->pathsValue->setText(IntToStr(CountPaths(start_, end_)));
    ui->elementsValue->setText(IntToStr(static_cast<int>(a.elements.size())));
    FillTables(a, nullptr);
    ui->pages->setCurrentWidget(ui->tabs);
    ui->exportButton->setEnabled(true);
    showTrialShare();
    colourPicture();
}

int AnalysisWindow::CountPaths(int start, int end) {
    if (!paths_) {
        paths_ = std::make_unique<engine::ModelState>();
    }
    engine::SearchPaths(*paths_, start, end, model_.Document().TenNode()->connectivity, 1);
    return engine::path_search.npath;
}
