// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the network model: the fields that give it their settings, the ends
// that become steps, the picture and the fields that follow it, the history's menu, and the
// editor.
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

#include "files/conversions.h"
#include "ui/mfUnit.h"
#include "ui/network_editor.h"
#include "ui/network_model.h"
#include "ui/network_picture.h"
#include "ui/network_view.h"

void TForm1::SetUpNetworkModel() {
    NetworkModel* model = network_.get();
    // The document's changed mark follows first, so that it is right by the time the other
    // windows, which follow later, hear of a change.
    connect(model, &NetworkModel::changed, this, &TForm1::ShowDocumentState);
    connect(model, &NetworkModel::changed, this, &TForm1::ShowNetwork);
    connect(model, &NetworkModel::opened, this, &TForm1::ShowSettings);
    connect(model, &NetworkModel::runCompleted, this, &TForm1::ShowDocumentState);

    // Each field gives the model its setting at every key; each sets its own, so that a field
    // shown the model's setting never gives back another field's old one.
    connect(edit_jstart, &QLineEdit::textChanged, this, [this] {
        SetModelSetting(
            [this](engine::RunSettings& s) { s.jstart = NodeNumber(edit_jstart->text()); });
    });
    connect(edit_jend, &QLineEdit::textChanged, this, [this] {
        SetModelSetting([this](engine::RunSettings& s) { s.jend = NodeNumber(edit_jend->text()); });
    });
    connect(edit_ntests, &QLineEdit::textChanged, this, [this] {
        SetModelSetting([this](engine::RunSettings& s) {
            s.ntests = StrToInt(edit_ntests->text(), QLocale());
        });
    });
    connect(edit_nbars, &QLineEdit::textChanged, this, [this] {
        SetModelSetting(
            [this](engine::RunSettings& s) { s.nbars = StrToInt(edit_nbars->text(), QLocale()); });
    });
    connect(edit_repair_speed, &QLineEdit::textChanged, this, [this] {
        SetModelSetting([this](engine::RunSettings& s) {
            s.repair_speed = StrToFloat(edit_repair_speed->text(), QLocale());
        });
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] {
        SetModelSetting([this](engine::RunSettings& s) { s.repair = CheckBox1->isChecked(); });
    });
    // A text that is no number changes nothing in the model, but the document counts as changed;
    // and a field shown the model's setting may have been the last to differ from it.
    for (QLineEdit* field : {edit_jstart, edit_jend, edit_ntests, edit_nbars, edit_repair_speed}) {
        connect(field, &QLineEdit::textChanged, this, &TForm1::ShowDocumentState);
    }
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::ShowDocumentState);
    // The ends become a step when their editing finishes, not at every key. Straight to the
    // model, which goes before the fields do: a field left as the window closes makes no step.
    for (QLineEdit* field : {edit_jstart, edit_jend}) {
        connect(field, &QLineEdit::editingFinished, model, &NetworkModel::FinishEnds);
    }

    EditItems = MakeEditActions(model->History(), this);
    EditMenu = AddEditMenu(MainMenu1, N7->menuAction(), EditItems);
    connect(EditItems.undo, &QAction::triggered, model, &NetworkModel::Undo);
    connect(EditItems.redo, &QAction::triggered, model, &NetworkModel::Redo);
    connect(EditItems.editor, &QAction::triggered, this, &TForm1::openNetworkEditor);
    field_undo_keys_ = new FieldUndoKeys(this);
    field_undo_keys_->Watch(this);
    Image1->installEventFilter(this);
    SetUpPicture();
}

