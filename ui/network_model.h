// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The window's one model: its document as a value, the history of its steps, and its last run.
#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "engine/run_settings.h"
#include "ui/network_model_document.h"
#include "ui/run_record.h"

class QUndoStack;

/// Holds the document every window of the program shows, and is the only thing that changes
/// its network: every change of the network or of the ends of the path is a command (the steps
/// of network_model_commands.h), pushed on the model's own history so that it can be undone,
/// and every window follows `changed` instead of asking another window. Each change is written
/// at once into the process's network tables, the ones the ten-node run reads; nothing else
/// writes them.
///
/// The ends of the path are also settings the main window's fields hold as they are typed: they
/// are the document's at every key, and the ends typed since the last step become a step of
/// their own when their editing finishes (FinishEnds), or before any other step, undo or redo.
/// The other settings of a run (trials, bars, repair) change without a step, as the fields say.
class NetworkModel : public QObject {
    Q_OBJECT

  public:
    /// The default network with the default settings, no step and no run; writes the network
    /// into the process's tables.
    explicit NetworkModel(QObject* parent = nullptr);

    const ModelDocument& Document() const { return document_; }
    /// The steps, for what shows them; they are taken back and forth through Undo and Redo.
    const QUndoStack& History() const { return *history_; }

    /// Makes `after` the network and the ends as one step named `name` ("связь 5–9"), after a
    /// step of the ends typed since the last one; a change to what already is makes no step.
    void Change(const NetworkState& after, const QString& name);
    /// Makes `element_repair_rate` and `time_unit` those of the model of independent repair
    /// (ModelDocument::WithRepairDefaults) as one step named `name`, after a step of the ends
    /// typed since the last one; the same values make no step.
    void SetRepairDefaults(double element_repair_rate, files::TimeUnit time_unit,
                           const QString& name);
    /// The settings as the fields hold them, the ends among them; no step.
    void SetSettings(const engine::RunSettings& settings);
    /// Opens `document`: all of it becomes the model's, and the history starts again from it,
    /// since steps taken on another network would undo into this one.
    void Open(const ModelDocument& document);

    /// The last completed run; none before the first.
    const std::optional<RunRecord>& LastRun() const { return last_run_; }
    /// Keeps `run` as the last run. A run that stops or is refused keeps nothing, and the last
    /// run stays as it was.
    void KeepRun(const RunRecord& run);

    /// The mission time the analysis reads the network at, which the chart marks: the analysis
    /// window's t, kept with the user's settings. No part of the document.
    double MissionTime() const { return mission_time_; }
    /// Makes `t` the mission time; a time the analysis would refuse changes nothing.
    void SetMissionTime(double t);

  public Q_SLOTS:
    /// The ends set since the last step, if they differ from it, become a step: "начало пути 3".
    void FinishEnds();
    /// "Отменить" and "Повторить", each after FinishEnds.
    void Undo();
    void Redo();

  Q_SIGNALS:
    /// After every change of the document: a step done, undone or redone, a setting, an end as
    /// it is typed, a document opened. Nothing that leaves the document as it was.
    void changed();
    /// After `changed`, once a document has been opened: what shows all of it shows it anew.
    void opened();
    /// A run has completed and LastRun holds it.
    void runCompleted();
    /// The mission time has changed.
    void missionTimeChanged();

  private:
    // The commands, the only callers of Install.
    friend class NetworkStep;
    friend class DocumentOpening;
    friend class RepairDefaultsStep;

    /// Puts `state` in as a step leaves it.
    void Install(const NetworkState& state);
    /// Puts the whole of `document` in.
    void Install(const ModelDocument& document);
    /// Makes `document` the model's and the tables', and says so when anything changed.
    void Replace(const ModelDocument& document);
    /// Pushes the step from `before` to `after`, unless they are the same.
    void Push(const NetworkState& before, const NetworkState& after, const QString& name);

    ModelDocument document_;
    /// The ends as the last step, or the document opened, left them.
    int step_start_ = -1;
    int step_end_ = -1;
    QUndoStack* history_ = nullptr;
    std::optional<RunRecord> last_run_;
    double mission_time_ = 0;
};
