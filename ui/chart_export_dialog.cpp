// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_export_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui_chart_export_dialog.h"

ChartExportDialog::ChartExportDialog(QSize window, bool pdf, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ChartExportDialog>()), pdf_(pdf) {
    ui->setupUi(this);
    ui->windowSizeButton->setText(
        tr("Как в &окне: %1 × %2").arg(window.width()).arg(window.height()));
    ui->widthBox->setValue(window.width());
    ui->heightBox->setValue(window.height());
    connect(ui->ownSizeButton, &QRadioButton::toggled, this, &ChartExportDialog::allowOwnSize);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    allowOwnSize();
}

ChartExportDialog::~ChartExportDialog() = default;

ChartExportChoice ChartExportDialog::Choice() const {
    ChartExportChoice choice;
    choice.print_theme = ui->lookBox->currentIndex() == 1;
    if (ui->ownSizeButton->isChecked()) {
        choice.size = QSize(ui->widthBox->value(), ui->heightBox->value());
    }
    choice.dpi = ui->dpiBox->value();
    return choice;
}

void ChartExportDialog::SetChoice(const ChartExportChoice& choice) {
    ui->lookBox->setCurrentIndex(choice.print_theme ? 1 : 0);
    if (choice.size) {
        ui->ownSizeButton->setChecked(true);
        ui->widthBox->setValue(choice.size->width());
        ui->heightBox->setValue(choice.size->height());
    } else {
        ui->windowSizeButton->setChecked(true);
    }
    ui->dpiBox->setValue(choice.dpi);
}

void ChartExportDialog::allowOwnSize() {
    const bool own = ui->ownSizeButton->isChecked();
    ui->widthBox->setEnabled(own);
    ui->heightBox->setEnabled(own);
    ui->dpiLabel->setEnabled(own && pdf_);
    ui->dpiBox->setEnabled(own && pdf_);
}