void TForm1::SetUpPicture() {
    // A network beyond the ten-node form is drawn in the place of the fixed picture, which is
    // hidden meanwhile; the window keeps its geometry either way.
    picture_ = new NetworkView(NetworkView::Use::Picture, Image1->parentWidget());
    picture_->setObjectName(QStringLiteral("networkView"));
    picture_->setAccessibleName(Image1->accessibleName());
    picture_->setGeometry(Image1->geometry());
    picture_->hide();
    connect(picture_, &NetworkView::backgroundDoubleClicked, this, &TForm1::openNetworkEditor);
    connect(picture_, &NetworkView::nodeDoubleClicked, this, &TForm1::openNetworkEditor);
    connect(picture_, &NetworkView::nodeMenuAsked, this, &TForm1::showPictureNodeMenu);
    picture_background_menu_ = new QMenu(this);
    picture_background_menu_->addAction(picture_->FitAction());
    connect(picture_, &NetworkView::backgroundMenuAsked, picture_background_menu_,
            [this](const QPoint& global_position) {
                picture_background_menu_->popup(global_position);
            });
    picture_node_menu_ = new QMenu(this);
    connect(picture_node_menu_->addAction(QString()), &QAction::triggered, this,
            [this] { SetEndFromPicture(true); });
    connect(picture_node_menu_->addAction(QString()), &QAction::triggered, this,
            [this] { SetEndFromPicture(false); });
    connect(network_.get(), &NetworkModel::opened, picture_, &NetworkView::FitAll);
    N1->setToolTipsVisible(true);
    // Shown beyond the ten-node form only, where it says why the tables are off.
    tables_off_note_ = new QLabel(statusBar());
    tables_off_note_->setObjectName(QStringLiteral("tablesOffNote"));
    statusBar()->addWidget(tables_off_note_, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
}

void TForm1::showPictureNodeMenu(int node, const QPoint& global_position) {
    const QString name = network_->Document().NodeName(node);
    picture_menu_node_ = node;
    picture_node_menu_->setTitle(tr("Узел %1").arg(name));
    const QList<QAction*> items = picture_node_menu_->actions();
    items[0]->setText(tr("Сделать началом пути: %1").arg(name));
    items[1]->setText(tr("Сделать концом пути: %1").arg(name));
    picture_node_menu_->popup(global_position);
}

void TForm1::SetEndFromPicture(bool start) {
    const int node = picture_menu_node_;
    if (node < 0 || node >= network_->Document().NodeCount()) {
        return;
    }
    // A start or end still being typed is a step of its own before this one.
    network_->FinishEnds();
    NetworkState after = network_->Document().State();
    (start ? after.start : after.end) = node;
    const QString name = network_->Document().NodeName(node);
    network_->Change(after, (start ? tr("начало пути %1") : tr("конец пути %1")).arg(name));
}

void TForm1::SetModelSetting(const std::function<void(engine::RunSettings& settings)>& read) {
    engine::RunSettings settings = network_->Document().Settings();
    try {
        read(settings);
    } catch (const ConversionError&) {
        return;
    }
    network_->SetSettings(settings);
}

void TForm1::ShowNetwork() {
    // A copy: showing an end in its field gives it to the model again.
    const ModelDocument shown = network_->Document();
    const engine::RunSettings& s = shown.Settings();
    ShowNetworkForm(shown);
    // Only a field whose node changes loses its own undo history.
    for (const auto& [field, node] : {std::pair{edit_jstart, s.jstart}, {edit_jend, s.jend}}) {
        if (NodeNumber(field->text()) != node) {
            field->setText(NodeText(node));
        }
    }
    if (const files::GraphDocument* graph = shown.Graph()) {
        picture_->ShowNetwork(GraphNetwork{graph->graph, graph->names, graph->geographic}, s.jstart,
                              s.jend);
        picture_->setToolTip(GraphSummary(graph->graph) + QStringLiteral("\n") +
                             (picture_->Drawing().Colouring()
                                  ? ColouringLegend() + QStringLiteral("\n")
                                  : QString()) +
                             tr("Колесо — масштаб, перетаскивание — сдвиг, двойной щелчок — "
                                "редактор сети"));
        return;
    }
    const files::NetworkDocument& ten = *shown.TenNode();
    if (colouring_) {
        Image1->setPixmap(NetworkPicture(ten.connectivity, *colouring_));
        Image1->setToolTip(NetworkSummary(ten.connectivity) + QStringLiteral("\n") +
                           ColouringLegend());
    } else {
        Image1->setPixmap(NetworkPicture(ten.connectivity, s.jstart, s.jend));
        Image1->setToolTip(NetworkSummary(ten.connectivity));
    }
}

void TForm1::ShowNetworkForm(const ModelDocument& shown) {
    const bool ten_node = shown.IsTenNode();
    const int nodes = shown.NodeCount();
    if (ten_node == ten_node_shown_ && nodes == nodes_shown_) {
        return;
    }
    const bool form_changes = ten_node != ten_node_shown_;
    ten_node_shown_ = ten_node;
    nodes_shown_ = nodes;
    // The start and end fields take one digit in the ten-node form, as they always have, and as
    // many as the last node's number has beyond it.
    const int digits = ten_node ? 1 : static_cast<int>(QString::number(nodes - 1).size());
    const QString mask = QString(digits, QLatin1Char('0')) + QStringLiteral("; ");
    for (QLineEdit* field : {edit_jstart, edit_jend}) {
        if (field->inputMask() != mask) {
            const QString text = field->text().trimmed();
            field->setMaxLength(digits);
            field->setInputMask(mask);
            field->setText(text);
        }
    }
    if (!form_changes) {
        return;
    }
    Image1->setVisible(ten_node);
    picture_->setVisible(!ten_node);
    if (!ten_node) {
        picture_->FitAll();
    }
    // The tables dialog holds the ten-node form alone; any other network is edited in the
    // editor, which the menu item's tip and the status bar say.
    N5->setEnabled(ten_node);
    N5->setToolTip(ten_node ? QString() : TablesOffNote());
    N5->setStatusTip(ten_node ? QString() : TablesOffNote());
    tables_off_note_->setText(
        tr("Таблицы (F4) — только для сети из десяти узлов; эту сеть правьте в редакторе сети "
           "(Ctrl+R)"));
    tables_off_note_->setToolTip(TablesOffNote());
    statusBar()->setVisible(!ten_node);
}

QString TForm1::TablesOffNote() {
    return tr(
        "Таблицы (F4) — только для сети из десяти узлов с одной интенсивностью отказов "
        "связей; эту сеть правьте в редакторе сети (Правка → Редактор сети…, Ctrl+R)");
}

void TForm1::ShowSettings() {
    const QLocale numbers;
    const engine::RunSettings s = network_->Document().Settings();
    edit_jstart->setText(NodeText(s.jstart));
    edit_jend->setText(NodeText(s.jend));
    edit_ntests->setText(IntToStr(s.ntests));
    edit_nbars->setText(IntToStr(s.nbars));
    edit_repair_speed->setText(FloatToStr(s.repair_speed, numbers));
    CheckBox1->setChecked(s.repair);
}

void TForm1::openNetworkEditor() {
    if (editor_ == nullptr) {
        editor_ = new NetworkEditor(*network_, EditItems, this);
    }
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        openNetworkEditor();
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::ContextMenu) {
        // The fixed picture is drawn scaled into the label: its node under the click.
        const auto* menu_event = static_cast<QContextMenuEvent*>(event);
        const QSize picture = NetworkPictureSize();
        const QPointF at(menu_event->pos().x() * picture.width() / double(Image1->width()),
                         menu_event->pos().y() * picture.height() / double(Image1->height()));
        if (const int node = NodeAt(at); node >= 0) {
            showPictureNodeMenu(node, menu_event->globalPos());
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
