// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_window.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>

#include "engine/trial_share.h"
#include "files/analysis_report.h"
#include "files/conversions.h"
#include "ui/analysis_tables.h"
#include "ui/edit_menu.h"
#include "ui/export_file.h"
#include "ui/file_dialogs.h"
#include "ui/kept_settings.h"
#include "ui/network_colouring.h"
#include "ui/network_model.h"
#include "ui/network_model_commands.h"
#include "ui/show_exception.h"
#include "ui_analysis_window.h"

namespace {

// Keeps an analysis of the main window's network up to date while its window is shown. Changes of
// the network, the ends, the time or the cut order start a timer, and analyse() then reads the
// inputs afresh and either fills the three tables or shows why it can't. The result lives in
// analysis_, which is empty after a refusal, so the code that shows, colours, adds a link or
// exports checks it first. Selected rows lead back to the analysis through kIndexRole and decide
// what is highlighted in the main window's picture.
const QString kNoValue = QStringLiteral("—");

// The row of the analysis the view's one selected row stands for, or -1 without one, with
// several or beyond the `count` rows the analysis has.
int SelectedIndex(const QTableView* view, std::size_t count) {
    const std::vector<std::size_t> rows = SelectedIndexes(view, count);
    return rows.size() == 1 && view->selectionModel()->selectedRows().size() == 1
               ? static_cast<int>(rows.front())
               : -1;
}

// What the selected rows stand for, from one analysis to the next.
QStringList SelectedKeys(const QTableView* view) {
    QStringList keys;
    for (const QModelIndex& row : view->selectionModel()->selectedRows()) {
        keys << row.data(kKeyRole).toString();
    }
    return keys;
}

void SelectByKeys(QTableView* view, const QStringList& keys) {
    if (keys.isEmpty()) {
        return;
    }
    const QAbstractItemModel* model = view->model();
    if (keys.size() == 1) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(kKeyRole).toString() == keys.front()) {
                view->selectRow(row);
                return;
            }
        }
        return;
    }
    QItemSelection rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (keys.contains(model->index(row, 0).data(kKeyRole).toString())) {
            rows.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
        }
    }
    if (!rows.isEmpty()) {
        view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }
}

}  // namespace

