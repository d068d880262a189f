// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/conversions.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include <QCoreApplication>

#include "engine/network_checks.h"

QString VisibleText(const QString& text) {
    QString shown = text;
    for (QChar& c : shown) {
        // The control pictures block holds a visible sign for each of them.
        if (c.unicode() < 0x20) {
            c = QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7F) {
            c = QChar(0x2421);
        }
    }
    return shown;
}

namespace {

// Unlike the file layer's other texts, these two are English at their source.
[[noreturn]] void ThrowNotInteger(const QString& text) {
    throw ConversionError(
        QCoreApplication::translate("Conversions", "'%1' is not a valid integer value")
            .arg(VisibleText(text))
            .toStdString());
}

[[noreturn]] void ThrowNotFloat(const QString& text) {
    throw ConversionError(
        QCoreApplication::translate("Conversions", "'%1' is not a valid floating point value")
            .arg(VisibleText(text))
            .toStdString());
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Takes a leading sign off `rest`, the ASCII one or the locale's own; returns whether it was a
// minus.
bool TakeSign(QStringView& rest, const QLocale& locale) {
    for (const QString& minus : {QStringLiteral("-"), locale.negativeSign()}) {
        if (!minus.isEmpty() && rest.startsWith(minus)) {
            rest = rest.mid(minus.size());
            return true;
        }
    }
    for (const QString& plus : {QStringLiteral("+"), locale.positiveSign()}) {
        if (!plus.isEmpty() && rest.startsWith(plus)) {
            rest = rest.mid(plus.size());
            return false;
        }
    }
    return false;
}

// Takes a run of ASCII digits off the front of `rest` and returns it.
std::string TakeDigits(QStringView& rest) {
    std::string digits;
    while (!rest.isEmpty() && IsDigit(rest.front())) {
        digits.push_back(static_cast<char>(rest.front().unicode()));
        rest = rest.mid(1);
    }
    return digits;
}

// Reads a decimal number in ASCII notation whose syntax has been checked already.
double Parse(const std::string& ascii, std::errc& error) {
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    error = result.ec;
    return value;
}

}  // namespace

int StrToInt(const QString& text, const QLocale& locale) {
    QStringView rest = QStringView(text).trimmed();
    const bool negative = TakeSign(rest, locale);
    std::string digits = TakeDigits(rest);
    if (digits.empty() || !rest.isEmpty()) {
        ThrowNotInteger(text);
    }
    if (negative) {
        digits.insert(digits.begin(), '-');
    }
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        ThrowNotInteger(text);
    }
    return value;
}

double StrToFloat(const QString& text, const QLocale& locale) {
    QStringView rest = QStringView(text).trimmed();
    const bool negative = TakeSign(rest, locale);
    const std::string whole = TakeDigits(rest);
    std::string fraction;
    const QString separator = locale.decimalPoint();
    if (rest.startsWith(separator) || rest.startsWith(QLatin1Char('.'))) {
        rest = rest.mid(rest.startsWith(separator) ? separator.size() : 1);
        fraction = TakeDigits(rest);
    }
    if (whole.empty() && fraction.empty()) {
        ThrowNotFloat(text);
    }
    // The exponent saturates far beyond any double, so that an absurd one still reads as an
    // overflow or as zero instead of wrapping round.
    long long exponent = 0;
    if (rest.startsWith(QLatin1Char('e')) || rest.startsWith(QLatin1Char('E'))) {
        rest = rest.mid(1);
        bool exponent_negative = false;
        if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
            exponent_negative = rest.front() == QLatin1Char('-');
            rest = rest.mid(1);
        }
        const std::string digits = TakeDigits(rest);
        if (digits.empty()) {
            ThrowNotFloat(text);
        }
        for (const char digit : digits) {
            exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    if (!rest.isEmpty()) {
        ThrowNotFloat(text);
    }

    const auto ascii = [&](long long e) {
        return (negative ? "-" : "") + (whole.empty() ? std::string("0") : whole) + '.' +
               (fraction.empty() ? std::string("0") : fraction) + 'e' + std::to_string(e);
    };
    std::errc error{};
    const double value = Parse(ascii(exponent), error);
    if (error == std::errc()) {
        return value;
    }
    // Out of range: far too small, which reads as zero, or too large. The decimal exponent of
    // the leading digit tells which.
    const std::string digits = whole + fraction;
    const auto leading = static_cast<long long>(digits.find_first_not_of('0'));
    const long long magnitude = exponent + static_cast<long long>(whole.size()) - 1 - leading;
    if (magnitude < 0) {
        return negative ? -0.0 : 0.0;
    }
    // FloatToStr rounds the largest double up to 1.79769313486232E308, which lies beyond it,
    // and what it writes must read back: up to that number exactly, and no further, a text reads
    // as the largest double. No double holds the number, so the digits compare.
    std::string significant = digits.substr(static_cast<std::size_t>(leading));
    significant.erase(significant.find_last_not_of('0') + 1);
    if (magnitude == 308 && significant <= "179769313486232") {
        return negative ? -DBL_MAX : DBL_MAX;
    }
    ThrowNotFloat(text);
}

QString IntToStr(int value) {
    return QString::number(value);
}

QString FloatToStr(double value, const QLocale& locale) {
    if (std::isnan(value)) {
        return std::signbit(value) ? QStringLiteral("-NAN") : QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    // Rounding to 15 significant digits first, so that the choice of notation sees the exponent
    // of the number as it is written: 9.999999999999999e14 is written as 1E15.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);  // d.ddddddddddddde±XX
    const std::size_t e_at = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e_at - 2);
    int exponent = 0;
    std::from_chars(scientific.data() + e_at + (scientific[e_at + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    const QString separator = locale.decimalPoint();
    QString written = value < 0 ? QStringLiteral("-") : QString();
    const auto ascii = [](const std::string& s) {
        return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    };
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            written += QLatin1String("0") + separator +
                       ascii(std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                written += ascii(digits + std::string(whole - digits.size(), '0'));
            } else {
                written += ascii(digits.substr(0, whole)) + separator + ascii(digits.substr(whole));
            }
        }
    } else {
        written += ascii(digits.substr(0, 1));
        if (digits.size() > 1) {
            written += separator + ascii(digits.substr(1));
        }
        written += QLatin1Char('E') + QString::number(exponent);
    }
    return written;
}

QString ShortFloatToStr(double value, const QLocale& locale, int digits) {
    if (!std::isfinite(value)) {
        return FloatToStr(value, locale);
    }
    // The shortest text of that many digits, read back: the double nearest to the rounding.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return FloatToStr(rounded, locale);
}

bool TooSmallForADouble(const QString& text, double value) {
    if (value != 0) {
        return false;
    }
    // Zero only when the text says so: any digit but 0 before the exponent is a number too
    // small for a double.
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            break;
        }
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            return true;
        }
    }
    return false;
}

double StrToFloatWithinDoubles(const QString& text, const QLocale& locale) {
    const double value = StrToFloat(text, locale);
    if (TooSmallForADouble(text, value)) {
        ThrowNotFloat(text);
    }
    return value;
}

bool RateTextInRange(const QString& text, double value) {
    // A rate too small for a double lies far below the least rate.
    return value == 0 ? !TooSmallForADouble(text, value) : engine::RateInRange(value);
}
