// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window beyond the ten-node form: the terminals it keeps connected, the filter of
// its long tables, the work on its worker thread and the drawing coloured by it.
#include <exception>
#include <utility>

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

#include "engine/graph_paths.h"
#include "engine/parallel_work.h"
#include "engine/run_progress.h"
#include "files/analysis_report.h"
#include "files/conversions.h"
#include "files/refusal_text.h"
#include "files/run_method.h"
#include "ui/analysis_tables.h"
#include "ui/analysis_window.h"
#include "ui/kept_settings.h"
#include "ui/network_model.h"
#include "ui_analysis_window.h"

namespace {

const QString kNoValue = QStringLiteral("—");

// The network as the analysis' values see it: places and repair rates guide or serve nothing of
// it, so that a node dragged or a repair rate typed starts no work.
engine::Graph AsAnalysed(engine::Graph graph) {
    graph.positions.clear();
    graph.node_repair_rates.clear();
    for (engine::GraphLink& link : graph.links) {
        link.repair_rate = 0;
    }
    return graph;
}

}  // namespace

bool AnalysisWindow::GraphAsked::operator==(const GraphAsked& other) const {
    return engine::SameGraph(graph, other.graph) && terminals == other.terminals &&
           among == other.among && t == other.t && cut_order == other.cut_order;
}

