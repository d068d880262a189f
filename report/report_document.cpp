// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_document.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "files/file_access.h"
#include "files/program_language.h"
#include "irventa/version.h"
#include "report/report_figures.h"
#include "report/report_parts.h"
#include "report/text_blocks.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// The points of the text the tables are not in; DejaVu Sans has every letter of both languages.
constexpr double kTextPoints = 9;
constexpr double kFooterPoints = 7;
constexpr double kMarginMillimetres = 20;
// A heading with less than this many millimetres under it on its page goes to the next one.
constexpr double kLeastRoomUnderHeading = 30;
constexpr double kMillimetresPerInch = 25.4;

QString ShownName(const ReportContent& content) {
    return content.name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Report", "Сеть по умолчанию"))
                                  : content.name;
}

QString Title(const ReportContent& content) {
    return Tr(QT_TRANSLATE_NOOP("Report", "Надёжность связи: %1")).arg(ShownName(content));
}

// The date as the program's language writes it: "24 декабря 2026, 21:30".
QString DateText(const QDateTime& made) {
    const QLocale language(files::SpokenLanguage() == files::Language::Russian ? QLocale::Russian
                                                                               : QLocale::English);
    return language.toString(made, QStringLiteral("d MMMM yyyy, HH:mm"));
}

// Headings near the foot of a page start the next one, so that none stands apart from what it
// heads: some lines of text, or the whole of a figure; the title stays where it is.
void KeepHeadingsWithTheirText(QTextDocument& document, double page_height, double least_room) {
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() < 2) {
            continue;
        }
        const QRectF heading = layout.blockBoundingRect(block);
        double following = least_room;
        if (const QTextBlock next = block.next();
            next.isValid() && next.text().contains(QChar::ObjectReplacementCharacter)) {
            following = std::max(following, layout.blockBoundingRect(next).height());
        }
        const double room = page_height - std::fmod(heading.top(), page_height);
        if (room >= heading.height() + following || following >= page_height) {
            continue;
        }
        // The page ends after what stands before the heading, a table or a paragraph: a break
        // before the heading itself would stretch it over the page's foot, where its words
        // would lie, hidden.
        QTextCursor before(block);
        before.movePosition(QTextCursor::PreviousBlock);
        if (QTextTable* table = before.currentTable()) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
            table->setFormat(format);
        } else {
            QTextBlockFormat format = before.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
            before.setBlockFormat(format);
        }
        // The layout moves what follows only once laid out afresh.
        document.markContentsDirty(0, document.characterCount());
    }
}

}  // namespace

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kTextPoints);
    document->setDefaultFont(font);
    document->setMetaInformation(QTextDocument::DocumentTitle, Title(content));
    QTextCursor cursor(document.get());
    InsertHeading(cursor, Title(content), 1);
    InsertParagraph(cursor, Tr(QT_TRANSLATE_NOOP("Report", "%1 · Ирвента, версия %2"))
                                .arg(DateText(content.made), QLatin1String(kIrventaVersion)));
    InsertNetworkPart(cursor, content);
    InsertRunPart(cursor, content);
    InsertChartPart(cursor, content);
    InsertAnalysisPart(cursor, content);
    InsertAvailabilityPart(cursor, content);
    InsertComparisonPart(cursor, content);
    RegisterFigures(*document);
    return document;
}

bool PrintReport(QTextDocument& report, QPagedPaintDevice& pages) {
    QPainter painter;
    if (!painter.begin(&pages)) {
        return false;
    }
    const QString title = report.metaInformation(QTextDocument::DocumentTitle);
    report.documentLayout()->setPaintDevice(&pages);
    report.setDocumentMargin(0);
    QFont foot_font = report.defaultFont();
    foot_font.setPointSizeF(kFooterPoints);
    const QFontMetricsF foot_metrics(foot_font, &pages);
    const QSizeF body(pages.width(), pages.height() - foot_metrics.height() * 2.5);
    report.setPageSize(body);
    KeepHeadingsWithTheirText(report, body.height(),
                              kLeastRoomUnderHeading / kMillimetresPerInch * pages.logicalDpiY());
    const int count = report.pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !pages.newPage()) {
            return false;
        }
        painter.save();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        report.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(foot_font);
        painter.setPen(QColor(90, 90, 90));
        const QRectF foot(0, pages.height() - foot_metrics.height(), body.width(),
                          foot_metrics.height());
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter,
                         foot_metrics.elidedText(title, Qt::ElideRight, body.width() * 0.8));
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(count));
    }
    return painter.end();
}

QByteArray ReportPdf(const ReportContent& content) {
    const std::unique_ptr<QTextDocument> document = ReportDocument(content);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(Title(content));
        writer.setCreator(QStringLiteral("Irventa ") + QLatin1String(kIrventaVersion));
        if (!PrintReport(*document, writer)) {
            return {};
        }
    }
    return bytes;
}

void WriteReport(const QString& path, const ReportContent& content) {
    const QByteArray bytes = ReportPdf(content);
    const QString fault = bytes.isEmpty()
                              ? Tr(QT_TRANSLATE_NOOP("Report", "отчёт не удалось нарисовать"))
                              : files::SaveAtomically(path, bytes);
    if (!fault.isEmpty()) {
        throw files::DocumentError(
            QCoreApplication::translate("NetworkDocument", "Файл «%1» не сохранён: %2.")
                .arg(files::ShownName(path), fault)
                .toStdString());
    }
}

}  // namespace report
