// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_progress_dialog.h"

#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>
#include <QWindow>

qint64 SteadyMilliseconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

RunProgressDialog::RunProgressDialog(QWidget* window, RunClock clock)
    : window_(window), clock_(std::move(clock)), started_(clock_()) {
    QCoreApplication::instance()->installEventFilter(this);
}

RunProgressDialog::~RunProgressDialog() {
    if (dialog_ != nullptr) {
        dialog_->hide();
        delete dialog_;
    }
    // What was clicked or typed while the run worked is still queued; it goes now, through the
    // filter, which drops it.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool RunProgressDialog::Continue(int done, int total) {
    if (dialog_ == nullptr && clock_() - started_ >= kShowAfter) {
        dialog_ = new QProgressDialog(
            stage_.isEmpty()
                ? QCoreApplication::translate("RunProgressDialog", "Моделирование: испытания…")
                : stage_,
            QCoreApplication::translate("RunProgressDialog", "Отмена"), 0, total, window_);
        dialog_->setWindowTitle(window_ != nullptr ? window_->windowTitle() : QString());
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        dialog_->setAccessibleName(
            QCoreApplication::translate("RunProgressDialog", "Ход моделирования"));
        connect(dialog_, &QProgressDialog::canceled, this, [this] { stopped_ = true; });
        dialog_->show();
    }
    if (dialog_ != nullptr) {
        dialog_->setValue(done);
    }
    QCoreApplication::processEvents();
    return !stopped_;
}

void RunProgressDialog::SetStage(const QString& stage) {
    stage_ = stage;
    if (dialog_ != nullptr) {
        dialog_->setLabelText(stage);
    }
}

bool RunProgressDialog::ForTheDialog(const QObject* watched) const {
    // Input from the window system reaches the dialog's native window first, which is no child
    // of the dialog; dropping it there would drop every click on "Отмена".
    if (dialog_ != nullptr && watched == dialog_->windowHandle()) {
        return true;
    }
    for (const QObject* o = watched; o != nullptr; o = o->parent()) {
        if (dialog_ != nullptr && o == dialog_) {
            return true;
        }
    }
    return false;
}

bool RunProgressDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return !ForTheDialog(watched);
        // Menu and window shortcuts would reach their actions behind the dialog's back.
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return !ForTheDialog(watched);
        default:
            return false;
    }
}
