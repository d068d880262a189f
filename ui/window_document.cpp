// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_document.h"

void WindowDocument::Start(const files::NetworkDocument& made) {
    path_.clear();
    saved_ = made;
}

void WindowDocument::Hold(const QString& path, const files::NetworkDocument& document) {
    path_ = path;
    saved_ = document;
}

bool WindowDocument::Differs(const files::NetworkDocument& current) const {
    return !files::SameDocument(current, saved_);
}
