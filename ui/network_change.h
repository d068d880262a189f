// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// One step of the network's undo history: the tables and the ends of the path before and after.
#pragma once

#include <functional>

#include <QString>
#include <QUndoCommand>

#include "files/network_document.h"

/// What a step of the network changes: the engine's three tables and the texts of the start and
/// end fields (a field may hold no number while the user types).
struct NetworkState {
    /// The tables; the document's settings play no part.
    files::NetworkDocument tables;
    QString start;
    QString end;

    /// The engine's tables as they stand, with the given texts of the ends.
    static NetworkState OfTables(const QString& start, const QString& end);
    /// Puts the tables into the engine's.
    void InstallTables() const;
    /// Bit for bit, rates included.
    bool operator==(const NetworkState& other) const;

    /// The same with both arcs between `a` and `b`: the two-way link the tables dialog makes
    /// of both cells set to 1.
    NetworkState WithLink(int a, int b) const;
};

/// The node number a start or end field's text holds, or -1 while it holds none.
int NodeNumber(const QString& text);

/// The name of the step that adds the link between `a` and `b`: "связь 5–9", lower node first.
QString AddedLinkName(int a, int b);

/// Undoes and redoes one change by handing the state before or after it to `install`, which
/// shows it everywhere it is shown. Pushing it on a stack installs the state after.
class NetworkChangeCommand : public QUndoCommand {
  public:
    using Install = std::function<void(const NetworkState&)>;

    NetworkChangeCommand(const NetworkState& before, const NetworkState& after, const QString& name,
                         Install install);

    void undo() override;
    void redo() override;

  private:
    NetworkState before_;
    NetworkState after_;
    Install install_;
};