void AnalysisWindow::PlaceBeside(const QWidget& main) {
    // To the right of the main window, where it hides nothing of it; on a screen too narrow for
    // both, to its left, as far as the screen allows: it may cover the fields then, but not the
    // picture it colours, which sits at the main window's right.
    const QRect beside = main.frameGeometry();
    // QRect's right edge is the last pixel inside it: a main frame covering x from 0 to 799 puts
    // this window's left edge at 807.
    QRect place(beside.topRight() + QPoint(8, 0), frameGeometry().size());
    if (const QScreen* desktop = main.screen()) {
        const QRect room = desktop->availableGeometry();
        if (place.right() > room.right()) {
            place.moveRight(beside.left() - 8);
        }
        // The left limit comes after the move to the left side, so a window that fits on neither
        // side starts at the screen's edge and overlaps the main window.
        place.moveLeft(std::max(place.left(), room.left()));
        // Bottom before top: for a window taller than the room the top limit is applied last and
        // wins, which keeps the title bar on the screen.
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    move(place.topLeft());
}

AnalysisWindow::AnalysisWindow(NetworkModel& model, const EditActions& actions,
                               FileChooser choose_file, QAction* repair_part,
                               ChartTimes chart_times, QWidget* main)
    : QWidget(main, Qt::Window),
      ui(std::make_unique<Ui::AnalysisWindow>()),
      model_(model),
      choose_file_(std::move(choose_file)),
      repair_part_(repair_part),
      chart_times_(std::move(chart_times)) {
    ui->setupUi(this);

    SetElementHeaders(elements_);
    SetCutHeaders(cuts_);
    SetLinkHeaders(links_);
    const struct {
        QTableView* view;
        QSortFilterProxyModel* sorted;
        QStandardItemModel* model;
    } tables[] = {{ui->elementsTable, &sorted_elements_, &elements_},
                  {ui->cutsTable, &sorted_cuts_, &cuts_},
                  {ui->linksTable, &sorted_links_, &links_}};
    for (const auto& table : tables) {
        table.sorted->setSourceModel(table.model);
        table.sorted->setSortRole(kSortRole);
        table.view->setModel(table.sorted);
        table.view->setSortingEnabled(true);
        table.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        table.view->setSelectionMode(QAbstractItemView::SingleSelection);
        table.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table.view->verticalHeader()->hide();
        table.view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table.view->horizontalHeader()->setStretchLastSection(true);
        connect(table.view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &AnalysisWindow::colourPicture);
    }
    // The weightiest first; cuts and links keep the order the analysis gives them, which the
    // sorting keeps among equals.
    ui->elementsTable->sortByColumn(kCriticality, Qt::DescendingOrder);
    ui->cutsTable->sortByColumn(kCutElements, Qt::AscendingOrder);
    ui->linksTable->sortByColumn(kLinkMttf, Qt::DescendingOrder);

    const QLocale numbers;
    ui->timeEdit->setText(FloatToStr(kept_settings::AnalysisTime(), numbers));
    ui->cutOrderBox->setValue(kept_settings::AnalysisCutOrder());
    if (!kept_settings::RestoreGeometry(*this, kept_settings::Window::Analysis)) {
        PlaceBeside(*main);
    }
    ui->addLinkButton->setEnabled(false);
    // Room for any number FloatToStr writes, so the figures beside them stay put as they change.
    for (QLabel* value : {ui->exactValue, ui->mttfValue}) {
        value->setMinimumWidth(
            value->fontMetrics().horizontalAdvance(FloatToStr(-1.23456789012345e-300, QLocale())));
    }

    analysis_timer_.setSingleShot(true);
    analysis_timer_.setInterval(0);
    connect(&analysis_timer_, &QTimer::timeout, this, &AnalysisWindow::analyse);
    // The model's ends are those typed, before their editing finishes and makes a step of them.
    connect(&model_, &NetworkModel::changed, this, &AnalysisWindow::followModel);
    connect(&model_, &NetworkModel::runCompleted, this, &AnalysisWindow::showTrialShare);
    connect(ui->timeEdit, &QLineEdit::textChanged, this, &AnalysisWindow::scheduleAnalysis);
    connect(ui->timeEdit, &QLineEdit::textChanged, this, &AnalysisWindow::rememberTime);
    connect(ui->cutOrderBox, &QSpinBox::valueChanged, this, &AnalysisWindow::scheduleAnalysis);
    connect(ui->cutOrderBox, &QSpinBox::valueChanged, this, &AnalysisWindow::rememberCutOrder);
    connect(ui->tabs, &QTabWidget::currentChanged, this, &AnalysisWindow::colourPicture);
    connect(ui->linksTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AnalysisWindow::allowAddingSelectedLink);
    connect(ui->addLinkButton, &QPushButton::clicked, this, &AnalysisWindow::addSelectedLink);
    connect(ui->exportButton, &QPushButton::clicked, this, &AnalysisWindow::exportAnalysis);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The main window's undo and redo, so that their keys take a step back or forth here too,
    // after "Добавить связь" as after any other step; the time field keeps its own typing's.
    addActions({actions.undo, actions.redo});
    auto* keys = new FieldUndoKeys(this);
    keys->Watch(this);
    SetUpGraphControls();
    SetUpRepairPart();
    showRepairNote();
}

AnalysisWindow::~AnalysisWindow() {
    // The program may end with the window open, which then hears of no hiding.
    if (isVisible()) {
        kept_settings::KeepGeometry(*this, kept_settings::Window::Analysis);
    }
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        analyse();
        followRepair();
    }
}

void AnalysisWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        kept_settings::KeepGeometry(*this, kept_settings::Window::Analysis);
        analysis_timer_.stop();
        // Closed, the window works at nothing: what it would show is made anew when it opens.
        analysis_worker_.Stop();
        repair_worker_.Stop();
        graph_asked_.reset();
        repair_asked_.reset();
        Q_EMIT colouringChanged(std::nullopt);
        Q_EMIT graphColouringChanged(std::nullopt);
        Q_EMIT availabilityCurveChanged({});
    }
}

void AnalysisWindow::scheduleAnalysis() {
    if (isVisible()) {
        analysis_timer_.start();
    }
}

void AnalysisWindow::followModel() {
    showRepairNote();
    ShowRepairDefaults();
    // A setting the analysis does not take, such as the trials, is no reason to make it again.
    if (!analysed_ || !(model_.Document().State() == *analysed_)) {
        scheduleAnalysis();
    }
    followRepair();
}

void AnalysisWindow::analyse() {
    const NetworkState state = model_.Document().State();
    analysed_ = state;
    ShowForm(state.TenNode() != nullptr);
    if (state.TenNode() == nullptr) {
        AnalyseGraph(state);
        return;
    }
    AnalyseTenNode(state);
}

void AnalysisWindow::FillTables(const engine::ReliabilityAnalysis& a, const GraphNetwork* network) {
    const QLocale numbers;
    QTableView* const views[] = {ui->elementsTable, ui->cutsTable, ui->linksTable};
    QStringList selected[3];
    for (int i = 0; i < 3; ++i) {
        selected[i] = SelectedKeys(views[i]);
    }
    // Until every table holds the new analysis' rows, a selection may still stand for a row of
    // the old one: the picture waits for the last of them.
    filling_ = true;
    FillElementTable(elements_, a, numbers, network);
    FillCutTable(cuts_, a, numbers, network);
    FillLinkTable(links_, a, numbers, network);
    for (int i = 0; i < 3; ++i) {
        SelectByKeys(views[i], selected[i]);
    }
    filling_ = false;
    allowAddingSelectedLink();
}

void AnalysisWindow::showRefusal(const QString& message) {
    analysis_.reset();
    graph_analysis_.reset();
    links_shown_ = false;
    for (QLabel* value :
         {ui->exactValue, ui->trialsValue, ui->mttfValue, ui->pathsValue, ui->elementsValue}) {
        value->setText(kNoValue);
    }
    elements_.removeRows(0, elements_.rowCount());
    cuts_.removeRows(0, cuts_.rowCount());
    links_.removeRows(0, links_.rowCount());
    allowAddingSelectedLink();
    ui->refusal->setText(message);
    ui->pages->setCurrentWidget(ui->refusal);
    ui->exportButton->setEnabled(false);
    ShowAnalysisNote();
    colourPicture();
}

void AnalysisWindow::showTrialShare() {
    const std::optional<RunRecord>& run = model_.LastRun();
    // A run is between its ends: its trials say nothing of a set of terminals.
    if (!analysis_ || among_ || !run || run->trial_times.empty() ||
        !run->PlayedOn(model_.Document())) {
        ui->trialsValue->setText(kNoValue);
        return;
    }
    const QLocale numbers;
    const engine::ShareInterval share = engine::TrialShareAt(
        run->trial_times.data(), static_cast<int>(run->trial_times.size()), analysis_->t);
    QString text = tr("%1 (95 %: %2 … %3)")
                       .arg(FloatToStr(share.share, numbers), FloatToStr(share.low, numbers),
                            FloatToStr(share.high, numbers));
    if (run->state.Settings().repair) {
        text += tr(", с восстановлением");
    }
    ui->trialsValue->setText(text);
}

void AnalysisWindow::showRepairNote() {
    ui->repairNote->setVisible(model_.Document().Settings().repair);
}

