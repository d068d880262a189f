// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the analysis: the menu item that shows the analysis window, the
// link it adds, and the picture coloured while it is open.
#include <utility>

#include "engine/network.h"
#include "ui/analysis_window.h"
#include "ui/mfUnit.h"
#include "ui/show_exception.h"

void TForm1::showAnalysisWindow() {
    ReportErrors(this, [this] {
        if (analysis_window_ == nullptr) {
            analysis_window_ = new AnalysisWindow(*this);
        }
        analysis_window_->show();
        analysis_window_->raise();
        analysis_window_->activateWindow();
    });
}

void TForm1::addSuggestedLink(int j, int k) {
    if (j < 0 || j >= engine::kNodes || k < 0 || k >= engine::kNodes || j == k) {
        return;
    }
    // One step of the network's history, undone like any other.
    applyNetworkChange(CurrentNetwork().WithLink(j, k), AddedLinkName(j, k));
}

void TForm1::ColourNetwork(std::optional<NetworkColouring> colouring) {
    colouring_ = std::move(colouring);
    ShowNetwork();
}
