// The main window's fixed layout holds its captions and results in the fonts this machine has,
// no control covers another, and the bar labels stay on the chart. With IRVENTA_SCREENSHOT_DIR
// set, the window after a run is also saved there as a PNG (scripts/screenshots).
#include <qcustomplot.h>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/reliability_chart.h"

namespace {

void CheckTopGroupFits(const TForm1& w) {
    QList<QWidget*> shown;
    for (QWidget* child : w.GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            shown.append(child);
        }
    }
    const QRect inside = w.GroupBox1->contentsRect();
    for (QWidget* child : shown) {
        const QString name = child->objectName();
        QVERIFY2(inside.contains(child->geometry()), qPrintable(name + " leaves its group"));
        for (QWidget* other : shown) {
            QVERIFY2(other == child || !other->geometry().intersects(child->geometry()),
                     qPrintable(name + " covers " + other->objectName()));
        }
        layout_checks::CheckTextFits(child);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

}  // namespace

class TestMainWindowLayout : public QObject {
    Q_OBJECT

  private slots:
    void captionsAndResultsFit_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("trials");
        QTest::newRow("C, fresh") << QLocale::c() << QString();
        QTest::newRow("Russian, fresh") << QLocale(QLocale::Russian, QLocale::Russia) << QString();
        // Fifteen significant digits in every result.
        QTest::newRow("Russian, after a run")
            << QLocale(QLocale::Russian, QLocale::Russia) << "6000";
        // One trial: no spread to give Tc an interval.
        QTest::newRow("C, one trial") << QLocale::c() << "1";
    }

    void captionsAndResultsFit() {
        QFETCH(QLocale, locale);
        QFETCH(QString, trials);
        MainWindowFixture fixture(locale);
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (!trials.isEmpty()) {
            w.CheckBox1->setChecked(true);
            w.edit_ntests->setText(trials);
            fixture.Run();
            QCOMPARE(fixture.messages, QStringList());
        }
        CheckTopGroupFits(w);
        // The widest interval the field shows before the number turns to an exponent.
        w.text_Tc_ci->setText(QStringLiteral("Tc ± 999999 (95 %)"));
        CheckTopGroupFits(w);
    }

    void barLabelsStayOnChart_data() {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<QString>("file");
        QTest::newRow("repair off") << false << "main-window.png";
        QTest::newRow("repair on") << true << "main-window-repair.png";
    }

    void barLabelsStayOnChart() {
        QFETCH(bool, repair);
        QFETCH(QString, file);
        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.CheckBox1->setChecked(repair);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        w.bgChart->replot();

        // The bar at time 0 has height 1: its label needs the room above the plot.
        QVERIFY(!w.Series1->LabelBox(0).isEmpty());
        const QRectF chart = w.bgChart->rect();
        for (int k = 0; k < w.Series1->Labels().size(); ++k) {
            const QRectF box = w.Series1->LabelBox(k);
            QVERIFY2(box.isEmpty() || chart.contains(box), qPrintable(QString::number(k)));
        }
        layout_checks::SaveScreenshot(&w, file);
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "test_main_window_layout.moc"
