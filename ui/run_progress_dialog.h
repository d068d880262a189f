// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The window's side of a run that takes long: a progress dialog with "Отмена" once the run has
/// worked for half a second, and no input to anything else while it works.
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "engine/run_progress.h"

class QProgressDialog;
class QWidget;

/// Milliseconds on a clock that only ever goes forward; tests give one of their own.
using RunClock = std::function<qint64()>;

/// Lives for one run, on the window's thread. While it lives, input meant for anything but its
/// dialog is dropped, and so is a request to close a window: whatever the user clicks or types
/// meanwhile is never replayed once the run is over. Each report keeps the event loop turning,
/// so the window is painted and the dialog answers; the run's thread stays the window's own.
class RunProgressDialog final : public QObject, public engine::RunProgress {
  public:
    /// Dialogs stand over `window`. The clock's reading now is the run's start.
    RunProgressDialog(QWidget* window, RunClock clock);
    /// Drops what input is still queued and closes the dialog.
    ~RunProgressDialog() override;
    RunProgressDialog(const RunProgressDialog&) = delete;
    RunProgressDialog& operator=(const RunProgressDialog&) = delete;

    /// Shows the dialog once the run has taken kShowAfter, moves its bar, lets the event loop
    /// turn; false once the user has asked to stop.
    bool Continue(int done, int total) override;
    /// What the dialog says the run is doing: "Моделирование: испытания…" unless told otherwise.
    void SetStage(const QString& stage);

    /// How long a run works before it shows its dialog.
    static constexpr qint64 kShowAfter = 500;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool ForTheDialog(const QObject* watched) const;

    QWidget* window_;
    RunClock clock_;
    qint64 started_;
    QPointer<QProgressDialog> dialog_;
    QString stage_;
    bool stopped_ = false;
};

/// The real clock: milliseconds since the program started.
qint64 SteadyMilliseconds();
