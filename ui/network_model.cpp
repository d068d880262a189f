// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_model.h"

#include <QUndoStack>

#include "files/network_document.h"
#include "ui/network_model_commands.h"

NetworkModel::NetworkModel(QObject* parent)
    : QObject(parent),
      step_start_(document_.Settings().jstart),
      step_end_(document_.Settings().jend),
      history_(new QUndoStack(this)) {
    files::InstallTables(document_.TenNode());
}

void NetworkModel::Change(const NetworkState& after, const QString& name) {
    FinishEnds();
    Push(document_.State(), after, name);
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

void NetworkModel::FinishEnds() {
    const NetworkState now = document_.State();
    NetworkState before = now;
    before.start = step_start_;
    before.end = step_end_;
    const bool start = now.start != before.start;
    const bool end = now.end != before.end;
    const QString name = start && end ? tr("начало и конец пути")
                         : start      ? tr("начало пути %1").arg(NodeText(now.start))
                                      : tr("конец пути %1").arg(NodeText(now.end));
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
    // The ten-node run reads these tables: they hold the model's network after every change.
    files::InstallTables(document_.TenNode());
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
