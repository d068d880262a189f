// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the tests of the editor and of the undo history share: the matrix compared whole, the
/// editor opened from the menu, and clicks and typing as a person makes them.
#pragma once

#include <cstring>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "engine/network.h"
#include "main_window_fixture.h"
#include "ui/mfUnit.h"
#include "ui/network_canvas.h"
#include "ui/network_editor.h"
#include "ui/network_picture.h"

namespace editor_test {

using engine::kNodes;

// A link matrix, compared whole.
struct Matrix {
    int cells[kNodes][kNodes] = {};

    /// The default network's links. It leaves the engine's tables alone, so that it can be
    /// compared with them in either order.
    static Matrix Default() {
        Matrix m;
        std::memcpy(m.cells, engine::DefaultNetwork().links, sizeof m.cells);
        return m;
    }
    static Matrix OfTables() {
        Matrix m;
        std::memcpy(m.cells, engine::connectivity, sizeof m.cells);
        return m;
    }
    /// The default network with these links, opened into the window's model: no step.
    void OpenIn(TForm1& w) const {
        engine::Network network = engine::DefaultNetwork();
        std::memcpy(network.links, cells, sizeof cells);
        OpenNetwork(w, network);
    }
    bool operator==(const Matrix& other) const {
        return std::memcmp(cells, other.cells, sizeof cells) == 0;
    }
};

// One cell of the matrix: the arc from `from` to `to` holding `value`.
struct Cell {
    int from;
    int to;
    int value;
};

}  // namespace editor_test

Q_DECLARE_METATYPE(std::vector<editor_test::Cell>)

namespace editor_test {

// The editor of a shown main window, opened from the menu.
inline NetworkEditor* OpenEditor(TForm1& w) {
    w.EditItems.editor->trigger();
    NetworkEditor* editor = w.Editor();
    if (editor != nullptr && !QTest::qWaitForWindowExposed(editor)) {
        return nullptr;
    }
    return editor;
}

inline NetworkCanvas* CanvasOf(NetworkEditor* editor) {
    return editor->findChild<NetworkCanvas*>(QStringLiteral("canvas"));
}

inline QLineEdit* NodeRateField(NetworkEditor* editor, int node) {
    return editor->findChild<QLineEdit*>(QStringLiteral("node_rate_%1").arg(node));
}

inline void ClickNode(NetworkCanvas* canvas, int node, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(canvas, Qt::LeftButton, modifiers, canvas->NodeCentre(node));
}

// Types `text` over the whole of `field` and finishes with Return, as a person would.
inline void TypeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The field loses the focus, as it does when the user moves on; the offscreen platform moves
// the focus between windows only now and then.
inline void LeaveField(QLineEdit* field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

inline QImage PictureOf(const TForm1& w) {
    return w.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage ExpectedPicture(const Matrix& m, int start, int end) {
    return NetworkPicture(m.cells, start, end).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace editor_test
