// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of a modelling run: the run itself, over the tables the network model
// keeps, the record of it the model keeps as its last run, the seed it draws from, and the
// result fields' tips, which name that seed.
#include <ctime>
#include <optional>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "engine/model_run.h"
#include "engine/random.h"
#include "ui/chart_sink.h"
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
    });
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
    // The exact mean draws nothing.
    text_Texact->setToolTip(
        tr("Tточн: точное среднее время до разрыва связи без восстановления; «—», когда его нет"));
    text_Trep->setToolTip(
        tr("Trep: среднее по испытаниям наибольшее время восстановления; 0 без восстановления") +
        seed);
    text_Kr->setToolTip(
        tr("Kr: коэффициент готовности, доля времени работы в циклах отказ–восстановление; 0 без "
           "восстановления") +
        seed);
}
