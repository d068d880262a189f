// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: fields, runs, errors, menu keys and the dialogs.
#include <cmath>
#include <exception>
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include "ui/chart_library.h"

#include "engine/network.h"
#include "files/conversions.h"
#include "main_window_fixture.h"
#include "ui/reliability_chart.h"

namespace {

double Number(const QString& text) {
    return StrToFloat(text, QLocale::c());
}

// Failure rate of a path: its nodes' rates and one link rate for each step between them.
double PathRate(std::initializer_list<int> nodes) {
    double rate = 0;
    for (int node : nodes) {
        rate += engine::jfr[node];
    }
    return rate + (static_cast<double>(nodes.size()) - 1) * engine::frtie;
}

QVector<QCPGraphData> CurvePoints(const TForm1& window) {
    return {window.Series2->data()->constBegin(), window.Series2->data()->constEnd()};
}

QVector<QCPBarsData> Bars(const TForm1& window) {
    return {window.Series1->data()->constBegin(), window.Series1->data()->constEnd()};
}

struct ResultTexts {
    QString tc, tmin, tmax, trep, kr;
    bool operator==(const ResultTexts&) const = default;
};

ResultTexts Results(const TForm1& w) {
    return {w.text_Tc->text(), w.text_Tmin->text(), w.text_Tmax->text(), w.text_Trep->text(),
            w.text_Kr->text()};
}

// The way a screen reader finds a control: through the accessibility tree, by its name.
QObject* FindByAccessibleName(QAccessibleInterface* node, const QString& name) {
    if (node == nullptr) {
        return nullptr;
    }
    if (node->text(QAccessible::Name) == name) {
        return node->object();
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QObject* found = FindByAccessibleName(node->child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// Runs `action` on the first modal dialog that opens once the caller enters a modal loop.
void OnNextModal(QObject* context, std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, context,
                       [action = std::move(action)] { action(QApplication::activeModalWidget()); });
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void freshWindowShowsDefaults_data();
    void freshWindowShowsDefaults();
    void fieldsLimitWhatCanBeTyped_data();
    void fieldsLimitWhatCanBeTyped();
    void defaultRunFillsResultsAndChart();
    void busyWhileRunning();
    void repairCurveRunsPastTheAxis();
    void axisLabelsInLocale_data();
    void axisLabelsInLocale();
    void repairRateOutsideBoundsIsPutBack_data();
    void repairRateOutsideBoundsIsPutBack();
    void failedRunKeepsResults_data();
    void failedRunKeepsResults();
    void exactMeanAndIntervalFollowTheRun_data();
    void exactMeanAndIntervalFollowTheRun();
    void repairBoxShowsAtNextRun();
    void menuKeysOpenDialogs_data();
    void menuKeysOpenDialogs();
    void altXClosesWindow();
    void editedNetworkReachesNextRun();
    void controlsFoundByAccessibleName_data();
    void controlsFoundByAccessibleName();
    void resultsTellTheirValueAndMeaning();
    void returnInAFieldRuns_data();
    void returnInAFieldRuns();
    void viewMenuShowsAndHidesCurves_data();
    void viewMenuShowsAndHidesCurves();
    void tabOrderFollowsTheWork();
    void returnAtStartRuns_data();
    void returnAtStartRuns();
    void resizingGivesHeightToChart_data();
    void resizingGivesHeightToChart();
};

void TestMainWindow::freshWindowShowsDefaults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("repair_rate");
    QTest::newRow("C") << QLocale::c() << "0.001";
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "0,001";
}

void TestMainWindow::freshWindowShowsDefaults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, repair_rate);
    MainWindowFixture fixture(locale);
    const TForm1& w = fixture.window();

