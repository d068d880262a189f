// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window with a network beyond the ten-node form, driven as a user drives it: its
// work done off the interface thread, a newer change replacing the work in progress and a slow
// network's work stopped; the terminals it keeps connected, the filter of its tables and the
// picture's highlight of the selected rows; and its part of independent repair against the
// closed forms of one link and of two side by side, its repair rate and unit of time as steps
// of the history, and A(t) in the main window's chart while the part is on. Screenshots of the
// 155-city backbone with IRVENTA_SCREENSHOT_DIR set.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "files/any_document.h"
#include "files/conversions.h"
#include "files/network_document.h"
#include "files/program_language.h"
#include "graph_networks.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/analysis_tables.h"
#include "ui/analysis_window.h"
#include "ui/analysis_worker.h"
#include "ui/availability_tables.h"
#include "ui/chart_library.h"
#include "ui/chart_reading.h"
#include "ui/kept_settings.h"
#include "ui/network_view.h"

using namespace graph_networks;

namespace {

// Long enough for the work of the small networks below on a loaded machine of two cores.
constexpr int kWorkTimeout = 20000;

void OpenGraph(TForm1& w, const files::GraphDocument& document) {
    w.Network().Open(ModelDocument(files::AnyDocument(document)));
}

template <typename T>
T* Part(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

AnalysisWindow* OpenAnalysis(TForm1& w) {
    w.AnalysisItem->trigger();
    auto* analysis = w.findChild<AnalysisWindow*>();
    return analysis != nullptr && analysis->isVisible() ? analysis : nullptr;
}

// The work in and the window's figures shown: every part of it, the new links last.
bool Done(const AnalysisWindow* analysis) {
    return !analysis->AnalysisWork().Busy() && analysis->Analysis().has_value() &&
           analysis->LinksShown();
}

double Number(const QString& text) {
    return StrToFloat(text.section(' ', 0, 0), QLocale::c());
}

void ExpectClose(double actual, double expected, const char* what, double tolerance = 1e-9) {
    QVERIFY2(std::abs(actual - expected) <= tolerance * std::abs(expected),
             qPrintable(QStringLiteral("%1: %2, expected %3")
                            .arg(QString::fromUtf8(what))
                            .arg(actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

// A chain of nodes N0 - N1 - ... each at a rate of its own, the links too: between any two of
// its nodes R(t) is exp(-(their rates and those of everything between) t).
engine::Graph Chain(int nodes) {
    engine::Graph graph;
    for (int n = 0; n < nodes; ++n) {
        graph.node_rates.push_back(1e-5 * (n + 1));
        if (n + 1 < nodes) {
            graph.links.push_back({n, n + 1, 2e-6 * (n + 1), false});
        }
    }
    return graph;
}

// The rates of the chain's nodes from `first` to `last` and of the links between them.
double ChainRate(const engine::Graph& chain, int first, int last) {
    double rate = 0;
    for (int n = first; n <= last; ++n) {
        rate += chain.node_rates[static_cast<std::size_t>(n)];
        if (n < last) {
            rate += chain.links[static_cast<std::size_t>(n)].rate;
        }
    }
    return rate;
}

// Two nodes that never fail joined by `links` links side by side, each failing at `rate`.
files::GraphDocument SideBySide(int links, double rate) {
    engine::Graph graph;
    graph.node_rates = {0, 0};
    for (int l = 0; l < links; ++l) {
        graph.links.push_back({0, 1, rate, false});
    }
    return DocumentOf(graph, 0, 1);
}

void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Blue of the highlight's halo over the white ground: much more blue than red.
int BluishPixelsNear(const QImage& image, QPoint centre, int radius) {
    int count = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!image.rect().contains(x, y)) {
                continue;
            }
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 20) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

class TestGraphAnalysisWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { kept_settings::Open()->clear(); }
    void cleanup() { files::SpeakLanguage(files::Speaker::Window, files::Language::Russian); }

    void workerDeliversOnlyTheLatestWork();
    void analysesOffTheInterfaceThreadWhileSayingSo();
    void newerChangeReplacesTheWorkInProgress();
    void slowAnalysisStopsWhenTheWindowCloses();
    void terminalsAreTheWindowsChoice();
    void filterKeepsTheRowsHoldingItsText();
    void selectedRowsAreHighlightedInThePicture();
    void independentRepairOfOneLink();
    void twoLinksSideBySideWithRepair();
    void repairDefaultsAreStepsOfTheHistory();
    void availabilityCurveInTheChartWhileThePartIsOn();
    void textsFitInBothLanguages_data();
    void textsFitInBothLanguages();
    void screenshots();
};

// Three pieces given at once: the first, which works until it is told to stop, is stopped, the
// second never delivers, and only the third's results arrive.
void TestGraphAnalysisWindow::workerDeliversOnlyTheLatestWork() {
    AnalysisWorker worker;
    QSignalSpy busy(&worker, &AnalysisWorker::busyChanged);
    std::atomic<bool> first_started{false};
    std::atomic<bool> first_stopped{false};
    std::vector<int> delivered;
    worker.Start([&](const WorkContext& work) {
        first_started = true;
        while (!work.Stopped()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        first_stopped = true;
        work.Deliver([&delivered] { delivered.push_back(1); });
    });
    QVERIFY(worker.Busy());
    QTRY_VERIFY(first_started.load());
    QVERIFY(worker.Running());
    for (int piece : {2, 3}) {
        worker.Start([&delivered, piece](const WorkContext& work) {
            work.Deliver([&delivered, piece] { delivered.push_back(piece); });
        });
    }
    QTRY_VERIFY(!worker.Busy());
    QVERIFY(first_stopped.load());
    QCOMPARE(delivered, std::vector<int>{3});
    QCOMPARE(busy.count(), 2);
    QVERIFY(!worker.Running());

    // Stopped, nothing it was doing is delivered.
    worker.Start([](const WorkContext& work) {
        while (!work.Stopped()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    worker.Start([&delivered](const WorkContext& work) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        work.Deliver([&delivered] { delivered.push_back(4); });
    });
    worker.Stop();
    QVERIFY(!worker.Busy());
    QTRY_VERIFY(!worker.Running());
    QTest::qWait(50);
    QCOMPARE(delivered, std::vector<int>{3});
}

// A chain between its ends: the window says it works until R(t) and the mean of the closed form
// are in, the importance and the cuts first and the new links after them; the interface answers
// meanwhile.
void TestGraphAnalysisWindow::analysesOffTheInterfaceThreadWhileSayingSo() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    const engine::Graph chain = Chain(6);
    OpenGraph(w, DocumentOf(chain, 0, 5, true));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    auto* note = Part<QLabel>(analysis, "analysisNote");
    QVERIFY(Part<QWidget>(analysis, "graphControls")->isVisible());
    QVERIFY(analysis->AnalysisWork().Busy());
    QCOMPARE(note->text(), QString("Анализ считается…"));
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
    QVERIFY(!note->text().contains("считается"));
    QVERIFY(note->text().startsWith("Точно по диаграмме решений"));

    const double rate = ChainRate(chain, 0, 5);
    const double t = 20000;
    ExpectClose(Number(Part<QLabel>(analysis, "exactValue")->text()), std::exp(-rate * t), "R(t)");
    ExpectClose(Number(Part<QLabel>(analysis, "mttfValue")->text()), 1 / rate, "Tточн");
    QCOMPARE(Part<QLabel>(analysis, "pathsValue")->text(), QString("1"));
    QCOMPARE(Part<QLabel>(analysis, "elementsValue")->text(), QString("11"));
    QCOMPARE(Part<QLabel>(analysis, "endsValue")->text(), QString("N0 → N5"));
    // Every element is a single point of failure of a chain, named by its nodes' names.
    auto* elements = Part<QTableView>(analysis, "elementsTable");
    QCOMPARE(elements->model()->rowCount(), 11);
    QStringList names;
    for (int row = 0; row < 11; ++row) {
        names << elements->model()->index(row, 0).data().toString();
    }
    QVERIFY(names.contains("Узел N3"));
    QVERIFY(names.contains("Связь N2–N3"));
    QCOMPARE(Part<QTableView>(analysis, "cutsTable")->model()->rowCount(), 11);
    // Every pair without a link is offered, each joining a part of the chain round.
    QCOMPARE(Part<QTableView>(analysis, "linksTable")->model()->rowCount(), 10);

    // A change of t is worked out anew, and said so while it is.
    auto* time = Part<QLineEdit>(analysis, "timeEdit");
    time->setText("1000");
    QTRY_VERIFY(analysis->AnalysisWork().Busy());
    QVERIFY(note->text().startsWith("Анализ считается: в таблицах пока прежний."));
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis) && analysis->Analysis()->t == 1000, kWorkTimeout);
    ExpectClose(analysis->Analysis()->reliability, std::exp(-rate * 1000), "R(1000)");
    // The export holds the tables with the notes the tool prints: the method, and each element
    // by its index in the document.
    QTemporaryDir dir;
    const QString exported = dir.filePath("analysis.csv");
    w.SetFileChooser([&exported](FileQuestion) { return exported; });
    QTest::mouseClick(Part<QPushButton>(analysis, "exportButton"), Qt::LeftButton);
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    QVERIFY(csv.startsWith("summary,t,reliability,mttf\nsummary,1000,"));
    QVERIFY(csv.contains("\nmethod,exact,diagram\n"));
    QVERIFY(csv.contains("\nmethod,cuts_found,11\n"));
    QVERIFY(csv.contains(",node_index,link_index,single_point"));
    // A node moved is no new analysis: no value depends on it.
    NetworkState moved = w.Network().Document().State();
    moved.Graph()->graph.positions.assign(6, {0, 0});
    moved.Graph()->graph.positions[2] = {5, 5};
    w.Network().Change(moved, "перемещение");
    QTest::qWait(20);
    QVERIFY(!analysis->AnalysisWork().Busy());
}

// A grid of 10 by 10, whose diagram takes many seconds, is being analysed when a small network
// is opened: the small one's analysis is in within a few seconds, the grid's given up.
void TestGraphAnalysisWindow::newerChangeReplacesTheWorkInProgress() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    OpenGraph(w, DocumentOf(Grid(10), 0, 99));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QTRY_VERIFY(analysis->AnalysisWork().Running());
    QTest::qWait(300);
    QVERIFY(analysis->AnalysisWork().Busy());
    QVERIFY(!analysis->Analysis().has_value());

    QElapsedTimer clock;
    clock.start();
    const engine::Graph chain = Chain(4);
    OpenGraph(w, DocumentOf(chain, 0, 3));
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    ExpectClose(analysis->Analysis()->reliability, std::exp(-ChainRate(chain, 0, 3) * 20000),
                "R(t)");
}

void TestGraphAnalysisWindow::slowAnalysisStopsWhenTheWindowCloses() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    OpenGraph(w, DocumentOf(Grid(10), 0, 99));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QTRY_VERIFY(analysis->AnalysisWork().Running());
    QTest::qWait(300);
    analysis->close();
    QVERIFY(!analysis->AnalysisWork().Busy());
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->AnalysisWork().Running(), 3000);
    QVERIFY(!analysis->Analysis().has_value());
}

// Between the ends, among the nodes of a list by name or number, and among all: each R(t) that
// of the part of the chain that joins them. The choice is the window's and kept for its next
// start; the document stays as it was.
void TestGraphAnalysisWindow::terminalsAreTheWindowsChoice() {
    {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        const engine::Graph chain = Chain(6);
        OpenGraph(w, DocumentOf(chain, 0, 5, true));
        const ModelDocument opened = w.Network().Document();
        w.show();
        AnalysisWindow* analysis = OpenAnalysis(w);
        QVERIFY(analysis != nullptr);
        Part<QLineEdit>(analysis, "timeEdit")->setText("3000");
        auto* choice = Part<QComboBox>(analysis, "terminalsBox");
        auto* listed = Part<QLineEdit>(analysis, "terminalsEdit");
        QVERIFY(!listed->isEnabled());
        const struct {
            int choice;
            QString listed;
            int first, last;
            QString ends;
        } cases[] = {{1, "N1; 3", 1, 3, "N1, N3"},
                     {1, "N4, =N2, N3", 2, 4, "N4, N2, N3"},
                     {2, "", 0, 5, "N0, N1, N2, N3, N4, N5"},
                     {0, "", 0, 5, "N0 → N5"}};
        for (const auto& c : cases) {
            choice->setCurrentIndex(c.choice);
            listed->setText(c.listed);
            QTRY_VERIFY_WITH_TIMEOUT(
                Done(analysis) && Part<QLabel>(analysis, "endsValue")->text() == c.ends,
                kWorkTimeout);
            QCOMPARE(listed->isEnabled(), c.choice == 1);
            ExpectClose(analysis->Analysis()->reliability,
                        std::exp(-ChainRate(chain, c.first, c.last) * 3000), qPrintable(c.ends));
            QCOMPARE(static_cast<int>(analysis->Analysis()->elements.size()),
                     2 * (c.last - c.first) + 1);
        }
        // What the network lacks is refused, in place of the tables.
        choice->setCurrentIndex(1);
        const struct {
            QString listed;
            QString refusal;
        } refused[] = {
            {"N1, Rome", "Конечные узлы: «Rome» — ни номер, ни имя узла сети"},
            {"N1, 6", "Конечные узлы: узла 6 нет, номера узлов от 0 до 5"},
            {"N1, =7", "Конечные узлы: в сети нет узла с именем «7»"},
            {"N1", "Конечных узлов должно быть не меньше 2"},
            {"N1, 1", "Узел 1 задан конечным дважды"},
        };
        auto* refusal = Part<QLabel>(analysis, "refusal");
        for (const auto& r : refused) {
            listed->setText(r.listed);
            QTRY_COMPARE_WITH_TIMEOUT(refusal->text(), r.refusal, kWorkTimeout);
            QVERIFY(refusal->isVisible());
            QVERIFY(!analysis->Analysis().has_value());
        }
        listed->setText("N2, N4");
        QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
        QVERIFY(w.Network().Document() == opened);
        QCOMPARE(w.Network().History().count(), 0);
    }
    // The next window starts with the list chosen.
    MainWindowFixture fixture(QLocale::c(), true);
    TForm1& w = fixture.window();
    OpenGraph(w, DocumentOf(Chain(6), 0, 5, true));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QCOMPARE(Part<QComboBox>(analysis, "terminalsBox")->currentIndex(), 1);
    QCOMPARE(Part<QLineEdit>(analysis, "terminalsEdit")->text(), QString("N2, N4"));
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
    QCOMPARE(analysis->Terminals(), (std::vector<int>{2, 4}));
}

// Hundreds of rows: the filter keeps those holding its text in any column, case aside, in each
// table, and gives them all back when cleared.
void TestGraphAnalysisWindow::filterKeepsTheRowsHoldingItsText() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    OpenGraph(w, DocumentOf(ChordedRing(60), 0, 30, true));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
    const engine::ReliabilityAnalysis& a = *analysis->Analysis();
    QVERIFY(a.elements.size() > 100);
    const files::GraphDocument& document = *w.Network().Document().Graph();
    // The elements that touch a node whose name holds "n1": N1, N10 to N19.
    const auto touches = [&document](int node) {
        return document.names[node].contains("n1", Qt::CaseInsensitive);
    };
    int expected = 0;
    for (const engine::ElementImportance& e : a.elements) {
        const bool link = e.element.kind == engine::kLinkElement;
        if (touches(e.element.j) || (link && touches(e.element.k))) {
            ++expected;
        }
    }
    auto* elements = Part<QTableView>(analysis, "elementsTable");
    auto* cuts = Part<QTableView>(analysis, "cutsTable");
    const int all_elements = elements->model()->rowCount();
    const int all_cuts = cuts->model()->rowCount();
    QCOMPARE(all_elements, static_cast<int>(a.elements.size()));
    QTest::keyClicks(Part<QLineEdit>(analysis, "filterEdit"), "n1");
    QCOMPARE(elements->model()->rowCount(), expected);
    for (int row = 0; row < elements->model()->rowCount(); ++row) {
        QVERIFY(elements->model()->index(row, 0).data().toString().contains("N1"));
    }
    QVERIFY(cuts->model()->rowCount() < all_cuts);
    for (int row = 0; row < cuts->model()->rowCount(); ++row) {
        QVERIFY(cuts->model()->index(row, 0).data().toString().contains("N1"));
    }
    Part<QLineEdit>(analysis, "filterEdit")->clear();
    QCOMPARE(elements->model()->rowCount(), all_elements);
    QCOMPARE(cuts->model()->rowCount(), all_cuts);
}

