// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The report of a run as a document and as the PDF the window and the tool write: A4, its text
/// and tables laid out over as many pages as they take, its figures in lines and text.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "report/report_content.h"

class QPagedPaintDevice;
class QTextDocument;

namespace report {

/// The report of `content` in the program's language (its words through tr(), its date in the
/// language files::SpokenLanguage names, its numbers in `content.numbers`): the title with the
/// document's name, the date and the program's version; the network's picture and its elements;
/// the settings and results of the run; its chart; and, when given, the analysis at the mission
/// time, the availability results and the comparison. Its figures are objects of the text that
/// paint themselves, owned by the document. Needs a QApplication (the chart is a widget's),
/// which may be on the offscreen platform.
std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content);

/// Lays `report`, a ReportDocument, out on the pages of `pages` (a PDF writer or a printer)
/// between their margins and draws them, each with a foot line of the report's title and the
/// page's number; a heading near a page's foot goes to the next page with what it heads. False
/// when the pages could not be drawn on.
bool PrintReport(QTextDocument& report, QPagedPaintDevice& pages);

/// The report as the bytes of a PDF file of A4 pages with margins of 2 cm.
QByteArray ReportPdf(const ReportContent& content);

/// Writes the report's PDF at `path` all or nothing, or throws files::DocumentError saying why
/// it was not saved; a failed write leaves what was at `path` as it was, and no file where
/// there was none.
void WriteReport(const QString& path, const ReportContent& content);

}  // namespace report
