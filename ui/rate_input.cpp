// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rate_input.h"

#include <QCoreApplication>

#include "engine/network_checks.h"
#include "files/conversions.h"
#include "files/refusal_text.h"

namespace {

// The checks of a rate of either kind, worded by `negative` and `out_of_range`.
double Read(const QString& text, const QLocale& numbers, const QString& where, const char* negative,
            const char* out_of_range) {
    const double rate = StrToFloat(text, numbers);
    if (rate < 0) {
        throw ConversionError(QCoreApplication::translate("RateInput", negative)
                                  .arg(VisibleText(text), where)
                                  .toStdString());
    }
    // Within the range the engine keeps its digits in, as typed: 1e-400 is no 0.
    if (!RateTextInRange(text, rate)) {
        throw ConversionError(
            QCoreApplication::translate("RateInput", out_of_range)
                .arg(files::BoundText(engine::kLeastRate, numbers.decimalPoint()),
                     files::BoundText(engine::kGreatestRate, numbers.decimalPoint()),
                     VisibleText(text), where)
                .toStdString());
    }
    return rate;
}

}  // namespace

double ReadRate(const QString& text, const QLocale& numbers, const QString& where) {
    return Read(
        text, numbers, where,
        QT_TRANSLATE_NOOP("RateInput", "Интенсивность отказов не может быть отрицательной: «%1»%2"),
        QT_TRANSLATE_NOOP("RateInput",
                          "Интенсивность отказов должна быть 0 или от %1 до %2: «%3»%4"));
}

double ReadRepairRate(const QString& text, const QLocale& numbers, const QString& where) {
    return Read(text, numbers, where,
                QT_TRANSLATE_NOOP("RateInput",
                                  "Интенсивность восстановления не может быть отрицательной: "
                                  "«%1»%2"),
                QT_TRANSLATE_NOOP("RateInput",
                                  "Интенсивность восстановления должна быть 0 или от %1 до %2: "
                                  "«%3»%4"));
}