    QCOMPARE(w.windowTitle(), QString("Ирвента"));
    QCOMPARE(w.edit_jstart->text(), QString("0"));
    QCOMPARE(w.edit_jend->text(), QString("5"));
    QCOMPARE(w.edit_ntests->text(), QString("6000"));
    QCOMPARE(w.edit_nbars->text(), QString("30"));
    QCOMPARE(w.edit_repair_speed->text(), repair_rate);
    for (const QLabel* result : {w.text_Tc, w.text_Tmin, w.text_Tmax, w.text_Trep, w.text_Kr}) {
        QCOMPARE(result->text(), QString("0"));
    }
    QCOMPARE(w.text_Pc->text(), QString());
    // Nothing has been modelled: no exact mean and no interval yet.
    QCOMPARE(w.text_Texact->text(), QString("—"));
    QCOMPARE(w.text_Tc_ci->text(), QString("—"));
    QVERIFY(!w.CheckBox1->isChecked());
    QVERIFY(!w.Model().repair);
    const QList<const QWidget*> hidden_controls = {w.edit_t, w.Label11, w.text_Pc, w.Label6};
    for (const QWidget* hidden : hidden_controls) {
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    }
    QCOMPARE(w.bgChart->xAxis->range(), QCPRange(0, 50));
    QCOMPARE(w.bgChart->yAxis->range(), QCPRange(0, 1));
    QVERIFY(fixture.messages.isEmpty());
}

void TestMainWindow::fieldsLimitWhatCanBeTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start takes one digit") << "edit_jstart"
                                           << ""
                                           << "47"
                                           << "4";
    QTest::newRow("start digit typed over") << "edit_jstart"
                                            << "0"
                                            << "3"
                                            << "3";
    QTest::newRow("end takes no letter") << "edit_jend"
                                         << ""
                                         << "x9"
                                         << "9";
    QTest::newRow("end takes no sign") << "edit_jend"
                                       << ""
                                       << "-3"
                                       << "3";
    QTest::newRow("bars take three characters") << "edit_nbars"
                                                << ""
                                                << "12345"
                                                << "123";
    QTest::newRow("bars may be negative") << "edit_nbars"
                                          << ""
                                          << "-99"
                                          << "-99";
    QTest::newRow("trials are not limited") << "edit_ntests"
                                            << ""
                                            << "1000000"
                                            << "1000000";
}

void TestMainWindow::fieldsLimitWhatCanBeTyped() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindowFixture fixture;
    auto* edit = fixture.window().findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    edit->setText(before);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TestMainWindow::defaultRunFillsResultsAndChart() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    QVERIFY(w.btnModeling->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    // One path, so the time to disconnection is exponential with the path's rate; 6000 trials
    // put the mean within a few per cent of its expectation.
    const double rate = PathRate({0, 1, 2, 3, 4, 5});
    const double tc = Number(w.text_Tc->text());
    QVERIFY2(std::abs(tc * rate - 1) < 0.05, qPrintable(w.text_Tc->text()));
    const double tmin = Number(w.text_Tmin->text());
    const double tmax = Number(w.text_Tmax->text());
    QVERIFY(0 < tmin && tmin < tc && tc < tmax);
    QCOMPARE(w.text_Trep->text(), QString("0"));
    QCOMPARE(w.text_Kr->text(), QString("0"));

    QCOMPARE(w.bgChart->xAxis->range().lower, 0.0);
    QVERIFY(qFuzzyCompare(w.bgChart->xAxis->range().upper, tmax));

    const QVector<QCPGraphData> curve = CurvePoints(w);
    QVERIFY2(curve.size() == 150 || curve.size() == 151, qPrintable(QString::number(curve.size())));
    QCOMPARE(curve.first().key, 0.0);
    QCOMPARE(curve.first().value, 1.0);

    const QVector<QCPBarsData> bars = Bars(w);
    const QVector<QString> labels = w.Series1->Labels();
    QCOMPARE(bars.size(), 30);
    QCOMPARE(labels.size(), 30);
    QVERIFY(qFuzzyCompare(w.Series1->width(), 0.9 * tmax / 30));
    // Bar k samples the curve every fifth point; a 151st curve point adds one more value to
    // the sum the counts share, without a bar of its own.
    double bar_sum = curve.size() == 151 ? curve.last().value : 0;
    for (int k = 0; k < 30; ++k) {
        QVERIFY(std::abs(bars[k].key - k * tmax / 30) <= 1e-9 * tmax);
        QCOMPARE(bars[k].value, curve[5 * k].value);
        bar_sum += bars[k].value;
    }
    for (int k = 0; k < 30; ++k) {
        const double share = 6000 * bars[k].value / bar_sum;
        QCOMPARE(labels[k], QString::number(static_cast<int>(share)));
    }
}