void AnalysisWindow::colourPicture() {
    if (!isVisible() || filling_) {
        return;
    }
    if (named_) {
        GraphColourPicture(*named_);
        return;
    }
    Q_EMIT graphColouringChanged(std::nullopt);
    if (!analysis_) {
        Q_EMIT colouringChanged(std::nullopt);
        return;
    }
    const engine::ReliabilityAnalysis& a = *analysis_;
    NetworkColouring colouring = ColouringOf(a);
    const QWidget* tab = ui->tabs->currentWidget();
    if (tab == repair_tab_) {
        for (const engine::FailureElement& e : SelectedRanking()) {
            engine::FailureElement shown = e;
            shown.j = std::max(e.j, e.k);
            shown.k = std::min(e.j, e.k);
            Highlight(colouring, e.kind == engine::kNodeElement ? e : shown);
        }
    } else if (tab == ui->importanceTab) {
        if (const int i = SelectedIndex(ui->elementsTable, a.elements.size()); i >= 0) {
            Highlight(colouring, a.elements[static_cast<std::size_t>(i)].element);
        }
    } else if (tab == ui->cutsTab) {
        if (const int i = SelectedIndex(ui->cutsTable, a.cuts.size()); i >= 0) {
            for (const engine::FailureElement& e : a.cuts[static_cast<std::size_t>(i)].elements) {
                Highlight(colouring, e);
            }
        }
    } else if (const int i = SelectedIndex(ui->linksTable, a.links.size()); i >= 0) {
        const engine::LinkSuggestion& link = a.links[static_cast<std::size_t>(i)];
        colouring.link_highlighted[link.j][link.k] = true;
    }
    Q_EMIT colouringChanged(colouring);
}

void AnalysisWindow::rememberTime() {
    try {
        const double t = StrToFloat(ui->timeEdit->text(), QLocale());
        kept_settings::KeepAnalysisTime(t);
        // The main window's chart marks it as it is typed.
        model_.SetMissionTime(t);
    } catch (const ConversionError&) {
        // Half typed: the last number stays remembered.
    }
}

void AnalysisWindow::rememberCutOrder() {
    kept_settings::KeepAnalysisCutOrder(ui->cutOrderBox->value());
}

void AnalysisWindow::allowAddingSelectedLink() {
    // The test of analysis_ comes first and protects the dereference after it. Runs on each change
    // of the link selection and after every analysis or refusal.
    ui->addLinkButton->setEnabled(analysis_ &&
                                  SelectedIndex(ui->linksTable, analysis_->links.size()) >= 0);
}

void AnalysisWindow::addSelectedLink() {
    const int i = analysis_ ? SelectedIndex(ui->linksTable, analysis_->links.size()) : -1;
    if (i < 0) {
        return;
    }
    // One step of the network's history, undone like any other: the two-way link the tables
    // dialog makes of both cells set to 1.
    const engine::LinkSuggestion& link = analysis_->links[static_cast<std::size_t>(i)];
    const NetworkState state = model_.Document().State();
    model_.Change(state.WithLink(link.j, link.k),
                  state.TenNode() != nullptr
                      ? AddedLinkName(link.j, link.k)
                      : tr("связь %1–%2").arg(state.NodeName(link.k), state.NodeName(link.j)));
}

void AnalysisWindow::exportAnalysis() {
    ReportErrors(this, [this] {
        if (!analysis_) {
            return;
        }
        const QString path = choose_file_(FileQuestion::ExportAnalysis);
        if (path.isEmpty()) {
            return;
        }
        if (graph_analysis_ && named_) {
            // Beyond the ten-node form, with the notes of how the analysis got its values.
            const files::AnalysisNotes notes = GraphNotes();
            WriteExport(path, files::AnalysisCsv(*analysis_, &notes), tr("Анализ не сохранён"));
            return;
        }
        WriteExport(path, files::AnalysisCsv(*analysis_), tr("Анализ не сохранён"));
    });
}
