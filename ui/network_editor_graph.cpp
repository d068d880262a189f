// SPDX-License-Identifier: GPL-3.0-or-later
// The editor beyond the ten-node form: the network drawn where its places are, and the tables of
// its nodes and links, which take the place of the rate fields.
#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/network_canvas.h"
#include "ui/network_editor.h"
#include "ui/network_model.h"
#include "ui/network_tables.h"
#include "ui/network_view.h"
#include "ui/show_exception.h"
#include "ui_network_editor.h"

namespace {

// Large enough for a backbone of a few hundred nodes beside its tables.
constexpr QSize kGraphFormSize(1000, 640);

QTableView* MakeTable(QSortFilterProxyModel& sorted, QAbstractItemModel* source,
                      const QString& name, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    sorted.setSourceModel(source);
    sorted.setSortRole(kTableSortRole);
    sorted.setFilterKeyColumn(-1);
    sorted.setFilterCaseSensitivity(Qt::CaseInsensitive);
    view->setModel(&sorted);
    view->setSortingEnabled(true);
    view->sortByColumn(0, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // As wide as what the rows in sight hold, whenever the rows are made anew; the user widens
    // them from there.
    QObject::connect(&sorted, &QAbstractItemModel::modelReset, view,
                     &QTableView::resizeColumnsToContents);
    view->resizeColumnsToContents();
    return view;
}

// The rows of `view` selected, as rows of its source model.
std::vector<int> SelectedRows(const QTableView* view, const QSortFilterProxyModel& sorted) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        rows.push_back(sorted.mapToSource(index).row());
    }
    return rows;
}

std::vector<int> Flagged(const std::vector<char>& flags) {
    std::vector<int> set;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) {
            set.push_back(static_cast<int>(i));
        }
    }
    return set;
}

}  // namespace

void NetworkEditor::SetUpGraphForm() {
    view_ = new NetworkView(NetworkView::Use::Editor, ui->central);
    view_->setObjectName(QStringLiteral("graphView"));
    view_->setAccessibleName(tr("Схема сети"));
    view_->hide();
    ui->drawing_column->insertWidget(1, view_, 1);

    tables_ = new QWidget(ui->central);
    tables_->setObjectName(QStringLiteral("tables"));
    auto* column = new QVBoxLayout(tables_);
    column->setContentsMargins(0, 0, 0, 0);
    filter_ = new QLineEdit(tables_);
    filter_->setObjectName(QStringLiteral("tableFilter"));
    filter_->setPlaceholderText(tr("Найти в таблицах: имя, номер, число"));
    filter_->setAccessibleName(tr("Отбор строк таблиц"));
    filter_->setClearButtonEnabled(true);
    column->addWidget(filter_);
    table_tabs_ = new QTabWidget(tables_);
    column->addWidget(table_tabs_, 1);
    const TableRefusal refuse = [this](const std::exception& error) { ShowException(error, this); };
    node_table_ = new NodeTable(model_, refuse, this);
    link_table_ = new LinkTable(model_, refuse, this);
    nodes_view_ = MakeTable(sorted_nodes_, node_table_, QStringLiteral("nodesTable"), tables_);
    links_view_ = MakeTable(sorted_links_, link_table_, QStringLiteral("linksTable"), tables_);
    table_tabs_->addTab(nodes_view_, tr("Узлы"));
    table_tabs_->addTab(links_view_, tr("Связи"));
    tables_->hide();
    ui->columns->addWidget(tables_);
    // The drawing takes three parts of the room the tables leave, the tables two; the ten-node
    // form has the drawing alone stretch, as before.
    ui->columns->setStretch(0, 3);
    ui->columns->setStretch(2, 2);

    connect(filter_, &QLineEdit::textChanged, this, &NetworkEditor::filterTables);
    for (QTableView* table : {nodes_view_, links_view_}) {
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &NetworkEditor::takeTableSelection);
        auto* remove = new QAction(tr("Удалить выбранное"), table);
        remove->setShortcut(QKeySequence::Delete);
        remove->setShortcutContext(Qt::WidgetShortcut);
        table->addAction(remove);
        connect(remove, &QAction::triggered, this, &NetworkEditor::deleteSelection);
    }

    connect(view_, &NetworkView::nodeClicked, this, &NetworkEditor::clickGraphNode);
    connect(view_, &NetworkView::linkClicked, this, &NetworkEditor::clickGraphLink);
    connect(view_, &NetworkView::choiceDropAsked, this, &NetworkEditor::dropGraphChoice);
    connect(view_, &NetworkView::nodeDoubleClicked, this, &NetworkEditor::editGraphNodeRate);
    connect(view_, &NetworkView::backgroundDoubleClicked, this, &NetworkEditor::addGraphNode);
    connect(view_, &NetworkView::nodeDragged, this, &NetworkEditor::moveGraphNode);
    connect(view_, &NetworkView::nodeMenuAsked, this, &NetworkEditor::showGraphNodeMenu);
    connect(view_, &NetworkView::linkMenuAsked, this, &NetworkEditor::showGraphLinkMenu);
    connect(view_, &NetworkView::backgroundMenuAsked, this, &NetworkEditor::showBackgroundMenu);
    connect(view_, &NetworkView::deleteAsked, this, &NetworkEditor::deleteSelection);
    connect(view_, &NetworkView::renameAsked, this, &NetworkEditor::renameSelectedNode);
    connect(&model_, &NetworkModel::opened, view_, &NetworkView::FitAll);

    link_menu_ = new QMenu(this);
    connect(link_menu_->addAction(tr("Удалить связь")), &QAction::triggered, this, [this] {
        dropGraphChoice();
        const int link = menu_link_;
        Apply([&] { return DeleteElements(model_.Document().State(), {}, {link}); });
    });
    background_menu_ = new QMenu(this);
    connect(background_menu_->addAction(tr("Добавить узел здесь")), &QAction::triggered, this,
            [this] { addGraphNode(menu_place_); });
    background_menu_->addAction(view_->FitAction());

    // "Вид" only beyond the ten-node form, whose drawing always shows all of it.
    view_menu_ = menuBar()->addMenu(tr("Вид"));
    view_menu_->addAction(view_->FitAction());
    view_menu_->menuAction()->setVisible(false);
}