void TestMainWindow::busyWhileRunning() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    // The run sets the time axis in its middle, after the trials: a look at the window then.
    bool seen = false;
    bool button_enabled = true;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    connect(w.bgChart->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &w, [&] {
        seen = true;
        button_enabled = w.btnModeling->isEnabled();
        const QCursor* busy = QGuiApplication::overrideCursor();
        cursor = busy != nullptr ? busy->shape() : Qt::ArrowCursor;
    });
    fixture.Run();
    QVERIFY(seen);
    QVERIFY(!button_enabled);
    QCOMPARE(cursor, Qt::WaitCursor);
    QVERIFY(w.btnModeling->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestMainWindow::repairCurveRunsPastTheAxis() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    w.edit_ntests->setText("500");
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());

    // The curve is drawn on a five times stretched time scale: most of it lies beyond the
    // axis, which still ends at the longest trial.
    const double tmax = Number(w.text_Tmax->text());
    QVERIFY(qFuzzyCompare(w.bgChart->xAxis->range().upper, tmax));
    const QVector<QCPGraphData> curve = CurvePoints(w);
    QVERIFY(!curve.isEmpty());
    QVERIFY(curve.last().key > 4 * tmax);
    QCOMPARE(Bars(w).size(), 30);
}

void TestMainWindow::axisLabelsInLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("probabilities");
    QTest::newRow("C") << QLocale::c() << QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1"};
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia)
                             << QStringList{"0", "0,2", "0,4", "0,6", "0,8", "1"};
}

void TestMainWindow::axisLabelsInLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, probabilities);
    MainWindowFixture fixture(locale);
    TForm1& w = fixture.window();
    fixture.Run();
    w.bgChart->replot();

    QCOMPARE(QStringList(w.bgChart->yAxis->tickVectorLabels().toList()), probabilities);
    // Times are whole numbers in the tens of thousands, written without group separators.
    const QVector<double> ticks = w.bgChart->xAxis->tickVector();
    const QVector<QString> times = w.bgChart->xAxis->tickVectorLabels();
    QVERIFY(ticks.size() >= 2);
    QCOMPARE(times.size(), ticks.size());
    for (int i = 0; i < ticks.size(); ++i) {
        QCOMPARE(ticks[i], std::round(ticks[i]));
        QCOMPARE(times[i], QString::number(static_cast<qint64>(ticks[i])));
    }
    QVERIFY(ticks.last() >= 10000);
}

void TestMainWindow::repairRateOutsideBoundsIsPutBack_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("used");
    QTest::newRow("lower bound taken") << "0.0001" << false << "0.0001" << 0.0001;
    QTest::newRow("upper bound taken") << "0.005" << true << "0.005" << 0.005;
    QTest::newRow("inside taken") << "0.003" << true << "0.003" << 0.003;
    QTest::newRow("exponent taken") << "5e-4" << false << "0.0005" << 0.0005;
    QTest::newRow("below put back") << "0.00009" << false << "0.001" << 0.001;
    QTest::newRow("above put back") << "0.0051" << false << "0.001" << 0.001;
    QTest::newRow("negative put back") << "-0.001" << false << "0.001" << 0.001;
}

// Without repair the rate plays no part: one out of range is put back, as it always was.
void TestMainWindow::repairRateOutsideBoundsIsPutBack() {
    QFETCH(QString, typed);
    QFETCH(bool, repair);
    QFETCH(QString, shown);
    QFETCH(double, used);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.CheckBox1->setChecked(repair);
    w.edit_ntests->setText("200");
    w.edit_repair_speed->setText(typed);
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    QCOMPARE(w.edit_repair_speed->text(), shown);
    QCOMPARE(w.Model().repair_speed, used);
}