// The rows selected, one or several, are the nodes and links in the halo of the main window's
// drawing; a cut's elements all of them, a new link dashed between its nodes.
void TestGraphAnalysisWindow::selectedRowsAreHighlightedInThePicture() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    OpenGraph(w, DocumentOf(Placed(ChordedRing(12), 4, 10), 0, 6));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), kWorkTimeout);
    NetworkView* picture = w.Picture();
    QTRY_VERIFY(picture->Drawing().Colouring().has_value());
    const GraphColouring& shown = *picture->Drawing().Colouring();
    QVERIFY(shown.top > 0);
    QVERIFY(std::none_of(shown.node_highlighted.begin(), shown.node_highlighted.end(),
                         [](char h) { return h != 0; }));
    // The ends are single points of failure, outlined.
    QVERIFY(shown.node_single[0] && shown.node_single[6]);

    auto* elements = Part<QTableView>(analysis, "elementsTable");
    const auto node_row = [elements](int node) {
        for (int row = 0; row < elements->model()->rowCount(); ++row) {
            if (elements->model()->index(row, 0).data().toString() ==
                QString("Узел %1").arg(node)) {
                return row;
            }
        }
        return -1;
    };
    const int before =
        BluishPixelsNear(picture->viewport()->grab().toImage(), picture->NodeCentre(3), 8);
    elements->selectRow(node_row(3));
    QTRY_VERIFY(picture->Drawing().Colouring()->node_highlighted[3]);
    QCOMPARE(std::count(picture->Drawing().Colouring()->node_highlighted.begin(),
                        picture->Drawing().Colouring()->node_highlighted.end(), 1),
             1);
    QVERIFY(BluishPixelsNear(picture->viewport()->grab().toImage(), picture->NodeCentre(3), 8) >
            before + 10);
    // Ctrl and a click add a row.
    const QModelIndex row9 = elements->model()->index(node_row(9), 0);
    elements->scrollTo(row9);
    QTest::mouseClick(elements->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      elements->visualRect(row9).center());
    QTRY_VERIFY(picture->Drawing().Colouring()->node_highlighted[9]);
    QVERIFY(picture->Drawing().Colouring()->node_highlighted[3]);

    auto* tabs = Part<QTabWidget>(analysis, "tabs");
    tabs->setCurrentWidget(Part<QWidget>(analysis, "cutsTab"));
    auto* cuts = Part<QTableView>(analysis, "cutsTable");
    int pair = -1;
    for (int row = 0; row < cuts->model()->rowCount() && pair < 0; ++row) {
        if (cuts->model()->index(row, 1).data(kSortRole).toDouble() >= 2) {
            pair = row;
        }
    }
    QVERIFY(pair >= 0);
    cuts->selectRow(pair);
    const engine::CutSet& cut =
        analysis->Analysis()->cuts[cuts->model()->index(pair, 0).data(kIndexRole).toULongLong()];
    QTRY_VERIFY(picture->Drawing().Colouring().has_value());
    for (const engine::FailureElement& e : cut.elements) {
        const GraphColouring& c = *picture->Drawing().Colouring();
        QVERIFY(e.kind == engine::kNodeElement ? c.node_highlighted[e.index] != 0
                                               : c.link_highlighted[e.index] != 0);
    }

    tabs->setCurrentWidget(Part<QWidget>(analysis, "linksTab"));
    auto* links = Part<QTableView>(analysis, "linksTable");
    links->selectRow(0);
    const engine::LinkSuggestion& link =
        analysis->Analysis()->links[links->model()->index(0, 0).data(kIndexRole).toULongLong()];
    QTRY_COMPARE(picture->Drawing().Colouring()->new_links,
                 (std::vector<std::pair<int, int>>{{link.j, link.k}}));
    // Closed, the picture is as before.
    analysis->close();
    QVERIFY(!picture->Drawing().Colouring().has_value());
}

