// SPDX-License-Identifier: GPL-3.0-or-later
// Designs side by side in the window: "Закрепить результат" keeps the last run's exact and
// trials' curves as dashed overlays with legend entries, up to five, until "Снять" removes one;
// they come back after a restart from the program's settings, and a kept entry the window
// would not have written is left out; the comparison table against closed forms.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include "ui/chart_library.h"

#include "engine/network.h"
#include "files/conversions.h"
#include "files/graph_document.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/chart_reading.h"
#include "ui/design_comparison_dialog.h"
#include "ui/design_overlays.h"
#include "ui/kept_designs.h"
#include "ui/series_reading.h"

namespace {

bool SamePoints(const std::vector<files::ReportPoint>& a,
                const std::vector<files::ReportPoint>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& p, auto& q) {
               return p.x == q.x && p.y == q.y;
           });
}

QStringList LegendNames(const QCustomPlot& chart) {
    QStringList names;
    for (int i = 0; i < chart.legend->itemCount(); ++i) {
        if (auto* item = dynamic_cast<QCPPlottableLegendItem*>(chart.legend->item(i))) {
            names.append(item->plottable()->name());
        }
    }
    return names;
}

bool Close(double value, double expected) {
    return std::abs(value - expected) <= 1e-9 * std::abs(expected) + 1e-15;
}

void Open(TForm1& w, const files::GraphDocument& document) {
    w.Network().Open(ModelDocument(files::AnyDocument(document)));
}

// Two routes that share only their ends, a through one node and b through two, and the closed
// forms of their reliability and mean.
files::GraphDocument Routes() {
    files::GraphDocument d;
    d.graph.node_rates = {1e-5, 3e-4, 1e-4, 2e-4, 2e-5};
    d.graph.links = {{0, 1, 1e-6, false},
                     {1, 4, 2e-6, false},
                     {0, 2, 3e-6, false},
                     {2, 3, 4e-6, false},
                     {3, 4, 5e-6, false}};
    d.settings.jend = 4;
    return d;
}
constexpr double kEnds = 1e-5 + 2e-5;
constexpr double kRouteA = 3e-4 + 1e-6 + 2e-6;
constexpr double kRouteB = 1e-4 + 2e-4 + 3e-6 + 4e-6 + 5e-6;
double RoutesAt(double t) {
    return std::exp(-kEnds * t) * (1 - (1 - std::exp(-kRouteA * t)) * (1 - std::exp(-kRouteB * t)));
}
double RoutesMean() {
    return 1 / (kEnds + kRouteA) + 1 / (kEnds + kRouteB) - 1 / (kEnds + kRouteA + kRouteB);
}

// One link between nodes that never fail, repaired at the document's rate: A = mu / (lambda + mu).
files::GraphDocument RepairedLink() {
    files::GraphDocument d;
    d.graph.node_rates = {0, 0};
    d.graph.links = {{0, 1, 2e-3, false}};
    d.settings.jend = 1;
    d.element_repair_rate = 0.05;
    return d;
}

// The default network between 0 and 5 is the chain 0-1-2-3-4-5: every one of its six nodes and
// five links must work.
double ChainRate() {
    const ModelDocument document;
    const files::NetworkDocument& d = *document.TenNode();
    double rate = 5 * d.link_rate;
    for (int node = 0; node <= 5; ++node) {
        rate += d.node_rates[node];
    }
    return rate;
}

}  // namespace

