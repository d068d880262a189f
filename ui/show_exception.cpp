// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/show_exception.h"

#include <utility>

#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>

#include "files/refusal_text.h"

namespace {

ErrorBoxRecorder& Recorder() {
    static ErrorBoxRecorder recorder;
    return recorder;
}

}  // namespace

void ShowException(const std::exception& error, QWidget* parent) {
    const QString title = QGuiApplication::applicationDisplayName();
    // A refusal writes its bounds as the window's fields take numbers.
    const QString message = files::ErrorText(error, QLocale().decimalPoint());
    if (Recorder()) {
        Recorder()(title, message);
        return;
    }
    QMessageBox::critical(parent, title, message);
}

void ShowNotes(const QString& message, QWidget* parent) {
    const QString title = QGuiApplication::applicationDisplayName();
    if (Recorder()) {
        Recorder()(title, message);
        return;
    }
    QMessageBox::information(parent, title, message);
}

ErrorBoxRecorder SetErrorBoxRecorder(ErrorBoxRecorder recorder) {
    return std::exchange(Recorder(), std::move(recorder));
}
