// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The about dialog: one line naming the program and who made it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// Created once and shown modally with exec(); takes no input and changes nothing.
class Tform_about : public QDialog {
    Q_OBJECT

  public:
    explicit Tform_about(QWidget* parent = nullptr);

    // The controls of the form, which the dialog owns.
    QPushButton* btn_ok = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    /// The program's version, as the build declares it.
    QLabel* StaticText3 = nullptr;

  public Q_SLOTS:
    /// Ends the showing, as the close box does.
    void btn_okClick();
};
