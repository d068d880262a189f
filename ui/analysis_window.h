// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The analysis window: what matters in the network model's network between its two ends, at a
/// mission time t, following every change of the network live.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>

#include "engine/network.h"
#include "engine/reliability_analysis.h"
#include "ui/edit_menu.h"
#include "ui/file_dialogs.h"
#include "ui/network_colouring.h"
#include "ui/network_model_document.h"

class NetworkModel;
class QCloseEvent;
class QHideEvent;
class QShowEvent;
class QTableView;

namespace Ui {
class AnalysisWindow;
}

/// A window of its own beside the main window, which it belongs to. While it is shown it
/// analyses the network model's network between its ends whenever either changes (an end as it
/// is typed), or its own time or cut order, and asks for the main window's picture to be
/// coloured by it; a refused analysis shows its message in place of the tables. A suggested link
/// is added as a step of the model, whose undo and redo are the main window's, with their keys.
/// It keeps its time, its cut order and its place on the screen in the user's settings.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    using FileChooser = std::function<QString(FileQuestion)>;

    /// Analyses the network of `model`, which must outlive it, beside `main`, its parent; shows
    /// `actions`' undo and redo, and asks `choose_file` where to export.
    AnalysisWindow(NetworkModel& model, const EditActions& actions, FileChooser choose_file,
                   QWidget* main);
    ~AnalysisWindow() override;

    /// The analysis the window shows; none while it is refused or before the first showing.
    const std::optional<engine::ReliabilityAnalysis>& Analysis() const { return analysis_; }

  Q_SIGNALS:
    /// The colours the picture of the network is to show, or none for its usual marks.
    void colouringChanged(const std::optional<NetworkColouring>& colouring);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    /// Where the window opens the first time, before the user has given it a place.
    void PlaceBeside(const QWidget& main);
    /// Analyses again once the events of the moment are through, so that a document opened
    /// (which changes both ends and the tables) is analysed once.
    void scheduleAnalysis();
    /// A change of the model: a new analysis when the network or the ends changed, and the note
    /// on repair.
    void followModel();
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
    NetworkModel& model_;
    FileChooser choose_file_;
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
    /// The network and the ends the analysis or the refusal shown was made of.
    std::optional<NetworkState> analysed_;
    /// Where the paths are counted: a model state, made at the first count.
    std::unique_ptr<engine::ModelState> paths_;
};
