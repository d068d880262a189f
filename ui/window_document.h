// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network document the main window has open: where it lives and what it held when it was
/// last opened or saved.
#pragma once

#include <QString>

#include "files/network_document.h"

/// Whether a document is open, and the state to tell a change by. A window without a document
/// has nothing to save and asks nothing when it closes.
class WindowDocument {
  public:
    bool IsOpen() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    /// What was opened or saved last.
    const files::NetworkDocument& Saved() const { return saved_; }

    /// Opened from or saved to `path`, holding `document`.
    void Hold(const QString& path, const files::NetworkDocument& document);

    /// Whether `current` differs from what was opened or saved last.
    bool Differs(const files::NetworkDocument& current) const;

  private:
    QString path_;
    files::NetworkDocument saved_;
};
