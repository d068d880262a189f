// SPDX-License-Identifier: GPL-3.0-or-later
// Rates where the file gives none: the defaults and their notes, a link's rate from its
// great-circle length checked against a distance worked out another way, and the refusals,
// which leave the network as it was.
#include <cmath>
#include <limits>

#include <QtTest>

#include "files/graphml_reader.h"
#include "files/link_lengths.h"
#include "files/missing_rates.h"
#include "imported_text.h"

namespace {

using imported_text::GraphText;

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// The great-circle distance from the chord between the two places on a unit sphere, in long
// double: no haversine, and enough digits to judge one.
long double ChordKm(const engine::NodePosition& a, const engine::NodePosition& b) {
    const long double radian = acosl(-1.0L) / 180;
    const auto point = [&](const engine::NodePosition& p, int axis) {
        const long double longitude = p.x * radian;
        const long double latitude = p.y * radian;
        return axis == 0   ? cosl(latitude) * cosl(longitude)
               : axis == 1 ? cosl(latitude) * sinl(longitude)
                           : sinl(latitude);
    };
    long double square = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const long double d = point(a, axis) - point(b, axis);
        square += d * d;
    }
    return 6371.0L * 2 * asinl(sqrtl(square) / 2);
}

files::GraphDocument Document(int nodes, std::vector<engine::GraphLink> links) {
    files::GraphDocument document;
    document.graph.node_rates.assign(static_cast<std::size_t>(nodes), kUnknown);
    document.graph.links = std::move(links);
    return document;
}

// Places all over the globe, two of them 13 m apart, two opposite, one not known.
constexpr char kCities[] = R"(<graphml>
<key id="l" for="node" attr.name="label"/>
<key id="x" for="node" attr.name="Longitude"/>
<key id="y" for="node" attr.name="Latitude"/>
<key id="r" for="edge" attr.name="rate"/>
<graph>
<node id="0"><data key="l">Berlin</data><data key="x">13.405</data><data key="y">52.52</data></node>
<node id="1"><data key="l">Paris</data><data key="x">2.3522</data><data key="y">48.8566</data></node>
<node id="2"><data key="l">Moscow</data><data key="x">37.6173</data><data key="y">55.7558</data></node>
<node id="3"><data key="l">Sydney</data><data key="x">151.2093</data><data key="y">-33.8688</data></node>
<node id="4"><data key="l">Auckland</data><data key="x">174.7633</data><data key="y">-36.8485</data></node>
<node id="5"><data key="l">Near Berlin</data><data key="x">13.4051</data><data key="y">52.5201</data></node>
<node id="6"><data key="l">Null Island</data><data key="x">0</data><data key="y">0</data></node>
<node id="7"><data key="l">Antipode</data><data key="x">180</data><data key="y">0</data></node>
<node id="8"><data key="l">Unknown</data></node>
<edge source="0" target="1"/>
<edge source="1" target="2"/>
<edge source="2" target="3"/>
<edge source="3" target="4"/>
<edge source="0" target="5"/>
<edge source="6" target="7"/>
<edge source="0" target="8"/>
<edge source="1" target="0"><data key="r">5e-07</data></edge>
<edge source="4" target="0"/>
</graph>
</graphml>
)";

}  // namespace

Q_DECLARE_METATYPE(files::RateDefaults)

class MissingRatesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void greatCircleOfKnownArcs();
    void defaultsWhereTheFileHasNone();
    void nothingMissingSaysNothing();
    void ratesFromLengths();
    void byLengthWithoutGeographicPlaces();
    void refusals_data();
    void refusals();
    void defaultNetworkRates();
};

// A quarter and a half of the great circle, along the equator and across a pole.
void MissingRatesTest::greatCircleOfKnownArcs() {
    const double pi = std::acos(-1.0);
    QCOMPARE(files::GreatCircleKm({0, 0}, {90, 0}), 6371 * pi / 2);
    QCOMPARE(files::GreatCircleKm({0, 0}, {180, 0}), 6371 * pi);
    QCOMPARE(files::GreatCircleKm({10, 90}, {-170, -90}), 6371 * pi);
    QCOMPARE(files::GreatCircleKm({-45, 30}, {135, -30}), 6371 * pi);
    QCOMPARE(files::GreatCircleKm({7, 41}, {7, 41}), 0.0);
}

void MissingRatesTest::defaultsWhereTheFileHasNone() {
    files::GraphDocument document =
        Document(3, {{0, 1, kUnknown, false}, {1, 2, 0.0, true}, {2, 0, kUnknown, false}});
    document.graph.node_rates[1] = 3e-5;
    const QStringList notes = files::FillMissingRates(document, {1e-5, 2e-7, kUnknown});
    QCOMPARE(GraphText(document), "#:1e-05 #:3e-05 #:1e-05 | 0-1:2e-07 1>2:0 2-0:2e-07");
    QCOMPARE(notes,
             QStringList({"Узлам без своей интенсивности отказов (2 из 3) взята интенсивность "
                          "по умолчанию 1e-05.",
                          "Связям без своей интенсивности отказов (2 из 3) взята интенсивность по "
                          "умолчанию 2e-07."}));
}

void MissingRatesTest::nothingMissingSaysNothing() {
    files::GraphDocument document = Document(2, {{0, 1, 1e-6, false}});
    document.graph.node_rates = {0.0, 4e-5};
    // Defaults no run would take are not even looked at when no element needs them.
    QVERIFY(files::FillMissingRates(document, {-1.0, kUnknown, kUnknown}).isEmpty());
    QCOMPARE(GraphText(document), "#:0 #:4e-05 | 0-1:1e-06");
}

