// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/abfUnit.h"

#include "irventa/version.h"
#include "ui_abfUnit.h"

// Builds the about dialog, writes the version into one label and has the OK button close the
// window. The form object is a local helper whose control pointers are copied into the members,
// while the controls live on as the dialog's children.
Tform_about::Tform_about(QWidget* parent) : QDialog(parent) {
    Ui::Tform_about form;
    form.setupUi(this);
    btn_ok = form.btn_ok;
    StaticText1 = form.StaticText1;
    StaticText2 = form.StaticText2;
    StaticText3 = form.StaticText3;
    StaticText3->setText(tr("Ирвента, версия %1").arg(QLatin1String(kIrventaVersion)));

    // A fixed dialog frame with only the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    move(247, 192);

    connect(btn_ok, &QPushButton::clicked, this, &Tform_about::btn_okClick);
}

void Tform_about::btn_okClick() {
    close();
}
