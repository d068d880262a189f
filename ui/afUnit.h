// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The tables dialog: shows and edits the link matrix, the node failure rates and the link rate.
#pragma once

#include <optional>

#include <QDialog>

#include "engine/network.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;

/// Works on the network it is handed: every showing fills the grids from it, and applying takes
/// back all of the grids or, when any text is no number, none, for whoever handed it to apply.
/// Numbers are written and read in the dialog's locale(), which is the system locale unless set
/// otherwise. Created once and shown modally with Edit as often as the user asks.
class Tform_add_prop : public QDialog {
    Q_OBJECT

  public:
    explicit Tform_add_prop(QWidget* parent = nullptr);

    /// Shows `network` modally for editing: the network applied, or none when the dialog was
    /// closed without applying.
    std::optional<engine::Network> Edit(const engine::Network& network);
    /// The network the next showing fills the grids from: the one last handed to the dialog,
    /// or once applied what was applied. The default network at first.
    const engine::Network& Tables() const { return tables_; }
    void SetTables(const engine::Network& network) { tables_ = network; }

    // The controls of the form, which the dialog owns.
    /// Matrix row r is grid row r, matrix column c grid column c; the headers number the nodes.
    QTableWidget* ConnectivityTable = nullptr;
    QLabel* Label11 = nullptr;
    /// One row of node failure rates under the node numbers.
    QTableWidget* jfrTable = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* edit_frtie = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btn_cancel = nullptr;

  public Q_SLOTS:
    /// Fills every cell and the link rate from Tables(), dropping whatever was typed before.
    void FormShow();
    /// Reads every value; takes them all into Tables() and closes, or shows the first text that
    /// is no number and leaves both Tables() and the dialog as they are.
    void Button1Click();
    /// Closes without storing anything, as the close box does.
    void btn_cancelClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    engine::Network tables_ = engine::DefaultNetwork();
};