void NetworkEditor::ShowForm(bool ten_node) {
    if (ten_node_shown_ == ten_node) {
        return;
    }
    ten_node_shown_ = ten_node;
    dropChoice();
    ui->canvas->setVisible(ten_node);
    ui->rates->setVisible(ten_node);
    view_->setVisible(!ten_node);
    tables_->setVisible(!ten_node);
    view_menu_->menuAction()->setVisible(!ten_node);
    if (ten_node) {
        ui->hint->setText(
            tr("Щелчок по двум узлам связывает их в обе стороны или убирает связь между ними; с "
               "Shift — только дугу от первого ко второму. Двойной щелчок по узлу — его "
               "интенсивность отказов, правая кнопка — начало или конец пути. Пунктир — дуга, "
               "которая отказывает только вместе со своими узлами."));
        ui->canvas->setFocus();
        return;
    }
    ui->hint->setText(
        tr("Щелчок по двум узлам связывает их или убирает связь, с Shift — дугу от первого ко "
           "второму; с Ctrl — выбор узлов и связей, Delete удаляет выбранное. Узел "
           "перетаскивается мышью, двойной щелчок по пустому месту добавляет узел, F2 "
           "переименовывает. Колесо — масштаб, перетаскивание фона — сдвиг, Ctrl+0 — вся сеть."));
    if (!grown_) {
        grown_ = true;
        resize(size().expandedTo(kGraphFormSize));
    }
    view_->FitAll();
    view_->setFocus();
}

void NetworkEditor::ShowGraph(const files::GraphDocument& shown) {
    const GraphNetwork network{shown.graph, shown.names, shown.geographic};
    view_->ShowNetwork(network, shown.settings.jstart, shown.settings.jend);
    // Numbers of nodes and links change with an edit: what was chosen may be gone.
    if (selected_nodes_.size() != static_cast<std::size_t>(network.NodeCount()) ||
        selected_links_.size() != shown.graph.links.size()) {
        chosen_ = -1;
        selected_nodes_.assign(static_cast<std::size_t>(network.NodeCount()), 0);
        selected_links_.assign(shown.graph.links.size(), 0);
        ShowSelection();
    }
}

void NetworkEditor::ShowSelection() {
    view_->SetChoice(chosen_, selected_nodes_, selected_links_);
    showing_selection_ = true;
    const auto select = [](QTableView* table, const QSortFilterProxyModel& sorted,
                           const std::vector<char>& flags) {
        QItemSelection rows;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) {
                const QModelIndex index =
                    sorted.mapFromSource(sorted.sourceModel()->index(static_cast<int>(i), 0));
                if (index.isValid()) {
                    rows.select(index, index);
                }
            }
        }
        table->selectionModel()->select(
            rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    select(nodes_view_, sorted_nodes_, selected_nodes_);
    select(links_view_, sorted_links_, selected_links_);
    showing_selection_ = false;
}