// One link between two nodes that never fail, failing at λ and repaired at μ: A = μ / (λ + μ),
// ν = λμ / (λ + μ), up and down for 1 / λ and 1 / μ at a time, the first parting after 1 / λ
// by the chain; with hours, U of 8766 a year.
void TestGraphAnalysisWindow::independentRepairOfOneLink() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    const double lambda = 1e-3;
    const double mu = 0.05;
    OpenGraph(w, SideBySide(1, lambda));
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    auto* tabs = Part<QTabWidget>(analysis, "tabs");
    QCOMPARE(tabs->count(), 3);
    QVERIFY(!w.IndependentRepairItem->isChecked());
    w.IndependentRepairItem->trigger();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentWidget()->objectName(), QString("repairTab"));
    // Nothing is repaired yet: the link fails for good.
    QTRY_VERIFY_WITH_TIMEOUT(analysis->Availability().has_value(), kWorkTimeout);
    QCOMPARE(analysis->Availability()->steady.availability, 0.0);
    QVERIFY(Part<QLabel>(analysis, "availabilityNote")->text().contains("Связь рвётся навсегда"));

    TypeInto(Part<QLineEdit>(analysis, "repairRateEdit"), "0.05");
    QCOMPARE(w.Network().Document().ElementRepairRate(), mu);
    QTRY_VERIFY_WITH_TIMEOUT(
        !analysis->RepairWork().Busy() && analysis->Availability()->element_repair_rate == mu,
        kWorkTimeout);
    const auto value = [analysis](const char* name) {
        return Number(Part<QLabel>(analysis, name)->text());
    };
    ExpectClose(value("availabilityValue"), mu / (lambda + mu), "A");
    ExpectClose(value("unavailabilityValue"), lambda / (lambda + mu), "U");
    ExpectClose(value("frequencyValue"), lambda * mu / (lambda + mu), "ν");
    ExpectClose(value("upTimeValue"), 1 / lambda, "up");
    ExpectClose(value("downTimeValue"), 1 / mu, "down");
    ExpectClose(value("mttffValue"), 1 / lambda, "MTTFF");
    QVERIFY(Part<QLabel>(analysis, "mttffValue")->text().contains("цепи Маркова"));
    QCOMPARE(Part<QLabel>(analysis, "yearDownValue")->text(), QString("—"));

    auto* unit = Part<QComboBox>(analysis, "timeUnitBox");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(w.Network().Document().TimeUnit(), files::TimeUnit::Hour);
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->RepairWork().Busy() &&
                                 analysis->Availability()->time_unit == files::TimeUnit::Hour,
                             kWorkTimeout);
    ExpectClose(value("yearDownValue"), 8766 * lambda / (lambda + mu), "down per year");
    QVERIFY(Part<QLabel>(analysis, "yearDownValue")->text().endsWith("ч в год"));
    QVERIFY(Part<QLabel>(analysis, "upTimeValue")->text().endsWith(" ч"));

    // The ranking: the link alone, all of the down time and of the partings its own.
    auto* ranking = Part<QTableView>(analysis, "rankingTable");
    QCOMPARE(ranking->model()->rowCount(), 1);
    QCOMPARE(ranking->model()->index(0, kRankingElement).data().toString(), QString("Связь 0–1"));
    ExpectClose(ranking->model()->index(0, kRankingImportance).data(kSortRole).toDouble(), 1,
                "importance");
    ExpectClose(ranking->model()->index(0, kRankingDowntimeShare).data(kSortRole).toDouble(), 100,
                "down time share");
    ExpectClose(ranking->model()->index(0, kRankingRepairRate).data(kSortRole).toDouble(), mu,
                "repair rate");
}

