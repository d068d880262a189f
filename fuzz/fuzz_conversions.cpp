// SPDX-License-Identifier: GPL-3.0-or-later
// The number conversions against what files/conversions.h promises, in the C and the Russian
// locale: arbitrary text read as an int and as a double, and a double from arbitrary bits
// written as text and read back. A ConversionError for a text the header says is refused is
// fine; anything else (a refusal it does not allow, another value than the one it names, another
// exception, a crash, a sanitizer report) is a fault.
//
// The expected values come from strtod and snprintf: nothing here sets the C library's locale,
// so they read and write points.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QLocale>
#include <QString>

#include "files/conversions.h"

namespace {

[[noreturn]] void Fault(const char* what, const QString& text) {
    std::fprintf(stderr, "fault: %s: '%s'\n", what, text.toUtf8().constData());
    std::abort();
}

// A message quotes the text with each control character in its sign from Unicode's control
// pictures, so a NUL can no longer cut it: the whole message is compared.
QString Visible(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        shown += code < 0x20    ? QChar(static_cast<char16_t>(0x2400 + code))
                 : code == 0x7F ? QChar(static_cast<char16_t>(0x2421))
                                : c;
    }
    return shown;
}

bool SameMessage(const ConversionError& error, const QString& expected) {
    return std::string(error.what()) == expected.toStdString();
}

bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Ascii(const QString& text) {
    return text.toLatin1().toStdString();
}

// A decimal number as the header's grammar takes it apart.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
    std::string exponent;  // with its sign, "" when there is none
};

bool TakeDigits(const QString& text, qsizetype& at, std::string& digits) {
    const qsizetype from = at;
    while (at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')) {
        digits.push_back(static_cast<char>(text[at].unicode()));
        ++at;
    }
    return at > from;
}

// White space around, an optional sign, digits with the locale's separator or a point, and an
// optional exponent after e or E; `with_fraction` false allows digits alone. Both locales sign
// with the ASCII + and -.
bool Split(const QString& text, const QLocale& locale, bool with_fraction, Decimal& number) {
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    if (at < trimmed.size() &&
        (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+'))) {
        number.negative = trimmed[at] == QLatin1Char('-');
        ++at;
    }
    TakeDigits(trimmed, at, number.whole);
    if (!with_fraction) {
        return !number.whole.empty() && at == trimmed.size();
    }
    const QString separator = locale.decimalPoint();
    if (trimmed.mid(at).startsWith(separator) || trimmed.mid(at).startsWith(QLatin1Char('.'))) {
        at += trimmed.mid(at).startsWith(separator) ? separator.size() : 1;
        TakeDigits(trimmed, at, number.fraction);
    }
    if (number.whole.empty() && number.fraction.empty()) {
        return false;
    }
    if (at < trimmed.size() &&
        (trimmed[at] == QLatin1Char('e') || trimmed[at] == QLatin1Char('E'))) {
        ++at;
        number.exponent = "+";
        if (at < trimmed.size() &&
            (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+'))) {
            number.exponent = trimmed[at] == QLatin1Char('-') ? "-" : "+";
            ++at;
        }
        if (!TakeDigits(trimmed, at, number.exponent)) {
            return false;
        }
    }
    return at == trimmed.size();
}

double Strtod(const std::string& ascii) {
    return std::strtod(ascii.c_str(), nullptr);
}

double Nearest(const Decimal& number) {
    return Strtod((number.negative ? "-" : "") + number.whole + "." + number.fraction + "0e" +
                  (number.exponent.empty() ? "0" : number.exponent));
}

// Whether the number is at most 1.79769313486232E308, the text FloatToStr writes for the
// largest double, which lies beyond it; only asked of numbers too large for a double.
bool UpToLargestWritten(const Decimal& number) {
    const std::string digits = number.whole + number.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    std::string significant = digits.substr(first);
    significant.erase(significant.find_last_not_of('0') + 1);
    long long exponent = 0;
    for (const char digit :
         number.exponent.substr(std::min<std::size_t>(1, number.exponent.size()))) {
        exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000LL);
    }
    if (!number.exponent.empty() && number.exponent[0] == '-') {
        exponent = -exponent;
    }
    const long long magnitude =
        exponent + static_cast<long long>(number.whole.size()) - 1 - static_cast<long long>(first);
    return magnitude < 308 || (magnitude == 308 && significant <= "179769313486232");
}

void CheckInt(const QString& text, const QLocale& locale) {
    Decimal number;
    bool valid = Split(text, locale, false, number);
    long long expected = 0;
    for (const char digit : number.whole) {
        expected = std::min(expected * 10 + (digit - '0'), 1LL << 40);
    }
    expected = number.negative ? -expected : expected;
    valid = valid && expected >= INT_MIN && expected <= INT_MAX;
    try {
        const int value = StrToInt(text, locale);
        if (!valid || value != expected) {
            Fault("StrToInt read what it should refuse, or another value", text);
        }
    } catch (const ConversionError& error) {
        if (valid) {
            Fault("StrToInt refused a valid integer", text);
        }
        if (!SameMessage(error, QLatin1Char('\'') + Visible(text) +
                                    QLatin1String("' is not a valid integer value"))) {
            Fault("StrToInt refused with another message", text);
        }
    }
}

void CheckFloatText(const QString& text, const QLocale& locale) {
    Decimal number;
    const bool valid = Split(text, locale, true, number);
    const double nearest = valid ? Nearest(number) : 0;
    // Beyond the largest double only what FloatToStr writes for it reads, as the largest double.
    const bool overflow = valid && std::isinf(nearest);
    const bool readable = valid && (!overflow || UpToLargestWritten(number));
    try {
        const double value = StrToFloat(text, locale);
        if (!readable) {
            Fault("StrToFloat read what it should refuse", text);
        }
        if (!Same(value, overflow ? std::copysign(DBL_MAX, nearest) : nearest)) {
            Fault("StrToFloat read another double than the nearest", text);
        }
    } catch (const ConversionError& error) {
        if (readable) {
            Fault("StrToFloat refused a valid number", text);
        }
        if (!SameMessage(error, QLatin1Char('\'') + Visible(text) +
                                    QLatin1String("' is not a valid floating point value"))) {
            Fault("StrToFloat refused with another message", text);
        }
    }
}

// What FloatToStr writes for a finite double, worked out from printf's rounding to 15 digits.
void CheckWritten(double value, const QString& text, const QLocale& locale) {
    if (value == 0) {
        if (text != QLatin1String("0")) {
            Fault("zero written otherwise", text);
        }
        return;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string rounded(buffer);  // d.dddddddddddddde±XX
    const int exponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
    std::string digits = rounded.substr(0, 1) + rounded.substr(2, 14);
    digits.erase(digits.find_last_not_of('0') + 1);

    const QString separator = locale.decimalPoint();
    QString expected = value < 0 ? QStringLiteral("-") : QString();
    const auto digit_text = [](const std::string& s) { return QString::fromStdString(s); };
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            expected +=
                QLatin1Char('0') + separator +
                digit_text(std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits);
        } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
            expected += digit_text(digits) +
                        QString(exponent + 1 - static_cast<int>(digits.size()), QLatin1Char('0'));
        } else {
            expected += digit_text(digits.substr(0, exponent + 1)) + separator +
                        digit_text(digits.substr(exponent + 1));
        }
    } else {
        expected += digit_text(digits.substr(0, 1));
        if (digits.size() > 1) {
            expected += separator + digit_text(digits.substr(1));
        }
        expected += QLatin1Char('E') + QString::number(exponent);
    }
    if (text != expected) {
        Fault("FloatToStr wrote another text than the general format to 15 digits", text);
    }
}