void NetworkEditor::takeTableSelection() {
    if (showing_selection_) {
        return;
    }
    chosen_ = -1;
    std::fill(selected_nodes_.begin(), selected_nodes_.end(), 0);
    std::fill(selected_links_.begin(), selected_links_.end(), 0);
    // The tables may already show rows the drawing has not heard of.
    const auto take = [](std::vector<char>& flags, const std::vector<int>& rows) {
        for (const int row : rows) {
            if (row >= 0 && static_cast<std::size_t>(row) < flags.size()) {
                flags[static_cast<std::size_t>(row)] = 1;
            }
        }
    };
    take(selected_nodes_, SelectedRows(nodes_view_, sorted_nodes_));
    take(selected_links_, SelectedRows(links_view_, sorted_links_));
    view_->SetChoice(chosen_, selected_nodes_, selected_links_);
}

void NetworkEditor::filterTables(const QString& text) {
    sorted_nodes_.setFilterFixedString(text);
    sorted_links_.setFilterFixedString(text);
}

void NetworkEditor::clickGraphNode(int node, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ControlModifier)) {
        chosen_ = -1;
        selected_nodes_[node] = !selected_nodes_[node];
        statusBar()->clearMessage();
        ShowSelection();
        return;
    }
    const int first = chosen_;
    if (first < 0) {
        dropGraphChoice();
        chosen_ = node;
        selected_nodes_[node] = 1;
        ShowSelection();
        const QString name = model_.Document().NodeName(node);
        statusBar()->showMessage(
            tr("Узел %1 выбран: щёлкните второй узел (с Shift — только дуга от %1)").arg(name));
        return;
    }
    dropGraphChoice();
    if (first == node) {
        return;
    }
    Apply([&] {
        return JoinOrPart(model_.Document().State(), first, node,
                          modifiers.testFlag(Qt::ShiftModifier));
    });
}

void NetworkEditor::clickGraphLink(int link, Qt::KeyboardModifiers modifiers) {
    if (!modifiers.testFlag(Qt::ControlModifier)) {
        dropGraphChoice();
    }
    chosen_ = -1;
    selected_links_[static_cast<std::size_t>(link)] =
        !selected_links_[static_cast<std::size_t>(link)];
    ShowSelection();
}

void NetworkEditor::dropGraphChoice() {
    chosen_ = -1;
    std::fill(selected_nodes_.begin(), selected_nodes_.end(), 0);
    std::fill(selected_links_.begin(), selected_links_.end(), 0);
    statusBar()->clearMessage();
    ShowSelection();
}

void NetworkEditor::editGraphNodeRate(int node) {
    // The double click's first click has chosen the node; the double click means its rate.
    dropGraphChoice();
    filter_->clear();
    table_tabs_->setCurrentWidget(nodes_view_);
    const QModelIndex index =
        sorted_nodes_.mapFromSource(node_table_->index(node, NodeTable::kRate));
    nodes_view_->setFocus(Qt::OtherFocusReason);
    nodes_view_->scrollTo(index);
    nodes_view_->setCurrentIndex(index);
    nodes_view_->edit(index);
}

void NetworkEditor::addGraphNode(const engine::NodePosition& place) {
    dropGraphChoice();
    Apply([&] { return AddNode(model_.Document().State(), place, view_->DrawnPositions()); });
}

void NetworkEditor::moveGraphNode(int node, const engine::NodePosition& place) {
    Apply(
        [&] { return MoveNode(model_.Document().State(), node, place, view_->DrawnPositions()); });
}

void NetworkEditor::showGraphNodeMenu(int node, const QPoint& global_position) {
    showNodeMenu(node, global_position);
}

void NetworkEditor::showGraphLinkMenu(int link, const QPoint& global_position) {
    menu_link_ = link;
    link_menu_->popup(global_position);
}

void NetworkEditor::showBackgroundMenu(const QPoint& global_position,
                                       const engine::NodePosition& place) {
    menu_place_ = place;
    background_menu_->popup(global_position);
}

void NetworkEditor::deleteSelection() {
    const std::vector<int> nodes = Flagged(selected_nodes_);
    const std::vector<int> links = Flagged(selected_links_);
    if (nodes.empty() && links.empty()) {
        return;
    }
    dropGraphChoice();
    Apply([&] { return DeleteElements(model_.Document().State(), nodes, links); });
}

int NetworkEditor::SelectedNode() const {
    if (chosen_ >= 0) {
        return chosen_;
    }
    const std::vector<int> nodes = Flagged(selected_nodes_);
    return nodes.size() == 1 && Flagged(selected_links_).empty() ? nodes.front() : -1;
}

void NetworkEditor::renameSelectedNode() {
    const int node = SelectedNode();
    if (node >= 0) {
        RenameNodeAsked(node);
    }
}