void MissingRatesTest::ratesFromLengths() {
    files::ImportedNetwork network = files::ParseGraphMl(kCities, "cities.graphml");
    files::GraphDocument& document = network.document;
    const double per_km = 1e-7;
    const QStringList notes = files::FillMissingRates(document, {1e-5, 3e-6, per_km});
    QCOMPARE(
        notes,
        QStringList({"Узлам без своей интенсивности отказов (9 из 9) взята интенсивность "
                     "по умолчанию 1e-05.",
                     "Связям без своей интенсивности отказов (7 из 9) взята интенсивность по "
                     "длине: 1e-07 на км.",
                     "Связей короче 1 км: 1; их интенсивность отказов взята как для 1 км.",
                     "Связей без координат хотя бы одного конца: 1 из 9; им взята интенсивность по "
                     "умолчанию 3e-06."}));
    const std::vector<engine::GraphLink>& links = document.graph.links;
    const std::vector<engine::NodePosition>& places = document.graph.positions;
    for (const int l : {0, 1, 2, 3, 5, 8}) {
        const long double km = ChordKm(places[links[l].from], places[links[l].to]);
        QVERIFY(km > 1);
        const long double expected = per_km * km;
        QVERIFY2(std::fabs(links[l].rate - expected) <= 1e-9L * expected,
                 qPrintable(QString("link %1: %2 against %3")
                                .arg(l)
                                .arg(links[l].rate, 0, 'g', 17)
                                .arg(static_cast<double>(expected), 0, 'g', 17)));
        QCOMPARE(files::LinkLengthKm(document, l),
                 files::GreatCircleKm(places[links[l].from], places[links[l].to]));
    }
    QVERIFY(ChordKm(places[0], places[5]) < 0.02L);
    QCOMPARE(links[4].rate, per_km);
    QCOMPARE(links[6].rate, 3e-6);  // Unknown has no place
    QVERIFY(std::isnan(files::LinkLengthKm(document, 6)));
    QCOMPARE(links[7].rate, 5e-7);  // its own
}

void MissingRatesTest::byLengthWithoutGeographicPlaces() {
    files::GraphDocument document = Document(2, {{0, 1, kUnknown, false}, {1, 0, kUnknown, true}});
    document.graph.node_rates = {0.0, 0.0};
    document.graph.positions = {{0, 0}, {3, 4}};
    const QStringList notes = files::FillMissingRates(document, {1e-5, 2e-7, 1e-7});
    QCOMPARE(GraphText(document), "#@0,0:0 #@3,4:0 | 0-1:2e-07 1>0:2e-07");
    QCOMPARE(notes, QStringList({"Связей без координат хотя бы одного конца: 2 из 2; им взята "
                                 "интенсивность по умолчанию 2e-07."}));
    QVERIFY(std::isnan(files::LinkLengthKm(document, 0)));
}

void MissingRatesTest::refusals_data() {
    QTest::addColumn<files::RateDefaults>("defaults");
    QTest::addColumn<QString>("message");  // what it begins with
    QTest::newRow("a node's default below 0")
        << files::RateDefaults{-1e-5, 2e-7, kUnknown}
        << "Интенсивность отказов по умолчанию для узла Berlin: -1e-05, а допускается 0 или от "
           "1e-30 до 1e30.";
    QTest::newRow("a link's default that is no number")
        << files::RateDefaults{1e-5, kUnknown, kUnknown}
        << "Интенсивность отказов по умолчанию для связи 0 (Berlin – Paris): nan, а допускается "
           "0 или от 1e-30 до 1e30.";
    QTest::newRow("a link's default without a place, by length")
        << files::RateDefaults{1e-5, 1e31, 1e-7}
        << "Интенсивность отказов по умолчанию для связи 6 (Berlin – Unknown): 1e+31, а "
           "допускается 0 или от 1e-30 до 1e30.";
    QTest::newRow("a rate per km past the range once multiplied")
        << files::RateDefaults{1e-5, 2e-7, 1e27}
        << "Интенсивность отказов связи 1 (Paris – Moscow) по её длине: 1e+27 на км × 2486.";
    QTest::newRow("a rate per km below the range")
        << files::RateDefaults{1e-5, 2e-7, 1e-31}
        << "Интенсивность отказов связи 0 (Berlin – Paris) по её длине: 1e-31 на км × 877.";
}

void MissingRatesTest::refusals() {
    QFETCH(files::RateDefaults, defaults);
    QFETCH(QString, message);
    files::ImportedNetwork network = files::ParseGraphMl(kCities, "cities.graphml");
    const QString before = GraphText(network.document);
    const QString refusal =
        imported_text::RefusalOf([&] { files::FillMissingRates(network.document, defaults); });
    QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
    QVERIFY2(refusal.endsWith(", а допускается 0 или от 1e-30 до 1e30."), qPrintable(refusal));
    QCOMPARE(GraphText(network.document), before);
}

void MissingRatesTest::defaultNetworkRates() {
    const files::RateDefaults defaults = files::DefaultNetworkRates();
    const double sum = 6.77718e-05 + 6.64203e-05 + 7.14221e-05 + 7.27992e-05 + 8.6483e-05 +
                       6.0123e-05 + 8.45783e-05 + 5.78592e-05 + 6.51966e-05 + 3.72877e-05;
    QCOMPARE(defaults.node_rate, sum / 10);
    QCOMPARE(defaults.link_rate, 2e-7);
    QVERIFY(std::isnan(defaults.link_rate_per_km));
}

QTEST_GUILESS_MAIN(MissingRatesTest)
#include "test_missing_rates.moc"