// Two links side by side: the connection parts once both are down, ν = 2λ A₁ U₁, the down time
// 1 / (2μ) at a time, and the first parting after (3λ + μ) / (2λ²) by the chain.
void TestGraphAnalysisWindow::twoLinksSideBySideWithRepair() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    const double lambda = 2e-3;
    const double mu = 0.03;
    files::GraphDocument document = SideBySide(2, lambda);
    document.element_repair_rate = mu;
    OpenGraph(w, document);
    w.IndependentRepairItem->setChecked(true);
    w.show();
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->RepairWork().Busy() && analysis->Availability(),
                             kWorkTimeout);
    const files::AvailabilityReport& r = *analysis->Availability();
    const double up = mu / (lambda + mu);
    const double down = lambda / (lambda + mu);
    ExpectClose(r.steady.availability, 1 - down * down, "A");
    ExpectClose(r.steady.unavailability, down * down, "U");
    ExpectClose(r.steady.failure_frequency, 2 * lambda * up * down, "ν");
    ExpectClose(*r.steady.mean_down_time, 1 / (2 * mu), "down");
    ExpectClose(*r.mttff, (3 * lambda + mu) / (2 * lambda * lambda), "MTTFF");
    QCOMPARE(r.mttff_method, files::MttffMethod::MarkovChain);
    ExpectClose(Number(Part<QLabel>(analysis, "mttffValue")->text()),
                (3 * lambda + mu) / (2 * lambda * lambda), "MTTFF shown");
    // Each link its half of the partings, told apart by its number.
    auto* ranking = Part<QTableView>(analysis, "rankingTable");
    QCOMPARE(ranking->model()->rowCount(), 2);
    QStringList names;
    for (int row = 0; row < 2; ++row) {
        names << ranking->model()->index(row, kRankingElement).data().toString();
        ExpectClose(ranking->model()->index(row, kRankingFailureShare).data(kSortRole).toDouble(),
                    50, "failure share");
    }
    names.sort();
    QCOMPARE(names, (QStringList{"Связь 0–1 (№ 0)", "Связь 0–1 (№ 1)"}));
}

