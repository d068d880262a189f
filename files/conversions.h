// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Number-to-text and text-to-number conversions of every field, in an explicit locale.
#pragma once

#include <stdexcept>

#include <QLocale>
#include <QString>

/// A text that is no number. what() is the message the user reads, in UTF-8.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// These never touch the C library's locale: once QApplication exists, LC_NUMERIC follows the
// user's locale and printf or strtod would read and write commas behind our back.

/// `text` with every control character (a NUL, a tab, a line break, DEL) in its visible sign
/// from Unicode's control pictures, so that a message quoting it is never cut or broken.
QString VisibleText(const QString& text);

/// Whether the rate read from `text` as `value` is 0 or within the range of rates, as the text
/// says it: a text of a tiny number that a double rounds to 0 is outside, not 0.
bool RateTextInRange(const QString& text, double value);

/// Whether `text`, read as `value`, names a number other than 0 that is too small for any
/// double, which StrToFloat reads as zero: a digit other than 0 stands before its exponent.
bool TooSmallForADouble(const QString& text, double value);

/// Surrounding white space, an optional sign and decimal digits that fit an int. Anything else
/// throws ConversionError "'text' is not a valid integer value".
int StrToInt(const QString& text, const QLocale& locale);

/// Surrounding white space, an optional sign, digits with the locale's decimal separator or a
/// point, an optional exponent after e or E. Anything else, and values beyond the range of a
/// double, throw ConversionError "'text' is not a valid floating point value". Reads back every
/// finite value that FloatToStr writes; a value too small for a double reads as zero.
double StrToFloat(const QString& text, const QLocale& locale);
/// StrToFloat, except that a number too small for a double is refused as one too large is, with
/// the same message: for a text whose number is meant as it is written, where no rate's range
/// says what a tiny one is.
double StrToFloatWithinDoubles(const QString& text, const QLocale& locale);

/// Plain decimal, with no group separators.
QString IntToStr(int value);

/// The general format with at most 15 significant digits and no trailing zeros: fixed notation
/// when 1e-5 <= |value| < 1e15 after rounding, otherwise scientific as in "2E-7" or "1,5E20".
/// The decimal separator is the locale's; there are no group separators. Not-a-number is "NAN"
/// ("-NAN" with its sign bit set), infinities are "INF" and "-INF", and -0 is "0".
QString FloatToStr(double value, const QLocale& locale);

/// FloatToStr of `value` rounded to `digits` significant digits: the numbers of a table read by
/// eye, where fifteen digits would hide the ones that tell the rows apart. Files keep every digit.
QString ShortFloatToStr(double value, const QLocale& locale, int digits = 6);
