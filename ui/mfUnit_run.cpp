// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a modelling run: the run itself, over the tables the network model
// keeps, the record of it the model keeps as its last run, the seed it draws from, and the
// result fields' tips, which name that seed.
#include <ctime>
#include <optional>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "engine/graph_run.h"
#include "engine/model_run.h"
#include "engine/random.h"
#include "files/run_report.h"
#include "ui/chart_sink.h"
#include "ui/graph_run_in_window.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"
#include "ui/run_progress_dialog.h"
#include "ui/run_record.h"
#include "ui/show_exception.h"
#include "ui/trial_histogram.h"

namespace {

// Disables the button, shows the busy cursor and marks the window as running for one run, and
// undoes all three however the run ends. The button gets its focus back, which disabling it gave
// away.
class RunInProgress {
  public:
    RunInProgress(QPushButton* button, bool& running)
        : button_(button), running_(running), had_focus_(button->hasFocus()) {
        button_->setEnabled(false);
        running_ = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RunInProgress() {
        QGuiApplication::restoreOverrideCursor();
        running_ = false;
        button_->setEnabled(true);
        if (had_focus_) {
            button_->setFocus();
        }
    }
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

  private:
    QPushButton* button_;
    bool& running_;
    bool had_focus_;
};

}  // namespace

void TForm1::btnModelingClick() {
    ReportErrors(this, [this] {
        if (network_->Document().IsTenNode()) {
            RunTenNode();
        } else {
            RunGraphNetwork();
        }
    });
}

void TForm1::RunTenNode() {
    unsigned seed = 0;
    {
        const RunInProgress run(btnModeling, running_);
        TransferSettings(1);
        RunProgressDialog progress(this, run_clock_);
        seed = TakeRunSeed();
        engine::SeedRandom(seed);
        try {
            // The ten-node run reads the process's tables, which hold the model's network.
            engine::RunModel(model_, *chart_sink_, &progress);
        } catch (const engine::RunStopped&) {
            return;  // asked for, and nothing has changed: nothing to report
        }
    }
    TransferSettings(0);
    // The fields, just written, give the model the settings the run ran with.
    if (const std::optional<ModelDocument> ran = FieldDocument()) {
        network_->KeepRun(RecordRun(*ran, document_, model_, seed));
        FillTrialHistogram(*Series5, *network_->LastRun());
    }
    ShowResultTips();
}

void TForm1::RunGraphNetwork() {
    unsigned seed = 0;
    std::optional<ModelDocument> ran;
    std::optional<WindowGraphRun> outcome;
    {
        const RunInProgress run(btnModeling, running_);
        // Refused as a run would refuse it, before anything changes; the fields as they are are
        // the settings of the run.
        // A copy: the fields, set right below, change the document.
        const engine::Graph graph = network_->Document().Graph()->graph;
        const engine::RunSettings settings = TakeFieldSettings(
            [&graph](const engine::RunSettings& s) { engine::CheckGraphRun(graph, s); });
        // The rate in use, which a field's rate out of range gives way to while repair is off.
        model_.repair = settings.repair;
        model_.repair_speed = settings.repair_speed;
        ran = network_->Document().With(settings);
        RunProgressDialog progress(this, run_clock_);
        seed = TakeRunSeed();
        try {
            outcome = RunGraphInWindow(*ran->Graph(), seed, model_.t, *chart_sink_, progress);
        } catch (const engine::RunStopped&) {
            return;  // asked for, and nothing has changed: nothing to report
        }
    }
    network_->KeepRun(
        RecordRun(*ran, document_, outcome->run, outcome->method, seed, outcome->exact));
    ShowRunResults(*network_->LastRun());
    FillTrialHistogram(*Series5, *network_->LastRun());
    ShowResultTips();
}

void TForm1::SeedNextRun(unsigned seed) {
    next_seed_ = seed;
}

unsigned TForm1::TakeRunSeed() {
    // The calendar time of the run's start, as the tool takes it; a run started within the
    // same second as the last takes the seed after the last, so that no two runs repeat.
    unsigned seed = static_cast<unsigned>(std::time(nullptr));
    if (next_seed_) {
        seed = *next_seed_;
        next_seed_.reset();
    } else if (last_seed_ && seed <= *last_seed_) {
        seed = *last_seed_ + 1;
    }
    last_seed_ = seed;
    return seed;
}

void TForm1::ShowResultTips() {
    // The seed of the last completed run, by which the tool repeats its trials.
    QString seed;
    if (const std::optional<RunRecord>& run = LastRun()) {
        seed = QStringLiteral("\n") +
               tr("Начальное значение генератора прогона: %1; irventa-cli --seed %1 с той же сетью "
                  "и настройками повторяет его")
                   .arg(run->seed);
    }
    text_Tmin->setToolTip(tr("Tmin: самое короткое время до разрыва связи среди испытаний") + seed);
    text_Tmax->setToolTip(
        tr("Tmax: самое долгое время до разрыва связи среди испытаний; правый край оси времени") +
        seed);
    text_Tc->setToolTip(
        tr("Tc: среднее по испытаниям время до разрыва связи, в единицах времени интенсивностей") +
        seed);
    text_Tc_ci->setToolTip(
        tr("Погрешность Tc: истинное среднее лежит в пределах Tc ± это число с вероятностью 95 %") +
        seed);
    // The exact mean draws nothing; beyond the ten-node form its tip says why it is missing.
    QString exact_missing;
    if (const std::optional<RunRecord>& run = LastRun(); run && run->method) {
        if (run->method->exact_left_out) {
            exact_missing = QStringLiteral("\n") + files::ExactLeftOutText(*run->method);
        }
        if (run->method->paths_left_out) {
            exact_missing +=
                QStringLiteral("\n") + files::PathsLeftOutText(*run->method->paths_left_out);
        }
    }
    text_Texact->setToolTip(
        tr("Tточн: точное среднее время до разрыва связи без восстановления; «—», когда его нет") +
        exact_missing);
    text_Trep->setToolTip(
        tr("Trep: среднее по испытаниям наибольшее время восстановления; 0 без восстановления") +
        seed);
    text_Kr->setToolTip(
        tr("Kr: коэффициент готовности, доля времени работы в циклах отказ–восстановление; 0 без "
           "восстановления") +
        seed);
}
