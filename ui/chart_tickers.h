// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// How the chart's axes write their numbers: whole times, probabilities in tenths, and powers of
/// ten for the unreliability.
#pragma once

#include <QSharedPointer>

#include "ui/chart_library.h"

/// Time is counted in whole units while the whole run is shown: a fractional step would print
/// the same label twice. Zoomed in further than whole units part, the steps and the labels take
/// the decimals they need.
class TimeTicker : public QCPAxisTicker {
  public:
    void SetFractions(bool fractions) { fractions_ = fractions; }
    bool Fractions() const { return fractions_; }

  protected:
    double getTickStep(const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar format, int precision) override;

  private:
    bool fractions_ = false;
    int decimals_ = 0;
};

/// Probabilities with at most one decimal, and none when it would be a zero: "0", "0,2", "1".
class TenthsTicker : public QCPAxisTickerFixed {
  public:
    /// A tick every 0.2, however high the axis.
    static QSharedPointer<TenthsTicker> Make();

  protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar format, int precision) override;
};

/// Powers of ten from 10^-12 to 1, a label every other decade so that the labels keep clear of
/// each other on a chart a few hundred pixels high, the decades between marked by a tick.
class UnreliabilityTicker : public QCPAxisTickerLog {
  public:
    UnreliabilityTicker();

  protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QVector<double> createSubTickVector(int subTickCount, const QVector<double>& ticks) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar format, int precision) override;
};
