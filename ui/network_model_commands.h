// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The commands that change the network model's network, and the names of its steps.
#pragma once

#include <QString>
#include <QUndoCommand>

#include "ui/network_model_document.h"

class NetworkModel;

/// One step of the history: the network and the ends of the path before and after it. Pushed
/// on the model's history it is done; undone and redone, it puts the one or the other back,
/// leaving the settings that are no step as they are.
class NetworkStep : public QUndoCommand {
  public:
    NetworkStep(NetworkModel& model, const NetworkState& before, const NetworkState& after,
                const QString& name);

    void undo() override;
    void redo() override;

  private:
    NetworkModel& model_;
    NetworkState before_;
    NetworkState after_;
};

/// A document opened into the model, all of it replacing all of the one before. It is done once
/// and never pushed: the history starts after it, so that no undo reaches back into the network
/// that was left.
class DocumentOpening : public QUndoCommand {
  public:
    DocumentOpening(NetworkModel& model, const ModelDocument& before, const ModelDocument& after);

    void undo() override;
    void redo() override;

  private:
    NetworkModel& model_;
    ModelDocument before_;
    ModelDocument after_;
};

/// The repair rate of the elements without one of their own and the unit of time, of the model
/// of independent repair, before and after, with the form of the document they took it to.
/// Undone and redone, it puts the one document or the other back with the settings that are no
/// step as they are: the network and the ends are those it left, every step after it undone.
class RepairDefaultsStep : public QUndoCommand {
  public:
    RepairDefaultsStep(NetworkModel& model, const ModelDocument& before, const ModelDocument& after,
                       const QString& name);

    void undo() override;
    void redo() override;

  private:
    NetworkModel& model_;
    ModelDocument before_;
    ModelDocument after_;
};

/// The name of the step that adds the link between `a` and `b`: "связь 5–9", lower node first.
QString AddedLinkName(int a, int b);
