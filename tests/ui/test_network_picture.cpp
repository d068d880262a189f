// SPDX-License-Identifier: GPL-3.0-or-later
// The network picture, judged by its pixels: the default network as it always looked, the marks
// of the start and the end node, arrow heads of one-way links, links that must bend around nodes
// in their way, and the tooltip's counts in Russian.
#include <cmath>
#include <cstring>

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QtTest>

#include "engine/network.h"
#include "ui/network_picture.h"

namespace {

using engine::kNodes;

constexpr int kWidth = 128;
constexpr int kHeight = 142;
constexpr double kRadius = 8;
// Where the node centres sit in the picture, as the main window has always shown them.
constexpr QPointF kCentres[kNodes] = {{64, 11},  {64, 35}, {64, 59}, {64, 83}, {64, 107},
                                      {64, 131}, {38, 59}, {12, 59}, {90, 59}, {116, 59}};
// The pixels that belong to a node's circle: its outline is a pixel wide around the radius and
// antialiased, so it reaches pixels whose centres lie up to a pixel and a half out.
constexpr double kCircle = kRadius + 1.5;
// A ring beyond the circle that holds an arrow head at that node and nothing of one elsewhere.
constexpr double kArrowRing = kRadius + 8;

// The picture of the default network as it was drawn before the picture followed the tables:
// lines first, then the white circles with their digits over them.
QImage ReferenceDefaultPicture() {
    constexpr int kLinks[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                                 {7, 6}, {6, 2}, {2, 8}, {8, 9}};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& link : kLinks) {
        painter.drawLine(kCentres[link[0]], kCentres[link[1]]);
    }
    QFont digits(QStringLiteral("DejaVu Sans"));
    digits.setPixelSize(11);
    digits.setBold(true);
    painter.setFont(digits);
    painter.setBrush(Qt::white);
    for (int node = 0; node < kNodes; ++node) {
        painter.drawEllipse(kCentres[node], kRadius, kRadius);
        const QRectF cell(kCentres[node].x() - kRadius, kCentres[node].y() - kRadius, 2 * kRadius,
                          2 * kRadius);
        painter.drawText(cell, Qt::AlignCenter, QString::number(node));
    }
    painter.end();
    return image;
}

struct Network {
    int cells[kNodes][kNodes] = {};

    Network& Arc(int from, int to, int value = 1) {
        cells[from][to] = value;
        return *this;
    }
    Network& Link(int a, int b) { return Arc(a, b).Arc(b, a); }

    static Network Default() {
        engine::ResetNetworkTables();
        Network network;
        std::memcpy(network.cells, engine::connectivity, sizeof network.cells);
        return network;
    }
};

QImage Draw(const Network& network, int start = -1, int end = -1) {
    return NetworkPicture(network.cells, start, end)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double DistanceToNode(int x, int y, int node) {
    return std::hypot(x + 0.5 - kCentres[node].x(), y + 0.5 - kCentres[node].y());
}

// The first pixel for which `counted(x, y)` holds where two pictures differ, as "x,y", or an
// empty text when there is none.
template <typename Counted>
QString FirstDifference(const QImage& a, const QImage& b, Counted counted) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (counted(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
    }
    return {};
}

bool Anywhere(int, int) {
    return true;
}

auto Within(int node, double radius) {
    return [=](int x, int y) { return DistanceToNode(x, y, node) <= radius; };
}

int CountDifferences(const QImage& a, const QImage& b, int node, double radius) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (DistanceToNode(x, y, node) <= radius && a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
            }
        }
    }
    return count;
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

bool White(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

}  // namespace

Q_DECLARE_METATYPE(Network)

class NetworkPictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void defaultNetworkLooksAsBefore_data();
    void defaultNetworkLooksAsBefore();
    void marksStayInsideTheirCircles_data();
    void marksStayInsideTheirCircles();
    void oneNodeCanBeStartAndEnd();
    void oneWayLinkHasArrowHeadAtItsEnd_data();
    void oneWayLinkHasArrowHeadAtItsEnd();
    void linkBendsAroundNodesInItsWay_data();
    void linkBendsAroundNodesInItsWay();
    void noLinkOfCompleteNetworkTouchesOtherNodes();
    void summaryCountsNodesAndLinks_data();
    void summaryCountsNodesAndLinks();
};

void NetworkPictureTest::defaultNetworkLooksAsBefore_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("-1 and -1") << -1 << -1;
    QTest::newRow("10 and 10") << 10 << 10;
    QTest::newRow("-7 and 42") << -7 << 42;
}

void NetworkPictureTest::defaultNetworkLooksAsBefore() {
    QFETCH(int, start);
    QFETCH(int, end);
    const QImage picture = Draw(Network::Default(), start, end);
    QCOMPARE(picture.size(), QSize(kWidth, kHeight));
    QCOMPARE(FirstDifference(picture, ReferenceDefaultPicture(), Anywhere), QString());
}