void TestMainWindow::failedRunKeepsResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("trials");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("network");  // 0 default, 1 without the link 3-4, 2 every rate 0
    QTest::addColumn<QString>("message");

    const QLocale c = QLocale::c();
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const auto row = [&](const char* name, const QLocale& locale, const char* start,
                         const char* end, const char* trials, const char* bars, bool repair,
                         const char* rate, int network, const char* message) {
        QTest::newRow(name) << locale << start << end << trials << bars << repair << rate << network
                            << QString::fromUtf8(message);
    };
    row("letters in trials", c, "0", "5", "abc", "30", false, "0.001", 0,
        "'abc' is not a valid integer value");
    row("empty start", c, "", "5", "6000", "30", false, "0.001", 0,
        "'' is not a valid integer value");
    row("letters in bars", c, "0", "5", "6000", "3x", false, "0.001", 0,
        "'3x' is not a valid integer value");
    row("letters in repair rate", c, "0", "5", "6000", "30", false, "fast", 0,
        "'fast' is not a valid floating point value");
    row("comma in the C locale", c, "0", "5", "6000", "30", false, "0,001", 0,
        "'0,001' is not a valid floating point value");
    row("no trials", c, "0", "5", "0", "30", false, "0.001", 0,
        "Nmod: допускается от 1 до 1000000 испытаний");
    row("negative trials", c, "0", "5", "-5", "30", false, "0.001", 0,
        "Nmod: допускается от 1 до 1000000 испытаний");
    row("too many trials", c, "0", "5", "1000001", "30", false, "0.001", 0,
        "Nmod: допускается от 1 до 1000000 испытаний");
    row("no bars", c, "0", "5", "6000", "0", false, "0.001", 0,
        "Количество столбцов: допускается от 1 до 999");
    row("negative bars", c, "0", "5", "6000", "-1", false, "0.001", 0,
        "Количество столбцов: допускается от 1 до 999");
    row("start equal to end", c, "5", "5", "6000", "30", false, "0.001", 0,
        "Начало и конец пути совпадают");
    row("no path", c, "0", "5", "6000", "30", false, "0.001", 1, "Между узлами 0 и 5 нет пути");
    row("nothing can fail", c, "0", "5", "6000", "30", false, "0.001", 2,
        "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0");
    row("repair too fast", c, "0", "5", "6000", "30", true, "1.5", 0,
        "Скорость восстановления: допускается от 0.0001 до 0.005");
    row("repair negative", c, "0", "5", "6000", "30", true, "-1", 0,
        "Скорость восстановления: допускается от 0.0001 до 0.005");
    row("repair too slow, Russian", russian, "0", "5", "6000", "30", true, "0,00009", 0,
        "Скорость восстановления: допускается от 0,0001 до 0,005");
}

// A refused run changes nothing the user sees: the fields keep what was typed, to be mended,
// the results and the chart keep the last run, and the button answers at once.
void TestMainWindow::failedRunKeepsResults() {
    QFETCH(QLocale, locale);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, trials);
    QFETCH(QString, bars);
    QFETCH(bool, repair);
    QFETCH(QString, rate);
    QFETCH(int, network);
    QFETCH(QString, message);

    MainWindowFixture fixture(locale);
    TForm1& w = fixture.window();
    w.edit_ntests->setText("300");
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    const ResultTexts before = Results(w);
    const QVector<QCPGraphData> curve = CurvePoints(w);
    const QCPRange axis = w.bgChart->xAxis->range();

    if (network == 1) {
        ChangeNetwork(w, [](engine::Network& n) { n.links[3][4] = n.links[4][3] = 0; });
    } else if (network == 2) {
        ChangeNetwork(w, [](engine::Network& n) {
            for (double& r : n.node_rates) {
                r = 0;
            }
            n.link_rate = 0;
        });
    }
    w.CheckBox1->setChecked(repair);
    w.edit_jstart->setText(start);
    w.edit_jend->setText(end);
    w.edit_ntests->setText(trials);
    w.edit_nbars->setText(bars);
    w.edit_repair_speed->setText(rate);
    fixture.Run(2);

    QCOMPARE(fixture.messages, QStringList{message});
    QVERIFY(Results(w) == before);
    QVERIFY(w.btnModeling->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QCOMPARE(w.edit_jstart->text(), start);
    QCOMPARE(w.edit_jend->text(), end);
    QCOMPARE(w.edit_ntests->text(), trials);
    QCOMPARE(w.edit_nbars->text(), bars);
    QCOMPARE(w.edit_repair_speed->text(), rate);
    QCOMPARE(CurvePoints(w).size(), curve.size());
    QCOMPARE(CurvePoints(w).last().value, curve.last().value);
    QCOMPARE(Bars(w).size(), 30);
    QCOMPARE(w.bgChart->xAxis->range(), axis);

    // The button answers again at once.
    ChangeNetwork(w, [](engine::Network& n) { n = engine::DefaultNetwork(); });
    w.CheckBox1->setChecked(false);
    w.edit_jstart->setText("0");
    w.edit_jend->setText("5");
    w.edit_ntests->setText("300");
    w.edit_nbars->setText("20");
    w.edit_repair_speed->setText(locale.toString(0.001));
    fixture.Run(3);
    QCOMPARE(fixture.messages, QStringList{message});
    QCOMPARE(Bars(w).size(), 20);
}

