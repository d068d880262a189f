// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A fresh main window with its two dialogs, as the program creates them, for one test.
#pragma once

#include <memory>

#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>

#include "engine/network.h"
#include "engine/random.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/show_exception.h"

/// Builds the windows in the program's order on the heap, with the default network, no kept
/// settings (the test's own, never the user's), the given locale pinned and the error box
/// replaced by a list of the messages it would show. Undoes all of it when it goes.
class MainWindowFixture {
  public:
    /// `keep_settings` leaves what an earlier window kept, for the window to take up.
    explicit MainWindowFixture(const QLocale& locale = QLocale::c(), bool keep_settings = false) {
        if (!keep_settings) {
            kept_settings::Open()->clear();
        }
        QLocale::setDefault(locale);
        engine::ResetNetworkTables();
        previous_recorder_ = SetErrorBoxRecorder(
            [this](const QString&, const QString& message) { messages.append(message); });
        window_ = std::make_unique<TForm1>();
        Form1 = window_.get();
        form_add_prop = new Tform_add_prop(Form1);
        form_about = new Tform_about(Form1);
    }
    ~MainWindowFixture() {
        form_about = nullptr;
        form_add_prop = nullptr;
        Form1 = nullptr;
        window_.reset();
        SetErrorBoxRecorder(previous_recorder_);
        engine::ResetNetworkTables();
        QLocale::setDefault(QLocale::c());
    }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    TForm1& window() { return *window_; }

    /// Clicks the button as a user would, with the generator at a fixed point so that the
    /// results repeat.
    void Run(unsigned seed = 1) {
        engine::SeedRandom(seed);
        QTest::mouseClick(window_->btnModeling, Qt::LeftButton);
    }

    QStringList messages;

  private:
    std::unique_ptr<TForm1> window_;
    ErrorBoxRecorder previous_recorder_;
};
