// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {

QString Ask(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
            QFileDialog::AcceptMode mode, const QString& suffix) {
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString AskForFile(QWidget* parent, FileQuestion question, const QString& current) {
    const QString networks = QStringLiteral("Сети Ирвенты (*.irventa.json);;Все файлы (*)");
    switch (question) {
        case FileQuestion::Open:
            return Ask(parent, QStringLiteral("Открыть сеть"), QString(), networks,
                       QFileDialog::AcceptOpen, QString());
        case FileQuestion::Save:
            return Ask(parent, QStringLiteral("Сохранить сеть"), current, networks,
                       QFileDialog::AcceptSave, QStringLiteral("irventa.json"));
        case FileQuestion::ExportChart:
            return Ask(parent, QStringLiteral("Экспорт графика"), QString(),
                       QStringLiteral("Рисунок PNG (*.png);;Документ PDF (*.pdf)"),
                       QFileDialog::AcceptSave, QStringLiteral("png"));
        case FileQuestion::ExportResults:
            return Ask(parent, QStringLiteral("Экспорт результатов"), QString(),
                       QStringLiteral("Таблица CSV (*.csv)"), QFileDialog::AcceptSave,
                       QStringLiteral("csv"));
        case FileQuestion::ExportAnalysis:
            return Ask(parent, QStringLiteral("Экспорт анализа"), QString(),
                       QStringLiteral("Таблица CSV (*.csv)"), QFileDialog::AcceptSave,
                       QStringLiteral("csv"));
    }
    return {};
}