// The repair rate and the unit are the document's, each change a step: a ten-node network
// becomes a document beyond that form to hold them and comes back whole on undo; a rate the
// tables dialog would refuse is refused with its message and makes no step; a document opened
// from a file is marked changed, and no longer once the steps are undone.
void TestGraphAnalysisWindow::repairDefaultsAreStepsOfTheHistory() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("default.irventa.json");
    files::WriteNetworkDocument(path, files::DefaultNetworkDocument(engine::RunSettings()));
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.OpenFile(path);
    const ModelDocument opened = w.Network().Document();
    QVERIFY(opened.IsTenNode());
    w.show();
    w.IndependentRepairItem->trigger();
    auto* analysis = w.findChild<AnalysisWindow*>();
    QVERIFY(analysis != nullptr && analysis->isVisible());
    QCOMPARE(Part<QTabWidget>(analysis, "tabs")->currentWidget()->objectName(),
             QString("repairTab"));
    auto* rate = Part<QLineEdit>(analysis, "repairRateEdit");
    QCOMPARE(rate->text(), QString("0"));

    TypeInto(rate, "-1");
    QCOMPARE(fixture.messages,
             QStringList{"Интенсивность восстановления не может быть отрицательной: «-1» (по "
                         "умолчанию)"});
    QCOMPARE(rate->text(), QString("0"));
    QCOMPARE(w.Network().History().count(), 0);

    TypeInto(rate, "0.01");
    QCOMPARE(w.Network().History().count(), 1);
    QVERIFY(!w.Network().Document().IsTenNode());
    QCOMPARE(w.Network().Document().ElementRepairRate(), 0.01);
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: интенсивность восстановления 0.01"));
    auto* unit = Part<QComboBox>(analysis, "timeUnitBox");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(w.Network().History().count(), 3);
    QCOMPARE(w.Network().Document().TimeUnit(), files::TimeUnit::Day);
    QCOMPARE(w.EditItems.undo->text(), QString("Отменить: единица времени: сутки"));

    w.EditItems.undo->trigger();
    QCOMPARE(w.Network().Document().TimeUnit(), files::TimeUnit::Hour);
    QCOMPARE(unit->currentIndex(), 1);
    w.EditItems.undo->trigger();
    w.EditItems.undo->trigger();
    QVERIFY(w.Network().Document() == opened);
    QCOMPARE(rate->text(), QString("0"));
    QVERIFY(!w.isWindowModified());
    w.EditItems.redo->trigger();
    QCOMPARE(w.Network().Document().ElementRepairRate(), 0.01);
    QCOMPARE(rate->text(), QString("0.01"));
    // The settings that are no step stay as the fields left them.
    w.edit_ntests->setText("500");
    w.EditItems.undo->trigger();
    QVERIFY(w.Network().Document().IsTenNode());
    QCOMPARE(w.Network().Document().Settings().ntests, 500);
}

