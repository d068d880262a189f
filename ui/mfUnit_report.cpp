// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's report: "Файл" → "Отчёт…" writes the PDF of the last run with what the
// window shows beside it, worked out off the window's thread while a progress dialog can stop it.
#include <atomic>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <QAction>
#include <QMenu>
#include <QThread>

#include "engine/parallel_work.h"
#include "engine/run_progress.h"
#include "files/file_access.h"
#include "report/report_building.h"
#include "report/report_document.h"
#include "ui/design_comparison_dialog.h"
#include "ui/export_file.h"
#include "ui/kept_comparison.h"
#include "ui/kept_designs.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"
#include "ui/outdated_results.h"
#include "ui/reliability_chart.h"
#include "ui/run_progress_dialog.h"
#include "ui/show_exception.h"

namespace {

// How often the window looks at the work while it waits, turning its events meanwhile.
constexpr unsigned long kWaitMilliseconds = 15;

// While it lives the window counts as running: no document opens under the work.
class Working {
  public:
    explicit Working(bool& running) : running_(running) { running_ = true; }
    ~Working() { running_ = false; }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

  private:
    bool& running_;
};

// The trials of the availability go on until the user stops the report.
class StopWhenAsked final : public engine::RunProgress {
  public:
    explicit StopWhenAsked(const std::atomic<bool>& stop) : stop_(stop) {}
    bool Continue(int, int) override { return !stop_.load(); }

  private:
    const std::atomic<bool>& stop_;
};

}  // namespace

void TForm1::SetUpReport() {
    ReportItem = new QAction(tr("Отчёт…"), this);
    ReportItem->setObjectName(QStringLiteral("ReportItem"));
    ReportItem->setToolTip(
        tr("PDF последнего прогона: сеть, результаты, график, анализ при времени миссии, "
           "готовность при восстановлении и сравнение закреплённых вариантов"));
    N1->insertAction(N16, ReportItem);
    connect(ReportItem, &QAction::triggered, this, &TForm1::writeReport);
    connect(network_.get(), &NetworkModel::runCompleted, this, &TForm1::allowReport);
    allowReport();
}

void TForm1::allowReport() {
    ReportItem->setEnabled(LastRun().has_value());
}

std::optional<report::ReportContent> TForm1::BuildReport(report::ReportAsk ask,
                                                         std::vector<KeptDesign> kept) {
    const Working working(running_);
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    StopWhenAsked trials(stop);
    ask.limit.stop = &stop;
    ask.progress = &trials;
    const ModelDocument current = LastRun()->state;
    const QString current_name = DesignComparisonDialog::CurrentName();
    std::optional<report::ReportContent> content;
    std::exception_ptr error;
    std::thread work([&] {
        try {
            if (!kept.empty()) {
                ask.comparison = CompareDesigns(current, current_name, kept, ask.t, ask.limit);
            }
            content = report::BuildReportContent(ask);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    });
    {
        // Input to the window waits out the work, as a run's does; the dialog shows once the
        // work has taken a moment.
        RunProgressDialog progress(this, run_clock_);
        progress.SetStage(tr("Отчёт: анализ сети…"));
        while (!done.load()) {
            if (!progress.Continue(0, 0)) {
                stop = true;
            }
            QThread::msleep(kWaitMilliseconds);
        }
    }
    work.join();
    if (stop.load()) {
        return std::nullopt;
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return content;
}

void TForm1::writeReport() {
    if (running_) {
        return;
    }
    ReportErrors(this, [this] {
        const std::optional<RunRecord>& run = LastRun();
        if (!run || !outdated_->MayExport(this)) {
            return;
        }
        const QString path = ChooseFile(FileQuestion::Report);
        if (path.isEmpty()) {
            return;
        }
        report::ReportAsk ask;
        ask.name = run->document_name;
        ask.document = run->state.Any();
        // The run as the results export takes it, with the series the chart holds.
        ask.run = ReportOf(*run);
        ask.run.series = ChartSeries(ChartParts());
        ask.t = network_->MissionTime();
        ask.cut_order = kept_settings::AnalysisCutOrder();
        ask.threads = engine::CoreCount();
        const std::optional<report::ReportContent> content =
            BuildReport(ask, kept_designs_->Designs());
        if (!content) {
            return;  // stopped by the user
        }
        const QByteArray pdf = report::ReportPdf(*content);
        if (pdf.isEmpty()) {
            throw std::runtime_error(tr("Отчёт не сохранён в файл «%1»: его не удалось нарисовать.")
                                         .arg(files::ShownName(path))
                                         .toStdString());
        }
        WriteExport(path, pdf, tr("Отчёт не сохранён"), write_step_);
    });
}
