// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window driven as a user drives it: opened from the menu, following the tables,
// the ends and its own time, sorting its tables, adding a suggested link, colouring the main
// window's picture while it is open, showing the last run's trials and remembering its settings.
// Its figures are checked against the closed forms of a chain and of two chains side by side.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "engine/network.h"
#include "engine/run_settings.h"
#include "files/conversions.h"
#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/analysis_tables.h"
#include "ui/analysis_window.h"
#include "ui/kept_settings.h"
#include "ui/network_picture.h"

namespace {

constexpr double kZ = 1.96;

double Number(const QString& text) {
    return StrToFloat(text, QLocale::c());
}

// The sum of the nodes' rates and of one link rate per step along the chain of `nodes`.
double ChainRate(std::initializer_list<int> nodes) {
    double rate = 0;
    for (int node : nodes) {
        rate += engine::jfr[node];
    }
    return rate + (static_cast<double>(nodes.size()) - 1) * engine::frtie;
}

// The default network plus the link 5-9 between 0 and 5: the chain 0-1-2 and node 5 with the
// links 0-1 and 1-2 in series with two branches side by side, 3-4 (links 2-3, 3-4, 4-5) and
// 8-9 (links 2-8, 8-9, 9-5).
double TwoBranchReliability(double t) {
    const double lambda = engine::frtie;
    const double common =
        engine::jfr[0] + engine::jfr[1] + engine::jfr[2] + engine::jfr[5] + 2 * lambda;
    const double a = engine::jfr[3] + engine::jfr[4] + 3 * lambda;
    const double b = engine::jfr[8] + engine::jfr[9] + 3 * lambda;
    return std::exp(-common * t) * (1 - (1 - std::exp(-a * t)) * (1 - std::exp(-b * t)));
}

// Its integral from 0 to infinity.
double TwoBranchMean() {
    const double lambda = engine::frtie;
    const double c = engine::jfr[0] + engine::jfr[1] + engine::jfr[2] + engine::jfr[5] + 2 * lambda;
    const double a = engine::jfr[3] + engine::jfr[4] + 3 * lambda;
    const double b = engine::jfr[8] + engine::jfr[9] + 3 * lambda;
    return 1 / (c + a) + 1 / (c + b) - 1 / (c + a + b);
}

void ExpectClose(double actual, double expected, const char* what) {
    QVERIFY2(std::abs(actual - expected) <= 1e-9 * std::abs(expected),
             qPrintable(QStringLiteral("%1: %2, expected %3")
                            .arg(QString::fromUtf8(what))
                            .arg(actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

AnalysisWindow* OpenAnalysis(TForm1& w) {
    w.AnalysisItem->trigger();
    auto* analysis = w.findChild<AnalysisWindow*>();
    return analysis != nullptr && analysis->isVisible() ? analysis : nullptr;
}

template <typename T>
T* Part(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

QString Cell(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

// The column of `view` whose header reads `title`, on one line or broken into two.
int Column(const QTableView* view, const QString& title) {
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->model()->headerData(c, Qt::Horizontal).toString().replace('\n', ' ') == title) {
            return c;
        }
    }
    return -1;
}

int RowNamed(const QTableView* view, const QString& name) {
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (Cell(view, row, 0) == name) {
            return row;
        }
    }
    return -1;
}

// The number a cell stands for, every digit of it, which it sorts by; the text shows six.
double Value(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data(kSortRole).toDouble();
}

// The numbers of one column, top to bottom as the view shows them.
QList<double> ColumnNumbers(const QTableView* view, int column) {
    QList<double> numbers;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        numbers << Value(view, row, column);
    }
    return numbers;
}

// Every number of the three tables reads, to six significant digits at most, as the value it
// stands for; a percentage is never written in scientific notation, and one too small to show
// says so.
void ExpectShortNumbers(QWidget* analysis) {
    for (const char* name : {"elementsTable", "cutsTable", "linksTable"}) {
        const QTableView* view = analysis->findChild<QTableView*>(name);
        const QAbstractItemModel* model = view->model();
        for (int c = 1; c < model->columnCount(); ++c) {
            const bool percent = model->headerData(c, Qt::Horizontal).toString().endsWith("%");
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = Cell(view, row, c);
                const double value = Value(view, row, c);
                if (!std::isfinite(value)) {
                    QCOMPARE(text, FloatToStr(value, QLocale::c()));
                    continue;
                }
                const QString where = QStringLiteral("%1 row %2 column %3: %4 for %5")
                                          .arg(name)
                                          .arg(row)
                                          .arg(c)
                                          .arg(text)
                                          .arg(value, 0, 'g', 17);
                if (percent && text == "< 0.00000001") {
                    QVERIFY2(value > 0 && value < 0.5e-8, qPrintable(where));
                    continue;
                }
                QVERIFY2(!percent || !text.contains('E'), qPrintable(where));
                QString digits = text;
                digits.remove(QRegularExpression("E.*$|[-.]"));
                digits.remove(QRegularExpression("^0+"));
                if (!text.contains('.')) {
                    digits.remove(QRegularExpression("0+$"));
                }
                QVERIFY2(digits.size() <= 6, qPrintable(where));
                // Half a unit of the sixth digit, or of the eighth decimal of a percentage.
                const double bound = std::max(5e-6 * std::abs(value), percent ? 0.5e-8 : 0.0);
                QVERIFY2(std::abs(Number(text) - value) <= bound * (1 + 1e-12), qPrintable(where));
            }
        }
    }
}

bool Descending(const QList<double>& numbers) {
    for (int i = 1; i < numbers.size(); ++i) {
        if (numbers[i] > numbers[i - 1]) {
            return false;
        }
    }
    return true;
}

void ClickHeader(QTableView* view, int column) {
    QHeaderView* header = view->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

QImage Picture(const TForm1& w) {
    return w.Image1->pixmap().toImage();
}

// How many pixels within `radius` of `centre` (inside a node's circle, clear of its outline)
// `counted` holds for.
int PixelsNear(const QImage& picture, QPointF centre, double radius,
               const std::function<bool(QColor)>& counted) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius &&
                counted(picture.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

bool Reddish(QColor c) {
    return c.red() > 200 && c.green() < 100 && c.blue() < 100;
}

// Any colour but grey: what the scale and the halo paint.
bool Coloured(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
}

}  // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { kept_settings::Open()->clear(); }

    // The default network 0 -> 5 is one chain of six nodes and five links: R(t) is
    // exp(-rate t), the mean 1 / rate, every element a single point of failure.
    void opensOnTheChainOfTheDefaultNetwork() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        QVERIFY(analysis->isVisible());
        QVERIFY(!analysis->isModal());
        QVERIFY(analysis->isWindow());
        QCOMPARE(Part<QLabel>(analysis, "endsValue")->text(), QString("0 → 5"));
        QCOMPARE(Part<QLineEdit>(analysis, "timeEdit")->text(), QString("20000"));
        QCOMPARE(Part<QSpinBox>(analysis, "cutOrderBox")->value(), 3);

        const double rate = ChainRate({0, 1, 2, 3, 4, 5});
        ExpectClose(Number(Part<QLabel>(analysis, "exactValue")->text()), std::exp(-rate * 20000),
                    "R(t)");
        ExpectClose(Number(Part<QLabel>(analysis, "mttfValue")->text()), 1 / rate, "Tточн");
        QCOMPARE(Part<QLabel>(analysis, "pathsValue")->text(), QString("1"));
        QCOMPARE(Part<QLabel>(analysis, "elementsValue")->text(), QString("11"));
        QCOMPARE(Part<QLabel>(analysis, "trialsValue")->text(), QString("—"));
        QVERIFY(Part<QLabel>(analysis, "repairNote")->isHidden());

        // Criticality first, the weightiest on top: in a chain that is the node failing
        // fastest, 4, with birnbaum R / p_4 and criticality its share of the unreliability.
        const QTableView* elements = Part<QTableView>(analysis, "elementsTable");
        QCOMPARE(elements->model()->rowCount(), 11);
        const int criticality = Column(elements, "Критичность");
        QVERIFY(Descending(ColumnNumbers(elements, criticality)));
        QCOMPARE(Cell(elements, 0, 0), QString("Узел 4"));
        const double t = 20000;
        const double r = std::exp(-rate * t);
        const double p4 = std::exp(-engine::jfr[4] * t);
        ExpectClose(Value(elements, 0, Column(elements, "Бирнбаум")), r / p4, "Бирнбаум");
        ExpectClose(Value(elements, 0, criticality), r / p4 * (1 - p4) / (1 - r), "Критичность");
        ExpectClose(Value(elements, 0, Column(elements, "R(t) без его отказов")), r / p4,
                    "R(t) без его отказов");
        QCOMPARE(Cell(elements, 0, Column(elements, "R(t) при его отказе")), QString("0"));
        ExpectClose(Value(elements, 0, Column(elements, "Tточн без его отказов")),
                    1 / (rate - engine::jfr[4]), "Tточн без его отказов");
        QCOMPARE(Cell(elements, 0, Column(elements, "Tточн при его отказе")), QString("0"));
        // Every element of a chain is a single point of failure, and marked as one.
        for (int row = 0; row < 11; ++row) {
            QVERIFY(elements->model()->index(row, 0).data(Qt::FontRole).value<QFont>().bold());
        }
        QVERIFY(RowNamed(elements, "Связь 2–3") >= 0);
        ExpectShortNumbers(analysis);

        for (const char* table : {"elementsTable", "cutsTable", "linksTable"}) {
            const QAbstractItemModel* model = Part<QTableView>(analysis, table)->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString tip =
                    model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
                QVERIFY2(tip.contains(QRegularExpression("[а-я]{4}")),
                         qPrintable(QString(table) + " column " + QString::number(c)));
            }
        }
        QCOMPARE(fixture.messages, QStringList());
    }

