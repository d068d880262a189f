// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Where every error caught in an event handler reaches the user: the standard error box.
#pragma once

#include <exception>
#include <functional>

#include <QString>

class QWidget;

/// Shows the error's message in the standard error box (QMessageBox::critical), titled with the
/// application's display name, over `parent`. Event handlers catch std::exception and hand it
/// here, so that no exception ever unwinds through Qt's event loop.
void ShowException(const std::exception& error, QWidget* parent = nullptr);

/// Shows what the user is told of work that went through, such as the notes of an import, in
/// one information box over `parent`; a recorder set in the error box's place hears it too.
void ShowNotes(const QString& message, QWidget* parent = nullptr);

/// Runs one event handler's work; an error it raises is shown in the error box over `parent`
/// instead of unwinding into Qt's event loop.
template <typename Work>
void ReportErrors(QWidget* parent, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ShowException(error, parent);
    }
}

/// Receives what the error box would show.
using ErrorBoxRecorder = std::function<void(const QString& title, const QString& message)>;

/// Puts `recorder` in the place of the error box, so that tests are never stopped by a modal box
/// waiting for a click; an empty recorder brings the box back. Returns the one it replaces.
ErrorBoxRecorder SetErrorBoxRecorder(ErrorBoxRecorder recorder);
