// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window, what both forms share, and the ten-node form: the fixed drawing of the
// main window's picture and the fields of the ten node rates and the link rate.
#include "ui/network_editor.h"

#include <algorithm>
#include <exception>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "files/conversions.h"
#include "ui/network_canvas.h"
#include "ui/network_model.h"
#include "ui/network_model_commands.h"
#include "ui/network_view.h"
#include "ui/rate_input.h"
#include "ui/show_exception.h"
#include "ui_network_editor.h"

namespace {

using engine::kNodes;

}  // namespace

NetworkEditor::NetworkEditor(NetworkModel& model, const EditActions& actions, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::NetworkEditor>()), model_(model) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    AddEditMenu(menuBar(), nullptr, actions);
    auto* keys = new FieldUndoKeys(this);
    keys->Watch(this);

    for (int k = 0; k < kNodes; ++k) {
        node_rates_[k] = findChild<QLineEdit*>(QStringLiteral("node_rate_%1").arg(k));
        connect(node_rates_[k], &QLineEdit::editingFinished, this, [this, k] { takeNodeRate(k); });
    }
    connect(ui->link_rate, &QLineEdit::editingFinished, this, &NetworkEditor::takeLinkRate);

    connect(ui->canvas, &NetworkCanvas::nodeClicked, this, &NetworkEditor::clickNode);
    connect(ui->canvas, &NetworkCanvas::choiceDropAsked, this, &NetworkEditor::dropChoice);
    connect(ui->canvas, &NetworkCanvas::nodeDoubleClicked, this, &NetworkEditor::editNodeRate);
    connect(ui->canvas, &NetworkCanvas::nodeMenuAsked, this, &NetworkEditor::showNodeMenu);
    connect(ui->canvas, &NetworkCanvas::emptyDoubleClicked, this, &NetworkEditor::addNodeAtPicture);
    connect(ui->canvas, &NetworkCanvas::deleteAsked, this, &NetworkEditor::deleteChosenNode);
    connect(ui->canvas, &NetworkCanvas::renameAsked, this, &NetworkEditor::renameChosenNode);

    // The drawing is where the work starts; the rate fields are a Tab away.
    ui->canvas->setFocus();

    node_menu_ = new QMenu(this);
    connect(node_menu_->addAction(tr("Сделать началом пути")), &QAction::triggered, this,
            &NetworkEditor::makeMenuNodeStart);
    connect(node_menu_->addAction(tr("Сделать концом пути")), &QAction::triggered, this,
            &NetworkEditor::makeMenuNodeEnd);
    node_menu_->addSeparator();
    connect(node_menu_->addAction(tr("Переименовать…")), &QAction::triggered, this,
            &NetworkEditor::renameMenuNode);
    connect(node_menu_->addAction(tr("Удалить узел")), &QAction::triggered, this,
            &NetworkEditor::deleteMenuNode);

    ask_name_ = [this](const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Имя узла"), tr("Имя узла:"),
                                                   QLineEdit::Normal, current, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };

    SetUpGraphForm();
    connect(&model_, &NetworkModel::changed, this, &NetworkEditor::ShowNetwork);
    ShowNetwork();
}

NetworkEditor::~NetworkEditor() {
    // The window closes as it goes, which finishes a field's editing: no rate may be taken by
    // a window half gone.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        disconnect(field, nullptr, this, nullptr);
    }
}

void NetworkEditor::ShowNetwork() {
    if (const files::NetworkDocument* ten = model_.Document().TenNode()) {
        ShowForm(true);
        ShowTenNode(*ten);
    } else {
        ShowForm(false);
        ShowGraph(*model_.Document().Graph());
    }
}

void NetworkEditor::ShowTenNode(const files::NetworkDocument& shown) {
    ui->canvas->ShowNetwork(shown, shown.settings.jstart, shown.settings.jend);
    const QLocale numbers = locale();
    // Only a field whose rate changed loses its own undo history.
    const auto show = [](QLineEdit* field, const QString& text) {
        if (field->text() != text) {
            field->setText(text);
        }
    };
    for (int k = 0; k < kNodes; ++k) {
        show(node_rates_[k], FloatToStr(shown.node_rates[k], numbers));
    }
    show(ui->link_rate, FloatToStr(shown.link_rate, numbers));
}

void NetworkEditor::Apply(const std::function<NetworkEdit()>& edit) {
    try {
        const NetworkEdit made = edit();
        model_.Change(made.after, made.name);
    } catch (const std::exception& error) {
        ShowException(error, this);
    }
}

