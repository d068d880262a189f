// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_model.h"

#include <exception>

#include <QUndoStack>

#include "files/network_document.h"
#include "ui/kept_settings.h"
#include "ui/network_model_commands.h"

NetworkModel::NetworkModel(QObject* parent)
    : QObject(parent),
      step_start_(document_.Settings().jstart),
      step_end_(document_.Settings().jend),
      history_(new QUndoStack(this)),
      mission_time_(kept_settings::AnalysisTime()) {
    files::InstallTables(*document_.TenNode());
}

void NetworkModel::Change(const NetworkState& after, const QString& name) {
    FinishEnds();
    // As the document will hold it: a network that is in the ten-node form after all, names
    // all empty, are no change when the document holds the same already.
    Push(document_.State(), document_.With(after).State(), name);
}

void NetworkModel::SetRepairDefaults(double element_repair_rate, files::TimeUnit time_unit,
                                     const QString& name) {
    FinishEnds();
    const ModelDocument after = document_.WithRepairDefaults(element_repair_rate, time_unit);
    if (after == document_) {
        return;
    }
    history_->push(new RepairDefaultsStep(*this, document_, after, name));
}

void NetworkModel::SetSettings(const engine::RunSettings& settings) {
    Replace(document_.With(settings));
}

void NetworkModel::Open(const ModelDocument& document) {
    DocumentOpening opening(*this, document_, document);
    opening.redo();
    history_->clear();
    Q_EMIT opened();
}

void NetworkModel::KeepRun(const RunRecord& run) {
    last_run_ = run;
    Q_EMIT runCompleted();
}

void NetworkModel::SetMissionTime(double t) {
    try {
        engine::CheckAnalysisSettings(t, engine::kLeastCutOrder);
    } catch (const std::exception&) {
        return;
    }
    if (t != mission_time_) {
        mission_time_ = t;
        Q_EMIT missionTimeChanged();
    }
}

void NetworkModel::FinishEnds() {
    const NetworkState now = document_.State();
    NetworkState before = now;
    before.start = step_start_;
    before.end = step_end_;
    const bool start = now.start != before.start;
    const bool end = now.end != before.end;
    // A node the network has by its name, one it lacks by the number typed.
    const auto shown = [&now](int node) {
        return node >= 0 && node < now.NodeCount() ? now.NodeName(node) : NodeText(node);
    };
    const QString name = start && end ? tr("начало и конец пути")
                         : start      ? tr("начало пути %1").arg(shown(now.start))
                                      : tr("конец пути %1").arg(shown(now.end));
    Push(before, now, name.trimmed());
}

void NetworkModel::Undo() {
    FinishEnds();
    history_->undo();
}

void NetworkModel::Redo() {
    FinishEnds();
    history_->redo();
}

void NetworkModel::Install(const NetworkState& state) {
    step_start_ = state.start;
    step_end_ = state.end;
    Replace(document_.With(state));
}

void NetworkModel::Install(const ModelDocument& document) {
    step_start_ = document.Settings().jstart;
    step_end_ = document.Settings().jend;
    Replace(document);
}

void NetworkModel::Replace(const ModelDocument& document) {
    const bool same = document == document_;
    document_ = document;
    // The ten-node run reads these tables: they hold the model's network after every change
    // that leaves it in the ten-node form. A network beyond it is run from the document.
    if (const files::NetworkDocument* ten = document_.TenNode()) {
        files::InstallTables(*ten);
    }
    if (!same) {
        Q_EMIT changed();
    }
}

void NetworkModel::Push(const NetworkState& before, const NetworkState& after,
                        const QString& name) {
    if (after == before) {
        return;
    }
    history_->push(new NetworkStep(*this, before, after, name));
}