class TestKeptDesigns : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The overlays hold the curves of the run kept, in both views, with one legend entry each;
    // the readout reads them; "Снять" takes one away, its graphs and entry with it.
    void keepDrawAndRemove() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        QVERIFY(!w.KeepResultItem->isEnabled());
        fixture.Run();
        QVERIFY(w.KeepResultItem->isEnabled());
        const std::vector<files::ReportPoint> first_exact = PointsOf(*w.Series4);
        const std::vector<files::ReportPoint> first_trials = PointsOf(*w.Series3);
        const int graphs = w.bgChart->graphCount();
        w.KeepResultItem->trigger();
        ChangeNetwork(w, [](engine::Network& n) { n.links[9][5] = n.links[5][9] = 1; });
        fixture.Run(2);
        w.KeepResultItem->trigger();
        QCOMPARE(w.Kept().Designs().size(), std::size_t{2});
        QCOMPARE(w.Kept().Designs()[0].name, QString("Вариант 1"));
        QCOMPARE(w.Kept().Designs()[1].name, QString("Вариант 2"));
        QVERIFY(w.Kept().Designs()[0].path.isEmpty());
        QCOMPARE(w.bgChart->graphCount(), graphs + 8);

        const DesignOverlays::Overlay& first = w.Overlays().Overlays()[0];
        QVERIFY(SamePoints(PointsOf(*first.exact), first_exact));
        QVERIFY(SamePoints(PointsOf(*first.trials), first_trials));
        QCOMPARE(first.exact->pen().style(), Qt::DashLine);
        QCOMPARE(first.trials->pen().style(), Qt::DotLine);
        QVERIFY(first.exact->pen().color() != w.Overlays().Overlays()[1].exact->pen().color());
        // As 1 - R where that is above 0.
        const std::vector<files::ReportPoint> complement = PointsOf(*first.exact_unreliability);
        QCOMPARE(complement.size(), first_exact.size() - 1);
        for (std::size_t i = 0; i < complement.size(); ++i) {
            QCOMPARE(complement[i].x, first_exact[i + 1].x);
            QCOMPARE(complement[i].y, 1 - first_exact[i + 1].y);
        }
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        QStringList legend = LegendNames(*w.bgChart);
        QCOMPARE(legend.mid(legend.size() - 2),
                 QStringList({"Вариант 1, 0 → 5: точная", "Вариант 2, 0 → 5: точная"}));
        // Read at one of its own points, a kept curve gives that point.
        const files::ReportPoint at = first_exact[first_exact.size() / 3];
        const std::vector<ReadValue> read = w.Reading().Readings().At(at.x);
        const auto kept = std::find_if(read.begin(), read.end(), [](const ReadValue& v) {
            return v.name == "Вариант 1, 0 → 5: точная";
        });
        QVERIFY(kept != read.end());
        QCOMPARE(kept->value, at.y);
        QCOMPARE(kept->how, QString("между точками"));

        w.ComparisonItem->trigger();
        DesignComparisonDialog* dialog = w.Comparison();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        auto* table = dialog->findChild<QTableWidget*>("table");
        auto* remove = dialog->findChild<QPushButton*>("removeButton");
        QCOMPARE(table->rowCount(), 3);
        table->selectRow(0);
        QVERIFY(!remove->isEnabled());  // the current design is no kept one
        table->selectRow(1);
        QVERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(w.Kept().Designs().size(), std::size_t{1});
        QCOMPARE(w.Kept().Designs()[0].name, QString("Вариант 2"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(w.bgChart->graphCount(), graphs + 4);
        QVERIFY(SamePoints(PointsOf(*w.Overlays().Overlays()[0].exact), PointsOf(*w.Series4)));
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        legend = LegendNames(*w.bgChart);
        QVERIFY(!legend.contains("Вариант 1, 0 → 5: точная"));
        QVERIFY(legend.contains("Вариант 2, 0 → 5: точная"));
        // The name freed is the next one given.
        QCOMPARE(w.Kept().NextVariantName(), QString("Вариант 1"));
    }

    // Five at most: then the item is off and a sixth keeps nothing.
    void fiveAtMost() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        fixture.Run();
        for (int i = 0; i < KeptDesigns::kMost; ++i) {
            QVERIFY(w.KeepResultItem->isEnabled());
            w.KeepResultItem->trigger();
        }
        QVERIFY(!w.KeepResultItem->isEnabled());
        w.keepResult();
        QCOMPARE(w.Kept().Designs().size(), std::size_t{KeptDesigns::kMost});
        QCOMPARE(w.Kept().Designs().back().name, QString("Вариант 5"));
        w.Kept().Remove(0);
        QVERIFY(w.KeepResultItem->isEnabled());
    }

    // Kept in the settings with the document's path, and back after a restart bit for bit; a
    // kept design the window would not have written is left out.
    void keptAcrossARestart() {
        QTemporaryDir folder;
        const QString path = folder.filePath("ring.irventa.json");
        std::vector<KeptDesign> before;
        {
            MainWindowFixture fixture;
            TForm1& w = fixture.window();
            Open(w, Routes());
            w.SetFileChooser([&](FileQuestion) { return path; });
            w.N13Click();  // saved as ring.irventa.json, which is now the window's document
            fixture.Run();
            w.KeepResultItem->trigger();
            w.CheckBox1->setChecked(true);  // with repair: trials only
            fixture.Run(3);
            w.KeepResultItem->trigger();
            before = w.Kept().Designs();
            QCOMPARE(before[0].name, QString("ring.irventa.json"));
            QCOMPARE(before[0].path, path);
            QCOMPARE(before[1].name, QString("ring.irventa.json"));
            QVERIFY(before[1].exact.empty());
            QVERIFY(!before[1].trials.empty());
        }
        {
            MainWindowFixture fixture(QLocale::c(), true);
            TForm1& w = fixture.window();
            const std::vector<KeptDesign>& after = w.Kept().Designs();
            QCOMPARE(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                QCOMPARE(after[i].name, before[i].name);
                QCOMPARE(after[i].path, before[i].path);
                QVERIFY(after[i].network == before[i].network);
                QVERIFY(SamePoints(after[i].exact, before[i].exact));
                QVERIFY(SamePoints(after[i].trials, before[i].trials));
                QVERIFY(SamePoints(PointsOf(*w.Overlays().Overlays()[i].trials), before[i].trials));
            }
        }
        // Edited by hand: a value above 1, a time going back, a network that is no document.
        const struct {
            const char* key;
            const char* value;
        } edits[] = {{"designs/1/exact", "0 1;10 1.5"},
                     {"designs/1/trials", "0 1;10 0.5;5 0.4"},
                     {"designs/1/network", "{\"format\": 1"},
                     {"designs/1/name", " "}};
        for (const auto& edit : edits) {
            kept_settings::KeepDesigns(before);
            QSettings("Irventa", "KeptDesigns").setValue(edit.key, edit.value);
            const std::vector<KeptDesign> read = kept_settings::KeptDesigns(KeptDesigns::kMost);
            QCOMPARE(read.size(), std::size_t{1});
            QVERIFY(read[0].exact.empty());
            QVERIFY(SamePoints(read[0].trials, before[1].trials));
        }
        kept_settings::KeepDesigns({});
    }

    // The table against closed forms: the current design first, each kept one with its
    // differences to it, the availability of a repaired one, at the mission time as it changes.
    void comparisonTable() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        fixture.Run();
        w.KeepResultItem->trigger();  // the default network's chain
        Open(w, RepairedLink());
        fixture.Run();
        w.KeepResultItem->trigger();
        Open(w, Routes());
        w.ComparisonItem->trigger();
        for (const double t : {20000.0, 1234.5}) {
            w.Network().SetMissionTime(t);
            const files::DesignComparison& c = w.Comparison()->Comparison();
            QCOMPARE(c.t, t);
            QCOMPARE(c.designs.size(), std::size_t{3});
            const files::DesignValues& routes = c.designs[0];
            QVERIFY(Close(*routes.texact, RoutesMean()));
            QVERIFY(Close(*routes.reliability, RoutesAt(t)));
            QVERIFY(!routes.availability);
            const files::DesignValues& chain = c.designs[1];
            QVERIFY(Close(*chain.texact, 1 / ChainRate()));
            QVERIFY(Close(*chain.reliability, std::exp(-ChainRate() * t)));
            const files::DesignValues& link = c.designs[2];
            QVERIFY(Close(*link.texact, 1 / 2e-3));
            QVERIFY(Close(*link.reliability, std::exp(-2e-3 * t)));
            QVERIFY(Close(*link.availability, 0.05 / (2e-3 + 0.05)));

            auto* table = w.Comparison()->findChild<QTableWidget*>("table");
            const QLocale c_numbers = QLocale::c();
            QCOMPARE(table->item(1, 2)->text(), ShortFloatToStr(*chain.texact, c_numbers, 6));
            QCOMPARE(table->item(1, 3)->text(), ShortFloatToStr(*chain.reliability, c_numbers, 6));
            const double difference = *chain.texact - *routes.texact;
            QVERIFY(table->item(1, 5)->text().startsWith(
                (difference >= 0 ? "+" : "") + ShortFloatToStr(difference, c_numbers, 6) + " ("));
            QCOMPARE(table->item(2, 4)->text(), ShortFloatToStr(*link.availability, c_numbers, 6));
            QVERIFY(!table->isColumnHidden(4));
            QCOMPARE(table->item(0, 5)->text(), QString("—"));
        }
        // The current design follows the document.
        w.Network().Open(ModelDocument());
        QVERIFY(Close(*w.Comparison()->Comparison().designs[0].texact, 1 / ChainRate()));
        w.Network().SetMissionTime(20000);
        QCoreApplication::processEvents();
        layout_checks::SaveScreenshot(w.Comparison(), "design-comparison.png");
    }

    // The README's picture of the main window with two kept designs beside the current run.
    void screenshot() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        w.KeepResultItem->trigger();
        ChangeNetwork(w, [](engine::Network& n) { n.links[9][5] = n.links[5][9] = 1; });
        fixture.Run(2);
        w.KeepResultItem->trigger();
        ChangeNetwork(w, [](engine::Network& n) { n.links[6][3] = n.links[3][6] = 1; });
        fixture.Run(3);
        w.N10->setChecked(false);
        w.bgChart->replot(QCustomPlot::rpImmediateRefresh);
        QCOMPARE(LegendNames(*w.bgChart),
                 QStringList({"Точная", "По испытаниям", "Вариант 1, 0 → 5: точная",
                              "Вариант 2, 0 → 5: точная"}));
        layout_checks::SaveScreenshot(&w, "main-window-kept-designs.png");
    }
};

QTEST_MAIN(TestKeptDesigns)
#include "test_kept_designs.moc"
