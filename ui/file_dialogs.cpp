// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

QString StartingPlace(FileQuestion question, const QString& document, const QString& last_folder) {
    if (document.isEmpty()) {
        return last_folder;
    }
    const QFileInfo file(document);
    // "ring.irventa.json" is exported as "ring.png" and "ring.csv".
    QString name = file.fileName();
    const QString ending = QStringLiteral(".irventa.json");
    if (name.endsWith(ending, Qt::CaseInsensitive)) {
        name.chop(ending.size());
    } else {
        name = file.completeBaseName();
    }
    switch (question) {
        case FileQuestion::Open:
            return last_folder.isEmpty() ? file.absolutePath() : last_folder;
        case FileQuestion::Save:
            return file.absoluteFilePath();
        case FileQuestion::ExportChart:
            return QDir(file.absolutePath()).filePath(name + QStringLiteral(".png"));
        case FileQuestion::ExportResults:
            return QDir(file.absolutePath()).filePath(name + QStringLiteral(".csv"));
        case FileQuestion::ExportAnalysis:
            return QDir(file.absolutePath()).filePath(name + QStringLiteral("-analysis.csv"));
        case FileQuestion::Report:
            return QDir(file.absolutePath()).filePath(name + QStringLiteral("-report.pdf"));
    }
    return last_folder;
}

QString AskForFile(QWidget* parent, FileQuestion question, const QString& start) {
    const QString networks =
        QCoreApplication::translate("FileDialogs", "Сети Ирвенты (*.irventa.json);;Все файлы (*)");
    switch (question) {
        case FileQuestion::Open:
            // Networks of other programs are imported, by their extensions.
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Открыть сеть"), start,
                       QCoreApplication::translate(
                           "FileDialogs",
                           "Все сети (*.irventa.json *.json *.graphml *.gml *.csv *.tsv *.txt);;"
                           "Сети Ирвенты (*.irventa.json);;GraphML (*.graphml);;GML (*.gml);;"
                           "Списки связей (*.csv *.tsv *.txt);;Все файлы (*)"),
                       QFileDialog::AcceptOpen, QString());
        case FileQuestion::Save:
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Сохранить сеть"), start,
                       networks, QFileDialog::AcceptSave, QStringLiteral("irventa.json"));
        case FileQuestion::ExportChart:
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Экспорт графика"), start,
                       QCoreApplication::translate("FileDialogs",
                                                   "Рисунок PNG (*.png);;Документ PDF (*.pdf)"),
                       QFileDialog::AcceptSave, QStringLiteral("png"));
        case FileQuestion::ExportResults:
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Экспорт результатов"),
                       start, QCoreApplication::translate("FileDialogs", "Таблица CSV (*.csv)"),
                       QFileDialog::AcceptSave, QStringLiteral("csv"));
        case FileQuestion::ExportAnalysis:
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Экспорт анализа"), start,
                       QCoreApplication::translate("FileDialogs", "Таблица CSV (*.csv)"),
                       QFileDialog::AcceptSave, QStringLiteral("csv"));
        case FileQuestion::Report:
            return Ask(parent, QCoreApplication::translate("FileDialogs", "Отчёт"), start,
                       QCoreApplication::translate("FileDialogs", "Документ PDF (*.pdf)"),
                       QFileDialog::AcceptSave, QStringLiteral("pdf"));
    }
    return {};
}
