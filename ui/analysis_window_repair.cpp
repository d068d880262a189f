// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window's part of independent repair: the document's repair rate for the elements
// without one of their own and its unit of time, as steps of the model; the availability worked
// out on its worker thread, with every element's weight; and A(t) for the main window's chart.
#include <cmath>
#include <cstring>
#include <exception>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>

#include "engine/parallel_work.h"
#include "engine/run_progress.h"
#include "files/availability_build.h"
#include "files/conversions.h"
#include "files/refusal_text.h"
#include "files/run_method.h"
#include "ui/analysis_tables.h"
#include "ui/analysis_window.h"
#include "ui/availability_tables.h"
#include "ui/network_model.h"
#include "ui/rate_input.h"
#include "ui/show_exception.h"
#include "ui_analysis_window.h"

namespace {

const QString kNoValue = QStringLiteral("—");

// The trials of the mean time to the first disconnection draw from this seed, so that one
// network always shows the same figure: `irventa-cli --availability --seed 1` repeats it.
constexpr unsigned kMttffSeed = 1;

// The trials give up as soon as newer work replaces theirs.
class StopWhenReplaced final : public engine::RunProgress {
  public:
    explicit StopWhenReplaced(const WorkContext& work) : work_(work) {}
    bool Continue(int, int) override { return !work_.Stopped(); }

  private:
    const WorkContext& work_;
};

engine::Graph WithoutPlaces(engine::Graph graph) {
    graph.positions.clear();
    return graph;
}

// "ч", "сут", "г.": after a time in the document's unit; nothing without one.
QString UnitAfter(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return QCoreApplication::translate("AnalysisWindow", "ч");
        case files::TimeUnit::Day:
            return QCoreApplication::translate("AnalysisWindow", "сут");
        case files::TimeUnit::Year:
            return QCoreApplication::translate("AnalysisWindow", "г.");
        case files::TimeUnit::None:
            break;
    }
    return {};
}

// " в час": after a frequency in the document's unit; nothing without one.
QString PerUnit(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return QCoreApplication::translate("AnalysisWindow", " в час");
        case files::TimeUnit::Day:
            return QCoreApplication::translate("AnalysisWindow", " в сутки");
        case files::TimeUnit::Year:
            return QCoreApplication::translate("AnalysisWindow", " в год");
        case files::TimeUnit::None:
            break;
    }
    return {};
}

QString TimeText(double time, files::TimeUnit unit, const QLocale& numbers) {
    const QString after = UnitAfter(unit);
    return FloatToStr(time, numbers) + (after.isEmpty() ? QString() : QLatin1Char(' ') + after);
}

}  // namespace

bool AnalysisWindow::RepairAsked::operator==(const RepairAsked& other) const {
    return engine::SameGraph(graph, other.graph) && terminals == other.terminals &&
           among == other.among &&
           std::memcmp(&element_repair_rate, &other.element_repair_rate, sizeof(double)) == 0 &&
           time_unit == other.time_unit && times == other.times;
}

void AnalysisWindow::SetUpRepairPart() {
    repair_tab_ = ui->repairTab;
    repair_title_ = ui->tabs->tabText(ui->tabs->indexOf(repair_tab_));
    ui->tabs->removeTab(ui->tabs->indexOf(repair_tab_));
    SetRankingHeaders(ranking_);
    sorted_ranking_.setSourceModel(&ranking_);
    sorted_ranking_.setSortRole(kSortRole);
    QTableView* view = ui->rankingTable;
    view->setModel(&sorted_ranking_);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    // What weighs the most on the time without the connection first.
    view->sortByColumn(kRankingDowntimeShare, Qt::DescendingOrder);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AnalysisWindow::colourPicture);
    connect(ui->repairRateEdit, &QLineEdit::editingFinished, this, &AnalysisWindow::takeRepairRate);
    connect(ui->timeUnitBox, &QComboBox::activated, this, &AnalysisWindow::takeTimeUnit);
    connect(&repair_worker_, &AnalysisWorker::busyChanged, this, &AnalysisWindow::ShowAvailability);
    // A run draws the chart anew, at times A(t) is then drawn at.
    connect(&model_, &NetworkModel::runCompleted, this, &AnalysisWindow::followRepair);
    ShowRepairDefaults();
    if (repair_part_ != nullptr) {
        connect(repair_part_, &QAction::toggled, this, &AnalysisWindow::showRepairPart);
        PlaceRepairTab(repair_part_->isChecked());
    }
}

void AnalysisWindow::PlaceRepairTab(bool shown) {
    const int index = ui->tabs->indexOf(repair_tab_);
    if (shown && index < 0) {
        ui->tabs->addTab(repair_tab_, repair_title_);
    } else if (!shown && index >= 0) {
        ui->tabs->removeTab(index);
        repair_worker_.Stop();
        repair_asked_.reset();
        availability_.reset();
        Q_EMIT availabilityCurveChanged({});
    }
}

void AnalysisWindow::showRepairPart(bool shown) {
    PlaceRepairTab(shown);
    followRepair();
}