void NetworkPictureTest::marksStayInsideTheirCircles_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("0 to 5") << 0 << 5;
    QTest::newRow("7 to 9") << 7 << 9;
    QTest::newRow("4 to 2") << 4 << 2;
}

void NetworkPictureTest::marksStayInsideTheirCircles() {
    QFETCH(int, start);
    QFETCH(int, end);
    const Network network = Network::Default();
    const QImage plain = Draw(network);
    const QImage marked = Draw(network, start, end);
    const QImage swapped = Draw(network, end, start);

    const auto outside_marks = [&](int x, int y) {
        return !Within(start, kCircle)(x, y) && !Within(end, kCircle)(x, y);
    };
    QCOMPARE(FirstDifference(marked, plain, outside_marks), QString());
    // The digits stay as dark as they were.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (DistanceToNode(x, y, start) < kRadius - 2 && Dark(plain, x, y)) {
                QVERIFY2(Dark(marked, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
            if (DistanceToNode(x, y, end) < kRadius - 2 && Dark(plain, x, y)) {
                QVERIFY2(Dark(marked, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
    // Both marks fill most of their circles.
    QVERIFY(CountDifferences(marked, plain, start, kCircle) > 100);
    QVERIFY(CountDifferences(marked, plain, end, kCircle) > 100);
    // A node looks different as the start and as the end, in colour and in grey alone.
    QVERIFY(CountDifferences(marked, swapped, end, kCircle) > 100);
    const QImage grey_marked = marked.convertToFormat(QImage::Format_Grayscale8);
    const QImage grey_swapped = swapped.convertToFormat(QImage::Format_Grayscale8);
    int clearly_different = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (DistanceToNode(x, y, end) <= kCircle &&
                std::abs(qGray(grey_marked.pixel(x, y)) - qGray(grey_swapped.pixel(x, y))) > 80) {
                ++clearly_different;
            }
        }
    }
    QVERIFY2(clearly_different >= 20, qPrintable(QString::number(clearly_different)));
}

void NetworkPictureTest::oneNodeCanBeStartAndEnd() {
    const Network network = Network::Default();
    const QImage both = Draw(network, 3, 3);
    QCOMPARE(FirstDifference(both, Draw(network),
                             [](int x, int y) { return !Within(3, kCircle)(x, y); }),
             QString());
    // It shows the start's fill and the end's outline.
    QVERIFY(CountDifferences(both, Draw(network, 3, -1), 3, kCircle) > 20);
    QVERIFY(CountDifferences(both, Draw(network, -1, 3), 3, kCircle) > 20);
}

void NetworkPictureTest::oneWayLinkHasArrowHeadAtItsEnd_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("straight");
    QTest::newRow("1 to 0, up the column") << 1 << 0 << true;
    QTest::newRow("6 to 2, along the row") << 6 << 2 << true;
    QTest::newRow("0 to 6, slanting") << 0 << 6 << true;
    QTest::newRow("0 to 5, around the column") << 0 << 5 << false;
    QTest::newRow("5 to 0, around the column") << 5 << 0 << false;
    QTest::newRow("9 to 7, around the row") << 9 << 7 << false;
}

void NetworkPictureTest::oneWayLinkHasArrowHeadAtItsEnd() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, straight);
    const QImage none = Draw(Network());
    const QImage both_ways = Draw(Network().Link(from, to));
    const QImage one_way = Draw(Network().Arc(from, to));

    // The head is all that tells the two apart, and it sits at the node the arc points to.
    QVERIFY(!FirstDifference(one_way, both_ways, Anywhere).isEmpty());
    const auto away_from_head = [&](int x, int y) { return !Within(to, kArrowRing)(x, y); };
    QCOMPARE(FirstDifference(one_way, both_ways, away_from_head), QString());
    // A filled head: a patch of dark pixels just outside the circle that only the head makes.
    int head = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double distance = DistanceToNode(x, y, to);
            if (distance > kCircle && distance <= kArrowRing && Dark(one_way, x, y) &&
                !Dark(both_ways, x, y)) {
                ++head;
            }
        }
    }
    QVERIFY2(head >= 8, qPrintable(QString::number(head)));

    if (straight) {
        // Beside the straight line, three quarters of the head's length back from its tip
        // towards the other node, on either side: dark with the head, white without the link.
        const QPointF centre = kCentres[to];
        const QPointF towards =
            (kCentres[from] - centre) /
            std::hypot(kCentres[from].x() - centre.x(), kCentres[from].y() - centre.y());
        const QPointF sideways(-towards.y(), towards.x());
        for (const int side : {1, -1}) {
            const QPointF p = centre + (kRadius + 5.5) * towards + side * 1.2 * sideways;
            const int x = static_cast<int>(std::floor(p.x()));
            const int y = static_cast<int>(std::floor(p.y()));
            QVERIFY2(Dark(one_way, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            QVERIFY2(White(none, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void NetworkPictureTest::linkBendsAroundNodesInItsWay_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("0-2 past 1") << 0 << 2;
    QTest::newRow("7-9 past 6, 2 and 8") << 7 << 9;
    QTest::newRow("0-5 past 1 to 4") << 0 << 5;
    QTest::newRow("6-8 past 2") << 6 << 8;
    QTest::newRow("5-6 past 4") << 5 << 6;
}

void NetworkPictureTest::linkBendsAroundNodesInItsWay() {
    QFETCH(int, a);
    QFETCH(int, b);
    const Network without = Network::Default();
    Network with = without;
    with.Link(a, b);
    const QImage before = Draw(without);
    const QImage after = Draw(with);

    QVERIFY(!FirstDifference(after, before, Anywhere).isEmpty());
    for (int node = 0; node < kNodes; ++node) {
        if (node != a && node != b) {
            QCOMPARE(FirstDifference(after, before, Within(node, kCircle)), QString());
        }
    }
}

void NetworkPictureTest::noLinkOfCompleteNetworkTouchesOtherNodes() {
    // Every arc alone, one way (so with its head) and both ways, on an empty network: every
    // circle but its two ends stays as it is without it.
    const QImage empty = Draw(Network());
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            if (a == b) {
                continue;
            }
            const QImage one_way = Draw(Network().Arc(a, b));
            const QImage both_ways = Draw(Network().Link(a, b));
            QVERIFY(!FirstDifference(one_way, empty, Anywhere).isEmpty());
            for (int node = 0; node < kNodes; ++node) {
                if (node == a || node == b) {
                    continue;
                }
                const QString where = QStringLiteral("%1-%2 at node %3").arg(a).arg(b).arg(node);
                QVERIFY2(FirstDifference(one_way, empty, Within(node, kCircle)).isEmpty(),
                         qPrintable(where));
                QVERIFY2(FirstDifference(both_ways, empty, Within(node, kCircle)).isEmpty(),
                         qPrintable(where));
            }
        }
    }
}

void NetworkPictureTest::summaryCountsNodesAndLinks_data() {
    QTest::addColumn<Network>("network");
    QTest::addColumn<QString>("text");

    // The first `count` pairs in the order 0-1, 0-2, ..., 0-9, 1-2, ..., linked both ways.
    const auto first_pairs = [](int count) {
        Network network;
        for (int a = 0; a < kNodes && count > 0; ++a) {
            for (int b = a + 1; b < kNodes && count > 0; ++b, --count) {
                network.Link(a, b);
            }
        }
        return network;
    };

    QTest::newRow("empty") << Network() << "Сеть: 0 узлов, 0 связей";
    QTest::newRow("default") << Network::Default() << "Сеть: 10 узлов, 9 связей";
    QTest::newRow("only the diagonal")
        << Network().Arc(4, 4).Arc(0, 0) << "Сеть: 0 узлов, 0 связей";
    QTest::newRow("values other than 1")
        << Network().Arc(0, 1, 2).Arc(1, 0, -1).Arc(2, 3, 10) << "Сеть: 0 узлов, 0 связей";
    QTest::newRow("one arc") << Network().Arc(3, 7) << "Сеть: 2 узла, 1 связь";
    QTest::newRow("both ways count once") << Network().Link(3, 7) << "Сеть: 2 узла, 1 связь";
    QTest::newRow("one-way and two-way")
        << Network().Arc(0, 1).Arc(2, 1).Link(2, 3) << "Сеть: 4 узла, 3 связи";
    QTest::newRow("4 pairs") << first_pairs(4) << "Сеть: 5 узлов, 4 связи";
    QTest::newRow("5 pairs") << first_pairs(5) << "Сеть: 6 узлов, 5 связей";
    QTest::newRow("11 pairs") << first_pairs(11) << "Сеть: 10 узлов, 11 связей";
    QTest::newRow("14 pairs") << first_pairs(14) << "Сеть: 10 узлов, 14 связей";
    QTest::newRow("22 pairs") << first_pairs(22) << "Сеть: 10 узлов, 22 связи";
    QTest::newRow("25 pairs") << first_pairs(25) << "Сеть: 10 узлов, 25 связей";
    QTest::newRow("31 pairs") << first_pairs(31) << "Сеть: 10 узлов, 31 связь";
    QTest::newRow("complete") << first_pairs(45) << "Сеть: 10 узлов, 45 связей";
    QTest::newRow("all pairs of 7 nodes, one way") << [] {
        Network network;
        for (int a = 3; a < kNodes; ++a) {
            for (int b = a + 1; b < kNodes; ++b) {
                network.Arc(b, a);
            }
        }
        return network;
    }() << "Сеть: 7 узлов, 21 связь";
}

void NetworkPictureTest::summaryCountsNodesAndLinks() {
    QFETCH(Network, network);
    QFETCH(QString, text);
    QCOMPARE(NetworkSummary(network.cells), text);
}

QTEST_MAIN(NetworkPictureTest)
#include "test_network_picture.moc"
