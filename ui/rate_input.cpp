// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rate_input.h"

#include <QCoreApplication>

#include "engine/network_checks.h"
#include "files/conversions.h"
#include "files/refusal_text.h"

double ReadRate(const QString& text, const QLocale& numbers, const QString& where) {
    const double rate = StrToFloat(text, numbers);
    if (rate < 0) {
        throw ConversionError(
            QCoreApplication::translate("RateInput",
                                        "Интенсивность отказов не может быть отрицательной: «%1»%2")
                .arg(VisibleText(text), where)
                .toStdString());
    }
    // Within the range the engine keeps its digits in, as typed: 1e-400 is no 0.
    if (!RateTextInRange(text, rate)) {
        throw ConversionError(
            QCoreApplication::translate(
                "RateInput", "Интенсивность отказов должна быть 0 или от %1 до %2: «%3»%4")
                .arg(files::BoundText(engine::kLeastRate, numbers.decimalPoint()),
                     files::BoundText(engine::kGreatestRate, numbers.decimalPoint()),
                     VisibleText(text), where)
                .toStdString());
    }
    return rate;
}
