// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tickers.h"

#include <algorithm>
#include <cmath>

namespace {

// Decades between two labels of the unreliability axis.
constexpr int kDecadesPerLabel = 2;
// The most decimals a time's label takes, zoomed in as far as the chart goes.
constexpr int kMostDecimals = 12;

}  // namespace

double TimeTicker::getTickStep(const QCPRange& range) {
    const double step = QCPAxisTicker::getTickStep(range);
    if (!fractions_ || step >= 1) {
        decimals_ = 0;
        return step < 1 ? 1 : std::round(step);
    }
    // As many decimals as the step has: 0.2 one, 0.25 and 0.05 two.
    decimals_ = 0;
    while (decimals_ < kMostDecimals) {
        const double scaled = step * std::pow(10.0, decimals_);
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled) {
            break;
        }
        ++decimals_;
    }
    return step;
}

QString TimeTicker::getTickLabel(double tick, const QLocale& locale, QChar, int) {
    if (decimals_ > 0 && std::abs(tick) < 1e-12) {
        tick = 0;  // the sums of fractional steps would otherwise print "-0,00"
    }
    return locale.toString(tick, 'f', decimals_);
}

QSharedPointer<TenthsTicker> TenthsTicker::Make() {
    auto ticker = QSharedPointer<TenthsTicker>::create();
    ticker->setTickStep(0.2);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    return ticker;
}

QString TenthsTicker::getTickLabel(double tick, const QLocale& locale, QChar, int) {
    if (std::abs(tick) < 1e-9) {
        tick = 0;  // the sums of 0.2 steps would otherwise print "-0"
    }
    QString text = locale.toString(tick, 'f', 1);
    const QString zero_tenths = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(zero_tenths)) {
        text.chop(zero_tenths.size());
    }
    return text;
}

UnreliabilityTicker::UnreliabilityTicker() {
    setLogBase(10);
    setSubTickCount(0);
}

QVector<double> UnreliabilityTicker::createTickVector(double, const QCPRange& range) {
    QVector<double> ticks;
    const int lowest = static_cast<int>(std::floor(std::log10(range.lower)));
    const int highest = static_cast<int>(std::ceil(std::log10(range.upper)));
    for (int decade = lowest; decade <= highest; ++decade) {
        ticks.append(std::pow(10.0, decade));
    }
    return ticks;
}

QVector<double> UnreliabilityTicker::createSubTickVector(int, const QVector<double>&) {
    return {};
}

QString UnreliabilityTicker::getTickLabel(double tick, const QLocale& locale, QChar, int) {
    const int decade = static_cast<int>(std::lround(std::log10(tick)));
    if (decade % kDecadesPerLabel != 0) {
        return {};
    }
    if (decade == 0) {
        return locale.toString(1);
    }
    // "10⁻⁶" in superscript digits, which every font of the window has.
    static const QString kSuperscripts[] = {
        QStringLiteral("⁰"), QStringLiteral("¹"), QStringLiteral("²"), QStringLiteral("³"),
        QStringLiteral("⁴"), QStringLiteral("⁵"), QStringLiteral("⁶"), QStringLiteral("⁷"),
        QStringLiteral("⁸"), QStringLiteral("⁹")};
    QString power = decade < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(decade))) {
        power += kSuperscripts[digit.digitValue()];
    }
    return QStringLiteral("10") + power;
}
