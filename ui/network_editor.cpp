// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/network_editor.h"

#include <algorithm>
#include <exception>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "files/conversions.h"
#include "ui/network_canvas.h"
#include "ui/network_model.h"
#include "ui/network_model_commands.h"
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

    // The drawing is where the work starts; the rate fields are a Tab away.
    ui->canvas->setFocus();

    node_menu_ = new QMenu(this);
    connect(node_menu_->addAction(tr("Сделать началом пути")), &QAction::triggered, this,
            &NetworkEditor::makeMenuNodeStart);
    connect(node_menu_->addAction(tr("Сделать концом пути")), &QAction::triggered, this,
            &NetworkEditor::makeMenuNodeEnd);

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
    const files::NetworkDocument& shown = model_.Document().TenNode();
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
    const NetworkState now = model_.Document().State();
    NetworkState after = now;
    int(&cells)[kNodes][kNodes] = after.network.links;
    const bool forth = cells[first][node] == 1;
    const bool back = cells[node][first] == 1;
    const int low = std::min(first, node);
    const int high = std::max(first, node);
    QString name;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        cells[first][node] = forth ? 0 : 1;
        name = (forth ? tr("удаление дуги %1 → %2") : tr("дуга %1 → %2")).arg(first).arg(node);
    } else if (forth && back) {
        cells[first][node] = 0;
        cells[node][first] = 0;
        name = tr("удаление связи %1–%2").arg(low).arg(high);
    } else {
        after = now.WithLink(first, node);
        name = forth || back ? tr("связь %1–%2 в обе стороны").arg(low).arg(high)
                             : AddedLinkName(first, node);
    }
    model_.Change(after, name);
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
    node_menu_->setTitle(tr("Узел %1").arg(node));
    node_menu_->popup(global_position);
}

void NetworkEditor::makeMenuNodeStart() {
    NetworkState after = model_.Document().State();
    after.start = menu_node_;
    model_.Change(after, tr("начало пути %1").arg(menu_node_));
}

void NetworkEditor::makeMenuNodeEnd() {
    NetworkState after = model_.Document().State();
    after.end = menu_node_;
    model_.Change(after, tr("конец пути %1").arg(menu_node_));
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
        set(after, rate);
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
    TakeRate(node_rates_[node], model_.Document().TenNode().node_rates[node],
             tr(" (узел %1)").arg(node), tr("интенсивность узла %1").arg(node),
             [node](NetworkState& after, double rate) { after.network.node_rates[node] = rate; });
}

void NetworkEditor::takeLinkRate() {
    TakeRate(ui->link_rate, model_.Document().TenNode().link_rate,
             tr(" (интенсивность отказов связей)"), tr("интенсивность связей"),
             [](NetworkState& after, double rate) { after.network.link_rate = rate; });
}
