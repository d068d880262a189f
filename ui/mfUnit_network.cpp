// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the network model: the fields that give it their settings, the ends
// that become steps, the picture and the fields that follow it, the history's menu, and the
// editor.
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include "files/conversions.h"
#include "ui/mfUnit.h"
#include "ui/network_editor.h"
#include "ui/network_model.h"
#include "ui/network_picture.h"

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
    // Copies: showing an end in its field gives it to the model again.
    const files::NetworkDocument shown = network_->Document().TenNode();
    const engine::RunSettings& s = shown.settings;
    // Only a field whose node changes loses its own undo history.
    for (const auto& [field, node] : {std::pair{edit_jstart, s.jstart}, {edit_jend, s.jend}}) {
        if (NodeNumber(field->text()) != node) {
            field->setText(NodeText(node));
        }
    }
    if (colouring_) {
        Image1->setPixmap(NetworkPicture(shown.connectivity, *colouring_));
        Image1->setToolTip(NetworkSummary(shown.connectivity) + QStringLiteral("\n") +
                           ColouringLegend());
    } else {
        Image1->setPixmap(NetworkPicture(shown.connectivity, s.jstart, s.jend));
        Image1->setToolTip(NetworkSummary(shown.connectivity));
    }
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
    return QMainWindow::eventFilter(watched, event);
}
