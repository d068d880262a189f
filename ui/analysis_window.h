// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The analysis window: what matters in the network model's network between its two ends or
/// among a set of terminals, at a mission time t, following every change of the network live;
/// and, as a part of its own, the availability of the network with every element repaired on
/// its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QPointF>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>

#include "engine/graph.h"
#include "engine/graph_analysis.h"
#include "engine/network.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"
#include "files/availability_report.h"
#include "ui/analysis_terminals.h"
#include "ui/analysis_worker.h"
#include "ui/edit_menu.h"
#include "ui/file_dialogs.h"
#include "ui/graph_colouring.h"
#include "ui/network_colouring.h"
#include "ui/network_model_document.h"

class NetworkModel;
class QAction;
class QCloseEvent;
class QHideEvent;
class QShowEvent;
class QTableView;

namespace Ui {
class AnalysisWindow;
}

/// A window of its own beside the main window, which it belongs to. While it is shown it
/// analyses the network model's network whenever it changes (an end as it is typed), or its own
/// time, cut order or terminals, and asks for the main window's picture to be coloured by it; a
/// refused analysis shows its message in place of the tables. A suggested link is added as a
/// step of the model, whose undo and redo are the main window's, with their keys. It keeps its
/// time, its cut order, its terminals and its place on the screen in the user's settings.
///
/// The ten-node form is analysed at once, as it always was. Any other network is analysed on a
/// worker thread, the importance and the cuts first and the new links after them, a newer change
/// stopping the work in progress and taking its place, while the window says it works; so is
/// the part of independent repair, while its action is checked.
class AnalysisWindow : public QWidget {
    Q_OBJECT

  public:
    using FileChooser = std::function<QString(FileQuestion)>;
    /// The times of the main window's chart, which A(t) is drawn at.
    using ChartTimes = std::function<std::vector<double>()>;

    /// Analyses the network of `model`, which must outlive it, beside `main`, its parent; shows
    /// `actions`' undo and redo, asks `choose_file` where to export, and shows the part of
    /// independent repair while `repair_part` is checked, with A(t) at `chart_times`.
    AnalysisWindow(NetworkModel& model, const EditActions& actions, FileChooser choose_file,
                   QAction* repair_part, ChartTimes chart_times, QWidget* main);
    ~AnalysisWindow() override;

    /// The analysis the window shows; none while it is refused, being worked out for a network
    /// first, or before the first showing.
    const std::optional<engine::ReliabilityAnalysis>& Analysis() const { return analysis_; }
    /// Beyond the ten-node form, how the analysis got its values, and whether its new links are
    /// in yet.
    const std::optional<engine::GraphAnalysis>& GraphAnalysisShown() const {
        return graph_analysis_;
    }
    bool LinksShown() const { return links_shown_; }
    /// The terminals of the analysis shown.
    const std::vector<int>& Terminals() const { return terminals_; }
    /// The availability the part of independent repair shows; none while it is off, refused or
    /// being worked out for a network first.
    const std::optional<files::AvailabilityReport>& Availability() const { return availability_; }
    /// The work beyond the ten-node form, and that of the part of independent repair.
    const AnalysisWorker& AnalysisWork() const { return analysis_worker_; }
    const AnalysisWorker& RepairWork() const { return repair_worker_; }
    /// Brings the part of independent repair to the front, while it is on.
    void ShowRepairTab();

  Q_SIGNALS:
    /// The colours the picture of the network is to show, or none for its usual marks: the
    /// ten-node picture's and the drawing's of any other network.
    void colouringChanged(const std::optional<NetworkColouring>& colouring);
    void graphColouringChanged(const std::optional<GraphColouring>& colouring);
    /// A(t) for the main window's chart, empty for none.
    void availabilityCurveChanged(const QList<QPointF>& points);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    /// What an analysis beyond the ten-node form was made of: the network as its values see it
    /// (no places, no repair rates), the terminals and the settings.
    struct GraphAsked {
        engine::Graph graph;
        std::vector<int> terminals;
        bool among = false;
        double t = 0;
        int cut_order = 0;
        bool operator==(const GraphAsked& other) const;
    };
    /// What the availability was made of.
    struct RepairAsked {
        engine::Graph graph;
        std::vector<int> terminals;
        bool among = false;
        double element_repair_rate = 0;
        files::TimeUnit time_unit = files::TimeUnit::None;
        std::vector<double> times;
        bool operator==(const RepairAsked& other) const;
    };

