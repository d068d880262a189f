// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The main window: a run's settings and results, the chart, the network picture and the menu.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QList>
#include <QMainWindow>
#include <QPointF>

#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/imported_network.h"
#include "files/network_document.h"
#include "report/report_building.h"
#include "report/report_content.h"
#include "ui/edit_menu.h"
#include "ui/file_dialogs.h"
#include "ui/graph_colouring.h"
#include "ui/kept_design.h"
#include "ui/network_colouring.h"
#include "ui/network_model_document.h"
#include "ui/reliability_chart.h"
#include "ui/run_progress_dialog.h"
#include "ui/run_record.h"
#include "ui/window_document.h"

class AnalysisWindow;
class ChartExportDialog;
class ChartReading;
class DesignComparisonDialog;
class DesignOverlays;
class KeptDesigns;
class FieldUndoKeys;
class LabelledBars;
class NetworkEditor;
class NetworkModel;
class NetworkView;
class OutdatedResults;
class PlotChartSink;
class RecentFiles;
class QAction;
class QCloseEvent;
class QCPGraph;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QCheckBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class Tform_about;
class Tform_add_prop;

/// The window the user works in. It owns the network model every window follows, whose document
/// its fields edit and its picture shows, and the model state of its runs: the button copies the
/// fields into it, hands it to the engine with the chart behind a ChartSink, shows what comes
/// back and gives the model the run's record. About 9 MB with the state, so it is always created
/// on the heap.
///
/// Numbers in the fields are read and written in the default locale, which is the system's:
/// nothing in the program changes it, and tests pin it.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    /// Fills the fields from the default settings; its document is untitled, as it made it.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// 1 reads the fields into the model state, 0 writes the settings and results into the
    /// fields; a field that is no number throws its conversion error with the earlier fields
    /// already taken.
    void TransferSettings(int flag);

    const engine::ModelState& Model() const { return model_; }

    /// The clock a run's progress dialog goes by; tests put their own in its place.
    void SetRunClock(RunClock clock) { run_clock_ = std::move(clock); }
    /// The next run draws from `seed` instead of the calendar time, as `irventa-cli --seed` does;
    /// tests repeat their runs with it.
    void SeedNextRun(unsigned seed);

    /// Answers a file question with a path, or an empty text when the user backs out. The
    /// window asks the platform's file dialog; tests put their own answers in its place.
    using FileChooser = std::function<QString(FileQuestion)>;
    void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    /// Answers "Экспорт графика…"'s question of the look and the size, asked once the file is
    /// chosen: true to export as `dialog` then says. The window shows the dialog; tests answer
    /// it in its place.
    using ChartExportAnswer = std::function<bool(ChartExportDialog& dialog)>;
    void SetChartExportAnswer(ChartExportAnswer answer) {
        answer_chart_export_ = std::move(answer);
    }
    /// How the exports put their bytes into a file; tests make it fail as a full disk would.
    void SetWriteStep(files::WriteStep write) { write_step_ = std::move(write); }

    /// Opens the network document at `path` into the network model, as "Открыть…" does once a
    /// file is chosen; a file that cannot be read is reported and changes nothing.
    /// Asks first about unsaved changes of the document that is open. While a run works it does
    /// nothing: the run's results would be shown for a network they were not drawn from.
    void OpenFile(const QString& path);

    /// The model of the network, its history and its last run, which every window follows.
    NetworkModel& Network() const { return *network_; }
    /// The editor, once it has been opened; null before.
    NetworkEditor* Editor() const { return editor_; }

    /// Asks which file to use for `question`, through the chooser tests set or the platform's
    /// file dialog; an empty text when the user backs out.
    QString ChooseFile(FileQuestion question);

    /// The network model's last completed run; none before the first.
    const std::optional<RunRecord>& LastRun() const;

    /// Shows an analysis in the network picture, or with no colouring the picture as usual: the
    /// ten-node picture's, and the drawing's of any other network.
    void ColourNetwork(std::optional<NetworkColouring> colouring);
    void ColourGraph(const std::optional<GraphColouring>& colouring);
    /// A(t) of the model of independent repair in the chart, none for no curve.
    void ShowAvailabilityCurve(const QList<QPointF>& points);
    /// The times of the chart, which A(t) is drawn at: 1000 from 0 to the end of its time axis.
    std::vector<double> ChartTimes() const;

    /// The picture of a network beyond the ten-node form, in the place of Image1, and the menu
    /// of a node's right click on either picture while it is up.
    NetworkView* Picture() const { return picture_; }
    QMenu* PictureNodeMenu() const { return picture_node_menu_; }
    /// Why the tables dialog is off beyond the ten-node form, as its tip and the status bar say.
    static QString TablesOffNote();

    // The controls of the form, which the window owns.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QMenu* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCustomPlot* bgChart = nullptr;
    LabelledBars* Series1 = nullptr;
    QCPGraph* Series2 = nullptr;
    /// The trials' steps and the exact curve; with Series1 and Series2, every series drawn.
    QCPGraph* Series3 = nullptr;
    QCPGraph* Series4 = nullptr;
    /// The trials' histogram, in the place of Series1 when chosen under "Вид".
    LabelledBars* Series5 = nullptr;
    /// A(t) of the model of independent repair, while the analysis window gives it.
    QCPGraph* Series6 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* btnModeling = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLineEdit* edit_jstart = nullptr;
    QLineEdit* edit_jend = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edit_ntests = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edit_nbars = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* edit_t = nullptr;
    QLabel* text_Tc = nullptr;
    QLabel* text_Pc = nullptr;
    QLabel* text_Tmin = nullptr;
    QLabel* text_Tmax = nullptr;
    QLabel* text_Trep = nullptr;
    QLabel* text_Kr = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QMenu* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N13 = nullptr;
    QAction* N14 = nullptr;
    QAction* N15 = nullptr;
    QAction* N16 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* text_Texact = nullptr;
    QLabel* text_Tc_ci = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* edit_repair_speed = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    /// "Правка": undo and redo of the network's steps, and "Редактор сети…".
    QMenu* EditMenu = nullptr;
    EditActions EditItems;

    /// "Столбцы: гистограмма испытаний" under "Вид".
    QAction* TrialHistogramItem = nullptr;

    /// Whether the results shown still hold for the network, the nodes and the settings.
    const OutdatedResults& Outdated() const { return *outdated_; }
    /// "Файл" → "Недавние файлы".
    const RecentFiles& Recent() const { return *recent_files_; }

    /// "Анализ" and its "Анализ сети…", and "Независимое восстановление", which shows that part
    /// of the analysis window and A(t) in the chart.
    QMenu* AnalysisMenu = nullptr;
    QAction* AnalysisItem = nullptr;
    QAction* IndependentRepairItem = nullptr;

    /// "Вид": "Весь график", "Время миссии" and "Ненадёжность в логарифмическом масштабе".
    QAction* WholeChartItem = nullptr;
    QAction* MissionTimeItem = nullptr;
    QAction* UnreliabilityItem = nullptr;

    /// The chart's zoom, readout, mission time and unreliability view.
    ChartReading& Reading() const { return *chart_reading_; }
    /// Every series of the chart.
    const ReliabilitySeries& ChartParts() const { return chart_series_; }

    /// "Файл" → "Отчёт…", on once there is a run.
    QAction* ReportItem = nullptr;

    /// "Сравнение": "Закрепить результат" and "Сравнение вариантов…".
    QMenu* ComparisonMenu = nullptr;
    QAction* KeepResultItem = nullptr;
    QAction* ComparisonItem = nullptr;
    /// The designs kept for comparison, their curves over the chart, and their table once it
    /// has been shown (null before).
    KeptDesigns& Kept() const { return *kept_designs_; }
    const DesignOverlays& Overlays() const { return *overlays_; }
    DesignComparisonDialog* Comparison() const { return comparison_dialog_; }

  public Q_SLOTS:
    /// "Редактор сети…": shows the editor, making it at its first showing.
    void openNetworkEditor();
    /// One modelling run, from a seed of its own that its record keeps. The button stays
    /// disabled and the cursor busy while it works; a run that takes long shows its progress and
    /// can be stopped, and no other input reaches the window meanwhile. A stopped run leaves the
    /// fields, the results, the chart and the model's last run as they were.
    void btnModelingClick();
    /// Shows the about dialog modally.
    void N4Click();
    /// Closes the window, which ends the program.
    void N3Click();
    /// Shows the tables dialog modally on the model's network; what it applies is a step.
    void N5Click();
    /// Repair follows the box; the result fields show it only after the next run.
    void CheckBox1Click();
    /// "Открыть…": a network document into the network model; it runs nothing.
    void N11Click();
    /// "Сохранить": into the open document, or as "Сохранить как…" without one.
    void N12Click();
    /// "Сохранить как…": the network and the settings in the fields into a new document.
    void N13Click();
    /// "Экспорт графика…": the chart as a PNG or a PDF, in the window's look or the print theme,
    /// at the window's size or the user's, with the title line of the last run.
    void N14Click();
    /// "Экспорт результатов…": the settings, the results and every series as CSV.
    void N15Click();
    /// "Точная кривая": shows or hides the exact curve, without a new run.
    void N8Click();
    /// "Кривая по испытаниям": shows or hides the trials' own curve.
    void N9Click();
    /// "Кривая по независимым путям и столбцы": shows or hides the curve and its bars.
    void N10Click();
    /// "Столбцы: гистограмма испытаний": the trials' histogram in the place of the bars, or the
    /// bars back.
    void ShowTrialHistogram(bool shown);

    /// "Анализ сети…": shows the analysis window, made at its first showing, beside this one.
    void showAnalysisWindow();
    /// "Ненадёжность в логарифмическом масштабе": 1 - R on a logarithmic axis, or R as before.
    void showUnreliability(bool shown);
    /// The mission time's line while the analysis window is shown or "Время миссии" is on.
    void markMissionTime();
    /// "Закрепить результат": the last run's exact and trials' curves kept as a design, over the
    /// chart and in the comparison, while fewer than five are kept.
    void keepResult();
    /// "Сравнение вариантов…": the table of the kept designs beside the current one.
    void showDesignComparison();
    /// "Отчёт…": the PDF of the last run into the file the user chooses, with the analysis at
    /// the mission time and the cut order of the analysis window, the availability where the
    /// document repairs its elements, and the kept designs beside the run's; a run's progress
    /// dialog stops it. A failed write leaves the file as it was and says why.
    void writeReport();

  protected:
    /// Asks about unsaved changes of the open document; the window stays if the user cancels.
    void closeEvent(QCloseEvent* event) override;
    /// A single local file may be dropped, to open it; while a run works nothing may, and the
    /// drag shows it cannot land.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// A double click on the network picture opens the editor.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The model's network: the picture, with the ends marked, and the start and end fields.
    void ShowNetwork();
    /// The model's settings in their fields, as a document opened brings them.
    void ShowSettings();
    /// The result fields: `shown`, and in place of Texact `exact_note` when it is not empty.
    void ShowResults(const files::RunResults& shown, const QString& exact_note);
    /// The results of a run beyond the ten-node form, with the reason for a missing Texact.
    void ShowRunResults(const RunRecord& run);
    /// A run of the ten-node form, through the process's tables and the model state, and of
    /// any other network, through the graph engines.
    void RunTenNode();
    void RunGraphNetwork();
    /// Gives the model the setting one field holds, as `read` takes it from its text; a text
    /// that is no number leaves the model's setting as it was (and FieldDocument none).
    void SetModelSetting(const std::function<void(engine::RunSettings& settings)>& read);

    /// The settings the fields show; a field that holds no number throws its conversion error.
    engine::RunSettings FieldSettings() const;
    /// The model's document with the settings the fields show; none while a field holds no
    /// number.
    std::optional<ModelDocument> FieldDocument() const;
    /// The chart's reading and its items under "Вид".
    void SetUpChartReading();
    /// The analysis window has been shown, hidden, or has analysed anew, perhaps at another t.
    void followAnalysis();
    /// The kept designs, their curves and the "Сравнение" menu.
    void SetUpDesigns();
    /// "Закрепить результат" is on once there is a run and while fewer than five are kept.
    void allowKeeping();
    /// "Отчёт…" and when it is on.
    void SetUpReport();
    void allowReport();
    /// The report's content for `ask`, with `kept` beside the last run, worked out on a thread
    /// of its own while the window turns its events; none when the user stopped it.
    std::optional<report::ReportContent> BuildReport(report::ReportAsk ask,
                                                     std::vector<KeptDesign> kept);
    using SettingsCheck = std::function<void(const engine::RunSettings&)>;
    /// FieldSettings, refused by `check` as a SettingsError, with a repair rate out of range,
    /// which only repair would use, given way to the rate in use.
    engine::RunSettings TakeFieldSettings(const SettingsCheck& check);
    /// The seed of the run about to start: the one SeedNextRun gave, or the calendar time.
    unsigned TakeRunSeed();
    /// The result fields' tips, with the seed of the last completed run once there is one.
    void ShowResultTips();
    /// The caption: the program's name, or the open document's file name and whether it has
    /// changed since it was opened or saved; and whether the results still hold.
    void ShowDocumentState();
    /// Whether the network and the fields differ from the document, titled or not, as it was
    /// opened, saved or made; a field that holds no number differs from every document.
    bool DocumentChanged() const;
    /// Whether the document may be left: without changes, or once the user has saved or dropped
    /// them.
    bool LeaveDocument();
    /// "Сохранить": into the document's file, or as SaveDocumentAs without one; false when
    /// nothing was saved.
    bool SaveDocument();
    /// "Сохранить как…": into the file the user chooses; false when the user backs out or the
    /// save fails.
    bool SaveDocumentAs();
    /// Saves into `path`; false, with the reason shown, when the save fails.
    bool SaveTo(const QString& path);
    /// Reads the document at `path` and opens it into the model; the file becomes the window's.
    /// A file another program wrote (by its extension: GraphML, GML, an edge list) is imported.
    void Load(const QString& path);
    /// Reads the network of another program's file at `path`, fills the rates it lacks with the
    /// default network's, and opens it into the model untitled; its notes in one message.
    void Import(const QString& path, files::ImportFormat format);
    /// What ties the window to the network model: the fields that give it their settings, the
    /// ends that become steps, the "Правка" menu over its history and what follows its changes.
    void SetUpNetworkModel();
    /// The picture of any network beside the fixed one, and their menus.
    void SetUpPicture();
    /// The widgets of the form the document is in: which picture, the digits the start and end
    /// fields take, and the tables dialog on or off with the status bar saying why.
    void ShowNetworkForm(const ModelDocument& shown);
    void showPictureNodeMenu(int node, const QPoint& global_position);
    /// "Анализ": its items and what they open.
    void SetUpAnalysisMenu();
    /// The node of the picture's menu as the start or the end: a step.
    void SetEndFromPicture(bool start);

    /// Goes before the widgets, the window's children, do: a field that finishes its editing as
    /// the window closes makes no step. The windows that follow it go before it.
    std::unique_ptr<NetworkModel> network_;
    engine::ModelState model_;
    ReliabilitySeries chart_series_;
    ChartReading* chart_reading_ = nullptr;
    KeptDesigns* kept_designs_ = nullptr;
    DesignOverlays* overlays_ = nullptr;
    DesignComparisonDialog* comparison_dialog_ = nullptr;
    std::unique_ptr<PlotChartSink> chart_sink_;
    RunClock run_clock_ = SteadyMilliseconds;
    FileChooser choose_file_;
    ChartExportAnswer answer_chart_export_;
    files::WriteStep write_step_;
    WindowDocument document_;
    FieldUndoKeys* field_undo_keys_ = nullptr;
    NetworkEditor* editor_ = nullptr;
    OutdatedResults* outdated_ = nullptr;
    RecentFiles* recent_files_ = nullptr;
    std::optional<NetworkColouring> colouring_;
    AnalysisWindow* analysis_window_ = nullptr;
    NetworkView* picture_ = nullptr;
    QMenu* picture_node_menu_ = nullptr;
    QMenu* picture_background_menu_ = nullptr;
    int picture_menu_node_ = -1;
    QLabel* tables_off_note_ = nullptr;
    /// The form and the number of nodes the widgets were last set up for.
    std::optional<bool> ten_node_shown_;
    int nodes_shown_ = 0;
    /// While a run works: no document may be opened into the window under it.
    bool running_ = false;
    std::optional<unsigned> next_seed_;
    std::optional<unsigned> last_seed_;
    /// The caption of a window without a file.
    QString untitled_caption_;
};

/// The program's three windows, set by the entry point as it creates them; the menu reaches the
/// dialogs through them.
extern TForm1* Form1;
extern Tform_add_prop* form_add_prop;
extern Tform_about* form_about;