void CheckDouble(double value, const QLocale& locale) {
    const QString text = FloatToStr(value, locale);
    if (std::isnan(value)) {
        if (text != (std::signbit(value) ? QLatin1String("-NAN") : QLatin1String("NAN"))) {
            Fault("not-a-number written otherwise", text);
        }
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? QLatin1String("-INF") : QLatin1String("INF"))) {
            Fault("an infinity written otherwise", text);
        }
        return;
    }
    CheckWritten(value, text, locale);

    // The text reads back, as the double nearest it, which is written the same way again.
    double read = 0;
    try {
        read = StrToFloat(text, locale);
    } catch (const ConversionError&) {
        Fault("StrToFloat refused what FloatToStr wrote", text);
    }
    QString ascii = text;
    ascii.replace(locale.decimalPoint(), QStringLiteral("."));
    const double nearest = Strtod(Ascii(ascii));
    if (!Same(read, std::isinf(nearest) ? std::copysign(DBL_MAX, nearest) : nearest)) {
        Fault("StrToFloat read another double than the nearest to what FloatToStr wrote", text);
    }
    if (FloatToStr(read, locale) != text) {
        Fault("the text FloatToStr wrote changes once read back", text);
    }

    // A double nearest a number of 15 significant digits comes back as itself (-0 as 0).
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const double short_value = Strtod(buffer);
    if (std::isfinite(short_value)) {
        const QString short_text = FloatToStr(short_value, locale);
        try {
            if (!Same(StrToFloat(short_text, locale), short_value == 0 ? 0.0 : short_value)) {
                Fault("a double of 15 digits comes back changed", short_text);
            }
        } catch (const ConversionError&) {
            Fault("StrToFloat refused what FloatToStr wrote", short_text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const QLocale c(QLocale::C);
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    FuzzedDataProvider in(data, size);
    const QLocale& locale = in.ConsumeBool() ? russian : c;
    const double value = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));

    CheckInt(text, locale);
    CheckFloatText(text, locale);
    CheckDouble(value, locale);
    // And the integer in the same bits.
    const int whole = static_cast<int>(std::bit_cast<std::uint64_t>(value) & 0xFFFFFFFFu);
    try {
        if (StrToInt(IntToStr(whole), locale) != whole) {
            Fault("an integer comes back changed", IntToStr(whole));
        }
    } catch (const ConversionError&) {
        Fault("StrToInt refused what IntToStr wrote", IntToStr(whole));
    }
    return 0;
}