    /// Where the window opens the first time, before the user has given it a place.
    void PlaceBeside(const QWidget& main);
    /// Analyses again once the events of the moment are through, so that a document opened
    /// (which changes both ends and the tables) is analysed once.
    void scheduleAnalysis();
    /// A change of the model: a new analysis when the network or the ends changed, and the note
    /// on repair.
    void followModel();
    void analyse();
    void AnalyseTenNode(const NetworkState& state);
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
    /// Fills the three tables with `a`, named in `network` (the ten-node names for none), and
    /// selects again the rows that were selected.
    void FillTables(const engine::ReliabilityAnalysis& a, const GraphNetwork* network);

    // Beyond the ten-node form (analysis_window_graph.cpp).
    void SetUpGraphControls();
    /// The controls of the form the network is in: the terminals and the filter beyond it.
    void ShowForm(bool ten_node);
    void AnalyseGraph(const NetworkState& state);
    /// The analysis of the work for `asked` in, the new links with it when `whole`.
    void ShowGraphAnalysis(const engine::GraphAnalysis& analysis, const std::optional<int>& paths,
                           bool whole);
    /// What the window says of the work and of the method: "считается…", the diagram, the cuts.
    void ShowAnalysisNote();
    /// What the analysis shown says besides its tables, as the tool's notes say it; only while
    /// one beyond the ten-node form is shown.
    files::AnalysisNotes GraphNotes() const;
    void chooseTerminals();
    void filterTables(const QString& text);
    void GraphColourPicture(const GraphNetwork& network);

    // The part of independent repair (analysis_window_repair.cpp).
    void SetUpRepairPart();
    void showRepairPart(bool shown);
    /// The part's tab among the others, or taken away with all it showed.
    void PlaceRepairTab(bool shown);
    /// Works the availability out anew when what it is made of changed.
    void followRepair();
    void ShowRepairDefaults();
    void takeRepairRate();
    void takeTimeUnit(int index);
    void ShowAvailability();
    void ShowAvailabilityRefusal(const QString& message);
    /// A(t) for the chart: the report's, or none.
    void EmitAvailabilityCurve();
    /// The elements of the ranking's selected rows, for the picture.
    std::vector<engine::FailureElement> SelectedRanking() const;

    std::unique_ptr<Ui::AnalysisWindow> ui;
    NetworkModel& model_;
    FileChooser choose_file_;
    QAction* repair_part_;
    ChartTimes chart_times_;
    QTimer analysis_timer_;
    QStandardItemModel elements_;
    QStandardItemModel cuts_;
    QStandardItemModel links_;
    QStandardItemModel ranking_;
    QSortFilterProxyModel sorted_elements_;
    QSortFilterProxyModel sorted_cuts_;
    QSortFilterProxyModel sorted_links_;
    QSortFilterProxyModel sorted_ranking_;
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

    /// Beyond the ten-node form: the window's choice of terminals, what the work in progress or
    /// the analysis shown was asked, the analysis with how it got its values, and its names.
    ChosenTerminals chosen_;
    std::optional<GraphAsked> graph_asked_;
    std::optional<engine::GraphAnalysis> graph_analysis_;
    bool links_shown_ = false;
    std::optional<GraphNetwork> named_;
    std::vector<int> terminals_;
    bool among_ = false;
    std::optional<int> graph_paths_;
    AnalysisWorker analysis_worker_;

    /// The part of independent repair: its tab, shown while its action is checked, what its work
    /// was asked, and the report it shows.
    QWidget* repair_tab_ = nullptr;
    QString repair_title_;
    std::optional<RepairAsked> repair_asked_;
    std::optional<files::AvailabilityReport> availability_;
    /// The network of the report, for the names of its ranking; none in the ten-node form.
    std::optional<GraphNetwork> repair_named_;
    AnalysisWorker repair_worker_;
};