void AnalysisWindow::SetUpGraphControls() {
    chosen_ = kept_settings::AnalysisTerminals();
    ui->terminalsBox->setCurrentIndex(static_cast<int>(chosen_.choice));
    ui->terminalsEdit->setText(chosen_.listed);
    ui->terminalsEdit->setEnabled(chosen_.choice == TerminalChoice::Listed);
    for (QSortFilterProxyModel* sorted :
         {&sorted_elements_, &sorted_cuts_, &sorted_links_, &sorted_ranking_}) {
        sorted->setFilterKeyColumn(-1);
        sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    connect(ui->terminalsBox, &QComboBox::currentIndexChanged, this,
            &AnalysisWindow::chooseTerminals);
    connect(ui->terminalsEdit, &QLineEdit::textChanged, this, &AnalysisWindow::chooseTerminals);
    connect(ui->filterEdit, &QLineEdit::textChanged, this, &AnalysisWindow::filterTables);
    connect(&analysis_worker_, &AnalysisWorker::busyChanged, this,
            &AnalysisWindow::ShowAnalysisNote);
    ShowForm(true);
}

void AnalysisWindow::ShowForm(bool ten_node) {
    // The ten-node form is shown as it always was: between the ends, its short tables whole, one
    // row picked at a time.
    ui->graphControls->setVisible(!ten_node);
    for (QTableView* view : {ui->elementsTable, ui->cutsTable, ui->linksTable}) {
        view->setSelectionMode(ten_node ? QAbstractItemView::SingleSelection
                                        : QAbstractItemView::ExtendedSelection);
    }
    if (ten_node && !ui->filterEdit->text().isEmpty()) {
        ui->filterEdit->clear();
    }
}

void AnalysisWindow::chooseTerminals() {
    chosen_.choice = static_cast<TerminalChoice>(ui->terminalsBox->currentIndex());
    chosen_.listed = ui->terminalsEdit->text();
    ui->terminalsEdit->setEnabled(chosen_.choice == TerminalChoice::Listed);
    kept_settings::KeepAnalysisTerminals(chosen_);
    scheduleAnalysis();
    followRepair();
}

void AnalysisWindow::filterTables(const QString& text) {
    for (QSortFilterProxyModel* sorted :
         {&sorted_elements_, &sorted_cuts_, &sorted_links_, &sorted_ranking_}) {
        sorted->setFilterFixedString(text);
    }
}

void AnalysisWindow::AnalyseGraph(const NetworkState& state) {
    const QLocale numbers;
    const GraphNetwork& network = *state.Graph();
    GraphAsked asked;
    try {
        asked.terminals = TerminalsOf(chosen_, state);
        asked.among = chosen_.choice != TerminalChoice::Ends;
        asked.t = StrToFloat(ui->timeEdit->text(), numbers);
    } catch (const std::exception& error) {
        analysis_worker_.Stop();
        graph_asked_.reset();
        named_ = network;
        ui->endsValue->setText(kNoValue);
        showRefusal(files::ErrorText(error, numbers.decimalPoint()));
        return;
    }
    asked.graph = AsAnalysed(network.graph);
    asked.cut_order = ui->cutOrderBox->value();
    terminals_ = asked.terminals;
    among_ = asked.among;
    ui->endsValue->setText(asked.among ? TerminalNames(asked.terminals, state)
                                       : QStringLiteral("%1 → %2").arg(state.NodeName(state.start),
                                                                       state.NodeName(state.end)));
    const bool renamed = !named_ || named_->names != network.names;
    named_ = network;
    if (graph_asked_ && *graph_asked_ == asked) {
        // The same analysis: a node moved or renamed changes none of its values, only names.
        if (renamed && analysis_) {
            FillTables(*analysis_, &*named_);
            colourPicture();
        }
        return;
    }
    graph_asked_ = asked;
    const QString decimal_point = numbers.decimalPoint();
    analysis_worker_.Start([this, asked, decimal_point](const WorkContext& work) {
        engine::GraphAnalysisSettings settings;
        settings.t = asked.t;
        settings.max_cut_order = asked.cut_order;
        settings.limit.stop = &work.Stop();
        settings.threads = engine::CoreCount();
        const auto analyse = [&asked, &settings] {
            return asked.among ? engine::AnalyseReliability(asked.graph, asked.terminals, settings)
                               : engine::AnalyseReliability(asked.graph, asked.terminals[0],
                                                            asked.terminals[1], settings);
        };
        try {
            // The importance and the cuts first, which are quick; then the new links, each a
            // diagram of its own.
            settings.suggest_links = false;
            const engine::GraphAnalysis first = analyse();
            if (work.Stopped()) {
                return;
            }
            std::optional<int> paths;
            if (!asked.among) {
                const engine::SimplePaths counted =
                    engine::SimplePathRates(asked.graph, asked.terminals[0], asked.terminals[1],
                                            engine::kMaxPaths, [&work](long long) {
                                                if (work.Stopped()) {
                                                    throw engine::RunStopped();
                                                }
                                            });
                if (counted.count == engine::PathCount::Listed) {
                    paths = static_cast<int>(counted.rates.size());
                } else if (counted.count == engine::PathCount::TooMany) {
                    paths = engine::kMaxPaths + 1;
                }
            }
            // Without the network's diagram no new link can be rated: that is all there is.
            work.Deliver([this, first, paths, whole = !first.exact_made] {
                ShowGraphAnalysis(first, paths, whole);
            });
            if (!first.exact_made) {
                return;
            }
            settings.suggest_links = true;
            const engine::GraphAnalysis whole = analyse();
            if (work.Stopped()) {
                return;
            }
            work.Deliver([this, whole, paths] { ShowGraphAnalysis(whole, paths, true); });
        } catch (const engine::RunStopped&) {
            // Replaced by newer work, which says what there is to say.
        } catch (const std::exception& error) {
            const QString message = files::ErrorText(error, decimal_point);
            work.Deliver([this, message] { showRefusal(message); });
        }
    });
    ShowAnalysisNote();
}

files::AnalysisNotes AnalysisWindow::GraphNotes() const {
    files::AnalysisNotes notes =
        files::NotesOf(*graph_analysis_, named_->names, among_ ? terminals_ : std::vector<int>());
    notes.method.memory_limit = engine::DiagramLimit().most_bytes;
    return notes;
}

void AnalysisWindow::ShowGraphAnalysis(const engine::GraphAnalysis& analysis,
                                       const std::optional<int>& paths, bool whole) {
    const QLocale numbers;
    graph_analysis_ = analysis;
    links_shown_ = whole;
    graph_paths_ = paths;
    analysis_ = analysis.analysis;
    const engine::ReliabilityAnalysis& a = *analysis_;
    const files::AnalysisNotes notes = GraphNotes();
    const QString left_out =
        analysis.exact_made ? QString() : files::ExactLeftOutText(notes.method);
    for (QLabel* value : {ui->exactValue, ui->mttfValue}) {
        value->setToolTip(left_out.isEmpty() ? QString() : left_out);
    }
    ui->exactValue->setText(std::isnan(a.reliability) ? kNoValue
                                                      : FloatToStr(a.reliability, numbers));
    ui->mttfValue->setText(std::isnan(a.mttf) ? kNoValue : FloatToStr(a.mttf, numbers));
    if (!paths) {
        ui->pathsValue->setText(kNoValue);
    } else if (*paths > engine::kMaxPaths) {
        ui->pathsValue->setText(tr("больше %1").arg(IntToStr(engine::kMaxPaths)));
    } else {
        ui->pathsValue->setText(IntToStr(*paths));
    }
    ui->elementsValue->setText(analysis.exact_made ? IntToStr(static_cast<int>(a.elements.size()))
                                                   : kNoValue);
    FillTables(a, &*named_);
    ui->pages->setCurrentWidget(ui->tabs);
    ui->exportButton->setEnabled(true);
    showTrialShare();
    ShowAnalysisNote();
    colourPicture();
}

void AnalysisWindow::ShowAnalysisNote() {
    QStringList lines;
    if (analysis_worker_.Busy()) {
        lines << (analysis_ ? tr("Анализ считается: в таблицах пока прежний.")
                            : tr("Анализ считается…"));
    }
    if (graph_analysis_ && named_) {
        const engine::GraphAnalysis& g = *graph_analysis_;
        const files::AnalysisNotes notes = GraphNotes();
        QString method = g.exact_made ? tr("Точно по диаграмме решений, ширина фронта %1.")
                                            .arg(notes.method.frontier_width.value_or(0))
                                      : tr("Точных значений нет: %1; сечения найдены.")
                                            .arg(files::ExactLeftOutText(notes.method));
        method += QLatin1Char(' ') + tr("Минимальных сечений %1, все до порядка %2.")
                                         .arg(g.cuts_found)
                                         .arg(g.cuts_complete_order);
        if (g.cuts_stopped_short) {
            method += QLatin1Char(' ') + tr("Поиск сечений остановлен своим пределом шагов.");
        }
        if (!links_shown_) {
            method += QLatin1Char(' ') + tr("Новые связи считаются.");
        } else if (g.link_rule == engine::CandidateRule::NearImportantPairs) {
            method += QLatin1Char(' ') + tr("Новые связи: из пар узлов не дальше двух связей "
                                            "друг от друга — 300 с самыми значимыми узлами.");
        }
        lines << method;
    }
    ui->analysisNote->setText(lines.join(QLatin1Char(' ')));
}

void AnalysisWindow::GraphColourPicture(const GraphNetwork& network) {
    Q_EMIT colouringChanged(std::nullopt);
    if (!analysis_) {
        Q_EMIT graphColouringChanged(std::nullopt);
        return;
    }
    const engine::ReliabilityAnalysis& a = *analysis_;
    GraphColouring colouring =
        GraphColouringOf(a, network.NodeCount(), static_cast<int>(network.graph.links.size()));
    const QWidget* tab = ui->tabs->currentWidget();
    if (tab == repair_tab_) {
        for (const engine::FailureElement& e : SelectedRanking()) {
            Highlight(colouring, e);
        }
    } else if (tab == ui->importanceTab) {
        for (const std::size_t i : SelectedIndexes(ui->elementsTable, a.elements.size())) {
            Highlight(colouring, a.elements[i].element);
        }
    } else if (tab == ui->cutsTab) {
        for (const std::size_t i : SelectedIndexes(ui->cutsTable, a.cuts.size())) {
            for (const engine::FailureElement& e : a.cuts[i].elements) {
                Highlight(colouring, e);
            }
        }
    } else {
        for (const std::size_t i : SelectedIndexes(ui->linksTable, a.links.size())) {
            colouring.new_links.emplace_back(a.links[i].j, a.links[i].k);
        }
    }
    Q_EMIT graphColouringChanged(colouring);
}