// With the part on, the chart shows A(t) at its times, exactly as one link repaired has it:
// μ / (λ + μ) + λ / (λ + μ) e^-(λ + μ)t; off, or with the window closed, neither the curve nor
// its legend entry.
void TestGraphAnalysisWindow::availabilityCurveInTheChartWhileThePartIsOn() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    const double lambda = 1e-3;
    const double mu = 0.01;
    files::GraphDocument document = SideBySide(1, lambda);
    document.element_repair_rate = mu;
    OpenGraph(w, document);
    w.show();
    fixture.Run();
    QCOMPARE(fixture.messages, QStringList());
    const double end = w.bgChart->xAxis->range().upper;
    QVERIFY(end > 100);
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QVERIFY(w.Series6->data()->isEmpty());
    w.IndependentRepairItem->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.Series6->data()->size() == 1000, kWorkTimeout);
    QCOMPARE(w.Series6->data()->begin()->key, 0.0);
    QCOMPARE((w.Series6->data()->end() - 1)->key, end);
    for (auto point = w.Series6->data()->constBegin(); point != w.Series6->data()->constEnd();
         ++point) {
        const double s = lambda + mu;
        ExpectClose(point->value, mu / s + lambda / s * std::exp(-s * point->key), "A(t)");
    }
    w.bgChart->replot();
    bool listed = false;
    for (int i = 0; i < w.bgChart->legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(w.bgChart->legend->item(i));
        listed = listed || (item != nullptr && item->plottable() == w.Series6);
    }
    QVERIFY(listed);
    // Read under the mouse between its points, and as 1 - A in the logarithmic view, where the
    // point at 0 (A = 1) is left out.
    const double s = lambda + mu;
    const double t = end * 0.37;
    const auto read = [&](bool unreliability) {
        const std::vector<ReadValue> values = w.Reading().Readings().At(t);
        const auto a = std::find_if(values.begin(), values.end(), [](const ReadValue& v) {
            return v.name == QStringLiteral("Готовность A(t)");
        });
        QVERIFY2(a != values.end(), unreliability ? "1 - A" : "A");
        const double want = mu / s + lambda / s * std::exp(-s * t);
        // A line between points h apart strays from A(t) by at most h² / 8 · max |A''|, and
        // A'' = -λ s e^(-st).
        const double h = end / 999;
        QVERIFY(std::abs(a->value - (unreliability ? 1 - want : want)) <=
                h * h / 8 * lambda * s + 1e-12);
    };
    read(false);
    w.UnreliabilityItem->setChecked(true);
    read(true);
    const QCPGraph& down = *w.ChartParts().unreliability.availability;
    QCOMPARE(down.data()->size(), 999);
    for (auto point = down.data()->constBegin(); point != down.data()->constEnd(); ++point) {
        ExpectClose(point->value, lambda / s * (1 - std::exp(-s * point->key)), "1 - A(t)");
    }
    w.UnreliabilityItem->setChecked(false);

    w.IndependentRepairItem->trigger();
    QVERIFY(w.Series6->data()->isEmpty());
    w.IndependentRepairItem->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.Series6->data()->size() == 1000, kWorkTimeout);
    analysis->close();
    QVERIFY(w.Series6->data()->isEmpty());
    w.bgChart->replot();
    for (int i = 0; i < w.bgChart->legend->itemCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(w.bgChart->legend->item(i));
        QVERIFY(item == nullptr || item->plottable() != w.Series6);
    }
}