void AnalysisWindow::ShowRepairTab() {
    if (ui->tabs->indexOf(repair_tab_) >= 0) {
        ui->tabs->setCurrentWidget(repair_tab_);
    }
}

void AnalysisWindow::followRepair() {
    if (!isVisible() || ui->tabs->indexOf(repair_tab_) < 0) {
        return;
    }
    const ModelDocument& document = model_.Document();
    const NetworkState state = document.State();
    RepairAsked asked;
    asked.element_repair_rate = document.ElementRepairRate();
    asked.time_unit = document.TimeUnit();
    if (const engine::Network* ten = state.TenNode()) {
        asked.graph = engine::GraphOf(*ten);
        asked.terminals = {state.start, state.end};
        repair_named_.reset();
    } else {
        asked.graph = WithoutPlaces(state.Graph()->graph);
        repair_named_ = *state.Graph();
        try {
            asked.terminals = TerminalsOf(chosen_, state);
        } catch (const std::exception& error) {
            repair_worker_.Stop();
            repair_asked_.reset();
            ShowAvailabilityRefusal(files::ErrorText(error, QLocale().decimalPoint()));
            return;
        }
        asked.among = chosen_.choice != TerminalChoice::Ends;
    }
    if (chart_times_) {
        asked.times = chart_times_();
    }
    if (repair_asked_ && *repair_asked_ == asked) {
        ShowAvailability();
        return;
    }
    repair_asked_ = asked;
    const QString decimal_point = QLocale().decimalPoint();
    repair_worker_.Start([this, asked, names = repair_named_ ? repair_named_->names : QStringList(),
                          decimal_point](const WorkContext& work) {
        files::AvailabilityAsk ask;
        ask.terminals = asked.terminals;
        ask.among_terminals = asked.among;
        ask.names = names;
        ask.element_repair_rate = asked.element_repair_rate;
        ask.time_unit = asked.time_unit;
        ask.limit.stop = &work.Stop();
        ask.threads = engine::CoreCount();
        ask.seed = kMttffSeed;
        ask.mttff_within_up_times = true;
        ask.times = asked.times;
        StopWhenReplaced stop(work);
        ask.progress = &stop;
        try {
            files::AvailabilityReport report = files::BuildAvailabilityReport(asked.graph, ask);
            if (work.Stopped()) {
                return;
            }
            work.Deliver([this, report = std::move(report)] {
                availability_ = report;
                ShowAvailability();
            });
        } catch (const engine::RunStopped&) {
            // Replaced by newer work.
        } catch (const std::exception& error) {
            const QString message = files::ErrorText(error, decimal_point);
            work.Deliver([this, message] { ShowAvailabilityRefusal(message); });
        }
    });
    ShowAvailability();
}

void AnalysisWindow::ShowRepairDefaults() {
    const ModelDocument& document = model_.Document();
    const QLocale numbers;
    // A rate being typed stays as it is typed.
    if (!ui->repairRateEdit->hasFocus() || !ui->repairRateEdit->isModified()) {
        ui->repairRateEdit->setText(FloatToStr(document.ElementRepairRate(), numbers));
        ui->repairRateEdit->setModified(false);
    }
    ui->timeUnitBox->setCurrentIndex(static_cast<int>(document.TimeUnit()));
}

void AnalysisWindow::takeRepairRate() {
    const ModelDocument& document = model_.Document();
    const QLocale numbers;
    double rate = 0;
    try {
        rate = ReadRepairRate(ui->repairRateEdit->text(), numbers, tr(" (по умолчанию)"));
    } catch (const std::exception& error) {
        // The rate in force again before the message takes the focus, which would finish the
        // editing once more.
        ui->repairRateEdit->setModified(false);
        ui->repairRateEdit->setText(FloatToStr(document.ElementRepairRate(), numbers));
        ShowException(error, this);
        return;
    }
    ui->repairRateEdit->setModified(false);
    model_.SetRepairDefaults(rate, document.TimeUnit(),
                             tr("интенсивность восстановления %1").arg(FloatToStr(rate, numbers)));
    ShowRepairDefaults();
}

void AnalysisWindow::takeTimeUnit(int index) {
    const ModelDocument& document = model_.Document();
    model_.SetRepairDefaults(document.ElementRepairRate(), static_cast<files::TimeUnit>(index),
                             tr("единица времени: %1").arg(ui->timeUnitBox->itemText(index)));
    ShowRepairDefaults();
}

void AnalysisWindow::ShowAvailabilityRefusal(const QString& message) {
    availability_.reset();
    ranking_.removeRows(0, ranking_.rowCount());
    ShowAvailability();
    ui->availabilityNote->setText(message);
}

