// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/number_text.h"

#include <charconv>
#include <cmath>

namespace files {

QByteArray NumberText(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    // std::to_chars without a format writes the shortest text that reads back as this double,
    // with a point whatever the locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

QByteArray JsonNumber(double value) {
    const QByteArray text = NumberText(value);
    return text.isEmpty() ? QByteArrayLiteral("null") : text;
}

}  // namespace files