    void followsTheTablesAndTheEnds() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        QLabel* exact = Part<QLabel>(analysis, "exactValue");
        QLabel* paths = Part<QLabel>(analysis, "pathsValue");

        QVERIFY(ApplyInTablesDialog(w, {{5, 9, "1"}, {9, 5, "1"}}));
        QTRY_COMPARE(paths->text(), QString("2"));
        ExpectClose(Number(exact->text()), TwoBranchReliability(20000), "R(t) with 5-9");
        ExpectClose(Number(Part<QLabel>(analysis, "mttfValue")->text()), TwoBranchMean(),
                    "Tточн with 5-9");
        // Nodes 0-5, 8 and 9, and the eight links among them.
        QCOMPARE(Part<QLabel>(analysis, "elementsValue")->text(), QString("16"));

        // The time of the window's own.
        Part<QLineEdit>(analysis, "timeEdit")->setText("5000");
        QTRY_VERIFY(std::abs(Number(exact->text()) - TwoBranchReliability(5000)) <=
                    1e-9 * TwoBranchReliability(5000));

        // The cuts of up to one element are the six single points of failure; pairs add one
        // element of each branch, five by five.
        QSpinBox* order = Part<QSpinBox>(analysis, "cutOrderBox");
        const QTableView* cuts = Part<QTableView>(analysis, "cutsTable");
        order->setValue(1);
        QTRY_COMPARE(cuts->model()->rowCount(), 6);
        order->setValue(2);
        QTRY_COMPARE(cuts->model()->rowCount(), 31);
        double shares = 0;
        for (double share : ColumnNumbers(cuts, Column(cuts, "Доля, %"))) {
            shares += share;
        }
        QVERIFY(std::abs(shares - 100) < 1e-9);
        // So early that a pair of links is a tiny share beside the single nodes: some shares
        // are far below a per cent, one below what eight decimals show.
        Part<QLineEdit>(analysis, "timeEdit")->setText("0.1");
        QTRY_VERIFY(analysis->Analysis() && analysis->Analysis()->t == 0.1);
        const QList<double> small = ColumnNumbers(cuts, Column(cuts, "Доля, %"));
        QVERIFY(*std::min_element(small.begin(), small.end()) < 0.5e-8);
        QVERIFY(*std::min_element(small.begin(), small.end()) > 0);
        ExpectShortNumbers(analysis);
        Part<QLineEdit>(analysis, "timeEdit")->setText("5000");
        QTRY_VERIFY(analysis->Analysis() && analysis->Analysis()->t == 5000);
        // An element and the last cut picked, then fewer cuts: the pick names no cut of the new
        // list, at no point while the tables take it in.
        Part<QTableView>(analysis, "elementsTable")->selectRow(0);
        Part<QTabWidget>(analysis, "tabs")->setCurrentWidget(Part<QWidget>(analysis, "cutsTab"));
        Part<QTableView>(analysis, "cutsTable")->selectRow(30);
        order->setValue(1);
        QTRY_COMPARE(cuts->model()->rowCount(), 6);
        QVERIFY(cuts->selectionModel()->selectedRows().isEmpty());

