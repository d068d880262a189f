// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of its files: the network document it opens, saves and asks about
// leaving, the file questions, the chart and results exports, and a file dropped on it.
#include <exception>
#include <optional>
#include <stdexcept>

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include "ui/chart_library.h"

#include "engine/run_settings.h"
#include "files/any_document.h"
#include "files/file_access.h"
#include "files/imported_network.h"
#include "files/missing_rates.h"
#include "files/run_report.h"
#include "ui/chart_export.h"
#include "ui/chart_export_dialog.h"
#include "ui/chart_reading.h"
#include "ui/export_file.h"
#include "ui/file_dialogs.h"
#include "ui/kept_settings.h"
#include "ui/mfUnit.h"
#include "ui/network_model.h"
#include "ui/outdated_results.h"
#include "ui/recent_files.h"
#include "ui/reliability_chart.h"
#include "ui/run_record.h"
#include "ui/show_exception.h"

bool TForm1::LeaveDocument() {
    if (!DocumentChanged()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationName(),
                    tr("Сохранить изменения?"), QMessageBox::NoButton, this);
    box.setInformativeText(
        document_.IsOpen()
            ? tr("Сеть «%1» изменена после сохранения.").arg(QFileInfo(document_.Path()).fileName())
            : tr("Сеть изменена и ещё не сохранена в файл."));
    QPushButton* save = box.addButton(tr("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return SaveDocument();
    }
    return box.clickedButton() == discard;
}

bool TForm1::SaveDocument() {
    return document_.IsOpen() ? SaveTo(document_.Path()) : SaveDocumentAs();
}

bool TForm1::SaveDocumentAs() {
    const QString path = ChooseFile(FileQuestion::Save);
    return !path.isEmpty() && SaveTo(path);
}

bool TForm1::SaveTo(const QString& path) {
    try {
        // Checked as a run checks them, but for the two nodes, which a document may hold the
        // same, as the fields may; the ends within the network's nodes.
        const int nodes = network_->Document().NodeCount();
        const ModelDocument document = network_->Document().With(TakeFieldSettings(
            [nodes](const engine::RunSettings& s) { engine::CheckSettingRanges(s, nodes); }));
        files::WriteAnyDocument(path, document.Any());
        document_.Hold(path, document);
        recent_files_->Add(path);
        setWindowTitle(QString());
        setWindowFilePath(path);
        setWindowModified(false);
        return true;
    } catch (const std::exception& error) {
        ShowException(error, this);
        return false;
    }
}

void TForm1::Load(const QString& path) {
    if (const std::optional<files::ImportFormat> format = files::ImportFormatOfPath(path)) {
        Import(path, *format);
        return;
    }
    const ModelDocument document(files::ReadAnyDocument(path));
    // The file first, so that the changed mark compares what the model holds with it.
    document_.Hold(path, document);
    recent_files_->Add(path);
    setWindowTitle(QString());
    setWindowFilePath(path);
    setWindowModified(false);
    network_->Open(document);
}

void TForm1::Import(const QString& path, files::ImportFormat format) {
    files::ImportedNetwork imported = files::ImportNetwork(path, format);
    QStringList notes = imported.notes;
    notes += files::FillMissingRates(imported.document, files::DefaultNetworkRates());
    const ModelDocument document{files::AnyDocument(imported.document)};
    // Untitled until it is saved as a network document: "Сохранить" asks where, and leaving it
    // unchanged asks nothing, since the file it came from is still there.
    document_.StartImported(path, document);
    recent_files_->Add(path);
    setWindowFilePath(QString());
    setWindowTitle(untitled_caption_);
    setWindowModified(false);
    network_->Open(document);
    if (!notes.isEmpty()) {
        ShowNotes(tr("Сеть прочитана из файла «%1»:").arg(files::ShownName(path)) +
                      QStringLiteral("\n\n") + notes.join(QLatin1Char('\n')),
                  this);
    }
}

void TForm1::OpenFile(const QString& path) {
    // No input reaches the window while a run works, and neither may a document from anywhere
    // else (a recent file, a drop, a caller); it is turned away without a word, since no box
    // could be answered meanwhile.
    if (running_) {
        return;
    }
    ReportErrors(this, [&] {
        if (LeaveDocument()) {
            Load(path);
        }
    });
}

QString TForm1::ChooseFile(FileQuestion question) {
    const QString path =
        choose_file_
            ? choose_file_(question)
            : AskForFile(this, question,
                         StartingPlace(question, document_.Path(), kept_settings::LastFolder()));
    if (!path.isEmpty()) {
        kept_settings::KeepFolderOf(path);
    }
    return path;
}

void TForm1::N11Click() {
    if (running_) {
        return;  // as OpenFile: not under a run, whoever asks
    }
    ReportErrors(this, [this] {
        if (!LeaveDocument()) {
            return;
        }
        const QString path = ChooseFile(FileQuestion::Open);
        if (!path.isEmpty()) {
            Load(path);
        }
    });
}

void TForm1::N12Click() {
    SaveDocument();
}

void TForm1::N13Click() {
    SaveDocumentAs();
}

void TForm1::N14Click() {
    ReportErrors(this, [this] {
        if (!outdated_->MayExport(this)) {
            return;
        }
        const QString path = ChooseFile(FileQuestion::ExportChart);
        if (path.isEmpty()) {
            return;
        }
        const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
        ChartExportDialog dialog(bgChart->size(), pdf, this);
        if (!(answer_chart_export_ ? answer_chart_export_(dialog)
                                   : dialog.exec() == QDialog::Accepted)) {
            return;
        }
        const std::optional<RunRecord>& run = network_->LastRun();
        ChartContents contents;
        contents.series = ChartSeries(ChartParts());
        contents.options =
            report::PrintOptionsOf(run ? ReportOf(*run) : files::RunReport(),
                                   run ? run->state.Any() : network_->Document().Any(), QLocale());
        const MissionLine& mission = chart_reading_->Mission();
        const QByteArray bytes =
            ExportedChart(*bgChart, dialog.Choice(), pdf, contents, run,
                          mission.Shown() ? std::optional<double>(mission.Time()) : std::nullopt);
        if (bytes.isEmpty()) {
            throw std::runtime_error(
                tr("График не сохранён в файл «%1»: изображение не удалось построить.")
                    .arg(files::ShownName(path))
                    .toStdString());
        }
        WriteExport(path, bytes, tr("График не сохранён"), write_step_);
    });
}

void TForm1::N15Click() {
    ReportErrors(this, [this] {
        if (!outdated_->MayExport(this)) {
            return;
        }
        const QString path = ChooseFile(FileQuestion::ExportResults);
        if (path.isEmpty()) {
            return;
        }
        // The settings and results of the last run, and the series as the chart holds them;
        // before the first run, the settings of the model state beside its empty results.
        const std::optional<RunRecord>& run = LastRun();
        files::RunReport report = run ? ReportOf(*run) : files::ReportOf(model_, std::nullopt);
        if (!run && !network_->Document().IsTenNode()) {
            // The model state holds the ten-node form's settings; any other network has its own.
            report.settings = network_->Document().Settings();
        }
        report.series = ChartSeries(ChartParts());
        WriteExport(path, files::ReportCsv(report), tr("Результаты не сохранены"), write_step_);
    });
}

namespace {

// The one local file a drag brings, or an empty text when it brings anything else.
QString DraggedFile(const QDropEvent& event) {
    const QList<QUrl> urls = event.mimeData()->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!running_ && !DraggedFile(*event).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (!running_ && !DraggedFile(*event).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString file = DraggedFile(*event);
    if (running_ || file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    OpenFile(file);
}
