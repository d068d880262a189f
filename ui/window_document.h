// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network document the main window has open: where it lives and what it held when it was
/// last opened or saved, or, before it has a file, when the window made it.
#pragma once

#include <QString>

#include "ui/network_model_document.h"

/// Whether the document has a file, and the state to tell a change by. A window starts with an
/// untitled document, what it made at its start; a change to it is as much work to lose as a
/// change to a file.
class WindowDocument {
  public:
    bool IsOpen() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    /// What was opened or saved last; before that, what the window started with.
    const ModelDocument& Saved() const { return saved_; }

    /// Untitled, holding `made`.
    void Start(const ModelDocument& made);
    /// Opened from or saved to `path`, holding `document`.
    void Hold(const QString& path, const ModelDocument& document);

    /// Whether `current` differs from what was opened or saved last, or made.
    bool Differs(const ModelDocument& current) const;

  private:
    QString path_;
    ModelDocument saved_;
};