        // A new end: node 1, which only the link 0-1 reaches.
        w.edit_jend->setText("1");
        QTRY_COMPARE(Part<QLabel>(analysis, "endsValue")->text(), QString("0 → 1"));
        ExpectClose(Number(exact->text()), std::exp(-ChainRate({0, 1}) * 5000), "R(t) of 0 -> 1");

        // A refused analysis says why in place of the tables, and colours nothing.
        QStackedWidget* pages = Part<QStackedWidget>(analysis, "pages");
        w.edit_jend->setText("0");
        QTRY_COMPARE(pages->currentWidget(), Part<QWidget>(analysis, "refusal"));
        QCOMPARE(Part<QLabel>(analysis, "refusal")->text(),
                 QStringLiteral("Начало и конец пути совпадают"));
        QCOMPARE(exact->text(), QString("—"));
        QCOMPARE(Picture(w), NetworkPicture(engine::connectivity, 0, 0).toImage());
        Part<QLineEdit>(analysis, "timeEdit")->setText("-1");
        w.edit_jend->setText("5");
        QTRY_COMPARE(pages->currentWidget(), Part<QWidget>(analysis, "refusal"));
        Part<QLineEdit>(analysis, "timeEdit")->setText("1");
        QTRY_COMPARE(pages->currentWidget(), Part<QWidget>(analysis, "tabs"));
        QCOMPARE(fixture.messages, QStringList());
    }

    void sortsByEveryColumn() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        QTableView* elements = Part<QTableView>(analysis, "elementsTable");
        const int rate = Column(elements, "Интенсивность");
        ClickHeader(elements, rate);
        QList<double> rates = ColumnNumbers(elements, rate);
        // The five links at 2e-7 come first or last, the nodes at their own rates beyond them.
        const bool ascending = rates.front() == engine::frtie;
        QCOMPARE(rates.front(), ascending ? engine::frtie : engine::jfr[4]);
        QList<double> sorted = rates;
        std::sort(sorted.begin(), sorted.end());
        if (!ascending) {
            std::reverse(sorted.begin(), sorted.end());
        }
        QCOMPARE(rates, sorted);
        ClickHeader(elements, rate);
        std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(ColumnNumbers(elements, rate), sorted);

        // By the element: the list's order, nodes along the path first, then the links.
        ClickHeader(elements, 0);
        if (Cell(elements, 0, 0) != "Узел 0") {
            ClickHeader(elements, 0);
        }
        QStringList names;
        for (int row = 0; row < elements->model()->rowCount(); ++row) {
            names << Cell(elements, row, 0);
        }
        QCOMPARE(names,
                 QStringList({"Узел 0", "Узел 1", "Узел 2", "Узел 3", "Узел 4", "Узел 5",
                              "Связь 0–1", "Связь 1–2", "Связь 2–3", "Связь 3–4", "Связь 4–5"}));

        // The links as the analysis ranks them, the best first, and by their gain either way.
        QTableView* links = Part<QTableView>(analysis, "linksTable");
        const int gain = Column(links, "Прирост, %");
        QVERIFY(links->model()->rowCount() > 0);
        QVERIFY(Descending(ColumnNumbers(links, Column(links, "Tточн с ней"))));
        ClickHeader(links, gain);
        QList<double> gains = ColumnNumbers(links, gain);
        QVERIFY(Descending(gains) || std::is_sorted(gains.begin(), gains.end()));
        QVERIFY(gains.front() != gains.back());
        // And by R(t) with the link, both ways: the least is the network's own, which a link
        // that touches no path leaves as it is.
        const int reliability = Column(links, "R(t) с ней");
        const double own = analysis->Analysis()->reliability;
        for (int click = 0; click < 2; ++click) {
            ClickHeader(links, reliability);
            const QList<double> chances = ColumnNumbers(links, reliability);
            const bool down = Descending(chances);
            QVERIFY(down || std::is_sorted(chances.begin(), chances.end()));
            QCOMPARE(down ? chances.back() : chances.front(), own);
            QVERIFY(chances.front() != chances.back());
        }
        QCOMPARE(Value(links, RowNamed(links, "Связь 6–8"), reliability), own);
    }

    // Percentages in fixed notation, six significant digits and no further than the eighth
    // decimal, in the locale's notation.
    void percentagesInFixedNotation_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("a share") << 23.937231746858634 << "23,9372";
        QTest::newRow("whole") << 100.0 << "100";
        QTest::newRow("rounding up to a power of ten") << 99.999996 << "100";
        QTest::newRow("small") << 0.0114 << "0,0114";
        QTest::newRow("below scientific's threshold") << 7.18204e-5 << "0,00007182";
        QTest::newRow("at the eighth decimal") << 1.2e-8 << "0,00000001";
        QTest::newRow("below it") << 4e-9 << "< 0,00000001";
        QTest::newRow("a gain of millions") << 123456789.0 << "123457000";
        QTest::newRow("a gain beyond 1e15") << 2.5e20 << "250000000000000000000";
        QTest::newRow("negative") << -0.25 << "-0,25";
        QTest::newRow("negative, below it") << -1e-12 << "> -0,00000001";
        QTest::newRow("none") << 0.0 << "0";
        QTest::newRow("endless") << std::numeric_limits<double>::infinity() << "INF";
    }

    void percentagesInFixedNotation() {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QCOMPARE(PercentText(percent, QLocale(QLocale::Russian, QLocale::Russia)), text);
    }

    // Ctrl+Z and Ctrl+Shift+Z in the analysis window take the network's steps as in the main
    // window; in the time field, its own typing first.
    void undoesWithItsKeys() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        analysis->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(analysis));
        Part<QTabWidget>(analysis, "tabs")->setCurrentWidget(Part<QWidget>(analysis, "linksTab"));
        QTableView* links = Part<QTableView>(analysis, "linksTable");
        links->selectRow(RowNamed(links, "Связь 5–9"));
        QTest::mouseClick(Part<QPushButton>(analysis, "addLinkButton"), Qt::LeftButton);
        QCOMPARE(engine::connectivity[5][9], 1);
        QLabel* paths = Part<QLabel>(analysis, "pathsValue");
        QTRY_COMPARE(paths->text(), QString("2"));

        links->setFocus();
        QTest::keyClick(analysis, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(engine::connectivity[5][9], 0);
        QCOMPARE(engine::connectivity[9][5], 0);
        QTRY_COMPARE(paths->text(), QString("1"));
        QVERIFY(RowNamed(links, "Связь 5–9") >= 0);
        QTest::keyClick(analysis, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(engine::connectivity[5][9], 1);
        QTRY_COMPARE(paths->text(), QString("2"));

        // Typed into the time field, Ctrl+Z first takes back the typing, then the step.
        QLineEdit* time = Part<QLineEdit>(analysis, "timeEdit");
        time->setFocus();
        QTest::keyClick(time, Qt::Key_End);
        QTest::keyClicks(time, "0");
        QCOMPARE(time->text(), QString("200000"));
        QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(time->text(), QString("20000"));
        QCOMPARE(engine::connectivity[5][9], 1);
        QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(engine::connectivity[5][9], 0);
        QCOMPARE(time->text(), QString("20000"));
        QCOMPARE(fixture.messages, QStringList());
    }

    // The best link of the default network 0 -> 5 joins the two halves of the chain; added, it
    // is a link of the network, a second path opens and the suggestion is gone.
    void addsTheSelectedLink() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        QTemporaryDir dir;
        const QString path = dir.filePath("net.irventa.json");
        w.SetFileChooser([&](FileQuestion) { return path; });
        w.N13->trigger();  // a document, to see it changed
        QVERIFY(!w.isWindowModified());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        Part<QTabWidget>(analysis, "tabs")->setCurrentWidget(Part<QWidget>(analysis, "linksTab"));
        QTableView* links = Part<QTableView>(analysis, "linksTable");
        QPushButton* add = Part<QPushButton>(analysis, "addLinkButton");
        QVERIFY(!add->isEnabled());
        // Sorted so that the rows on the screen are no longer in the analysis' order.
        const int gain = Column(links, "Прирост, %");
        ClickHeader(links, gain);
        if (Value(links, 0, gain) > 0) {
            ClickHeader(links, gain);
        }
        const int row = RowNamed(links, "Связь 5–9");
        QVERIFY(row > 0);
        QVERIFY(row >= 0);
        const double promised = Value(links, row, Column(links, "Tточн с ней"));
        ExpectClose(Value(links, row, Column(links, "R(t) с ней")), TwoBranchReliability(20000),
                    "R(t) с 5-9");
        ExpectClose(promised, TwoBranchMean(), "Tточн с 5-9");
        links->selectRow(row);
        QVERIFY(add->isEnabled());

        QSignalSpy changes(&w.Network(), &NetworkModel::changed);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(engine::connectivity[5][9], 1);
        QCOMPARE(engine::connectivity[9][5], 1);
        QVERIFY(w.isWindowModified());
        QTRY_COMPARE(Part<QLabel>(analysis, "pathsValue")->text(), QString("2"));
        ExpectClose(Number(Part<QLabel>(analysis, "mttfValue")->text()), promised,
                    "Tточн after adding");
        QCOMPARE(RowNamed(links, "Связь 5–9"), -1);

        // The same network runs as the tables dialog would have made it.
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        ExpectClose(w.Model().Texact, promised, "the run's Tточн");

        // One step of the network's history: undone, the link and its row come back.
        QCOMPARE(w.EditItems.undo->text(), QString("Отменить: связь 5–9"));
        w.EditItems.undo->trigger();
        QCOMPARE(engine::connectivity[5][9], 0);
        QCOMPARE(engine::connectivity[9][5], 0);
        QTRY_COMPARE(Part<QLabel>(analysis, "pathsValue")->text(), QString("1"));
        QVERIFY(RowNamed(links, "Связь 5–9") >= 0);
        w.EditItems.redo->trigger();
        QCOMPARE(engine::connectivity[5][9], 1);
        QTRY_COMPARE(Part<QLabel>(analysis, "pathsValue")->text(), QString("2"));
    }

    void coloursThePictureWhileOpen() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage plain = Picture(w);
        QCOMPARE(plain, NetworkPicture(engine::connectivity, 0, 5).toImage());

        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        const QImage coloured = Picture(w);
        QVERIFY(coloured != plain);
        // Node 4, the most critical, is filled from the red end of the scale; node 7, on no
        // path, is left without colour, and so is every node in the plain picture.
        QVERIFY(PixelsNear(coloured, {64, 107}, 5.5, Reddish) > 30);
        QCOMPARE(PixelsNear(coloured, {12, 59}, 5.5, Coloured), 0);
        QCOMPARE(PixelsNear(plain, {64, 107}, 5.5, Reddish), 0);
        // The key in the lower left corner, where the plain picture is white.
        int key = 0;
        for (int y = 100; y < 142; ++y) {
            for (int x = 0; x < 10; ++x) {
                key += coloured.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
                QCOMPARE(plain.pixelColor(x, y), QColor(Qt::white));
            }
        }
        QVERIFY(key > 100);
        // The links' colour: the lightest elements of the chain, at the green end.
        const QColor link = coloured.pixelColor(64, 71);
        QVERIFY2(link.green() > link.red() && link.green() > link.blue(), qPrintable(link.name()));

        // The element of the selected row gets a halo around it, bluer than anything else.
        QTableView* elements = Part<QTableView>(analysis, "elementsTable");
        elements->selectRow(RowNamed(elements, "Узел 0"));
        const QImage highlighted = Picture(w);
        const QColor halo = highlighted.pixelColor(64 - 11, 11);
        QVERIFY2(halo.blue() > halo.red() && halo.blue() > halo.green(), qPrintable(halo.name()));
        QCOMPARE(coloured.pixelColor(64 - 11, 11), QColor(Qt::white));

        // Closed, the picture is the plain one again, to the pixel.
        analysis->close();
        QCOMPARE(Picture(w), plain);
        QVERIFY(!w.Image1->toolTip().contains("критичность"));
    }

    // At t = 0 every trial is still connected: the share is 1 and the interval's low end
    // n / (n + z^2); far beyond every trial none is. Between, the share lies within the trials'
    // scatter around the exact R(t).
    void showsTheLastRunsTrials() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("2000");
        fixture.Run();
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        QLabel* trials = Part<QLabel>(analysis, "trialsValue");
        QLineEdit* time = Part<QLineEdit>(analysis, "timeEdit");
        const double n = 2000;
        const QRegularExpression form("^(\\S+) \\(95 %: (\\S+) … (\\S+)\\)$");

        // The trials' text once the window has analysed at the time typed: its exact R(t) is
        // then the chain's.
        const double rate = ChainRate({0, 1, 2, 3, 4, 5});
        QLabel* exact_value = Part<QLabel>(analysis, "exactValue");
        const auto share_at = [&](double t) {
            time->setText(FloatToStr(t, QLocale::c()));
            const double expected = std::exp(-rate * t);
            const bool analysed = QTest::qWaitFor([&] {
                return std::abs(Number(exact_value->text()) - expected) <= 1e-9 * expected;
            });
            return analysed ? form.match(trials->text()) : QRegularExpressionMatch();
        };
        QRegularExpressionMatch m = share_at(0);
        QVERIFY(m.hasMatch());
        QCOMPARE(Number(m.captured(1)), 1.0);
        QVERIFY(std::abs(Number(m.captured(2)) - n / (n + kZ * kZ)) < 1e-12);
        QCOMPARE(Number(m.captured(3)), 1.0);

        m = share_at(1e12);
        QVERIFY(m.hasMatch());
        QCOMPARE(Number(m.captured(1)), 0.0);
        QCOMPARE(Number(m.captured(2)), 0.0);
        QVERIFY(std::abs(Number(m.captured(3)) - kZ * kZ / (n + kZ * kZ)) < 1e-12);

        m = share_at(2000);
        QVERIFY(m.hasMatch());
        const double exact = Number(Part<QLabel>(analysis, "exactValue")->text());
        const double share = Number(m.captured(1));
        QVERIFY(std::abs(share - exact) < 5 * std::sqrt(exact * (1 - exact) / n));
        QVERIFY(Number(m.captured(2)) < share && share < Number(m.captured(3)));

        // Other ends: that run tells nothing about them; the run's own again, and it does.
        w.edit_jend->setText("4");
        QTRY_COMPARE(trials->text(), QString("—"));
        w.edit_jend->setText("5");
        QTRY_COMPARE(trials->text(), m.captured(0));

        // Another network: that run tells nothing about it.
        QVERIFY(ApplyInTablesDialog(w, {{5, 9, "1"}, {9, 5, "1"}}));
        QTRY_COMPARE(trials->text(), QString("—"));

        // With repair the share is of the trials with repair, and said to be.
        w.CheckBox1->setChecked(true);
        QVERIFY(!Part<QLabel>(analysis, "repairNote")->isHidden());
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        QTRY_VERIFY(trials->text().endsWith(", с восстановлением"));
    }

    void remembersItsSettings() {
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            w.show();
            AnalysisWindow* analysis = OpenAnalysis(w);
            QVERIFY(analysis != nullptr);
            Part<QLineEdit>(analysis, "timeEdit")->setText("1234.5");
            Part<QSpinBox>(analysis, "cutOrderBox")->setValue(4);
            analysis->resize(700, 420);
            analysis->close();
        }
        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia), true);
        TForm1& w = fixture.window();
        w.show();
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        QCOMPARE(Part<QLineEdit>(analysis, "timeEdit")->text(), QString("1234,5"));
        QCOMPARE(Part<QSpinBox>(analysis, "cutOrderBox")->value(), 4);
        QCOMPARE(analysis->size(), QSize(700, 420));
        // In this locale's notation throughout.
        const QString exact = Part<QLabel>(analysis, "exactValue")->text();
        QVERIFY2(exact.startsWith("0,"), qPrintable(exact));
        ExpectClose(StrToFloat(exact, QLocale(QLocale::Russian, QLocale::Russia)),
                    std::exp(-ChainRate({0, 1, 2, 3, 4, 5}) * 1234.5), "R(t) in Russian");
    }

    // The export holds the window's three tables in the tool's CSV form.
    void exportsTheTables() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        QTemporaryDir dir;
        const QString out = dir.filePath("analysis.csv");
        w.SetFileChooser(
            [&](FileQuestion q) { return q == FileQuestion::ExportAnalysis ? out : QString(); });
        QTest::mouseClick(Part<QPushButton>(analysis, "exportButton"), Qt::LeftButton);
        QCOMPARE(fixture.messages, QStringList());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QByteArray, int> rows;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                ++rows[line.split(',').front()];
            }
        }
        // A header row each, then the summary, the 11 elements, the 11 single cuts and every
        // pair of the ten nodes but the 9 links there are.
        QCOMPARE(rows["summary"], 2);
        QCOMPARE(rows["importance"], 12);
        QCOMPARE(rows["cuts"], 12);
        QCOMPARE(rows["links"], 1 + 45 - 9);
    }
};

QTEST_MAIN(TestAnalysisWindow)
#include "test_analysis_window.moc"
