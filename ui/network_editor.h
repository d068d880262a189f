// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network editor: the network drawn large, edited by clicks, with a panel of its rates.
#pragma once

#include <memory>

#include <QMainWindow>

#include "engine/network.h"
#include "ui/edit_menu.h"
#include "ui/network_model_document.h"

class NetworkModel;
class QLineEdit;
class QMenu;

namespace Ui {
class NetworkEditor;
}

/// A window beside the main one, neither modal nor of fixed size. It shows the network model's
/// network and ends, following every change of them, and makes each edit a step of the model:
/// the whole network as it would be after it, which the model shows back here. A rate the tables
/// dialog would refuse is refused with the same message and changes nothing.
class NetworkEditor : public QMainWindow {
    Q_OBJECT

  public:
    /// Edits the network of `model`, which must outlive it. Shows `actions` in its own "Правка"
    /// menu, so undo and redo and their shortcuts are the main window's.
    NetworkEditor(NetworkModel& model, const EditActions& actions, QWidget* parent = nullptr);
    ~NetworkEditor() override;

    /// The menu of a node's right click, while it is up.
    QMenu* NodeMenu() const { return node_menu_; }

  private:
    /// The model's network and ends, what every edit starts from.
    void ShowNetwork();
    /// The first click chooses a node, the second joins or parts the pair, or with Shift adds
    /// or removes the one arc from the first to the second; a second click on the chosen node
    /// drops the choice.
    void clickNode(int node, Qt::KeyboardModifiers modifiers);
    void dropChoice();
    /// Puts the user in the node's rate field, its text selected for typing over.
    void editNodeRate(int node);
    void showNodeMenu(int node, const QPoint& global_position);
    void makeMenuNodeStart();
    void makeMenuNodeEnd();
    /// A rate field whose text no longer shows the rate in force asks for the rate it holds.
    void takeNodeRate(int node);
    void takeLinkRate();
    /// `text` read as a rate and `set` on a copy of the network, made a step named `name`; a
    /// text refused is shown, and `field` gets the rate in force back.
    template <typename Set>
    void TakeRate(QLineEdit* field, double shown, const QString& where, const QString& name,
                  Set set);

    std::unique_ptr<Ui::NetworkEditor> ui;
    NetworkModel& model_;
    QLineEdit* node_rates_[engine::kNodes] = {};
    QMenu* node_menu_ = nullptr;
    int menu_node_ = -1;
};