void NetworkEditor::clickNode(int node, Qt::KeyboardModifiers modifiers) {
    const int first = ui->canvas->Chosen();
    if (first < 0) {
        ui->canvas->SetChosen(node);
        statusBar()->showMessage(
            tr("Узел %1 выбран: щёлкните второй узел (с Shift — только дуга от %1)").arg(node));
        return;
    }
    dropChoice();
    if (first == node) {
        return;
    }
    Apply([&] {
        return JoinOrPart(model_.Document().State(), first, node,
                          modifiers.testFlag(Qt::ShiftModifier));
    });
}

void NetworkEditor::dropChoice() {
    ui->canvas->SetChosen(-1);
    statusBar()->clearMessage();
}

void NetworkEditor::editNodeRate(int node) {
    // The double click's first click has chosen the node; the double click means its rate.
    dropChoice();
    node_rates_[node]->setFocus(Qt::OtherFocusReason);
    node_rates_[node]->selectAll();
}

void NetworkEditor::showNodeMenu(int node, const QPoint& global_position) {
    menu_node_ = node;
    node_menu_->setTitle(tr("Узел %1").arg(model_.Document().NodeName(node)));
    node_menu_->popup(global_position);
}

void NetworkEditor::makeMenuNodeStart() {
    NetworkState after = model_.Document().State();
    after.start = menu_node_;
    model_.Change(after, tr("начало пути %1").arg(model_.Document().NodeName(menu_node_)));
}

void NetworkEditor::makeMenuNodeEnd() {
    NetworkState after = model_.Document().State();
    after.end = menu_node_;
    model_.Change(after, tr("конец пути %1").arg(model_.Document().NodeName(menu_node_)));
}

void NetworkEditor::renameMenuNode() {
    RenameNodeAsked(menu_node_);
}

void NetworkEditor::deleteMenuNode() {
    const int node = menu_node_;
    dropChoice();
    dropGraphChoice();
    Apply([&] { return DeleteElements(model_.Document().State(), {node}, {}); });
}

void NetworkEditor::addNodeAtPicture(const QPointF& place) {
    dropChoice();
    // The ten nodes keep the fixed drawing's places, in its pixels, and the new one is where the
    // double click was among them.
    Apply([&] { return AddNode(model_.Document().State(), {place.x(), place.y()}, {}); });
}

void NetworkEditor::deleteChosenNode() {
    const int node = ui->canvas->Chosen();
    if (node < 0) {
        return;
    }
    dropChoice();
    Apply([&] { return DeleteElements(model_.Document().State(), {node}, {}); });
}

void NetworkEditor::renameChosenNode() {
    const int node = ui->canvas->Chosen();
    if (node >= 0) {
        dropChoice();
        RenameNodeAsked(node);
    }
}

void NetworkEditor::RenameNodeAsked(int node) {
    if (node < 0 || node >= model_.Document().NodeCount()) {
        return;
    }
    const files::GraphDocument* graph = model_.Document().Graph();
    const QString current =
        graph != nullptr && node < graph->names.size() ? graph->names[node] : QString();
    const std::optional<QString> name = ask_name_(current);
    if (name) {
        Apply([&] { return RenameNode(model_.Document().State(), node, *name); });
    }
}

template <typename Set>
void NetworkEditor::TakeRate(QLineEdit* field, double shown, const QString& where,
                             const QString& name, Set set) {
    const QLocale numbers = locale();
    const QString shown_text = FloatToStr(shown, numbers);
    const QString text = field->text();
    if (text == shown_text) {
        return;
    }
    try {
        const double rate = ReadRate(text, numbers, where);
        const NetworkState now = model_.Document().State();
        NetworkState after = now;
        set(*after.TenNode(), rate);
        // Another way of writing the rate in force changes nothing; the field shows it as the
        // other fields do.
        field->setText(shown_text);
        if (!(after == now)) {
            model_.Change(after, name);
        }
    } catch (const std::exception& error) {
        // Back first: the error box takes the focus, and the field must not be taken again.
        field->setText(shown_text);
        ShowException(error, this);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

void NetworkEditor::takeNodeRate(int node) {
    const files::NetworkDocument* ten = model_.Document().TenNode();
    if (ten == nullptr) {
        return;  // the fields are hidden beyond the ten-node form
    }
    TakeRate(node_rates_[node], ten->node_rates[node], tr(" (узел %1)").arg(node),
             tr("интенсивность узла %1").arg(node),
             [node](engine::Network& after, double rate) { after.node_rates[node] = rate; });
}

void NetworkEditor::takeLinkRate() {
    const files::NetworkDocument* ten = model_.Document().TenNode();
    if (ten == nullptr) {
        return;
    }
    TakeRate(ui->link_rate, ten->link_rate, tr(" (интенсивность отказов связей)"),
             tr("интенсивность связей"),
             [](engine::Network& after, double rate) { after.link_rate = rate; });
}
