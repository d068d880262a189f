// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Work of the analysis window done off the interface thread, one piece at a time, each newer
/// piece replacing the one before.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QObject>

/// What a piece of work has while it runs on the worker's thread: whether it is to give up, and
/// how it hands what it found to the interface thread.
class WorkContext {
  public:
    /// Set once newer work replaces this piece or the worker stops: what reads it gives up.
    const std::atomic<bool>& Stop() const { return *stop_; }
    bool Stopped() const { return stop_->load(); }
    /// Calls `shown` on the interface thread, unless newer work has come meanwhile. A piece may
    /// hand over several times, its first results before its last.
    void Deliver(std::function<void()> shown) const { deliver_(std::move(shown)); }

  private:
    friend class AnalysisWorker;
    WorkContext(const std::atomic<bool>* stop, std::function<void(std::function<void()>)> deliver)
        : stop_(stop), deliver_(std::move(deliver)) {}

    const std::atomic<bool>* stop_;
    std::function<void(std::function<void()>)> deliver_;
};

/// One thread that does the latest piece of work it was given. A newer piece tells the one in
/// progress to stop and waits for it, in place of any other still waiting; what a replaced piece
/// delivers is dropped. So the interface never waits for the work, and the work is never more
/// than one piece behind.
class AnalysisWorker : public QObject {
    Q_OBJECT

  public:
    using Work = std::function<void(const WorkContext& context)>;

    explicit AnalysisWorker(QObject* parent = nullptr);
    /// Tells the work in progress to stop and waits for it.
    ~AnalysisWorker() override;
    AnalysisWorker(const AnalysisWorker&) = delete;
    AnalysisWorker& operator=(const AnalysisWorker&) = delete;

    /// Does `work` once the piece in progress has stopped, in place of any other waiting.
    void Start(Work work);
    /// Stops the piece in progress and drops any waiting: nothing more is delivered.
    void Stop();
    /// Whether the latest piece given has yet to finish, as the interface thread has heard.
    bool Busy() const { return busy_; }
    /// Whether a piece is running on the worker's thread at this moment.
    bool Running() const { return running_; }

  Q_SIGNALS:
    /// Busy() has changed.
    void busyChanged(bool busy);

  private:
    struct Piece {
        Work work;
        unsigned long long number = 0;
    };

    void Loop();
    /// On the interface thread: piece `number` has finished.
    void Finished(unsigned long long number);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::unique_ptr<Piece> waiting_;
    bool quit_ = false;
    std::atomic<bool> running_{false};
    /// The stop of the piece in progress; a fresh one for each.
    std::shared_ptr<std::atomic<bool>> stop_;
    /// The latest piece given, which alone may deliver; on the interface thread.
    unsigned long long latest_ = 0;
    bool busy_ = false;
    std::thread thread_;
};