void AnalysisWindow::ShowAvailability() {
    const QLocale numbers;
    QLabel* const values[] = {ui->availabilityValue, ui->unavailabilityValue, ui->frequencyValue,
                              ui->yearDownValue,     ui->upTimeValue,         ui->downTimeValue,
                              ui->mttffValue};
    QStringList notes;
    if (repair_worker_.Busy()) {
        notes << (availability_ ? tr("Считается: показаны прежние значения.") : tr("Считается…"));
    }
    if (!availability_) {
        for (QLabel* value : values) {
            value->setText(kNoValue);
        }
        ui->availabilityNote->setText(notes.join(QLatin1Char(' ')));
        EmitAvailabilityCurve();
        return;
    }
    const files::AvailabilityReport& r = *availability_;
    const files::TimeUnit unit = r.time_unit;
    const bool made = !r.diagram_left_out;
    const auto figure = [&](double value) { return made ? FloatToStr(value, numbers) : kNoValue; };
    const auto time = [&](const std::optional<double>& value) {
        return made && value ? TimeText(*value, unit, numbers) : kNoValue;
    };
    ui->availabilityValue->setText(figure(r.steady.availability));
    ui->unavailabilityValue->setText(figure(r.steady.unavailability));
    ui->frequencyValue->setText(
        made ? FloatToStr(r.steady.failure_frequency, numbers) + PerUnit(unit) : kNoValue);
    ui->upTimeValue->setText(time(r.steady.mean_up_time));
    ui->downTimeValue->setText(time(r.steady.mean_down_time));
    if (const std::optional<double> year = files::DowntimePerYear(r)) {
        ui->yearDownValue->setText(tr("%1 в год").arg(TimeText(*year, unit, numbers)));
    } else {
        ui->yearDownValue->setText(kNoValue);
    }

    QString mttff = r.mttff ? TimeText(*r.mttff, unit, numbers) : kNoValue;
    if (r.mttff_method == files::MttffMethod::MarkovChain) {
        mttff += tr(" (точно, по цепи Маркова)");
    } else if (r.mttff_method == files::MttffMethod::Trials) {
        QString how = tr("по %1 испытаниям").arg(r.mttff_histories);
        if (r.mttff_interval) {
            how += tr(", 95 %: %1 … %2")
                       .arg(ShortFloatToStr(r.mttff_interval->low, numbers),
                            ShortFloatToStr(r.mttff_interval->high, numbers));
        }
        mttff += QStringLiteral(" (") + how + QLatin1Char(')');
        QString why = tr("До первого разрыва — по испытаниям: %1.").arg(files::MttffMethodNote(r));
        if (r.mttff_censored > 0) {
            why += QLatin1Char(' ') +
                   tr("Без разрыва до конца испытания: %1 из них.").arg(r.mttff_censored);
        }
        notes << why;
    }
    ui->mttffValue->setText(mttff);

    if (!made) {
        notes << tr("Точных значений нет: %1.").arg(files::ExactLeftOutText(*r.diagram_left_out));
    } else if (r.steady.up_down_left_out) {
        switch (*r.steady.up_down_left_out) {
            case engine::UpDownLeftOut::NeverParts:
                notes << tr("Связь не разрывается: то, что её держит, не отказывает.");
                break;
            case engine::UpDownLeftOut::PartsForGood:
                notes << tr(
                    "Связь рвётся навсегда: без элемента, который отказывает и не "
                    "восстанавливается, её нет. Задайте интенсивность восстановления по "
                    "умолчанию или свои в таблицах редактора сети.");
                break;
            case engine::UpDownLeftOut::TooRare:
                notes << tr("Разрывы так редки, что их частота меньше наименьшего числа.");
                break;
        }
    }
    if (unit == files::TimeUnit::None) {
        notes << tr(
            "Время — в единицах интенсивностей; задайте единицу, чтобы увидеть время без "
            "связи за год.");
    }
    ui->availabilityNote->setText(notes.join(QLatin1Char(' ')));

    const QStringList selected = [this] {
        QStringList keys;
        for (const QModelIndex& row : ui->rankingTable->selectionModel()->selectedRows()) {
            keys << row.data(kKeyRole).toString();
        }
        return keys;
    }();
    filling_ = true;
    FillRankingTable(ranking_, made ? r.steady : engine::SteadyAvailability(), numbers,
                     repair_named_ ? &*repair_named_ : nullptr);
    QItemSelection rows;
    for (int row = 0; row < sorted_ranking_.rowCount(); ++row) {
        if (selected.contains(sorted_ranking_.index(row, 0).data(kKeyRole).toString())) {
            rows.select(sorted_ranking_.index(row, 0),
                        sorted_ranking_.index(row, sorted_ranking_.columnCount() - 1));
        }
    }
    ui->rankingTable->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    EmitAvailabilityCurve();
    colourPicture();
}

void AnalysisWindow::EmitAvailabilityCurve() {
    QList<QPointF> points;
    if (availability_ && isVisible() && ui->tabs->indexOf(repair_tab_) >= 0) {
        const files::AvailabilityReport& r = *availability_;
        for (std::size_t i = 0; i < r.times.size(); ++i) {
            points.append(QPointF(r.times[i], r.availability_at[i]));
        }
    }
    Q_EMIT availabilityCurveChanged(points);
}

std::vector<engine::FailureElement> AnalysisWindow::SelectedRanking() const {
    std::vector<engine::FailureElement> elements;
    if (!availability_) {
        return elements;
    }
    const std::vector<engine::ElementAvailability>& listed = availability_->steady.elements;
    for (const std::size_t i : SelectedIndexes(ui->rankingTable, listed.size())) {
        elements.push_back(listed[i].element);
    }
    return elements;
}
