// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_run_in_window.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include <QCoreApplication>

#include "engine/diagram_source.h"
#include "engine/graph_reliability.h"
#include "engine/parallel_work.h"
#include "files/graph_exact_part.h"
#include "ui/run_progress_dialog.h"

namespace {

// One diagram being made on a thread of its own, waited for however the run ends: told to stop
// first unless it is done, which it then is within a few milliseconds.
class DiagramBuild {
  public:
    DiagramBuild(const engine::Graph& graph, const engine::GraphRunSettings& settings) {
        limit_.stop = &stop_;
        thread_ = std::thread([this, &graph, &settings] {
            try {
                exact_ = files::ExactPartOf(graph, settings, limit_);
            } catch (...) {
                failure_ = std::current_exception();
            }
            done_ = true;
        });
    }
    ~DiagramBuild() {
        stop_ = true;
        thread_.join();
    }
    DiagramBuild(const DiagramBuild&) = delete;
    DiagramBuild& operator=(const DiagramBuild&) = delete;

    bool Done() const { return done_; }
    /// Once done: the diagram, none with repair; what the build threw is thrown here.
    const std::optional<engine::GraphReliability>& Exact() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return exact_;
    }
    const engine::DiagramLimit& Limit() const { return limit_; }
    /// Once done, the diagram for good; none with repair or where the build gave up.
    std::shared_ptr<const engine::GraphReliability> Take() {
        if (!exact_ || !exact_->Exact()) {
            return nullptr;
        }
        return std::make_shared<const engine::GraphReliability>(std::move(*exact_));
    }

  private:
    engine::DiagramLimit limit_;
    std::optional<engine::GraphReliability> exact_;
    std::exception_ptr failure_;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// How often the window answers while the diagram is made.
constexpr std::chrono::milliseconds kAnswerEvery(10);

}  // namespace

WindowGraphRun RunGraphInWindow(const files::GraphDocument& document, std::uint64_t seed,
                                double horizon, engine::ChartSink& sink,
                                RunProgressDialog& progress) {
    const engine::RunSettings& settings = document.settings;
    engine::GraphRunSettings run_settings;
    run_settings.run = settings;
    run_settings.horizon = horizon;
    run_settings.seed = seed;
    run_settings.threads = engine::CoreCount();
    engine::CheckGraphRun(document.graph, run_settings);

    // The graph and the settings outlive the build, which this scope waits for.
    DiagramBuild build(document.graph, run_settings);
    progress.SetStage(
        QCoreApplication::translate("RunProgressDialog", "Моделирование: точная кривая…"));
    while (!build.Done()) {
        if (!progress.Continue(0, settings.ntests)) {
            throw engine::RunStopped();
        }
        std::this_thread::sleep_for(kAnswerEvery);
    }
    const std::optional<engine::GraphReliability>& exact = build.Exact();
    progress.SetStage(
        QCoreApplication::translate("RunProgressDialog", "Моделирование: испытания…"));

    std::optional<engine::DiagramSource> source;
    if (exact) {
        source.emplace(*exact);
    }
    WindowGraphRun result;
    result.run = engine::RunGraph(document.graph, run_settings, sink, &progress,
                                  source ? &*source : nullptr);
    result.method = files::MethodOf(result.run, exact, build.Limit());
    source.reset();
    result.exact = build.Take();
    return result;
}
