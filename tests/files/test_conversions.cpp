// SPDX-License-Identifier: GPL-3.0-or-later
// The number conversions in the C and the Russian locale: what they write, what they read back,
// and what they refuse.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <QtTest>

#include "engine/network.h"
#include "files/conversions.h"

namespace {

// What a row of the table checks.
enum class Case {
    FloatBothWays,  // value written as text, and text read back as the very same value
    FloatWritten,   // value written as text (values that never read back: NaN, infinities, -0)
    FloatRead,      // text read as value (texts FloatToStr never writes)
    FloatRefused,   // StrToFloat refuses text
    IntBothWays,    // IntToStr writes text, StrToInt reads it back
    IntRead,        // text read as value
    IntRefused,     // StrToInt refuses text
};

const QLocale kC(QLocale::C);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class ConversionsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void conversions_data();
    void conversions();
    void withinDoubles_data();
    void withinDoubles();
};

void ConversionsTest::conversions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Case>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const auto row = [](const char* name, const QLocale& locale, Case kind, const QString& text,
                        double value) {
        const QString tag = QStringLiteral("%1: %2").arg(locale.name(), QLatin1String(name));
        QTest::newRow(tag.toUtf8().constData()) << locale << kind << text << value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    for (const QLocale& locale : {kC, kRussian}) {
        // Written the same in every locale.
        row("integral float", locale, Case::FloatBothWays, "42", 42);
        row("negative integral float", locale, Case::FloatBothWays, "-3", -3);
        row("largest fixed", locale, Case::FloatBothWays, "999999999999999", 999999999999999.0);
        row("1e15 is scientific", locale, Case::FloatBothWays, "1E15", 1e15);
        row("rounds up into scientific", locale, Case::FloatWritten, "1E15", 999999999999999.9);
        row("link rate", locale, Case::FloatBothWays, "2E-7", 2e-7);
        row("negative scientific", locale, Case::FloatBothWays, "-2E-7", -2e-7);
        row("large exponent", locale, Case::FloatBothWays, "1E300", 1e300);
        row("smallest subnormal", locale, Case::FloatBothWays,
            locale == kC ? "4.94065645841247E-324" : "4,94065645841247E-324",
            4.9406564584124654e-324);
        row("negative zero", locale, Case::FloatWritten, "0", -0.0);
        row("zero", locale, Case::FloatBothWays, "0", 0.0);
        row("nan", locale, Case::FloatWritten, "NAN", nan);
        row("nan with sign bit", locale, Case::FloatWritten, "-NAN", std::copysign(nan, -1.0));
        row("inf", locale, Case::FloatWritten, "INF", inf);
        row("minus inf", locale, Case::FloatWritten, "-INF", -inf);

        row("float with white space", locale, Case::FloatRead, " \t12 ", 12);
        row("float with plus", locale, Case::FloatRead, "+12", 12);
        row("point is always a separator", locale, Case::FloatRead, "0.25", 0.25);
        row("small e", locale, Case::FloatRead, "2e-7", 2e-7);
        row("exponent with plus", locale, Case::FloatRead, "2E+3", 2000);
        row("leading point", locale, Case::FloatRead, ".5", 0.5);
        row("trailing point", locale, Case::FloatRead, "5.", 5);
        row("underflow reads as zero", locale, Case::FloatRead, "1e-400", 0);
        row("huge negative exponent", locale, Case::FloatRead, "1e-99999999999999999999", 0);
        row("many leading zeros", locale, Case::FloatRead, "0000000000000000000000000000123", 123);
        row("largest written", locale, Case::FloatRead, "1.79769313486232E308", DBL_MAX);
        row("largest written, negative", locale, Case::FloatRead, "-1.79769313486232E308",
            -DBL_MAX);

        row("empty float", locale, Case::FloatRefused, "", 0);
        row("blank float", locale, Case::FloatRefused, "   ", 0);
        row("letters", locale, Case::FloatRefused, "x", 0);
        row("trailing letters", locale, Case::FloatRefused, "1.5x", 0);
        row("inner space", locale, Case::FloatRefused, "1 5", 0);
        row("sign alone", locale, Case::FloatRefused, "-", 0);
        row("point alone", locale, Case::FloatRefused, ".", 0);
        row("two signs", locale, Case::FloatRefused, "+-1", 0);
        row("exponent without digits", locale, Case::FloatRefused, "1e", 0);
        row("exponent alone", locale, Case::FloatRefused, "e5", 0);
        row("two separators", locale, Case::FloatRefused, "1.2.3", 0);
        row("overflow", locale, Case::FloatRefused, "1e309", 0);
        row("largest written, trailing zeros", locale, Case::FloatRead, "1.797693134862320E308",
            DBL_MAX);
        row("just past the largest written", locale, Case::FloatRefused, "1.79769313486233E308", 0);
        row("past the largest written by less than a step of a double", locale, Case::FloatRefused,
            "1.7976931348623201E308", 0);
        row("huge exponent", locale, Case::FloatRefused, "-1e99999999999999999999", 0);
        row("nan is not read", locale, Case::FloatRefused, "NAN", 0);
        row("inf is not read", locale, Case::FloatRefused, "INF", 0);
        row("hex float", locale, Case::FloatRefused, "0x1p3", 0);

        row("int", locale, Case::IntBothWays, "1", 1);
        row("negative int", locale, Case::IntBothWays, "-17", -17);
        row("no group separators", locale, Case::IntBothWays, "1234567", 1234567);
        row("int max", locale, Case::IntBothWays, "2147483647", 2147483647.0);
        row("int min", locale, Case::IntBothWays, "-2147483648", -2147483648.0);
        row("int with white space", locale, Case::IntRead, "  7\t", 7);
        row("int with plus", locale, Case::IntRead, "+2", 2);
        row("int with leading zeros", locale, Case::IntRead, "007", 7);
        row("empty int", locale, Case::IntRefused, "", 0);
        row("letter", locale, Case::IntRefused, "x", 0);
        row("int with fraction", locale, Case::IntRefused, "1.0", 0);
        row("int with exponent", locale, Case::IntRefused, "1e3", 0);
        row("hex int", locale, Case::IntRefused, "0x10", 0);
        row("int sign alone", locale, Case::IntRefused, "-", 0);
        row("int two signs", locale, Case::IntRefused, "--1", 0);
        row("int above range", locale, Case::IntRefused, "2147483648", 0);
        row("int below range", locale, Case::IntRefused, "-2147483649", 0);
        row("int far out of range", locale, Case::IntRefused, "99999999999999999999", 0);
        row("non-ASCII digit", locale, Case::IntRefused, QStringLiteral("\u0663"), 0);
    }

    // The decimal separator is the locale's.
    row("fraction", kC, Case::FloatBothWays, "0.001", 0.001);
    row("fraction", kRussian, Case::FloatBothWays, "0,001", 0.001);
    row("node rate", kC, Case::FloatBothWays, "0.0000677718", 6.77718e-05);
    row("node rate", kRussian, Case::FloatBothWays, "0,0000677718", 6.77718e-05);
    row("smallest fixed", kRussian, Case::FloatBothWays, "0,00001", 1e-5);
    row("below fixed", kRussian, Case::FloatBothWays, "9,99999999999999E-6", 9.99999999999999e-6);
    row("0.1 + 0.2", kRussian, Case::FloatWritten, "0,3", 0.1 + 0.2);
    row("rounds to 15 digits", kRussian, Case::FloatWritten, "3,14159265358979", std::numbers::pi);
    row("large with fraction", kRussian, Case::FloatBothWays, "12345678,9", 12345678.9);
    row("scientific mantissa", kRussian, Case::FloatBothWays, "1,5E20", 1.5e20);
    row("largest double", kRussian, Case::FloatWritten, "1,79769313486232E308", DBL_MAX);
    row("comma in the C locale", kC, Case::FloatRefused, "0,5", 0);
    row("Russian group separator", kRussian, Case::FloatRefused, QStringLiteral("1\u00a0000"), 0);
    row("comma and point", kRussian, Case::FloatRefused, "1,5.2", 0);

    // Every default rate of the network goes through the dialog's grid and back unchanged.
    const engine::Network network = engine::DefaultNetwork();
    for (const QLocale& locale : {kC, kRussian}) {
        for (int k = 0; k < engine::kNodes; ++k) {
            const QByteArray name = "default rate of node " + QByteArray::number(k);
            const double rate = network.node_rates[k];
            row(name.constData(), locale, Case::FloatBothWays, FloatToStr(rate, locale), rate);
        }
        row("default link rate", locale, Case::FloatBothWays, FloatToStr(network.link_rate, locale),
            network.link_rate);
    }
}

