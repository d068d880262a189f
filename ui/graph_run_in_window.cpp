// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_run_in_window.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "engine/diagram_source.h"
#include "engine/graph_reliability.h"
#include "engine/parallel_work.h"
#include "files/graph_exact_part.h"
#include "ui/run_progress_dialog.h"

namespace {

// One diagram being made, shared by the thread that makes it and the run that waits for it.
struct DiagramBuild {
    engine::Graph graph;
    engine::RunSettings settings;
    engine::DiagramLimit limit;
    std::optional<engine::GraphReliability> exact;
    std::exception_ptr failure;
    std::atomic<bool> done{false};
};

// The builds a stopped run left behind: each runs to its end, since the diagram has no stop of
// its own, and is waited for when the program ends rather than cut off.
class LeftBuilds {
  public:
    ~LeftBuilds() {
        const std::lock_guard<std::mutex> guard(lock_);
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }
    void Leave(std::thread thread) {
        const std::lock_guard<std::mutex> guard(lock_);
        threads_.push_back(std::move(thread));
    }

  private:
    std::mutex lock_;
    std::vector<std::thread> threads_;
};

LeftBuilds& Left() {
    static LeftBuilds builds;
    return builds;
}

// How often the window answers while the diagram is made.
constexpr std::chrono::milliseconds kAnswerEvery(10);

}  // namespace

WindowGraphRun RunGraphInWindow(const files::GraphDocument& document, std::uint64_t seed,
                                double horizon, engine::ChartSink& sink,
                                RunProgressDialog& progress) {
    const engine::RunSettings& settings = document.settings;
    engine::CheckGraphRun(document.graph, settings);

    auto build = std::make_shared<DiagramBuild>();
    build->graph = document.graph;
    build->settings = settings;
    std::thread builder([build] {
        try {
            build->exact = files::ExactPartOf(build->graph, build->settings, build->limit);
        } catch (...) {
            build->failure = std::current_exception();
        }
        build->done = true;
    });
    progress.SetStage(
        QCoreApplication::translate("RunProgressDialog", "Моделирование: точная кривая…"));
    while (!build->done) {
        if (!progress.Continue(0, settings.ntests)) {
            Left().Leave(std::move(builder));
            throw engine::RunStopped();
        }
        std::this_thread::sleep_for(kAnswerEvery);
    }
    builder.join();
    if (build->failure) {
        std::rethrow_exception(build->failure);
    }
    progress.SetStage(
        QCoreApplication::translate("RunProgressDialog", "Моделирование: испытания…"));

    std::optional<engine::DiagramSource> source;
    if (build->exact) {
        source.emplace(*build->exact);
    }
    engine::GraphRunSettings run_settings;
    run_settings.run = settings;
    run_settings.horizon = horizon;
    run_settings.seed = seed;
    run_settings.threads = engine::CoreCount();
    WindowGraphRun result;
    result.run = engine::RunGraph(document.graph, run_settings, sink, &progress,
                                  source ? &*source : nullptr);
    result.method = files::MethodOf(result.run, build->exact, build->limit);
    return result;
}
