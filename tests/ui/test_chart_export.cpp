// SPDX-License-Identifier: GPL-3.0-or-later
// "Экспорт графика…" with its dialog: what the dialog offers first gives the image the export
// gave before it had one, the print theme is white with dark lines at the size asked for, and a
// PDF of a size of one's own has its pixels to the inch asked for. With IRVENTA_SCREENSHOT_DIR
// set, the print theme's image is also saved there (scripts/screenshots).
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "../report/report_pdf.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/chart_export_dialog.h"
#include "ui/chart_image.h"
#include "ui/chart_library.h"
#include "ui/chart_title.h"

namespace {

// Pixels no lighter than dark grey: lines and text in ink.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 80) {
                ++dark;
            }
        }
    }
    return dark;
}

}  // namespace

class TestChartExport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }

    void dialogOffersTheWindowsLookAndSize() {
        ChartExportDialog png(QSize(640, 360), false);
        const ChartExportChoice offered = png.Choice();
        QVERIFY(!offered.print_theme);
        QVERIFY(!offered.size);
        QVERIFY(png.findChild<QRadioButton*>("windowSizeButton")->text().contains("640 × 360"));
        // The pixels are typed for a size of one's own, the DPI for a PDF's alone.
        auto* own = png.findChild<QRadioButton*>("ownSizeButton");
        auto* dpi = png.findChild<QSpinBox*>("dpiBox");
        QVERIFY(!png.findChild<QSpinBox*>("widthBox")->isEnabled());
        own->setChecked(true);
        QVERIFY(png.findChild<QSpinBox*>("widthBox")->isEnabled());
        QVERIFY(!dpi->isEnabled());
        QCOMPARE(png.Choice().size, std::optional<QSize>(QSize(640, 360)));

        ChartExportDialog pdf(QSize(640, 360), true);
        ChartExportChoice choice;
        choice.print_theme = true;
        choice.size = QSize(1200, 600);
        choice.dpi = 150;
        pdf.SetChoice(choice);
        QVERIFY(pdf.findChild<QSpinBox*>("dpiBox")->isEnabled());
        const ChartExportChoice back = pdf.Choice();
        QVERIFY(back.print_theme);
        QCOMPARE(back.size, choice.size);
        QCOMPARE(back.dpi, 150);
    }

    void defaultsExportAsBefore() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        const QString out = dir_.filePath("chart.png");
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        // The export as it was made before it asked anything: the window's chart with the run's
        // title, twice its pixels.
        QImage before;
        {
            const ExportTitle title(*w.bgChart, w.LastRun());
            QVERIFY(before.loadFromData(
                ChartPng(*w.bgChart, w.bgChart->width(), w.bgChart->height(), 2.0), "PNG"));
        }
        const QImage exported(out);
        QCOMPARE(exported.size(), QSize(2 * w.bgChart->width(), 2 * w.bgChart->height()));
        QCOMPARE(exported.convertToFormat(QImage::Format_ARGB32),
                 before.convertToFormat(QImage::Format_ARGB32));

        const QString pdf = dir_.filePath("chart.pdf");
        w.SetFileChooser([&](FileQuestion) { return pdf; });
        w.N14->trigger();
        QCOMPARE(PdfPageSize(pdf),
                 QString("%1 x %2").arg(w.bgChart->width()).arg(w.bgChart->height()));
    }

    void printThemeAtItsOwnSize() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        const QString out = dir_.filePath("print.png");
        w.SetFileChooser([&](FileQuestion) { return out; });
        ChartExportChoice choice;
        choice.print_theme = true;
        choice.size = QSize(900, 500);
        w.SetChartExportAnswer([&](ChartExportDialog& dialog) {
            dialog.SetChoice(choice);
            return true;
        });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        const QImage image(out);
        QCOMPARE(image.size(), QSize(900, 500));
        layout_checks::SaveScreenshot(image, "chart-print-theme.png");
        // White wherever nothing is drawn, the corners and the plot's middle far from the bars'
        // tops included, where the window's look has its gradient.
        for (const QPoint at : {QPoint(1, 1), QPoint(898, 1), QPoint(1, 498), QPoint(898, 498)}) {
            QCOMPARE(image.pixelColor(at), QColor(Qt::white));
        }
        const QImage window = w.bgChart->grab().toImage();
        QVERIFY(window.pixelColor(1, window.height() - 2) != QColor(Qt::white));
        // Dark lines: the axes, the ticks, the exact curve and the text.
        QVERIFY2(DarkPixels(image) > 2000, qPrintable(QString::number(DarkPixels(image))));
        // The window's look shades its background down the chart; the print theme's right
        // edge, beyond the plot, is white all the way.
        QSet<QRgb> window_colours;
        for (int y = 0; y < window.height(); ++y) {
            window_colours.insert(window.pixel(window.width() - 2, y));
        }
        QVERIFY(window_colours.size() > 50);
        int light = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(image.width() - 2, y) == QColor(Qt::white)) {
                ++light;
            }
        }
        QCOMPARE(light, image.height());
    }

    void pdfOfItsOwnSizeHasItsDpi() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        fixture.Run();
        const QString out = dir_.filePath("print.pdf");
        w.SetFileChooser([&](FileQuestion) { return out; });
        ChartExportChoice choice;
        choice.print_theme = true;
        choice.size = QSize(1200, 600);
        choice.dpi = 300;
        w.SetChartExportAnswer([&](ChartExportDialog& dialog) {
            dialog.SetChoice(choice);
            return true;
        });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        // 1200 x 600 pixels at 300 to the inch: 4 x 2 inches, 288 x 144 points, drawn as lines.
        QCOMPARE(PdfPageSize(out), QString("288 x 144"));
        QCOMPARE(PdfImages(out), 0);
        QVERIFY(PdfText(out).contains("Вероятность связи"));
    }

    void backingOutExportsNothing() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        fixture.Run();
        const QString out = dir_.filePath("never.png");
        w.SetFileChooser([&](FileQuestion) { return out; });
        w.SetChartExportAnswer([](ChartExportDialog&) { return false; });
        w.N14->trigger();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(!QFile::exists(out));
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestChartExport)
#include "test_chart_export.moc"
