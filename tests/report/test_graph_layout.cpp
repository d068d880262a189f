// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of networks without places: every node placed, apart from the others, the same way
// each time; places the network knows kept exactly.
#include <cmath>
#include <limits>

#include <QtTest>

#include "engine/graph.h"
#include "report/graph_layout.h"

namespace {

engine::Graph Ring(int nodes) {
    engine::Graph graph;
    graph.node_rates.assign(nodes, 1e-5);
    for (int n = 0; n < nodes; ++n) {
        graph.links.push_back({n, (n + 1) % nodes, 1e-6, false});
    }
    return graph;
}

// A ring with a chord every fifth node, a long one: enough to tell a layout from a circle.
engine::Graph Chorded(int nodes) {
    engine::Graph graph = Ring(nodes);
    for (int n = 0; n + nodes / 2 < nodes; n += 5) {
        graph.links.push_back({n, n + nodes / 2, 1e-6, false});
    }
    return graph;
}

double Distance(const engine::NodePosition& a, const engine::NodePosition& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Every place finite, no two nodes nearer than `least` of a unit, and linked nodes at most
// `longest` units apart.
void CheckSpread(const engine::Graph& graph, const std::vector<engine::NodePosition>& places,
                 double least, double longest) {
    QCOMPARE(static_cast<int>(places.size()), graph.NodeCount());
    for (const engine::NodePosition& place : places) {
        QVERIFY(std::isfinite(place.x) && std::isfinite(place.y));
    }
    for (int a = 0; a < graph.NodeCount(); ++a) {
        for (int b = a + 1; b < graph.NodeCount(); ++b) {
            QVERIFY2(Distance(places[a], places[b]) > least,
                     qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
    for (const engine::GraphLink& link : graph.links) {
        QVERIFY(Distance(places[link.from], places[link.to]) < longest);
    }
}

}  // namespace

class GraphLayoutTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void placesEveryNodeApartTheSameWayEachTime_data();
    void placesEveryNodeApartTheSameWayEachTime();
    void keepsTheKnownPlacesAndPutsTheOthersAmongThem();
};

void GraphLayoutTest::placesEveryNodeApartTheSameWayEachTime_data() {
    QTest::addColumn<int>("nodes");
    QTest::newRow("by neato") << 40;
    QTest::newRow("by sfdp") << kMostNeatoNodes + 50;
}

void GraphLayoutTest::placesEveryNodeApartTheSameWayEachTime() {
    QFETCH(int, nodes);
    const engine::Graph graph = Chorded(nodes);
    const auto places = LaidOut(graph);
    CheckSpread(graph, places, 0.05, 20);
    const auto again = LaidOut(graph);
    for (int n = 0; n < nodes; ++n) {
        QCOMPARE(again[n].x, places[n].x);
        QCOMPARE(again[n].y, places[n].y);
    }
}

void GraphLayoutTest::keepsTheKnownPlacesAndPutsTheOthersAmongThem() {
    // A ring of twelve in kilometres, 100 apart, with two nodes whose place is not known.
    engine::Graph graph = Ring(12);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int n = 0; n < 12; ++n) {
        const double angle = 2 * M_PI * n / 12;
        graph.positions.push_back({5000 + 190 * std::cos(angle), -300 + 190 * std::sin(angle)});
    }
    graph.positions[3] = {nan, nan};
    graph.positions[8] = {nan, nan};
    const auto places = LaidOut(graph);
    CheckSpread(graph, places, 1, 1000);
    for (int n = 0; n < 12; ++n) {
        if (n != 3 && n != 8) {
            QCOMPARE(places[n].x, graph.positions[n].x);
            QCOMPARE(places[n].y, graph.positions[n].y);
        }
    }
    // The unplaced ones land near their neighbours, not at the origin of the units.
    QVERIFY(Distance(places[3], places[2]) < 400);
    QVERIFY(Distance(places[8], places[9]) < 400);
}

QTEST_GUILESS_MAIN(GraphLayoutTest)
#include "test_graph_layout.moc"
