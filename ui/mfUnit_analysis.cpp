// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the analysis: the menu item that shows the analysis window, and the
// picture coloured while it is open.
#include <utility>

#include "ui/analysis_window.h"
#include "ui/mfUnit.h"
#include "ui/show_exception.h"

void TForm1::showAnalysisWindow() {
    ReportErrors(this, [this] {
        if (analysis_window_ == nullptr) {
            analysis_window_ = new AnalysisWindow(
                *network_, EditItems,
                [this](FileQuestion question) { return ChooseFile(question); }, this);
            connect(analysis_window_, &AnalysisWindow::colouringChanged, this,
                    &TForm1::ColourNetwork);
            // Shown, hidden or analysed anew, perhaps at another time, it colours the picture.
            connect(analysis_window_, &AnalysisWindow::colouringChanged, this,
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
