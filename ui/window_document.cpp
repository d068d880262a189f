// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_document.h"

#include <QFileInfo>

QString WindowDocument::ShownName() const {
    if (IsOpen()) {
        return QFileInfo(path_).fileName();
    }
    return imported_from_.isEmpty() ? QString() : QFileInfo(imported_from_).fileName();
}

void WindowDocument::Start(const ModelDocument& made) {
    path_.clear();
    imported_from_.clear();
    saved_ = made;
}

void WindowDocument::StartImported(const QString& source, const ModelDocument& imported) {
    path_.clear();
    imported_from_ = source;
    saved_ = imported;
}

void WindowDocument::Hold(const QString& path, const ModelDocument& document) {
    path_ = path;
    imported_from_.clear();
    saved_ = document;
}

bool WindowDocument::Differs(const ModelDocument& current) const {
    return !(current == saved_);
}
