// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_model_commands.h"

#include <algorithm>

#include <QCoreApplication>

#include "ui/network_model.h"

NetworkStep::NetworkStep(NetworkModel& model, const NetworkState& before, const NetworkState& after,
                         const QString& name)
    : QUndoCommand(name), model_(model), before_(before), after_(after) {}

void NetworkStep::undo() {
    model_.Install(before_);
}

void NetworkStep::redo() {
    model_.Install(after_);
}

DocumentOpening::DocumentOpening(NetworkModel& model, const ModelDocument& before,
                                 const ModelDocument& after)
    : model_(model), before_(before), after_(after) {}

void DocumentOpening::undo() {
    model_.Install(before_);
}

void DocumentOpening::redo() {
    model_.Install(after_);
}

RepairDefaultsStep::RepairDefaultsStep(NetworkModel& model, const ModelDocument& before,
                                       const ModelDocument& after, const QString& name)
    : QUndoCommand(name), model_(model), before_(before), after_(after) {}

void RepairDefaultsStep::undo() {
    model_.Install(before_.With(model_.Document().Settings()));
}

void RepairDefaultsStep::redo() {
    model_.Install(after_.With(model_.Document().Settings()));
}

QString AddedLinkName(int a, int b) {
    return QCoreApplication::translate("NetworkChange", "связь %1–%2")
        .arg(std::min(a, b))
        .arg(std::max(a, b));
}
