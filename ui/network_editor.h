// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network editor: the network drawn large, edited by clicks, drags and keys, with a panel
/// of its rates in the ten-node form and tables of its nodes and links beyond it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QSortFilterProxyModel>

#include "engine/graph.h"
#include "engine/network.h"
#include "ui/edit_menu.h"
#include "ui/graph_edits.h"
#include "ui/network_model_document.h"

class LinkTable;
class NetworkModel;
class NetworkView;
class NodeTable;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;

namespace Ui {
class NetworkEditor;
}

/// A window beside the main one, neither modal nor of fixed size. It shows the network model's
/// network and ends, following every change of them, and makes each edit a step of the model:
/// the whole network as it would be after it, which the model shows back here. A network in the
/// ten-node form is drawn as the main window's picture, large, beside the fields of its ten node
/// rates and its link rate; any other is drawn where its places are (laid out where it has none)
/// beside the tables of its nodes and links. An edit that takes a network out of the ten-node
/// form, or back into it, takes the editor with it. A value the tables dialog would refuse is
/// refused with the same message and changes nothing.
class NetworkEditor : public QMainWindow {
    Q_OBJECT

  public:
    /// Asks for a node's new name, showing `current`: the name given, or none when the user
    /// backs out. The editor asks with an input dialog; tests give their answers.
    using NameAsker = std::function<std::optional<QString>(const QString& current)>;

    /// Edits the network of `model`, which must outlive it. Shows `actions` in its own "Правка"
    /// menu, so undo and redo and their shortcuts are the main window's.
    NetworkEditor(NetworkModel& model, const EditActions& actions, QWidget* parent = nullptr);
    ~NetworkEditor() override;

    /// The menu of a node's right click, while it is up.
    QMenu* NodeMenu() const { return node_menu_; }
    /// The drawing of a network beyond the ten-node form, and its tables.
    NetworkView* GraphView() const { return view_; }
    QTableView* NodesTable() const { return nodes_view_; }
    QTableView* LinksTable() const { return links_view_; }
    QLineEdit* TableFilter() const { return filter_; }
    void SetNameAsker(NameAsker ask) { ask_name_ = std::move(ask); }

  private:
    /// The model's network and ends, what every edit starts from, in the form it is in.
    void ShowNetwork();
    void ShowTenNode(const files::NetworkDocument& shown);
    void ShowGraph(const files::GraphDocument& shown);
    /// The widgets of the one form shown, and the hint that goes with it.
    void ShowForm(bool ten_node);
    /// Makes `edit` a step of the model; a refused edit is shown and changes nothing.
    void Apply(const std::function<NetworkEdit()>& edit);

    // The ten-node form's drawing.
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
    void renameMenuNode();
    void deleteMenuNode();
    /// A double click beside the nodes adds one there; the network leaves the ten-node form.
    void addNodeAtPicture(const QPointF& place);
    void deleteChosenNode();
    void renameChosenNode();
    /// A rate field whose text no longer shows the rate in force asks for the rate it holds.
    void takeNodeRate(int node);
    void takeLinkRate();
    /// `text` read as a rate and `set` on a copy of the network, made a step named `name`; a
    /// text refused is shown, and `field` gets the rate in force back.
    template <typename Set>
    void TakeRate(QLineEdit* field, double shown, const QString& where, const QString& name,
                  Set set);

    // Any other network's drawing and tables (network_editor_graph.cpp).
    void SetUpGraphForm();
    /// A click on a node: the first of a pair, the pair joined or parted, or with Ctrl one
    /// node more or less in the selection.
    void clickGraphNode(int node, Qt::KeyboardModifiers modifiers);
    void clickGraphLink(int link, Qt::KeyboardModifiers modifiers);
    void dropGraphChoice();
    /// A double click on a node: its rate in its table's row, ready for typing.
    void editGraphNodeRate(int node);
    void addGraphNode(const engine::NodePosition& place);
    void moveGraphNode(int node, const engine::NodePosition& place);
    void showGraphNodeMenu(int node, const QPoint& global_position);
    void showGraphLinkMenu(int link, const QPoint& global_position);
    void showBackgroundMenu(const QPoint& global_position, const engine::NodePosition& place);
    /// Delete: the nodes and links selected, in the drawing or the tables.
    void deleteSelection();
    /// F2: the node chosen, or the one selected.
    void renameSelectedNode();
    void RenameNodeAsked(int node);
    /// The selection shown in the drawing and in the tables alike.
    void ShowSelection();
    /// The tables' selection becomes the drawing's.
    void takeTableSelection();
    void filterTables(const QString& text);
    /// The node the selection stands for when it is one node alone, or -1.
    int SelectedNode() const;

    std::unique_ptr<Ui::NetworkEditor> ui;
    NetworkModel& model_;
    QLineEdit* node_rates_[engine::kNodes] = {};
    QMenu* node_menu_ = nullptr;
    int menu_node_ = -1;
    NameAsker ask_name_;

    NetworkView* view_ = nullptr;
    QWidget* tables_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTabWidget* table_tabs_ = nullptr;
    QTableView* nodes_view_ = nullptr;
    QTableView* links_view_ = nullptr;
    NodeTable* node_table_ = nullptr;
    LinkTable* link_table_ = nullptr;
    QSortFilterProxyModel sorted_nodes_;
    QSortFilterProxyModel sorted_links_;
    QMenu* graph_node_menu_ = nullptr;
    QMenu* link_menu_ = nullptr;
    QMenu* background_menu_ = nullptr;
    QMenu* view_menu_ = nullptr;
    int menu_link_ = -1;
    engine::NodePosition menu_place_;
    /// The graph form's choice: the first of a pair, and the nodes and links selected, a flag
    /// each.
    int chosen_ = -1;
    std::vector<char> selected_nodes_;
    std::vector<char> selected_links_;
    /// While the selection is being shown in the tables, which would report it back.
    bool showing_selection_ = false;
    /// The form shown, and whether the editor has been made large enough for the tables.
    std::optional<bool> ten_node_shown_;
    bool grown_ = false;
};