void ConversionsTest::conversions() {
    QFETCH(QLocale, locale);
    QFETCH(Case, kind);
    QFETCH(QString, text);
    QFETCH(double, value);

    switch (kind) {
        case Case::FloatBothWays:
            QCOMPARE(FloatToStr(value, locale), text);
            QCOMPARE(Bits(StrToFloat(text, locale)), Bits(value));
            break;
        case Case::FloatWritten:
            QCOMPARE(FloatToStr(value, locale), text);
            break;
        case Case::FloatRead:
            QCOMPARE(Bits(StrToFloat(text, locale)), Bits(value));
            break;
        case Case::FloatRefused:
            try {
                StrToFloat(text, locale);
                QFAIL("no error");
            } catch (const ConversionError& error) {
                QCOMPARE(QString::fromUtf8(error.what()),
                         "'" + text + "' is not a valid floating point value");
            }
            break;
        case Case::IntBothWays:
            QCOMPARE(IntToStr(static_cast<int>(value)), text);
            QCOMPARE(StrToInt(text, locale), static_cast<int>(value));
            break;
        case Case::IntRead:
            QCOMPARE(StrToInt(text, locale), static_cast<int>(value));
            break;
        case Case::IntRefused:
            try {
                StrToInt(text, locale);
                QFAIL("no error");
            } catch (const ConversionError& error) {
                QCOMPARE(QString::fromUtf8(error.what()),
                         "'" + text + "' is not a valid integer value");
            }
            break;
    }
}

