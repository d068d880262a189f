// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The tables dialog: shows and edits the link matrix, the node failure rates and the link rate.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;

/// Keeps no data of its own: every showing fills the grids from the engine's network tables, and
/// applying writes them back, all of them or, when any text is no number, none. Numbers are
/// written and read in the dialog's locale(), which is the system locale unless set otherwise.
/// Created once and shown modally with exec() as often as the user asks.
class Tform_add_prop : public QDialog {
    Q_OBJECT

  public:
    explicit Tform_add_prop(QWidget* parent = nullptr);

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
    /// Fills every cell and the link rate from the tables, dropping whatever was typed before.
    void FormShow();
    /// Reads every value; stores them all and closes, or shows the first text that is no number
    /// and leaves both the tables and the dialog as they are.
    void Button1Click();
    /// Closes without storing anything, as the close box does.
    void btn_cancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
};
