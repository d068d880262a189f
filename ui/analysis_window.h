// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The analysis window: what matters in the main window's network between its two ends, at a
/// mission time t, following every change of the network live.
#pragma once

#include <memory>
#include <optional>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>

#include "engine/network.h"
#include "engine/reliability_analysis.h"

class QCloseEvent;
class QHideEvent;
class QShowEvent;
class QTableView;
class TForm1;

namespace Ui {
class AnalysisWindow;
}

/// A window of its own beside the main window, which it belongs to. While it is shown it
/// analyses the network of the tables between the ends in the main window's fields whenever
/// either changes, or its own time or cut order, and colours the main window's picture; a
/// refused analysis shows its message in place of the tables. Undo and redo are the main
/// window's, with their keys. It keeps its time, its cut order and its place on the screen in the
/// user's settings.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AnalysisWindow(TForm1& main);
    ~AnalysisWindow() override;

    /// The analysis the window shows; none while it is refused or before the first showing.
    const std::optional<engine::ReliabilityAnalysis>& Analysis() const { return analysis_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    /// Where the window opens the first time, before the user has given it a place.
    void PlaceBeside(const QWidget& main);
    /// Analyses again once the events of the moment are through, so that a document opened
    /// (which changes both ends and the tables) is analysed once.
    void scheduleAnalysis();
    void analyse();
    void showRefusal(const QString& message);
    /// The share of the last run's trials still connected at t, when that run was of this
    /// network and these ends.
    void showTrialShare();
    void showRepairNote();
    void colourPicture();
    void rememberTime();
    void rememberCutOrder();
    /// "Добавить связь" works on the link selected, and only while one is.
    void allowAddingSelectedLink();
    void addSelectedLink();
    void exportAnalysis();
    int CountPaths(int start, int end);

    std::unique_ptr<Ui::AnalysisWindow> ui;
    TForm1& main_;
    QTimer analysis_timer_;
    QStandardItemModel elements_;
    QStandardItemModel cuts_;
    QStandardItemModel links_;
    QSortFilterProxyModel sorted_elements_;
    QSortFilterProxyModel sorted_cuts_;
    QSortFilterProxyModel sorted_links_;
    std::optional<engine::ReliabilityAnalysis> analysis_;
    /// While the tables take in a new analysis.
    bool filling_ = false;
    /// The ends of the analysis shown.
    int start_ = 0;
    int end_ = 0;
    /// Where the paths are counted: a model state, made at the first count.
    std::unique_ptr<engine::ModelState> paths_;
};