void TestGraphAnalysisWindow::textsFitInBothLanguages_data() {
    QTest::addColumn<files::Language>("language");
    QTest::newRow("Russian") << files::Language::Russian;
    QTest::newRow("English") << files::Language::English;
}

// The controls beyond the ten-node form and the part of independent repair, with its values in
// a unit, fit their places at the size the window opens with.
void TestGraphAnalysisWindow::textsFitInBothLanguages() {
    QFETCH(files::Language, language);
    QVERIFY(files::SpeakLanguage(files::Speaker::Window, language));
    MainWindowFixture fixture(language == files::Language::English
                                  ? QLocale(QLocale::English, QLocale::UnitedStates)
                                  : QLocale(QLocale::Russian, QLocale::Russia));
    TForm1& w = fixture.window();
    files::GraphDocument document = SideBySide(2, 1e-3);
    document.element_repair_rate = 0.01;
    document.time_unit = files::TimeUnit::Hour;
    OpenGraph(w, document);
    w.show();
    w.IndependentRepairItem->trigger();
    auto* analysis = w.findChild<AnalysisWindow*>();
    QVERIFY(analysis != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(analysis));
    QTRY_VERIFY_WITH_TIMEOUT(
        Done(analysis) && !analysis->RepairWork().Busy() && analysis->Availability().has_value(),
        kWorkTimeout);
    auto* tabs = Part<QTabWidget>(analysis, "tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (QLabel* label : analysis->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->wordWrap()) {
                layout_checks::CheckTextFits(label);
            }
        }
    }
}

