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

    /// The name a run's record and the chart's title give the document: its file's name, or
    /// for an untitled network imported from another program's file that file's name; empty for
    /// the network the window made.
    QString ShownName() const;
    /// Whether it is untitled and was read from another program's file, which ShownName names.
    bool Imported() const { return !IsOpen() && !imported_from_.isEmpty(); }

    /// Untitled, holding `made`.
    void Start(const ModelDocument& made);
    /// Untitled, holding `imported`, which was read from the file at `source`.
    void StartImported(const QString& source, const ModelDocument& imported);
    /// Opened from or saved to `path`, holding `document`.
    void Hold(const QString& path, const ModelDocument& document);

    /// Whether `current` differs from what was opened or saved last, or made.
    bool Differs(const ModelDocument& current) const;

  private:
    QString path_;
    QString imported_from_;
    ModelDocument saved_;
};
