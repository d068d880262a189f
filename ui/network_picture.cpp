#include "ui/network_picture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 142;
constexpr double kRadius = 8;

// Centres of nodes 0 to 9: the column at x 64, rows 24 pixels apart; the cross row at node 2's
// height, 26 pixels apart.
constexpr QPointF kCentres[10] = {{64, 11},  {64, 35}, {64, 59}, {64, 83}, {64, 107},
                                  {64, 131}, {38, 59}, {12, 59}, {90, 59}, {116, 59}};

// The links of the default network; the picture shows them even after the tables change.
constexpr int kLinks[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                             {7, 6}, {6, 2}, {2, 8}, {8, 9}};

}  // namespace

QPixmap DefaultNetworkPicture() {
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
    for (int node = 0; node < 10; ++node) {
        painter.drawEllipse(kCentres[node], kRadius, kRadius);
        const QRectF cell(kCentres[node].x() - kRadius, kCentres[node].y() - kRadius, 2 * kRadius,
                          2 * kRadius);
        painter.drawText(cell, Qt::AlignCenter, QString::number(node));
    }
    painter.end();
    return QPixmap::fromImage(image);
}
