// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The figures of a report as objects of its text, which paint themselves when the text is
/// drawn: on a PDF, as lines and text.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>

#include "files/run_report.h"
#include "report/network_figure.h"
#include "report/print_chart.h"

class QCustomPlot;
class QTextCursor;
class QTextDocument;

namespace report {

inline constexpr int kNetworkFigureType = QTextFormat::UserObject + 1;
inline constexpr int kChartFigureType = QTextFormat::UserObject + 2;

/// A figure of a report's text: an object of one type, which paints itself where the text holds
/// it.
class ReportFigure : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    ReportFigure(int type, QSizeF millimetres);

    int Type() const { return type_; }
    /// Its size in the document's units: millimetres at the resolution of the device the
    /// document is laid out for.
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;

  private:
    int type_;
    QSizeF millimetres_;
};

/// The network's picture, at most `most` millimetres wide and high with its proportions kept.
class NetworkFigureObject : public ReportFigure {
    Q_OBJECT

  public:
    NetworkFigureObject(NetworkFigure figure, QSizeF most);

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    NetworkFigure figure_;
};

/// The chart of the run in the print theme, `size` millimetres.
class ChartFigureObject : public ReportFigure {
    Q_OBJECT

  public:
    ChartFigureObject(const std::vector<files::ReportSeries>& series,
                      const PrintChartOptions& options, QSizeF size);
    ~ChartFigureObject() override;

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    std::unique_ptr<QCustomPlot> chart_;
    QSize pixels_;
};

/// Puts `figure` in the text at `cursor` as a paragraph of its own, centred; the document owns
/// it. It is drawn once RegisterFigures has told the document's layout of it.
void InsertFigure(QTextCursor& cursor, ReportFigure* figure);
/// Tells the layout of `document` of its figures: once its text is whole, since a document with
/// a layout lays itself out again at every edit.
void RegisterFigures(QTextDocument& document);

}  // namespace report
