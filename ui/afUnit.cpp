// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/afUnit.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>

#include <QHeaderView>
#include <QShowEvent>
#include <QTableWidgetItem>

#include "files/conversions.h"
#include "ui/rate_input.h"
#include "ui/show_exception.h"
#include "ui_afUnit.h"

namespace {

using engine::kNodes;

// Header sections stand in for the fixed cells of a string grid: numbered, neither sized nor
// clicked by the user.
void FixHeader(QHeaderView* header, int size) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    if (header->orientation() == Qt::Horizontal) {
        header->setFixedHeight(size);
    } else {
        header->setFixedWidth(size);
    }
}

void SetHeader(QTableWidget* table, Qt::Orientation orientation, int section, const QString& text) {
    QTableWidgetItem* item = orientation == Qt::Horizontal ? table->horizontalHeaderItem(section)
                                                           : table->verticalHeaderItem(section);
    if (item != nullptr) {
        item->setText(text);
    } else if (orientation == Qt::Horizontal) {
        table->setHorizontalHeaderItem(section, new QTableWidgetItem(text));
    } else {
        table->setVerticalHeaderItem(section, new QTableWidgetItem(text));
    }
}

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(text);
    } else {
        table->setItem(row, column, new QTableWidgetItem(text));
    }
}

QString CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

Tform_add_prop::Tform_add_prop(QWidget* parent) : QDialog(parent) {
    Ui::Tform_add_prop form;
    form.setupUi(this);
    ConnectivityTable = form.ConnectivityTable;
    Label11 = form.Label11;
    jfrTable = form.jfrTable;
    Label12 = form.Label12;
    edit_frtie = form.edit_frtie;
    Button1 = form.Button1;
    btn_cancel = form.btn_cancel;

    // A fixed dialog frame with only the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    move(333, 49);

    FixHeader(ConnectivityTable->horizontalHeader(), 20);
    FixHeader(ConnectivityTable->verticalHeader(), 20);
    FixHeader(jfrTable->horizontalHeader(), 20);
    FixHeader(jfrTable->verticalHeader(), 0);

    connect(Button1, &QPushButton::clicked, this, &Tform_add_prop::Button1Click);
    connect(btn_cancel, &QPushButton::clicked, this, &Tform_add_prop::btn_cancelClick);
}

std::optional<engine::Network> Tform_add_prop::Edit(const engine::Network& network) {
    tables_ = network;
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return tables_;
}

void Tform_add_prop::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show is the window system mapping the window again, not a new showing; it
    // must not wipe what the user has typed.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Tform_add_prop::FormShow() {
    // A cell editor left open at the last closing would otherwise come back with its old text.
    ConnectivityTable->setCurrentItem(nullptr);
    jfrTable->setCurrentItem(nullptr);
    const QLocale numbers = locale();
    for (int k = 0; k < kNodes; ++k) {
        const QString node = IntToStr(k);
        SetHeader(ConnectivityTable, Qt::Horizontal, k, node);
        SetHeader(ConnectivityTable, Qt::Vertical, k, node);
        SetHeader(jfrTable, Qt::Horizontal, k, node);
        SetCell(jfrTable, 0, k, FloatToStr(tables_.node_rates[k], numbers));
        for (int r = 0; r < kNodes; ++r) {
            SetCell(ConnectivityTable, r, k, IntToStr(tables_.links[r][k]));
        }
    }
    edit_frtie->setText(FloatToStr(tables_.link_rate, numbers));

    // The form's 70 pixels hold a default rate in the narrow fonts of old; wider fonts get
    // columns that still show every rate whole, all of one width.
    int rate_width = jfrTable->horizontalHeader()->defaultSectionSize();
    for (int k = 0; k < kNodes; ++k) {
        rate_width =
            std::max(rate_width, static_cast<QAbstractItemView*>(jfrTable)->sizeHintForColumn(k));
    }
    for (int k = 0; k < kNodes; ++k) {
        jfrTable->setColumnWidth(k, rate_width);
    }
}

void Tform_add_prop::Button1Click() {
    // Where the conversion under way reads from, to take the user there when it fails.
    QTableWidget* table = nullptr;
    int row = 0;
    int column = 0;
    try {
        const QLocale numbers = locale();
        const auto read_float = [&](QTableWidget* from, int r, int c) {
            table = from;
            row = r;
            column = c;
            return ReadRate(CellText(from, r, c), numbers,
                            tr(" в строке %1, столбце %2 (узел %3)").arg(r + 1).arg(c + 1).arg(c));
        };
        const auto read_int = [&](QTableWidget* from, int r, int c) {
            table = from;
            row = r;
            column = c;
            return StrToInt(CellText(from, r, c), numbers);
        };

        // Column by column: a node's rate, then its matrix column from top to bottom; the link
        // rate last. Nothing is taken until every value has converted, so a bad text can never
        // leave the network half changed.
        double rates[kNodes];
        int matrix[kNodes][kNodes];
        for (int k = 0; k < kNodes; ++k) {
            rates[k] = read_float(jfrTable, 0, k);
            for (int r = 0; r < kNodes; ++r) {
                matrix[r][k] = read_int(ConnectivityTable, r, k);
            }
        }
        table = nullptr;
        const double link_rate =
            ReadRate(edit_frtie->text(), numbers, tr(" (интенсивность отказов связей)"));

        std::copy(std::begin(rates), std::end(rates), tables_.node_rates);
        std::memcpy(tables_.links, matrix, sizeof matrix);
        tables_.link_rate = link_rate;
        accept();
    } catch (const std::exception& error) {
        ShowException(error, this);
        if (table != nullptr) {
            table->setCurrentCell(row, column);
            table->setFocus();
        } else {
            edit_frtie->setFocus();
        }
    }
}

void Tform_add_prop::btn_cancelClick() {
    reject();
}