void TestMainWindow::exactMeanAndIntervalFollowTheRun_data() {
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("repair off") << false << QLocale::c();
    QTest::newRow("repair off, Russian") << false << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("repair on") << true << QLocale::c();
}

void TestMainWindow::exactMeanAndIntervalFollowTheRun() {
    QFETCH(bool, repair);
    QFETCH(QLocale, locale);
    MainWindowFixture fixture(locale);
    TForm1& w = fixture.window();
    w.CheckBox1->setChecked(repair);
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());

    // One path: the time to disconnection is exponential at the path's rate, so its exact
    // mean is one over that rate.
    const double exact = 1 / PathRate({0, 1, 2, 3, 4, 5});
    if (repair) {
        QCOMPARE(w.text_Texact->text(), QString("—"));
    } else {
        QVERIFY(std::abs(StrToFloat(w.text_Texact->text(), locale) / exact - 1) < 1e-9);
    }
    // Tc's interval, to three digits: without repair the times are exponential, so their
    // standard deviation is their mean, and the half width 1.96 of it over the root of 6000.
    const QString interval = w.text_Tc_ci->text();
    QVERIFY2(interval.startsWith("Tc ± ") && interval.endsWith(" (95 %)"), qPrintable(interval));
    const double half_width = StrToFloat(interval.mid(5, interval.size() - 12), locale);
    QVERIFY2(std::abs(half_width / w.Model().Tc_ci - 1) < 0.005, qPrintable(interval));
    if (!repair) {
        const double tc = StrToFloat(w.text_Tc->text(), locale);
        QVERIFY2(std::abs(half_width / (1.96 * tc / std::sqrt(6000.0)) - 1) < 0.1,
                 qPrintable(interval));
    }
}

void TestMainWindow::repairBoxShowsAtNextRun() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.edit_ntests->setText("300");
    fixture.Run();
    QCOMPARE(w.text_Trep->text(), QString("0"));
    QCOMPARE(w.text_Kr->text(), QString("0"));

    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(w.Model().repair);
    QCOMPARE(w.text_Trep->text(), QString("0"));
    QCOMPARE(w.text_Kr->text(), QString("0"));

    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    const QString repair_time = w.text_Trep->text();
    const double availability = Number(w.text_Kr->text());
    QVERIFY(Number(repair_time) > 0);
    QVERIFY(0 < availability && availability < 1);

    QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
    QVERIFY(!w.Model().repair);
    QCOMPARE(w.text_Trep->text(), repair_time);

    fixture.Run();
    QCOMPARE(w.text_Trep->text(), QString("0"));
    QCOMPARE(w.text_Kr->text(), QString("0"));
}

void TestMainWindow::menuKeysOpenDialogs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("F4 tables") << int(Qt::Key_F4) << "Tform_add_prop";
    QTest::newRow("F1 about") << int(Qt::Key_F1) << "Tform_about";
}

