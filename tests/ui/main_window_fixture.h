// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A fresh main window with its two dialogs, as the program creates them, for one test.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "engine/network.h"
#include "ui/abfUnit.h"
#include "ui/afUnit.h"
#include "ui/chart_export_dialog.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"
#include "ui/network_model_commands.h"
#include "ui/show_exception.h"

/// Builds the windows in the program's order on the heap, with the default network, no kept
/// settings (the test's own, never the user's), the given locale pinned, the error box
/// replaced by a list of the messages it would show and the chart's export dialog answered with
/// what it offers first. Undoes all of it when it goes.
class MainWindowFixture {
  public:
    /// `keep_settings` leaves what an earlier window kept, for the window to take up.
    explicit MainWindowFixture(const QLocale& locale = QLocale::c(), bool keep_settings = false) {
        if (!keep_settings) {
            kept_settings::Open()->clear();
            kept_settings::KeepDesigns({});
        }
        QLocale::setDefault(locale);
        engine::ResetNetworkTables();
        previous_recorder_ = SetErrorBoxRecorder(
            [this](const QString&, const QString& message) { messages.append(message); });
        window_ = std::make_unique<TForm1>();
        // The chart's export takes the look and the size its dialog offers first.
        window_->SetChartExportAnswer([](ChartExportDialog&) { return true; });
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

    /// Clicks the button as a user would, the run seeded with `seed` so that its results repeat.
    void Run(unsigned seed = 1) {
        window_->SeedNextRun(seed);
        QTest::mouseClick(window_->btnModeling, Qt::LeftButton);
    }

    QStringList messages;

  private:
    std::unique_ptr<TForm1> window_;
    ErrorBoxRecorder previous_recorder_;
};

/// Makes `change` of the window's network one step of its model, as an edit in the editor does.
inline void ChangeNetwork(TForm1& w, const std::function<void(engine::Network&)>& change) {
    NetworkState after = w.Network().Document().State();
    change(*after.TenNode());
    w.Network().Change(after, QStringLiteral("правка теста"));
}

/// Adds the two-way link between `a` and `b` as the analysis window's "Добавить связь" does.
inline void AddLink(TForm1& w, int a, int b) {
    w.Network().Change(w.Network().Document().State().WithLink(a, b), AddedLinkName(a, b));
}

/// Opens `network` into the window's model, with the ends and the settings the window has, as
/// opening a document does but without a file: a network to start from, with no step to undo.
inline void OpenNetwork(TForm1& w, const engine::Network& network) {
    NetworkState state = w.Network().Document().State();
    state.network = network;
    w.Network().Open(w.Network().Document().With(state));
}

/// Clicks the button of that text on the next question the window asks; notes the question in
/// `asked` when given.
inline void AnswerNextQuestion(const QString& answer, QString* asked = nullptr) {
    QTimer::singleShot(0, [answer, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (asked != nullptr) {
            *asked = box->text();
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer) {
                button->click();
            }
        }
    });
}

/// A cell of the tables dialog's link matrix and the text typed into it.
struct TypedCell {
    int row;
    int column;
    QString text;
};

/// Opens the tables dialog from the menu, types the cells in and applies them, as a user does;
/// whether the dialog closed on it.
inline bool ApplyInTablesDialog(TForm1& w, std::initializer_list<TypedCell> cells) {
    bool applied = false;
    const std::vector<TypedCell> typed(cells);
    QTimer::singleShot(0, &w, [&applied, typed] {
        auto* tables = qobject_cast<Tform_add_prop*>(QApplication::activeModalWidget());
        if (tables == nullptr) {
            return;
        }
        for (const TypedCell& cell : typed) {
            tables->ConnectivityTable->item(cell.row, cell.column)->setText(cell.text);
        }
        QTest::mouseClick(tables->Button1, Qt::LeftButton);
        applied = !tables->isVisible();
    });
    w.N5->trigger();
    return applied;
}
