// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design_comparison_dialog.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTableWidgetItem>

#include "files/conversions.h"
#include "ui/kept_comparison.h"
#include "ui/kept_designs.h"
#include "ui/network_model.h"
#include "ui_design_comparison_dialog.h"

namespace {

enum Column {
    kDesign,
    kEnds,
    kTexact,
    kReliability,
    kAvailability,
    kTexactDifference,
    kReliabilityDifference,
    kAvailabilityDifference,
    kColumns
};

const QString kNone = QStringLiteral("—");

QString Shown(const std::optional<double>& value) {
    return value ? ShortFloatToStr(*value, QLocale(), 6) : kNone;
}

// "+818,41 (+34,9 %)", the sign said as a difference is read.
QString Signed(const std::optional<double>& value, const std::optional<double>& current,
               bool percent) {
    const std::optional<double> difference = files::Difference(value, current);
    if (!difference) {
        return kNone;
    }
    const QString plus = QStringLiteral("+");
    QString text = (*difference >= 0 ? plus : QString()) + Shown(difference);
    if (const std::optional<double> share =
            percent ? files::PercentDifference(value, current) : std::nullopt) {
        text += QStringLiteral(" (%1%2 %)")
                    .arg(*share >= 0 ? plus : QString(), ShortFloatToStr(*share, QLocale(), 3));
    }
    return text;
}

}  // namespace

DesignComparisonDialog::DesignComparisonDialog(const NetworkModel& model, KeptDesigns& designs,
                                               QWidget* main)
    : QDialog(main),
      ui(std::make_unique<Ui::DesignComparisonDialog>()),
      model_(model),
      designs_(designs) {
    ui->setupUi(this);
    ui->table->setColumnCount(kColumns);
    ui->table->setHorizontalHeaderLabels({tr("Вариант"), tr("Концы"), tr("Tточн"), tr("R(t)"),
                                          tr("A"), tr("ΔTточн"), tr("ΔR(t)"), tr("ΔA")});
    ui->table->horizontalHeaderItem(kAvailability)
        ->setToolTip(tr("Коэффициент готовности модели независимого восстановления, где у "
                        "элементов варианта есть интенсивности восстановления"));
    ui->table->verticalHeader()->hide();
    ui->table->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->table->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->table->horizontalHeader()->setStretchLastSection(true);
    connect(ui->table, &QTableWidget::itemSelectionChanged, this,
            &DesignComparisonDialog::allowRemoving);
    connect(ui->removeButton, &QPushButton::clicked, this, &DesignComparisonDialog::removeSelected);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(&designs, &KeptDesigns::changed, this, &DesignComparisonDialog::takeDesigns);
    connect(&model, &NetworkModel::changed, this, &DesignComparisonDialog::followModel);
    connect(&model, &NetworkModel::missionTimeChanged, this, &DesignComparisonDialog::fillTable);
    allowRemoving();
}

DesignComparisonDialog::~DesignComparisonDialog() = default;

QString DesignComparisonDialog::CurrentName() {
    return tr("Текущий вариант");
}

void DesignComparisonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    current_document_.reset();
    takeDesigns();
}

void DesignComparisonDialog::takeDesigns() {
    if (!isVisible()) {
        return;
    }
    kept_.clear();
    kept_refusals_.clear();
    for (const KeptDesign& design : designs_.Designs()) {
        QString refusal;
        kept_.push_back(ExactOf(design.network, design.name, refusal));
        kept_refusals_.push_back(refusal);
    }
    current_document_.reset();
    followModel();
}

void DesignComparisonDialog::followModel() {
    if (!isVisible()) {
        return;
    }
    const ModelDocument& now = model_.Document();
    if (!current_document_ || !(current_document_->State() == now.State())) {
        current_document_ = now;
        current_refusal_.clear();
        current_ = ExactOf(now, CurrentName(), current_refusal_);
    }
    fillTable();
}

void DesignComparisonDialog::fillTable() {
    if (!isVisible()) {
        return;
    }
    const double t = model_.MissionTime();
    comparison_ = files::DesignComparison();
    comparison_.t = t;
    comparison_.designs.push_back(ValuesAt(current_, CurrentName(), model_.Document(), t));
    for (std::size_t i = 0; i < designs_.Designs().size(); ++i) {
        const KeptDesign& design = designs_.Designs()[i];
        comparison_.designs.push_back(
            ValuesAt(i < kept_.size() ? kept_[i] : std::nullopt, design.name, design.network, t));
    }

    ui->note->setText(tr("Точные значения без восстановления при t = %1, времени миссии окна "
                         "анализа; разности закреплённых вариантов — от текущего.")
                          .arg(ShortFloatToStr(t, QLocale(), 6)));
    const int selected = ui->table->currentRow();
    ui->table->setRowCount(static_cast<int>(comparison_.designs.size()));
    const files::DesignValues& current = comparison_.designs.front();
    bool repaired = false;
    for (int row = 0; row < ui->table->rowCount(); ++row) {
        const files::DesignValues& d = comparison_.designs[static_cast<std::size_t>(row)];
        const bool first = row == 0;
        repaired = repaired || d.availability.has_value();
        const QString ends =
            first ? QStringLiteral("%1 → %2").arg(model_.Document().NodeName(d.start),
                                                  model_.Document().NodeName(d.end))
                  : designs_.Designs()[static_cast<std::size_t>(row - 1)].Ends();
        const QString texts[kColumns] = {
            d.name,
            ends,
            Shown(d.texact),
            Shown(d.reliability),
            Shown(d.availability),
            first ? kNone : Signed(d.texact, current.texact, true),
            first ? kNone : Signed(d.reliability, current.reliability, false),
            first ? kNone : Signed(d.availability, current.availability, false)};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == kDesign) {
                const auto kept = static_cast<std::size_t>(row - 1);
                QStringList tip;
                if (!first) {
                    tip.append(designs_.Designs()[kept].path);
                }
                tip.append(first
                               ? current_refusal_
                               : (kept < kept_refusals_.size() ? kept_refusals_[kept] : QString()));
                tip.removeAll(QString());
                item->setToolTip(tip.join(QLatin1Char('\n')));
            }
            ui->table->setItem(row, column, item);
        }
    }
    for (const int column : {kAvailability, kAvailabilityDifference}) {
        ui->table->setColumnHidden(column, !repaired);
    }
    if (selected >= 0 && selected < ui->table->rowCount()) {
        ui->table->selectRow(selected);
    }
    allowRemoving();
}

void DesignComparisonDialog::allowRemoving() {
    // The current design is no kept one to remove.
    ui->removeButton->setEnabled(ui->table->currentRow() > 0 &&
                                 !ui->table->selectedItems().isEmpty());
}

void DesignComparisonDialog::removeSelected() {
    const int row = ui->table->currentRow();
    if (row > 0) {
        designs_.Remove(row - 1);
    }
}