void TestMainWindow::menuKeysOpenDialogs() {
    QFETCH(int, key);
    QFETCH(QString, dialog);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QString opened;
    OnNextModal(&w, [&opened](QWidget* modal) {
        if (modal != nullptr) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    QTest::keyClick(&w, Qt::Key(key));
    QCOMPARE(opened, dialog);
    QVERIFY(w.isVisible());
    QCOMPARE(fixture.messages, QStringList());
}

void TestMainWindow::altXClosesWindow() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    QVERIFY(!w.isVisible());
}

void TestMainWindow::editedNetworkReachesNextRun() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QImage picture = w.Image1->pixmap().toImage();

    // The link 5-9, typed into the tables dialog as a user would and applied.
    bool applied = false;
    OnNextModal(&w, [&applied](QWidget* modal) {
        auto* tables = qobject_cast<Tform_add_prop*>(modal);
        if (tables == nullptr) {
            return;
        }
        tables->ConnectivityTable->item(5, 9)->setText("1");
        tables->ConnectivityTable->item(9, 5)->setText("1");
        QTest::mouseClick(tables->Button1, Qt::LeftButton);
        applied = !tables->isVisible();
    });
    QTest::keyClick(&w, Qt::Key_F4);
    QVERIFY(applied);

    w.edit_ntests->setText("500");
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());

    // Two paths now share the chance of staying connected.
    const double first = PathRate({0, 1, 2, 3, 4, 5});
    const double second = PathRate({0, 1, 2, 8, 9, 5});
    const QVector<QCPGraphData> curve = CurvePoints(w);
    QVERIFY(curve.size() >= 150);
    for (const QCPGraphData& point : curve) {
        const double t = point.key;
        const double expected = 1 - (1 - std::exp(-first * t)) * (1 - std::exp(-second * t));
        QVERIFY2(std::abs(point.value - expected) < 1e-12, qPrintable(QString::number(t)));
    }
    // The picture follows the tables: it shows the new link.
    QVERIFY(w.Image1->pixmap().toImage() != picture);
}

void TestMainWindow::controlsFoundByAccessibleName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("input");
    QTest::newRow("start") << "Начало пути"
                           << "edit_jstart" << true;
    QTest::newRow("end") << "Конец пути"
                         << "edit_jend" << true;
    QTest::newRow("trials") << "Nmod"
                            << "edit_ntests" << true;
    QTest::newRow("bars") << "Количество столбцов"
                          << "edit_nbars" << true;
    QTest::newRow("repair rate") << "Скорость восстановления"
                                 << "edit_repair_speed" << false;
    QTest::newRow("repair box") << "восст."
                                << "CheckBox1" << false;
    QTest::newRow("button") << "Моделирование"
                            << "btnModeling" << false;
    QTest::newRow("Tmin") << "Tmin"
                          << "text_Tmin" << false;
    QTest::newRow("Tmax") << "Tmax"
                          << "text_Tmax" << false;
    QTest::newRow("Tc") << "Tc"
                        << "text_Tc" << false;
    QTest::newRow("Trep") << "Trep"
                          << "text_Trep" << false;
    QTest::newRow("Kr") << "Kr"
                        << "text_Kr" << false;
    QTest::newRow("Texact") << "Tточн"
                            << "text_Texact" << false;
    QTest::newRow("Tc interval") << "Доверительный интервал Tc"
                                 << "text_Tc_ci" << false;
}

void TestMainWindow::controlsFoundByAccessibleName() {
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(bool, input);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QObject* found = FindByAccessibleName(QAccessible::queryAccessibleInterface(&w), name);
    QVERIFY(found != nullptr);
    QCOMPARE(found->objectName(), control);

    // An input field is its label's buddy, and its name is the label's text.
    if (input) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : w.findChildren<QLabel*>()) {
            if (candidate->buddy() == found) {
                label = candidate;
            }
        }
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), name + ":");
    }
}

// A screen reader reads a result's name and, as its description, the value it shows; a
// sighted user gets a line on what it is by hovering it.
void TestMainWindow::resultsTellTheirValueAndMeaning() {
    MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.edit_ntests->setText("500");
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    for (QLabel* field : {w.text_Tmin, w.text_Tmax, w.text_Tc, w.text_Tc_ci, w.text_Texact,
                          w.text_Trep, w.text_Kr}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name), field->accessibleName());
        QCOMPARE(reader->text(QAccessible::Description), field->text());
        QVERIFY(!field->text().isEmpty());
        // A line on what it is, and for what the trials drew the seed they drew from.
        const QStringList tip = field->toolTip().split('\n');
        QVERIFY2(tip[0].contains(QRegularExpression("[а-я]")), qPrintable(tip[0]));
        QCOMPARE(tip.size(), field == w.text_Texact ? 1 : 2);
        const QString seed = tip.value(1);
        QVERIFY2(field == w.text_Texact || seed.contains("irventa-cli --seed 1 "),
                 qPrintable(seed));
    }
}

void TestMainWindow::returnInAFieldRuns_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("start") << "edit_jstart";
    QTest::newRow("end") << "edit_jend";
    QTest::newRow("trials") << "edit_ntests";
    QTest::newRow("bars") << "edit_nbars";
    QTest::newRow("repair rate") << "edit_repair_speed";
}

