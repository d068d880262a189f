// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_document.h"

void WindowDocument::Start(const ModelDocument& made) {
    path_.clear();
    saved_ = made;
}

void WindowDocument::Hold(const QString& path, const ModelDocument& document) {
    path_ = path;
    saved_ = document;
}

bool WindowDocument::Differs(const ModelDocument& current) const {
    return !(current == saved_);
}
