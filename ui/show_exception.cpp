// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/show_exception.h"

#include <utility>

#include <QGuiApplication>
#include <QMessageBox>

namespace {

ErrorBoxRecorder& Recorder() {
    static ErrorBoxRecorder recorder;
    return recorder;
}

}  // namespace

void ShowException(const std::exception& error, QWidget* parent) {
    const QString title = QGuiApplication::applicationDisplayName();
    const QString message = QString::fromUtf8(error.what());
    if (Recorder()) {
        Recorder()(title, message);
        return;
    }
    QMessageBox::critical(parent, title, message);
}

ErrorBoxRecorder SetErrorBoxRecorder(ErrorBoxRecorder recorder) {
    return std::exchange(Recorder(), std::move(recorder));
}
