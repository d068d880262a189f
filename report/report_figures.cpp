// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_figures.h"

#include <algorithm>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "report/chart_library.h"
#include "report/text_blocks.h"

namespace report {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// What the text is laid out in when it has no device of its own: the screen's usual points.
constexpr double kLayoutDotsPerInch = 96;

// Millimetres in the units the document is laid out in: the printer's dots while it prints.
QSizeF InLayoutUnits(QSizeF millimetres, QTextDocument* document) {
    const QPaintDevice* device =
        document != nullptr ? document->documentLayout()->paintDevice() : nullptr;
    const double x = device != nullptr ? device->logicalDpiX() : kLayoutDotsPerInch;
    const double y = device != nullptr ? device->logicalDpiY() : kLayoutDotsPerInch;
    return {millimetres.width() / kMillimetresPerInch * x,
            millimetres.height() / kMillimetresPerInch * y};
}

// The chart is laid out at this many of its own pixels a millimetre: its text of 11 pixels
// prints at about 8 points.
constexpr double kChartPixelsPerMillimetre = 4;

}  // namespace

ReportFigure::ReportFigure(int type, QSizeF millimetres) : type_(type), millimetres_(millimetres) {}

QSizeF ReportFigure::intrinsicSize(QTextDocument* document, int, const QTextFormat&) {
    return InLayoutUnits(millimetres_, document);
}

namespace {

// As large as the room allows in one direction, the picture's own proportions in the other,
// and never thinner than a third of the room.
QSizeF FigureSize(const NetworkFigure& figure, QSizeF most) {
    const QRectF bounds = FigureBounds(figure);
    const double aspect = bounds.width() > 0 && bounds.height() > 0
                              ? bounds.width() / bounds.height()
                              : most.width() / most.height();
    double width = most.width();
    double height = width / aspect;
    if (height > most.height()) {
        height = most.height();
        width = std::max(height * aspect, most.width() / 3);
    }
    return {width, std::max(height, most.height() / 3)};
}

}  // namespace

NetworkFigureObject::NetworkFigureObject(NetworkFigure figure, QSizeF most)
    : ReportFigure(kNetworkFigureType, FigureSize(figure, most)), figure_(std::move(figure)) {}

void NetworkFigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                     const QTextFormat&) {
    PaintNetworkFigure(*painter, rect, figure_);
}

ChartFigureObject::ChartFigureObject(const std::vector<files::ReportSeries>& series,
                                     const PrintChartOptions& options, QSizeF size)
    : ReportFigure(kChartFigureType, size),
      chart_(std::make_unique<QCustomPlot>()),
      pixels_(static_cast<int>(size.width() * kChartPixelsPerMillimetre),
              static_cast<int>(size.height() * kChartPixelsPerMillimetre)) {
    SetUpPrintChart(*chart_, series, options);
}

ChartFigureObject::~ChartFigureObject() = default;

void ChartFigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat&) {
    PaintChart(*chart_, *painter, rect, pixels_);
}

void InsertFigure(QTextCursor& cursor, ReportFigure* figure) {
    figure->setParent(cursor.document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(4);
    centred.setBottomMargin(4);
    StartBlock(cursor, centred, QTextCharFormat());
    QTextCharFormat object;
    object.setObjectType(figure->Type());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

void RegisterFigures(QTextDocument& document) {
    for (ReportFigure* figure : document.findChildren<ReportFigure*>(Qt::FindDirectChildrenOnly)) {
        document.documentLayout()->registerHandler(figure->Type(), figure);
    }
}

}  // namespace report
