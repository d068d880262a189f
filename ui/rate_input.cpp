// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rate_input.h"

#include "files/conversions.h"

double ReadRate(const QString& text, const QLocale& numbers, const QString& where) {
    const double rate = StrToFloat(text, numbers);
    if (rate < 0) {
        throw ConversionError(
            QStringLiteral("Интенсивность отказов не может быть отрицательной: «%1»%2")
                .arg(text, where)
                .toStdString());
    }
    return rate;
}
