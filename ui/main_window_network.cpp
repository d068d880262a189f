// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the network's history: every change of the tables and the ends of
// the path as a step, undo and redo, and the editor that asks for changes.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include "ui/mfUnit.h"
#include "ui/network_editor.h"

void TForm1::SetUpNetworkHistory() {
    undo_stack_ = new QUndoStack(this);
    EditItems = MakeEditActions(*undo_stack_, this);
    EditMenu = AddEditMenu(MainMenu1, N7->menuAction(), EditItems);
    connect(EditItems.undo, &QAction::triggered, this, &TForm1::undoNetworkChange);
    connect(EditItems.redo, &QAction::triggered, this, &TForm1::redoNetworkChange);
    connect(EditItems.editor, &QAction::triggered, this, &TForm1::openNetworkEditor);
    // The ends become a step when their editing finishes, not at every key.
    for (QLineEdit* field : {edit_jstart, edit_jend}) {
        connect(field, &QLineEdit::editingFinished, this, &TForm1::CommitEndFields);
    }
    field_undo_keys_ = new FieldUndoKeys(this);
    field_undo_keys_->Watch(this);
    Image1->installEventFilter(this);
    committed_start_ = edit_jstart->text();
    committed_end_ = edit_jend->text();
}

NetworkState TForm1::CurrentNetwork() const {
    return NetworkState::OfTables(edit_jstart->text(), edit_jend->text());
}

void TForm1::applyNetworkChange(const NetworkState& after, const QString& name) {
    CommitEndFields();
    PushStep(CurrentNetwork(), after, name);
}

void TForm1::PushStep(const NetworkState& before, const NetworkState& after, const QString& name) {
    if (after == before) {
        return;
    }
    undo_stack_->push(new NetworkChangeCommand(
        before, after, name, [this](const NetworkState& state) { InstallNetwork(state); }));
}

void TForm1::CommitEndFields() {
    const NetworkState now = CurrentNetwork();
    NetworkState before = now;
    before.start = committed_start_;
    before.end = committed_end_;
    const bool start = now.start != before.start;
    const bool end = now.end != before.end;
    const QString name = start && end ? tr("начало и конец пути")
                         : start      ? tr("начало пути %1").arg(now.start.trimmed())
                                      : tr("конец пути %1").arg(now.end.trimmed());
    PushStep(before, now, name.trimmed());
}

void TForm1::InstallNetwork(const NetworkState& state) {
    state.InstallTables();
    // Only a field whose text changes loses its own undo history.
    if (edit_jstart->text() != state.start) {
        edit_jstart->setText(state.start);
    }
    if (edit_jend->text() != state.end) {
        edit_jend->setText(state.end);
    }
    ShowInstalledNetwork(state.start, state.end);
}

void TForm1::ShowInstalledNetwork(const QString& start, const QString& end) {
    committed_start_ = start;
    committed_end_ = end;
    ShowNetwork();
    // The document's changed mark hangs on the signal, connected before anything else is, so it
    // is right by the time the others hear of the change.
    Q_EMIT networkChanged();
}

void TForm1::undoNetworkChange() {
    CommitEndFields();
    undo_stack_->undo();
}

void TForm1::redoNetworkChange() {
    CommitEndFields();
    undo_stack_->redo();
}

void TForm1::openNetworkEditor() {
    if (editor_ == nullptr) {
        editor_ = new NetworkEditor(EditItems, this);
        connect(editor_, &NetworkEditor::changeAsked, this, &TForm1::applyNetworkChange);
    }
    editor_->ShowNetwork(CurrentNetwork());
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
