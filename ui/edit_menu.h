// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The "Правка" menu of the main window and the editor: undo and redo of the network's steps,
/// and the editor.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

/// The items of the menu. Both windows show the very same actions, so their shortcuts and
/// names follow one stack wherever the user is.
struct EditActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* editor = nullptr;
};

/// "Отменить" (Ctrl+Z) and "Повторить" (Ctrl+Shift+Z), each named with the step it would take,
/// as "Отменить: связь 5–9", and enabled only while there is one; "Редактор сети…" with its
/// shortcut. Owned by `owner`; what they do is the owner's to connect.
EditActions MakeEditActions(const QUndoStack& stack, QObject* owner);

/// Adds the menu with `actions` to `bar`, in front of `before` or last when it is null.
QMenu* AddEditMenu(QMenuBar* bar, QAction* before, const EditActions& actions);

/// Tells a focused line edit's own undo from the network's: while the field has typing of its
/// own to undo (or redo), Ctrl+Z (Ctrl+Shift+Z) is the field's, as always; once it has none,
/// the key goes on to the window's shortcut, where a line edit would otherwise swallow it.
class FieldUndoKeys : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    /// Watches every line edit inside `window`.
    void Watch(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
