// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_worker.h"

#include <utility>

#include <QMetaObject>

AnalysisWorker::AnalysisWorker(QObject* parent) : QObject(parent), thread_([this] { Loop(); }) {}

AnalysisWorker::~AnalysisWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        waiting_.reset();
        if (stop_) {
            *stop_ = true;
        }
    }
    wake_.notify_one();
    thread_.join();
}

void AnalysisWorker::Start(Work work) {
    ++latest_;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) {
            *stop_ = true;
        }
        waiting_ = std::make_unique<Piece>(Piece{std::move(work), latest_});
    }
    wake_.notify_one();
    if (!busy_) {
        busy_ = true;
        Q_EMIT busyChanged(true);
    }
}

void AnalysisWorker::Stop() {
    ++latest_;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        waiting_.reset();
        if (stop_) {
            *stop_ = true;
        }
    }
    if (busy_) {
        busy_ = false;
        Q_EMIT busyChanged(false);
    }
}

void AnalysisWorker::Loop() {
    for (;;) {
        std::unique_ptr<Piece> piece;
        std::shared_ptr<std::atomic<bool>> stop;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || waiting_ != nullptr; });
            if (quit_) {
                return;
            }
            piece = std::move(waiting_);
            stop = std::make_shared<std::atomic<bool>>(false);
            stop_ = stop;
            running_ = true;
        }
        const unsigned long long number = piece->number;
        // The interface thread alone reads `latest_`: what arrives there for a piece since
        // replaced is dropped there.
        const WorkContext context(stop.get(), [this, number](std::function<void()> shown) {
            QMetaObject::invokeMethod(
                this,
                [this, number, shown = std::move(shown)] {
                    if (number == latest_) {
                        shown();
                    }
                },
                Qt::QueuedConnection);
        });
        try {
            piece->work(context);
        } catch (...) {
            // Each piece hands over its own failures; nothing may end the thread.
        }
        running_ = false;
        QMetaObject::invokeMethod(
            this, [this, number] { Finished(number); }, Qt::QueuedConnection);
    }
}

void AnalysisWorker::Finished(unsigned long long number) {
    if (number == latest_ && busy_) {
        busy_ = false;
        Q_EMIT busyChanged(false);
    }
}