// Where a text's number is meant as written, one too small for a double is refused as one too
// large is; a zero however written, and the smallest doubles, are numbers.
void ConversionsTest::withinDoubles_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<double>("value");
    QTest::newRow("far too small") << "1e-400" << true << 0.0;
    QTest::newRow("far too small, negative") << "-1e-400" << true << 0.0;
    QTest::newRow("a digit after the point") << "0.0001e-330" << true << 0.0;
    QTest::newRow("a huge negative exponent") << "5e-99999999999999999999" << true << 0.0;
    QTest::newRow("too large") << "1e400" << true << 0.0;
    QTest::newRow("zero") << "0" << false << 0.0;
    QTest::newRow("zero with an exponent") << "0.000e-999" << false << 0.0;
    QTest::newRow("negative zero") << "-0" << false << -0.0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << false << 4.9406564584124654e-324;
    QTest::newRow("below the smallest subnormal, rounds up")
        << "3e-324" << false << 4.9406564584124654e-324;
    QTest::newRow("an ordinary number") << "20000" << false << 20000.0;
}

void ConversionsTest::withinDoubles() {
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(double, value);
    try {
        const double read = StrToFloatWithinDoubles(text, kC);
        QVERIFY(!refused);
        QCOMPARE(Bits(read), Bits(value));
    } catch (const ConversionError& error) {
        QVERIFY(refused);
        QCOMPARE(QString::fromUtf8(error.what()),
                 "'" + text + "' is not a valid floating point value");
    }
}

QTEST_GUILESS_MAIN(ConversionsTest)
#include "test_conversions.moc"