void TestMainWindow::returnInAFieldRuns() {
    QFETCH(QString, field);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* edit = w.findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    w.edit_ntests->setText("300");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fixture.messages, QStringList());
    QVERIFY(Number(w.text_Tc->text()) > 0);
    QCOMPARE(Bars(w).size(), 30);
}

void TestMainWindow::viewMenuShowsAndHidesCurves_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("hidden");  // the series' names
    QTest::newRow("exact") << "Точная кривая" << QStringList{"Точная"};
    QTest::newRow("trials") << "Кривая по испытаниям" << QStringList{"По испытаниям"};
    QTest::newRow("independent paths and bars") << "Кривая по независимым путям и столбцы"
                                                << QStringList{"По независимым путям", "Столбцы"};
}

// "Вид" sits between "Файл" and "?"; each item hides its series and shows it again at once,
// with the points of the last run, which it does not repeat.
void TestMainWindow::viewMenuShowsAndHidesCurves() {
    QFETCH(QString, item);
    QFETCH(QStringList, hidden);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList menus;
    for (QAction* menu : w.MainMenu1->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, QStringList({"&Файл", "&Правка", "&Вид", "&Анализ", "&Сравнение", "&?"}));
    QAction* action = nullptr;
    for (QAction* candidate : w.N7->actions()) {
        if (candidate->text() == item) {
            action = candidate;
        }
    }
    QVERIFY(action != nullptr);
    QVERIFY(action->isCheckable() && action->isChecked());

    fixture.Run();
    const QList<QCPAbstractPlottable*> plottables = {w.Series1, w.Series2, w.Series3, w.Series4};
    QList<int> counts;
    for (QCPAbstractPlottable* p : plottables) {
        counts << p->interface1D()->dataCount();
    }
    const QString tc = w.text_Tc->text();
    action->trigger();
    for (QCPAbstractPlottable* p : plottables) {
        QCOMPARE(p->visible(), !hidden.contains(p->name()));
    }
    action->trigger();
    for (int i = 0; i < plottables.size(); ++i) {
        QVERIFY(plottables[i]->visible());
        QCOMPARE(plottables[i]->interface1D()->dataCount(), counts[i]);
    }
    QCOMPARE(w.text_Tc->text(), tc);
}

void TestMainWindow::tabOrderFollowsTheWork() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.btnModeling));

    // As the eye reads: the left column down, the repair box before its rate, the button, and
    // round again.
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"edit_jstart", "edit_jend", "edit_ntests", "edit_nbars", "CheckBox1",
                          "edit_repair_speed", "btnModeling", "edit_jstart"}));
    QStringList back;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(back, QStringList({"btnModeling", "edit_repair_speed", "CheckBox1"}));
}

void TestMainWindow::returnAtStartRuns_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The focus starts on the button, where Return, as the window system delivers it, runs the
// model; a key the button does not take, such as a digit, reaches no field.
void TestMainWindow::returnAtStartRuns() {
    QFETCH(int, key);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.edit_ntests->setText("300");
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.btnModeling));
    QTest::keyClick(w.windowHandle(), Qt::Key_7);
    QCOMPARE(w.edit_jstart->text(), QString("0"));
    QCOMPARE(w.edit_ntests->text(), QString("300"));
    w.SeedNextRun(1);
    QTest::keyClick(w.windowHandle(), Qt::Key(key));
    QCOMPARE(fixture.messages, QStringList());
    QVERIFY(Number(w.text_Tc->text()) > 0);
    QCOMPARE(Bars(w).size(), 30);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.btnModeling));
}

void TestMainWindow::resizingGivesHeightToChart_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("taller and wider") << QSize(900, 700);
    QTest::newRow("a little taller") << QSize(620, 460);
}

void TestMainWindow::resizingGivesHeightToChart() {
    QFETCH(QSize, size);
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int chart_height = w.bgChart->height();
    const int window_height = w.height();

    w.resize(size);
    QTRY_COMPARE(w.size(), size);
    QCOMPARE(w.GroupBox1->height(), 141);
    QCOMPARE(w.GroupBox1->width(), w.centralWidget()->width());
    QCOMPARE(w.bgChart->height() - chart_height, size.height() - window_height);
    QCOMPARE(w.GroupBox2->height(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
