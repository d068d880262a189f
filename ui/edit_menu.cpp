// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/edit_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

// The plain name while there is no step, so the item never ends in a bare colon.
void Name(QAction* action, const QString& verb, const QString& step) {
    action->setText(
        step.isEmpty() ? verb : QCoreApplication::translate("EditMenu", "%1: %2").arg(verb, step));
}

}  // namespace

EditActions MakeEditActions(const QUndoStack& stack, QObject* owner) {
    EditActions actions;
    actions.undo = new QAction(owner);
    actions.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actions.redo = new QAction(owner);
    actions.redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    const QString undo = QCoreApplication::translate("EditMenu", "Отменить");
    const QString redo = QCoreApplication::translate("EditMenu", "Повторить");
    QAction* undo_action = actions.undo;
    QAction* redo_action = actions.redo;
    Name(undo_action, undo, stack.undoText());
    Name(redo_action, redo, stack.redoText());
    undo_action->setEnabled(stack.canUndo());
    redo_action->setEnabled(stack.canRedo());
    QObject::connect(&stack, &QUndoStack::undoTextChanged, undo_action,
                     [=](const QString& step) { Name(undo_action, undo, step); });
    QObject::connect(&stack, &QUndoStack::redoTextChanged, redo_action,
                     [=](const QString& step) { Name(redo_action, redo, step); });
    QObject::connect(&stack, &QUndoStack::canUndoChanged, undo_action, &QAction::setEnabled);
    QObject::connect(&stack, &QUndoStack::canRedoChanged, redo_action, &QAction::setEnabled);

    actions.editor = new QAction(QCoreApplication::translate("EditMenu", "Редактор сети…"), owner);
    // Ctrl+E would be a line edit's end of the line on X11; no field takes Ctrl+R.
    actions.editor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    return actions;
}

QMenu* AddEditMenu(QMenuBar* bar, QAction* before, const EditActions& actions) {
    auto* menu = new QMenu(QCoreApplication::translate("EditMenu", "&Правка"), bar);
    menu->addAction(actions.undo);
    menu->addAction(actions.redo);
    menu->addSeparator();
    menu->addAction(actions.editor);
    bar->insertMenu(before, menu);
    return menu;
}

void FieldUndoKeys::Watch(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
}

bool FieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* field = qobject_cast<const QLineEdit*>(watched);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (field == nullptr) {
        return false;
    }
    const bool passes = (key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
                        (key->matches(QKeySequence::Redo) && !field->isRedoAvailable());
    if (passes) {
        // Not accepted, the key is no override and the window's shortcut takes it.
        event->ignore();
        return true;
    }
    return false;
}
