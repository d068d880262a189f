// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_change.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

// The tables are paired with default run settings, so the window's other fields do not enter an
// undo step.
NetworkState NetworkState::OfTables(const QString& start, const QString& end) {
    return {files::DocumentOfTables(engine::RunSettings()), start, end};
}

void NetworkState::InstallTables() const {
    files::InstallTables(tables);
}

bool NetworkState::operator==(const NetworkState& other) const {
    return files::SameDocument(tables, other.tables) && start == other.start && end == other.end;
}

// Works on a copy and checks no range: the caller keeps both numbers inside the table and apart.
// Linking nodes already joined both ways gives an equal state.
NetworkState NetworkState::WithLink(int a, int b) const {
    NetworkState state = *this;
    state.tables.connectivity[a][b] = 1;
    state.tables.connectivity[b][a] = 1;
    return state;
}

// Spaces around the number are allowed, so " 7 " gives 7, but the range is left to the caller:
// "12" gives 12.
int NodeNumber(const QString& text) {
    bool ok = false;
    const int node = text.trimmed().toInt(&ok);
    return ok ? node : -1;
}

QString AddedLinkName(int a, int b) {
    return QCoreApplication::translate("NetworkChange", "связь %1–%2")
        .arg(std::min(a, b))
        .arg(std::max(a, b));
}

NetworkChangeCommand::NetworkChangeCommand(const NetworkState& before, const NetworkState& after,
                                           const QString& name, Install install)
    : QUndoCommand(name), before_(before), after_(after), install_(std::move(install)) {}

// Installs a whole stored state, not a difference, so the result does not depend on what is
// installed now.
void NetworkChangeCommand::undo() {
    install_(before_);
}

void NetworkChangeCommand::redo() {
    install_(after_);
}