// The backbone from its first city to its last, the most critical element picked, and its part
// of independent repair with every element repaired at 0.01 an hour; only for the screenshot
// script, as its new links take a while on two cores.
void TestGraphAnalysisWindow::screenshots() {
    if (qEnvironmentVariableIsEmpty("IRVENTA_SCREENSHOT_DIR")) {
        QSKIP("the screenshots are made by scripts/screenshots");
    }
    MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
    TForm1& w = fixture.window();
    w.show();
    w.OpenFile(QStringLiteral(IRVENTA_DOCS "/europe-backbone.graphml"));
    QCOMPARE(w.Network().Document().NodeCount(), 155);
    fixture.Run(1);
    AnalysisWindow* analysis = OpenAnalysis(w);
    QVERIFY(analysis != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(analysis));
    // Where about half the connections stand, as the chart shows.
    Part<QLineEdit>(analysis, "timeEdit")->setText("2000");
    QTRY_VERIFY_WITH_TIMEOUT(Done(analysis), 600000);
    Part<QTableView>(analysis, "elementsTable")->selectRow(0);
    QTest::qWait(50);
    layout_checks::SaveScreenshot(analysis, "analysis-window-backbone.png");
    layout_checks::SaveScreenshot(&w, "main-window-backbone-analysis.png");

    w.IndependentRepairItem->trigger();
    TypeInto(Part<QLineEdit>(analysis, "repairRateEdit"), "0,01");
    auto* unit = Part<QComboBox>(analysis, "timeUnitBox");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(w.Network().Document().TimeUnit(), files::TimeUnit::Hour);
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->RepairWork().Busy() && analysis->Availability().has_value(),
                             600000);
    Part<QTableView>(analysis, "rankingTable")->selectRow(0);
    QTest::qWait(50);
    for (QLabel* label : analysis->findChildren<QLabel*>()) {
        if (label->isVisibleTo(analysis) && !label->wordWrap()) {
            layout_checks::CheckTextFits(label);
        }
    }
    layout_checks::SaveScreenshot(analysis, "analysis-window-backbone-repair.png");
    layout_checks::SaveScreenshot(&w, "main-window-backbone-repair.png");
}

QTEST_MAIN(TestGraphAnalysisWindow)
#include "test_graph_analysis_window.moc"
